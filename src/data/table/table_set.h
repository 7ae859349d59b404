#pragma once
// The registry of loaded tables: each under its exact type, in registration order, and each row
// type mapped to the table type that holds it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/table.h"
#include "platform/routine.h"

class ITableAsset;

class TableSet {
 public:
  static constexpr const char* DATA_TABLE_LABEL = "DataTable";

  // Loads every table asset of the catalogue, fills its table and registers it, then runs every
  // table's OnLoad in registration order.
  platform::Routine load();

  // Told when the load fails ("Table load fail(1)" without a catalogue, "(2)" when an asset failed),
  // so that the game can tell the player; the table floor knows no UI.
  std::function<void(const std::string& reason)> onLoadFailed;

  // The table of exact type U, or null with an error log.
  template <class U>
  U* GetTable() {
    static Found<U> cached;
    if (cached.stamp == stamp_) return cached.table;
    return Keep(cached, dynamic_cast<U*>(FindTable(typeid(U), &core::TypeName<U>)));
  }

  // The table holding rows of T, or null with an error log.
  template <class T>
  Table<T>* GetTableByData() {
    static Found<Table<T>> cached;
    if (cached.stamp == stamp_) return cached.table;
    return Keep(cached, dynamic_cast<Table<T>*>(FindTableByData(typeid(T), &core::TypeName<T>)));
  }

  // Takes the asset's filled table under its exact type and maps the asset's row type to it; a type
  // already present keeps its first registration, with an error log.
  void Register(ITableAsset& asset);

  // OnLoad of every table, in registration order.
  void RunOnLoad();

  size_t TableCount() const { return tables_.size(); }
  // Rows over every registered table.
  size_t RowCount() const;
  // Type names of the tables in registration order.
  std::vector<std::string> TableNames() const;
  // Row check keys that failed during the last load.
  size_t FailedCheckKeyCount() const { return failedCheckKeys_; }

 private:
  // A lookup by type hashes the type's name: each type keeps what it found, valid while the
  // registry keeps the stamp it was found under. Stamps are never reused, by any registry.
  template <class U>
  struct Found {
    uint64_t stamp = 0;
    U* table = nullptr;
  };
  template <class U>
  U* Keep(Found<U>& found, U* table) const {
    if (table != nullptr) found = {stamp_, table};
    return table;
  }
  static uint64_t NextStamp();
  // The searches behind GetTable and GetTableByData, the same for every type: the table, or null
  // with the error log naming the type, whose name is only worked out for that log.
  using TypeNameFn = std::string (*)();
  ITable* FindTable(const std::type_info& type, TypeNameFn typeName) const;
  ITable* FindTableByData(const std::type_info& rowType, TypeNameFn typeName) const;

  struct Registered {
    std::type_index type;
    std::string name;
    std::unique_ptr<ITable> table;
  };
  struct TableKey {
    std::type_index type;
    std::string name;
  };

  void Reset(size_t capacity);

  std::vector<Registered> tables_;
  std::unordered_map<std::type_index, size_t> index_;
  std::unordered_map<std::type_index, TableKey> dataToTableKey_;
  size_t failedCheckKeys_ = 0;
  // Changes with every change of the tables.
  uint64_t stamp_ = NextStamp();
};
