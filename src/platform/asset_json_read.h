#pragma once
// Members of hand-read asset JSON, each failing with the asset's place when its shape is wrong.
#include <string>

#include "platform/data_asset.h"

namespace platform {

// The text member `key` of an object; throws when it is missing or not text.
inline std::string RequiredText(const AssetJson& object, const char* key, const std::string& what) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string())
    throw AssetFormatError(what + ": no \"" + key + "\"");
  return object[key].get<std::string>();
}

// The number member `key`, 0 when missing; throws when it is not a number.
inline float OptionalNumber(const AssetJson& object, const char* key, const std::string& what) {
  if (!object.contains(key)) return 0.0f;
  if (!object[key].is_number()) throw AssetFormatError(what + ": \"" + key + "\" is not a number");
  return object[key].get<float>();
}

// The list member `key`, empty when missing; throws when it is not a list.
inline const AssetJson& OptionalList(const AssetJson& object, const char* key, const std::string& what) {
  static const AssetJson kEmpty = AssetJson::array();
  if (!object.is_object() || !object.contains(key)) return kEmpty;
  if (!object[key].is_array()) throw AssetFormatError(what + ": \"" + key + "\" is not a list");
  return object[key];
}

}  // namespace platform
