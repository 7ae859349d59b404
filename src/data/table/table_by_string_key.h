#pragma once
// A table whose rows are also found by a text key.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/table/table.h"
#include "data/table/table_id_generator.h"

struct StringKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The integer key of a string id: the one remembered for it, else a new one from the id, remembered;
// one id always gives the same key while the map and the generator live.
template <class TKeyTable>
int32_t RememberedStringKey(TKeyTable& keyTable, TableIDGenerator& idGenerator, const std::string& id) {
  if (const auto it = keyTable.find(id); it != keyTable.end()) return it->second;
  const int32_t key = idGenerator.GenerateNewID(id);
  keyTable.emplace(id, key);
  return key;
}

template <class T>
class TableByStringKey : public Table<T> {
 public:
  using Table<T>::Table;
  using Table<T>::TryGetValue;

  // Maps every row's string key to the id under which its asset stored it: a fresh generator sees
  // the same keys in the same order as the asset's did. Overrides run this first.
  void OnLoad() override {
    TableIDGenerator generator;
    keyTable.clear();
    for (const auto& entry : this->Entries()) {
      std::string key = GetStringKey(*entry.row);
      const int id = generator.GenerateNewID(key);
      keyTable.emplace(std::move(key), id);
    }
  }

  virtual std::string GetStringKey(const T& row) const = 0;

  // The row of a string key, or null when either the key or its row is missing.
  const T* TryGetValue(std::string_view stringKey) const {
    const auto it = keyTable.find(stringKey);
    if (it == keyTable.end()) return nullptr;
    return TryGetValue(it->second);
  }

  std::unordered_map<std::string, int, StringKeyHash, std::equal_to<>> keyTable;
};
