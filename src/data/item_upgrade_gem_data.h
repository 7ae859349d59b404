#pragma once
// Upgrade steps: for each step, the rate and gem price of the next upgrade, what sub gems may add,
// whether the failure gauge counts, the stat bonus of the step and the weapon effect shown at it.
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

class ItemUpgradeGemData {
 public:
  int32_t upgrade_count = 0;
  // Success rate of the next upgrade, out of 10000.
  int32_t prob = 0;
  int32_t normal = 0;
  int32_t superior = 0;
  int32_t magic = 0;
  int32_t rare = 0;
  int32_t unique = 0;
  int32_t legend = 0;
  int32_t legend2 = 0;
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

  // The gems of that grade; 0 for None and any value outside Normal to Legend2.
  int32_t GetPrice(ItemGrade itemGrade) const;
  // The rate that this many sub gems add: capped by use_sub_max and by 10000; 0 unless use_sub is 1.
  int32_t GetPlusPercent(int64_t useUpgradeGemSubCount) const;

  static constexpr auto AssetFields() {
    using R = ItemUpgradeGemData;
    return std::make_tuple(
        platform::Field("upgrade_count", &R::upgrade_count), platform::Field("prob", &R::prob),
        platform::Field("normal", &R::normal), platform::Field("superior", &R::superior),
        platform::Field("magic", &R::magic), platform::Field("rare", &R::rare), platform::Field("unique", &R::unique),
        platform::Field("legend", &R::legend), platform::Field("legend2", &R::legend2),
        platform::Field("effect", &R::effect), platform::Field("use_sub", &R::use_sub),
        platform::Field("use_sub_per", &R::use_sub_per), platform::Field("use_sub_max", &R::use_sub_max),
        platform::Field("use_up_me", &R::use_up_me), platform::Field("stat_bonus", &R::stat_bonus));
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

class EquipUpgradeGemDataTableAsset : public TableAsset<EquipUpgradeGemData, EquipUpgradeGemDataTable> {
 public:
  std::unique_ptr<EquipUpgradeGemDataTable> CreateTable(int capacity) override {
    return std::make_unique<EquipUpgradeGemDataTable>(capacity);
  }
  int32_t GetKey(EquipUpgradeGemData& row) override { return row.upgrade_count; }
  std::string_view CsvAddress() const override { return "EquipUpgradeGemDataTable"; }
};

class WeaponUpgradeGemDataTableAsset : public TableAsset<WeaponUpgradeGemData, WeaponUpgradeGemDataTable> {
 public:
  std::unique_ptr<WeaponUpgradeGemDataTable> CreateTable(int capacity) override {
    return std::make_unique<WeaponUpgradeGemDataTable>(capacity);
  }
  int32_t GetKey(WeaponUpgradeGemData& row) override { return row.upgrade_count; }
  std::string_view CsvAddress() const override { return "WeaponUpgradeGemDataTable"; }
};

}  // namespace ZELRA::Data
