#pragma once
// The stone shop: the products of the stat-stone window's shop page, each a shop row of its own.
// Only open products stay in the loaded table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/shop_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"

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

class StoneShopTableAsset
    : public KeyedTableAsset<StoneShopInfo, StoneShopTable, &StoneShopInfo::id,
                             TableAssetHasConvertClass<StoneShopInfo, StoneShopTable, OriginStoneShopInfo>> {
 public:
  ~StoneShopTableAsset() override;
  std::string_view CsvAddress() const override { return "StoneShopTable"; }
};

}  // namespace ZELRA::Data

extern template class IOriginTableData<ZELRA::Data::StoneShopInfo>;
extern template class Table<ZELRA::Data::StoneShopInfo>;
extern template class TableAsset<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable>;
extern template class TableAssetHasConvertClass<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable,
                                                ZELRA::Data::OriginStoneShopInfo>;
extern template class KeyedTableAsset<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable,
                                      &ZELRA::Data::StoneShopInfo::id,
                                      TableAssetHasConvertClass<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable,
                                                                ZELRA::Data::OriginStoneShopInfo>>;
