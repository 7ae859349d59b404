#pragma once
// The break-stone shop: products sold for the break stones that decomposing equipment yields, each a
// shop row with a group number and a rank.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/shop_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"

namespace ZELRA::Data {

class OriginBreakShopData : public OriginShopData {
 public:
  int32_t break_group = 0;
  int32_t rank = 0;

  template <class Self = OriginBreakShopData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(OriginShopData::AssetFields<Self>(),
                          std::make_tuple(platform::Field("break_group", &R::break_group),
                                          platform::Field("rank", &R::rank)));
  }
};

class BreakShopData : public ShopData {
 public:
  static constexpr const char* ClassName = "BreakShopData";

  BreakShopData() = default;
  explicit BreakShopData(const OriginBreakShopData& origin);

  int32_t breakGroup = 0;
  int32_t rank = 0;

  template <class Self = BreakShopData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(ShopData::AssetFields<Self>(), std::make_tuple(platform::Field("breakGroup", &R::breakGroup),
                                                                   platform::Field("rank", &R::rank)));
  }
};

class BreakShopDataTable : public Table<BreakShopData> {
 public:
  using Table<BreakShopData>::Table;
  // The product of a shop id, or null after "Not exist BreakShopData id : {0}".
  const BreakShopData* GetValue(int32_t id) const;
  // A new list of the products of a group, in load order; empty when it has none.
  std::vector<const ShopData*> GetListDataInGroup(int32_t eventGroupId) const;
};

// Every OriginBreakShopData line becomes a row, none merged; the check key is taken over the row itself.
class BreakShopDataTableAsset : public KeyedTableAsset<BreakShopData, BreakShopDataTable, &BreakShopData::id> {
 public:
  ~BreakShopDataTableAsset() override;
  std::string_view CsvAddress() const override { return "BreakShopDataTable"; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::BreakShopData>;
extern template class TableAsset<ZELRA::Data::BreakShopData, ZELRA::Data::BreakShopDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::BreakShopData, ZELRA::Data::BreakShopDataTable,
                                      &ZELRA::Data::BreakShopData::id>;
