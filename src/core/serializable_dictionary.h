#pragma once
// A dictionary that data assets and saved records store as two parallel lists, `keys` and
// `values`. Reading is tolerant: short value lists are padded and duplicate keys dropped.
#include <type_traits>
#include <vector>

#include "core/ordered_dictionary.h"
#include "platform/data_asset.h"
#include "platform/log.h"

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class SerializableDictionary : public core::OrderedDictionary<K, V, Hash, KeyEqual>,
                               public platform::ISerializationCallbackReceiver {
  using Base = core::OrderedDictionary<K, V, Hash, KeyEqual>;

 public:
  static constexpr const char* kLengthMismatchError = "키와 값의 크기가 같지 않습니다.!";

  SerializableDictionary() = default;
  explicit SerializableDictionary(int capacity) : Base(capacity > 0 ? capacity : 0) {
    if (capacity > 0) {
      keys.reserve(static_cast<size_t>(capacity));
      values.reserve(static_cast<size_t>(capacity));
    }
  }
  // A copy carries the origin's entries and both lists: the saved options copy the inventory
  // filter into their record and read it back entry by entry.
  SerializableDictionary(const SerializableDictionary&) = default;
  SerializableDictionary(SerializableDictionary&&) noexcept = default;
  SerializableDictionary& operator=(const SerializableDictionary&) = default;
  SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
  ~SerializableDictionary() = default;

  // Removes every entry and empties both lists at once.
  void Clear() {
    Base::clear();
    keys.clear();
    values.clear();
  }

  void OnBeforeSerialize() override {
    keys.clear();
    values.clear();
    keys.reserve(Base::size());
    values.reserve(Base::size());
    for (auto& [key, value] : *this) {
      keys.push_back(key);
      if constexpr (std::is_base_of_v<platform::ISerializationCallbackReceiver, V>) value.OnBeforeSerialize();
      values.push_back(value);
    }
  }

  void OnAfterDeserialize() override {
    Base::clear();
    if (keys.size() != values.size()) {
      platform::Log::Error(kLengthMismatchError);
      // Pad with the last value held (or V's default); a longer value list keeps its surplus.
      while (values.size() < keys.size()) values.push_back(values.empty() ? V{} : V(values.back()));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      if constexpr (std::is_base_of_v<platform::ISerializationCallbackReceiver, V>) values[i].OnAfterDeserialize();
      Base::try_emplace(keys[i], values[i]);  // the first occurrence of a key wins
    }
  }

  template <class Self = SerializableDictionary>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("keys", &Self::keys),
                           platform::Field("values", &Self::values));
  }

  // The serialised mirror; current only right after one of the two steps.
  std::vector<K> keys;
  std::vector<V> values;
};
