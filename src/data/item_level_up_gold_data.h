#pragma once
// Level-up gold: the gold of one level-up of an item, by its level and grade. The equipment variant
// serves armour, accessories and boots, the weapon variant weapons and sub-weapons; rows are alike.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "data/grade_columns.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class ItemLevelUpGoldData : public GradeColumns {
 public:
  ItemLevelUpGoldData() = default;
  // The columns in CSV order: the level, then normal to legend2.
  ItemLevelUpGoldData(int32_t level, int32_t normal, int32_t superior, int32_t magic, int32_t rare, int32_t unique,
                      int32_t legend, int32_t legend2)
      : GradeColumns{normal, superior, magic, rare, unique, legend, legend2}, level(level) {}

  int32_t level = 0;

  template <class Self = ItemLevelUpGoldData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(std::make_tuple(platform::Field("level", &R::level)), GradeColumns::Fields<R>());
  }
};

class EquipLevelUpGoldData : public ItemLevelUpGoldData {
 public:
  static constexpr const char* ClassName = "EquipLevelUpGoldData";
  static constexpr CSVData CSV_DATA{"", "level"};
};

class WeaponLevelUpGoldData : public ItemLevelUpGoldData {
 public:
  static constexpr const char* ClassName = "WeaponLevelUpGoldData";
  static constexpr CSVData CSV_DATA{"", "level"};
};

class EquipLevelUpGoldDataTable : public Table<EquipLevelUpGoldData> {
 public:
  using Table<EquipLevelUpGoldData>::Table;
  // The row of that level, or null after "Not exist EquipLevelUpGoldData level : {0}".
  const EquipLevelUpGoldData* GetValue(int32_t level) const;
};

class WeaponLevelUpGoldDataTable : public Table<WeaponLevelUpGoldData> {
 public:
  using Table<WeaponLevelUpGoldData>::Table;
  // The row of that level, or null after "Not exist WeaponLevelUpGoldData level : {0}".
  const WeaponLevelUpGoldData* GetValue(int32_t level) const;
};

class EquipLevelUpGoldDataTableAsset
    : public KeyedTableAsset<EquipLevelUpGoldData, EquipLevelUpGoldDataTable, &EquipLevelUpGoldData::level> {
 public:
  ~EquipLevelUpGoldDataTableAsset() override;
  std::string_view CsvAddress() const override { return "EquipLevelUpGoldDataTable"; }
};

class WeaponLevelUpGoldDataTableAsset
    : public KeyedTableAsset<WeaponLevelUpGoldData, WeaponLevelUpGoldDataTable, &WeaponLevelUpGoldData::level> {
 public:
  ~WeaponLevelUpGoldDataTableAsset() override;
  std::string_view CsvAddress() const override { return "WeaponLevelUpGoldDataTable"; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EquipLevelUpGoldData>;
extern template class TableAsset<ZELRA::Data::EquipLevelUpGoldData, ZELRA::Data::EquipLevelUpGoldDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EquipLevelUpGoldData, ZELRA::Data::EquipLevelUpGoldDataTable,
                                      &ZELRA::Data::EquipLevelUpGoldData::level>;
extern template class Table<ZELRA::Data::WeaponLevelUpGoldData>;
extern template class TableAsset<ZELRA::Data::WeaponLevelUpGoldData, ZELRA::Data::WeaponLevelUpGoldDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::WeaponLevelUpGoldData, ZELRA::Data::WeaponLevelUpGoldDataTable,
                                      &ZELRA::Data::WeaponLevelUpGoldData::level>;
