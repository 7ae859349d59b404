#pragma once
// Charm rows: the permanent bonus that owning an item of a sub type and grade gives, and the
// table's index by sub type, grade and option.
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_charm_option_map.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "model/items/sub_type.h"
#include "platform/data_asset.h"

namespace Item {

class ItemCharmInfo {
 public:
  static constexpr CSVData CSV_DATA{"ItemCharmInfoTable", "id"};

  int32_t id = 0;
  SubType sub_type = SubType::None;
  ItemGrade grade = ItemGrade::None;
  ItemOption up_stat = ItemOption::None;
  float base_value = 0;
  float up_value = 0;

  // base_value at step 0, else base_value + up_value x upgrade, in single precision.
  float GetValue(int32_t upgrade) const {
    if (upgrade == 0) return base_value;
    return base_value + up_value * static_cast<float>(upgrade);
  }

  template <class Self = ItemCharmInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("sub_type", &Self::sub_type),
                           platform::Field("grade", &Self::grade),
                           platform::Field("up_stat", &Self::up_stat),
                           platform::Field("base_value", &Self::base_value),
                           platform::Field("up_value", &Self::up_value));
  }
};

}  // namespace Item

class ItemCharmInfoTable : public Table<Item::ItemCharmInfo> {
 public:
  // The charm rows of one sub type and grade, by option in table order.
  using OptionMap = ItemCharmOptionMap;
  using GradeMap = std::unordered_map<ItemGrade, OptionMap, core::EnumComparerHash<ItemGradeComparer>,
                                      core::EnumComparerEqual<ItemGradeComparer>>;

  using Table<Item::ItemCharmInfo>::Table;

  void OnLoad() override;
  // False for option None, and for a key already filed (the first row of a key wins).
  bool Add(const Item::ItemCharmInfo& data);
  // Null when either level of the lookup misses.
  const OptionMap* Get(SubType sub, ItemGrade grade) const;

 private:
  std::unordered_map<SubType, GradeMap, core::EnumComparerHash<SubTypeComparer>, core::EnumComparerEqual<SubTypeComparer>>
      table;
};

class ItemCharmInfoTableInAsset
    : public KeyedTableAsset<Item::ItemCharmInfo, ItemCharmInfoTable, &Item::ItemCharmInfo::id> {
 public:
  ~ItemCharmInfoTableInAsset() override;
};

extern template class Table<Item::ItemCharmInfo>;
extern template class TableAsset<Item::ItemCharmInfo, ItemCharmInfoTable>;
extern template class KeyedTableAsset<Item::ItemCharmInfo, ItemCharmInfoTable, &Item::ItemCharmInfo::id>;
