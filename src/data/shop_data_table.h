#pragma once
// The shop catalogue: every product of the shop pages, the mileage page and the pass tickets. Every
// lookup walks the rows in table order; no secondary index is kept.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/shop_data.h"
#include "data/table.h"
#include "data/table_asset.h"

class ShopDataExtension {
 public:
  ShopDataExtension() = delete;
  static bool IsEventShop(ShopType shopType) { return shopType == ShopType::EventShop || shopType == ShopType::EventShop2; }
};

// The rows of one page and group by section, sections in order of their first row.
using ShopSectionMap = core::OrderedDictionary<std::string, std::vector<const ShopData*>>;

class ShopDataTable : public Table<ShopData> {
 public:
  using Table<ShopData>::Table;

  // The row, or null after "Not exist ShopData id : {0}".
  const ShopData* GetValue(int32_t id) const;
  // The distinct group names of a shop type, in order of first appearance.
  std::vector<std::string> GetGroupList(ShopType shopType) const;
  // The rows of a page by section: those of the named group, or with an empty name those of every
  // available group. Closed rows are included.
  ShopSectionMap GetValue(ShopType shopType, std::string_view groupName) const;
  // False only when the group's first open Event-package row belongs to an event that is not running.
  bool AvailableGroup(ShopType shopType, std::string_view groupName) const;
  // The first Cash-priced row of that purchase product, or null.
  const ShopData* GetValueWithIAPDataId(int32_t iapDataId) const;

  // Whether any of the Normal, Gem, Event and Mileage pages has a product free to take now.
  bool NotiBadge() const;
  bool NotiBadge(ShopType shopType) const;
  bool NotiBadge(ShopType shopType, std::string_view groupName) const;

  // Free (or ad-priced for an ad-free player), open, its event running, and within its limit.
  static bool AvailableFreeSale(const ShopData& data);
  // Whether the purchase limit still allows a purchase by the current hero.
  static bool SalesRestriction(const ShopData& data);
};

class ShopDataTableAsset : public TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData> {
 public:
  std::unique_ptr<ShopDataTable> CreateTable(int capacity) override { return std::make_unique<ShopDataTable>(capacity); }
  int32_t GetKey(ShopData& row) override { return row.id; }
  std::string_view CsvAddress() const override { return "ShopDataTable"; }
};
