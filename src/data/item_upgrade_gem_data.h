#pragma once
// Upgrade steps: for each step, the rate and gem price of the next upgrade, what sub gems may add,
// whether the failure gauge counts, the stat bonus of the step and the weapon effect shown at it.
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

// The grade columns hold the gems of the next upgrade.
class ItemUpgradeGemData : public GradeColumns {
 public:
  int32_t upgrade_count = 0;
  // Success rate of the next upgrade, out of 10000.
  int32_t prob = 0;
  // Weapon upgrade effect shown at this step.
  int32_t effect = 0;
  // 1 when sub gems may raise the rate.
  int32_t use_sub = 0;
  // Rate added per sub gem, out of 10000.
  int32_t use_sub_per = 0;
  int32_t use_sub_max = 0;
  // 1 when the failure gauge counts at this step.
  int32_t use_up_me = 0;
  float stat_bonus = 0.0f;

  // The rate that this many sub gems add: capped by use_sub_max and by 10000; 0 unless use_sub is 1.
  int32_t GetPlusPercent(int64_t useUpgradeGemSubCount) const;

  template <class Self = ItemUpgradeGemData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::tuple_cat(
        std::make_tuple(platform::Field("upgrade_count", &R::upgrade_count), platform::Field("prob", &R::prob)),
        GradeColumns::Fields<R>(),
        std::make_tuple(platform::Field("effect", &R::effect), platform::Field("use_sub", &R::use_sub),
                        platform::Field("use_sub_per", &R::use_sub_per),
                        platform::Field("use_sub_max", &R::use_sub_max), platform::Field("use_up_me", &R::use_up_me),
                        platform::Field("stat_bonus", &R::stat_bonus)));
  }
};

class EquipUpgradeGemData : public ItemUpgradeGemData {
 public:
  static constexpr const char* ClassName = "EquipUpgradeGemData";
  static constexpr CSVData CSV_DATA{"", "upgrade_count"};
};

class WeaponUpgradeGemData : public ItemUpgradeGemData {
 public:
  static constexpr const char* ClassName = "WeaponUpgradeGemData";
  static constexpr CSVData CSV_DATA{"", "upgrade_count"};
};

class EquipUpgradeGemDataTable : public Table<EquipUpgradeGemData> {
 public:
  using Table<EquipUpgradeGemData>::Table;
  // The row of that step, or null after "Not exist EquipUpgradeGemData upgrade_count : {0}".
  const EquipUpgradeGemData* GetValue(int32_t upgrade_count) const;
};

class WeaponUpgradeGemDataTable : public Table<WeaponUpgradeGemData> {
 public:
  using Table<WeaponUpgradeGemData>::Table;
  // The row of that step, or null after "Not exist WeaponUpgradeGemData upgrade_count : {0}".
  const WeaponUpgradeGemData* GetValue(int32_t upgrade_count) const;
};

class EquipUpgradeGemDataTableAsset
    : public KeyedTableAsset<EquipUpgradeGemData, EquipUpgradeGemDataTable, &EquipUpgradeGemData::upgrade_count> {
 public:
  ~EquipUpgradeGemDataTableAsset() override;
  std::string_view CsvAddress() const override { return "EquipUpgradeGemDataTable"; }
};

class WeaponUpgradeGemDataTableAsset
    : public KeyedTableAsset<WeaponUpgradeGemData, WeaponUpgradeGemDataTable, &WeaponUpgradeGemData::upgrade_count> {
 public:
  ~WeaponUpgradeGemDataTableAsset() override;
  std::string_view CsvAddress() const override { return "WeaponUpgradeGemDataTable"; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EquipUpgradeGemData>;
extern template class TableAsset<ZELRA::Data::EquipUpgradeGemData, ZELRA::Data::EquipUpgradeGemDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EquipUpgradeGemData, ZELRA::Data::EquipUpgradeGemDataTable,
                                      &ZELRA::Data::EquipUpgradeGemData::upgrade_count>;
extern template class Table<ZELRA::Data::WeaponUpgradeGemData>;
extern template class TableAsset<ZELRA::Data::WeaponUpgradeGemData, ZELRA::Data::WeaponUpgradeGemDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::WeaponUpgradeGemData, ZELRA::Data::WeaponUpgradeGemDataTable,
                                      &ZELRA::Data::WeaponUpgradeGemData::upgrade_count>;
