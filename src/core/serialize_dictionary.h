#pragma once
// The dictionary of table rows, stored as `_keys` and `_values`. Reading is strict: the lists must
// be as its own before-serialise step writes them.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "platform/data_asset.h"

namespace QD {

// A damaged list pair: a duplicate key, or a key without a value at its index.
class SerializeDictionaryError : public std::runtime_error {
 public:
  SerializeDictionaryError(const std::string& reason, size_t index)
      : std::runtime_error(reason + " at index " + std::to_string(index)), index_(index) {}
  size_t index() const { return index_; }

 private:
  size_t index_;
};

template <class K, class V>
class SerializeDictionary : public core::OrderedDictionary<K, V>,
                            public platform::ISerializationCallbackReceiver {
  using Base = core::OrderedDictionary<K, V>;

 public:
  SerializeDictionary() = default;

  // Values' own serialisation steps are not run here.
  void OnBeforeSerialize() override {
    _keys.clear();
    _values.clear();
    _keys.reserve(Base::size());
    _values.reserve(Base::size());
    for (const auto& [key, value] : *this) {
      _keys.push_back(key);
      _values.push_back(value);
    }
  }

  // Throws SerializeDictionaryError at the first bad index; the entries added before it stay.
  void OnAfterDeserialize() override {
    Base::clear();
    const size_t count = _keys.size();
    for (size_t i = 0; i < count; ++i) {
      if (i >= _values.size()) throw SerializeDictionaryError("key without a value", i);
      if (!Base::try_emplace(_keys[i], _values[i]).second) throw SerializeDictionaryError("duplicate key", i);
    }
  }

  template <class Self = SerializeDictionary>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("_keys", &Self::_keys),
                           platform::Field("_values", &Self::_values));
  }

  std::vector<K> _keys;
  std::vector<V> _values;
};

}  // namespace QD
