#pragma once
// The price of each offered summon count of each summon type, and the ticket of each type (the row
// of count 1).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

// The summon types on offer, in their order.
inline constexpr std::array<ItemType, 5> kSummonTypes = {ItemType::Weapon, ItemType::SubWeapon, ItemType::Armor,
                                                         ItemType::Accessory, ItemType::Stone};

class SummonPriceInfo {
 public:
  int32_t id = 0;
  ItemType summonType = ItemType::None;
  int32_t summonCount = 0;  // results bought at once; 1 is the ticket row
  int32_t priceTypeId = 0;  // the goods item paid
  int32_t priceValue = 0;

  // The goods of the price item, resolved once; None when the item is missing or no goods item.
  GoodsType PriceType() const;

  template <class Self = SummonPriceInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("summonType", &M::summonType),
                           Field("summonCount", &M::summonCount), Field("priceTypeId", &M::priceTypeId),
                           Field("priceValue", &M::priceValue));
  }

 private:
  mutable std::optional<GoodsType> priceType;
};

class OriginSummonPriceInfo : public IOriginTableData<SummonPriceInfo> {
 public:
  static constexpr CSVData CSV_DATA{"SummonPriceTable", "id"};

  int32_t id = 0;
  ItemType summon_type = ItemType::None;
  int32_t summon_count = 0;
  int32_t price_type = 0;
  int32_t price_value = 0;

  std::shared_ptr<SummonPriceInfo> ToData() override;
  std::string GetDataCheckString(SummonPriceInfo& data) override;

  template <class Self = OriginSummonPriceInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("summon_type", &M::summon_type),
                           Field("summon_count", &M::summon_count), Field("price_type", &M::price_type),
                           Field("price_value", &M::price_value));
  }
};

// The price rows of one summon type by count.
class SummonGroupInfo {
 public:
  SummonGroupInfo() = default;
  explicit SummonGroupInfo(ItemType type) : type(type) {}

  ItemType type = ItemType::None;
  core::OrderedDictionary<int32_t, const SummonPriceInfo*> table;
};

class SummonPriceTable : public Table<SummonPriceInfo> {
 public:
  using Table<SummonPriceInfo>::Table;

  // The offered counts of each type: its distinct counts of 2 or more, ascending. Shared by the
  // whole process and rebuilt by every load.
  static inline core::OrderedDictionary<ItemType, std::vector<int32_t>> SummonCount{4};

  void OnLoad() override;

  // The price row of that type and count, or null.
  const SummonPriceInfo* GetSummonPrice(ItemType itemType, int32_t count) const;
  static bool IsValidSummonCount(ItemType summonType, int32_t summonCount);

 private:
  core::OrderedDictionary<ItemType, SummonGroupInfo> groupTable{4};
};

class SummonPriceTableInAsset
    : public KeyedTableAsset<SummonPriceInfo, SummonPriceTable, &SummonPriceInfo::id,
                             TableAssetHasConvertClass<SummonPriceInfo, SummonPriceTable, OriginSummonPriceInfo>> {
 public:
  ~SummonPriceTableInAsset() override;
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::SummonPriceInfo>;
extern template class TableAsset<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable>;
extern template class TableAssetHasConvertClass<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable,
                                                ZELRA::Data::OriginSummonPriceInfo>;
extern template class KeyedTableAsset<
    ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable, &ZELRA::Data::SummonPriceInfo::id,
    TableAssetHasConvertClass<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable,
                              ZELRA::Data::OriginSummonPriceInfo>>;
