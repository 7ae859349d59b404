/*
 * Defines a category row, the table that finds rows by text id, and the asset that creates this
 * table and assigns the integer keys. GetKey works on keyTable and idGenerator together, so a text
 * id keeps its key for as long as the asset remembers it.
 */
#pragma once
// The older shop's category tabs, keyed by text id.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "platform/data_asset.h"

namespace Game::Shop::Legacy {

class ShopCategoryInfo {
 public:
  static constexpr CSVData CSV_DATA{"ShopCategoryTable", "id"};

  std::string id;
  // Text key of the tab's name.
  std::string name;
  bool enable = false;
  int32_t priority = 0;

  // Self makes the body depend on a template parameter, so it is instantiated only on use, when
  // the class is complete. A new column needs a member and an entry here.
  template <class Self = ShopCategoryInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("name", &Self::name),
                           platform::Field("enable", &Self::enable),
                           platform::Field("priority", &Self::priority));
  }
};

class ShopCategoryTable : public TableByStringKey<ShopCategoryInfo> {
 public:
  using TableByStringKey<ShopCategoryInfo>::TableByStringKey;
  std::string GetStringKey(const ShopCategoryInfo& row) const override { return row.id; }
};

class ShopCategoryTableInAsset : public TableAsset<ShopCategoryInfo, ShopCategoryTable> {
 public:
  ~ShopCategoryTableInAsset() override;
  // Each call makes a new table, which the caller owns.
  std::unique_ptr<ShopCategoryTable> CreateTable(int capacity) override {
    return std::make_unique<ShopCategoryTable>(capacity);
  }
  // The key remembered for the row's text id, else a new one from the id, remembered.
  int32_t GetKey(ShopCategoryInfo& row) override;

  // std::equal_to<> can compare a stored string with a string view directly.
  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

}  // namespace Game::Shop::Legacy

// Files that include this header use the instantiations from the .cpp instead of making their own.
extern template class Table<Game::Shop::Legacy::ShopCategoryInfo>;
extern template class TableByStringKey<Game::Shop::Legacy::ShopCategoryInfo>;
extern template class TableAsset<Game::Shop::Legacy::ShopCategoryInfo, Game::Shop::Legacy::ShopCategoryTable>;
