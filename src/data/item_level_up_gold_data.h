#pragma once
// Level-up gold: the gold of one level-up of an item, by its level and grade. The equipment variant
// serves armour, accessories and boots, the weapon variant weapons and sub-weapons; rows are alike.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "data/csv_data.h"
#include "data/table.h"
#include "data/table_asset.h"
#include "model/items/items/item_grade.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class ItemLevelUpGoldData {
 public:
  int32_t level = 0;
  int32_t normal = 0;
  int32_t superior = 0;
  int32_t magic = 0;
  int32_t rare = 0;
  int32_t unique = 0;
  int32_t legend = 0;
  int32_t legend2 = 0;

  // The gold of that grade; 0 for None and any value outside Normal to Legend2.
  int32_t GetPrice(ItemGrade itemGrade) const;

  static constexpr auto AssetFields() {
    using R = ItemLevelUpGoldData;
    return std::make_tuple(platform::Field("level", &R::level), platform::Field("normal", &R::normal),
                           platform::Field("superior", &R::superior), platform::Field("magic", &R::magic),
                           platform::Field("rare", &R::rare), platform::Field("unique", &R::unique),
                           platform::Field("legend", &R::legend), platform::Field("legend2", &R::legend2));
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

class EquipLevelUpGoldDataTableAsset : public TableAsset<EquipLevelUpGoldData, EquipLevelUpGoldDataTable> {
 public:
  std::unique_ptr<EquipLevelUpGoldDataTable> CreateTable(int capacity) override {
    return std::make_unique<EquipLevelUpGoldDataTable>(capacity);
  }
  int32_t GetKey(EquipLevelUpGoldData& row) override { return row.level; }
  std::string_view CsvAddress() const override { return "EquipLevelUpGoldDataTable"; }
};

class WeaponLevelUpGoldDataTableAsset : public TableAsset<WeaponLevelUpGoldData, WeaponLevelUpGoldDataTable> {
 public:
  std::unique_ptr<WeaponLevelUpGoldDataTable> CreateTable(int capacity) override {
    return std::make_unique<WeaponLevelUpGoldDataTable>(capacity);
  }
  int32_t GetKey(WeaponLevelUpGoldData& row) override { return row.level; }
  std::string_view CsvAddress() const override { return "WeaponLevelUpGoldDataTable"; }
};

}  // namespace ZELRA::Data
