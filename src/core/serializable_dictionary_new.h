#pragma once
// A dictionary that data assets store as one `list` of key-value records; duplicate keys read
// from the list are dropped.
#include <type_traits>
#include <vector>

#include "core/ordered_dictionary.h"
#include "platform/data_asset.h"

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class SerializableDictionaryNew : public core::OrderedDictionary<K, V, Hash, KeyEqual>,
                                  public platform::ISerializationCallbackReceiver {
  using Base = core::OrderedDictionary<K, V, Hash, KeyEqual>;

 public:
  struct WrappingData {
    K key{};
    V value{};

    template <class Self = WrappingData>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("key", &Self::key),
                             platform::Field("value", &Self::value));
    }
  };

  SerializableDictionaryNew() = default;
  explicit SerializableDictionaryNew(int capacity) : Base(capacity > 0 ? capacity : 0) {
    if (capacity > 0) list.reserve(static_cast<size_t>(capacity));
  }
  // Copies carry the entries as well as the record list: C++ copies implicitly (containers,
  // returns), and a copy that waited for its next read to show its entries would look empty.
  SerializableDictionaryNew(const SerializableDictionaryNew&) = default;
  SerializableDictionaryNew(SerializableDictionaryNew&&) noexcept = default;
  SerializableDictionaryNew& operator=(const SerializableDictionaryNew&) = default;
  SerializableDictionaryNew& operator=(SerializableDictionaryNew&&) noexcept = default;
  ~SerializableDictionaryNew() = default;

  // Removes every entry and empties the record list at once.
  void Clear() {
    Base::clear();
    list.clear();
  }

  void OnBeforeSerialize() override {
    list.clear();
    list.reserve(Base::size());
    for (auto& [key, value] : *this) {
      if constexpr (std::is_base_of_v<platform::ISerializationCallbackReceiver, V>) value.OnBeforeSerialize();
      list.push_back(WrappingData{key, value});
    }
  }

  void OnAfterDeserialize() override {
    Base::clear();
    for (auto& record : list) {
      if constexpr (std::is_base_of_v<platform::ISerializationCallbackReceiver, V>) record.value.OnAfterDeserialize();
      Base::try_emplace(record.key, record.value);  // the first occurrence of a key wins
    }
  }

  template <class Self = SerializableDictionaryNew>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("list", &Self::list));
  }

  // The serialised mirror; current only right after one of the two steps.
  std::vector<WrappingData> list;
};
