#pragma once
// A list that data assets store as one JSON array text, `json`.
#include <string>
#include <vector>

#include "platform/data_asset.h"

template <class T>
class SerializableArray : public std::vector<T>, public platform::ISerializationCallbackReceiver {
 public:
  SerializableArray() = default;
  SerializableArray(const SerializableArray&) = default;
  SerializableArray(SerializableArray&&) noexcept = default;
  SerializableArray& operator=(const SerializableArray&) = default;
  SerializableArray& operator=(SerializableArray&&) noexcept = default;
  ~SerializableArray() = default;

  // One shared empty list per T (vector's empty() keeps its name, hence the capital).
  static const SerializableArray& Empty() {
    static const SerializableArray empty;
    return empty;
  }

  void OnBeforeSerialize() override {
    // Elements' own before-serialise steps run on a copy, so the live elements stay as they are.
    std::vector<T> copy(this->begin(), this->end());
    json = platform::ToAssetJson(copy).dump();
  }

  // An empty text (never serialised) reads as an empty list; anything else must be a JSON array.
  void OnAfterDeserialize() override {
    std::vector<T> read;
    if (!json.empty()) platform::FromAssetJson(platform::ParseAssetText(json), read);
    this->assign(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  }

  template <class Self = SerializableArray>
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("json", &Self::json)); }

  std::string json;
};
