#pragma once
// Costume prices: the price of a hair change and of a dress change by grade and rank, and the lists
// of the dress items that can be worn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "model/items/sub_type.h"
#include "platform/data_asset.h"
#include "platform/enum_names.h"

class HeroData;
namespace Item {
class ItemInfo;
class RewardItemData;
}  // namespace Item

class CostumePriceInfo {
 public:
  enum class CostumeType : int32_t {
    None = 0,
    Hair = 1,
    Cloth = 2,
    Costume = 3,
  };
  friend constexpr auto DescribeEnum(CostumeType) {
    using enum CostumeType;
    return platform::MakeEnumTable<CostumeType>("CostumeType", {
        {"None", None}, {"Hair", Hair}, {"Cloth", Cloth}, {"Costume", Costume},
    });
  }

  int32_t id = 0;
  CostumeType type = CostumeType::None;
  ItemGrade grade = ItemGrade::None;
  int32_t rank = 0;
  // Hidden prices are dropped at load.
  bool show = false;
  // The item number of the goods paid with.
  int32_t priceType = 0;
  int64_t priceValue = 0;

  template <class Self = CostumePriceInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("type", &R::type),
                           platform::Field("grade", &R::grade), platform::Field("rank", &R::rank),
                           platform::Field("show", &R::show), platform::Field("priceType", &R::priceType),
                           platform::Field("priceValue", &R::priceValue));
  }
};

using CostumeType = CostumePriceInfo::CostumeType;

class CostumeTypeComparer final : public EnumEquilityComparer<CostumeType, CostumeTypeComparer> {
 public:
  int32_t ToInt(CostumeType x) const override { return static_cast<int32_t>(x); }
};

class OriginCostumePriceInfo {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  int32_t id = 0;
  CostumeType type = CostumeType::None;
  ItemGrade grade = ItemGrade::None;
  int32_t rank = 0;
  bool show = false;
  int32_t price_type = 0;
  int64_t price_value = 0;

  std::shared_ptr<CostumePriceInfo> ToData() const;
  // The seven values as decimal numbers joined by ",", show as 1 or 0.
  std::string GetDataCheckString(CostumePriceInfo& row) const;

  template <class Self = OriginCostumePriceInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("type", &R::type),
                           platform::Field("grade", &R::grade), platform::Field("rank", &R::rank),
                           platform::Field("show", &R::show), platform::Field("price_type", &R::price_type),
                           platform::Field("price_value", &R::price_value));
  }
};

// One wearable costume: its kind and item number.
class CostumeItemData {
 public:
  CostumeType type = CostumeType::None;
  int32_t id = 0;

  // The goods and amount to pay to wear it; false with None and 0 when it has no price in goods.
  bool TryEquipCost(GoodsType& costType, int64_t& costValue) const;
  // Fills a reward with this costume item, count 1; any kind but Cloth logs and changes nothing.
  void TransRewardItemData(Item::RewardItemData& rewardData) const;
};

class CostumePriceTable : public Table<CostumePriceInfo> {
 public:
  struct Key {
    ItemGrade grade = ItemGrade::None;
    int32_t rank = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return (static_cast<size_t>(static_cast<uint32_t>(key.grade)) << 32) ^ static_cast<uint32_t>(key.rank);
    }
  };
  using ItemMap = core::OrderedDictionary<int32_t, CostumeItemData>;

  explicit CostumePriceTable(int capacity = 0);

  // Drops the hidden prices, then indexes the others by type, grade and rank.
  void OnLoad() override;

  // The Hair price under the empty key, or null.
  const CostumePriceInfo* GetHairChangeCost() const;
  const CostumePriceInfo* GetDressChangeCost(CostumeType type, ItemGrade grade, int32_t rank) const;
  // The price of wearing one costume item: Cloth by its item's grade and rank; null otherwise.
  const CostumePriceInfo* GetDressChangeCost(CostumeType type, int32_t id) const;

  // Clears the list and fills it with the costumes of a type.
  void GetCustomDataList(CostumeType type, std::vector<CostumeItemData>& list);
  // The item-number map of a type, in display order; empty for any type but Cloth.
  ItemMap CreateTypeTable(CostumeType type) const;
  // Clears the list and fills it with the dress items of a sub type (None for all) that the hero
  // owns, or every one with isAll. Without a hero nothing is owned.
  void GetCostumeDataList(const HeroData* heroData, SubType subType, bool isAll, std::vector<CostumeItemData>& list);

  // Higher grade first, then higher rank, then higher sub type.
  static int64_t SortCompairAll(const Item::ItemInfo& a, const Item::ItemInfo& b);

  // Where the hair price is found.
  static constexpr Key emptyKey{ItemGrade::None, 0};

 private:
  std::unordered_map<CostumeType, std::unordered_map<Key, const CostumePriceInfo*, KeyHash>,
                     core::EnumComparerHash<CostumeTypeComparer>, core::EnumComparerEqual<CostumeTypeComparer>>
      priceTable;
  // Filled per type on first use.
  std::unique_ptr<std::unordered_map<CostumeType, ItemMap, core::EnumComparerHash<CostumeTypeComparer>,
                                     core::EnumComparerEqual<CostumeTypeComparer>>>
      customDataTable;
};

class CostumePriceTableInAsset
    : public KeyedTableAsset<CostumePriceInfo, CostumePriceTable, &CostumePriceInfo::id,
                             TableAssetHasConvertClass<CostumePriceInfo, CostumePriceTable, OriginCostumePriceInfo>> {
 public:
  ~CostumePriceTableInAsset() override;
  std::string_view CsvAddress() const override { return "CostumePriceTable"; }
};

extern template class Table<CostumePriceInfo>;
extern template class TableAsset<CostumePriceInfo, CostumePriceTable>;
extern template class TableAssetHasConvertClass<CostumePriceInfo, CostumePriceTable, OriginCostumePriceInfo>;
extern template class KeyedTableAsset<CostumePriceInfo, CostumePriceTable, &CostumePriceInfo::id,
                                      TableAssetHasConvertClass<CostumePriceInfo, CostumePriceTable,
                                                                OriginCostumePriceInfo>>;
