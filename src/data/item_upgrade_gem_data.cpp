/*
 * Works out how much success rate sub gems add to an upgrade, and looks up upgrade rows by step
 * for equipment and weapons. Rates are in parts of 10000, so 250 means 2.5 percent. The lookups
 * log a missing step and return null; the remaining code instantiates and registers the two
 * tables.
 */
#include "data/item_upgrade_gem_data.h"

#include <algorithm>
#include <limits>

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

int32_t ItemUpgradeGemData::GetPlusPercent(int64_t useUpgradeGemSubCount) const {
  // Any value other than 1 turns sub gems off, whatever the rate and cap say.
  if (use_sub != 1) return 0;
  // The product of a 64-bit count and a 32-bit rate fits in 128 bits; no count can wrap it around.
  __int128 p = static_cast<__int128>(useUpgradeGemSubCount) * use_sub_per;
  // With 250 per gem and a cap of 3000, 8 gems add 2000, while 20 gems come to 5000 and are cut to
  // 3000.
  p = std::min<__int128>(p, use_sub_max);
  // Matters when the row's own cap is above 10000: with a cap of 12000, a product of 15000 drops
  // to 12000 and then to 10000.
  p = std::min<__int128>(p, 10000);
  // A negative rate passes the caps unchanged; it is held to what an int can carry.
  p = std::max<__int128>(p, std::numeric_limits<int32_t>::min());
  // The value now lies between the int32_t minimum and 10000, so the narrowing loses nothing.
  return static_cast<int32_t>(p);
}

const EquipUpgradeGemData* EquipUpgradeGemDataTable::GetValue(int32_t upgrade_count) const {
  return table_lookup::GetOrLog(*this, upgrade_count, "Not exist EquipUpgradeGemData upgrade_count : {0}");
}

const WeaponUpgradeGemData* WeaponUpgradeGemDataTable::GetValue(int32_t upgrade_count) const {
  return table_lookup::GetOrLog(*this, upgrade_count, "Not exist WeaponUpgradeGemData upgrade_count : {0}");
}

EquipUpgradeGemDataTableAsset::~EquipUpgradeGemDataTableAsset() = default;
WeaponUpgradeGemDataTableAsset::~WeaponUpgradeGemDataTableAsset() = default;

}  // namespace ZELRA::Data

// One set per variant, matching the extern declarations in the header; a changed key member has to
// be changed in both places.
template class Table<ZELRA::Data::EquipUpgradeGemData>;
template class TableAsset<ZELRA::Data::EquipUpgradeGemData, ZELRA::Data::EquipUpgradeGemDataTable>;
template class KeyedTableAsset<ZELRA::Data::EquipUpgradeGemData, ZELRA::Data::EquipUpgradeGemDataTable,
                               &ZELRA::Data::EquipUpgradeGemData::upgrade_count>;
template class Table<ZELRA::Data::WeaponUpgradeGemData>;
template class TableAsset<ZELRA::Data::WeaponUpgradeGemData, ZELRA::Data::WeaponUpgradeGemDataTable>;
template class KeyedTableAsset<ZELRA::Data::WeaponUpgradeGemData, ZELRA::Data::WeaponUpgradeGemDataTable,
                               &ZELRA::Data::WeaponUpgradeGemData::upgrade_count>;

void RegisterItemUpgradeGemTableTypes() {
  TableTypes::Add<ZELRA::Data::EquipUpgradeGemDataTableAsset>("EquipUpgradeGemDataTableAsset");
  TableTypes::Add<ZELRA::Data::WeaponUpgradeGemDataTableAsset>("WeaponUpgradeGemDataTableAsset");
}
