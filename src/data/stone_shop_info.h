#pragma once
// The stone shop: the products of the stat-stone window's shop page, each a shop row of its own.
// Only open products stay in the loaded table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/shop_data.h"
#include "data/table.h"
#include "data/table_asset.h"

namespace ZELRA::Data {

class StoneShopInfo : public ShopData {
 public:
  static constexpr const char* ClassName = "StoneShopInfo";
};

class OriginStoneShopInfo : public OriginShopData, public IOriginTableData<StoneShopInfo> {
 public:
  std::shared_ptr<StoneShopInfo> ToData() override;
  // 22 values of the row joined by ",": the group name twice, the grade not at all.
  std::string GetDataCheckString(StoneShopInfo& data) override;
};

class StoneShopTable : public Table<StoneShopInfo> {
 public:
  using Table<StoneShopInfo>::Table;
  // Removes every closed product.
  void OnLoad() override;
};

class StoneShopTableAsset : public TableAssetHasConvertClass<StoneShopInfo, StoneShopTable, OriginStoneShopInfo> {
 public:
  std::unique_ptr<StoneShopTable> CreateTable(int capacity) override { return std::make_unique<StoneShopTable>(capacity); }
  int32_t GetKey(StoneShopInfo& row) override { return row.id; }
  std::string_view CsvAddress() const override { return "StoneShopTable"; }
};

}  // namespace ZELRA::Data
