#pragma once
// Members of hand-read asset JSON, each failing with the asset's place when its shape is wrong.
#include <cmath>
#include <limits>
#include <string>

#include "platform/data_asset.h"

namespace platform {

// The text member `key` of an object; throws when it is missing or not text.
inline std::string RequiredText(const AssetJson& object, const char* key, const std::string& what) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string())
    throw AssetFormatError(what + ": no \"" + key + "\"");
  return object[key].get<std::string>();
}

// A number read as a float; throws when it lies beyond a float (it would read as infinite and be
// written back as null). The caller has checked that it is a number.
inline float FloatValue(const AssetJson& number, const std::string& what) {
  const double value = number.get<double>();
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw AssetFormatError(what + " is out of range");
  return static_cast<float>(value);
}

// The number member `key`, 0 when missing; throws when it is not a number or beyond a float.
inline float OptionalNumber(const AssetJson& object, const char* key, const std::string& what) {
  if (!object.contains(key)) return 0.0f;
  if (!object[key].is_number()) throw AssetFormatError(what + ": \"" + key + "\" is not a number");
  return FloatValue(object[key], what + ": \"" + key + "\"");
}

// The list member `key`, empty when missing; throws when it is not a list.
inline const AssetJson& OptionalList(const AssetJson& object, const char* key, const std::string& what) {
  static const AssetJson kEmpty = AssetJson::array();
  if (!object.is_object() || !object.contains(key)) return kEmpty;
  if (!object[key].is_array()) throw AssetFormatError(what + ": \"" + key + "\" is not a list");
  return object[key];
}

}  // namespace platform
