/*
 * Fetches level-up gold rows by level for the equipment and weapon variants, and holds the
 * compiled code of their tables. The header declares the table templates extern, so the explicit
 * instantiations here are what other sources link against. A lookup that finds no row logs the
 * level and gives null, so callers test the result before reading a grade column.
 */
#include "data/item_level_up_gold_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

const EquipLevelUpGoldData* EquipLevelUpGoldDataTable::GetValue(int32_t level) const {
  return table_lookup::GetOrLog(*this, level, "Not exist EquipLevelUpGoldData level : {0}");
}

const WeaponLevelUpGoldData* WeaponLevelUpGoldDataTable::GetValue(int32_t level) const {
  return table_lookup::GetOrLog(*this, level, "Not exist WeaponLevelUpGoldData level : {0}");
}

// Defined here rather than in the class, so the destructor code is built in this source alone.
EquipLevelUpGoldDataTableAsset::~EquipLevelUpGoldDataTableAsset() = default;
WeaponLevelUpGoldDataTableAsset::~WeaponLevelUpGoldDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::EquipLevelUpGoldData>;
template class TableAsset<ZELRA::Data::EquipLevelUpGoldData, ZELRA::Data::EquipLevelUpGoldDataTable>;
template class KeyedTableAsset<ZELRA::Data::EquipLevelUpGoldData, ZELRA::Data::EquipLevelUpGoldDataTable,
                               &ZELRA::Data::EquipLevelUpGoldData::level>;
template class Table<ZELRA::Data::WeaponLevelUpGoldData>;
template class TableAsset<ZELRA::Data::WeaponLevelUpGoldData, ZELRA::Data::WeaponLevelUpGoldDataTable>;
template class KeyedTableAsset<ZELRA::Data::WeaponLevelUpGoldData, ZELRA::Data::WeaponLevelUpGoldDataTable,
                               &ZELRA::Data::WeaponLevelUpGoldData::level>;

// The names are hand-written strings; renaming a class does not change the name it is registered
// under.
void RegisterItemLevelUpGoldTableTypes() {
  TableTypes::Add<ZELRA::Data::EquipLevelUpGoldDataTableAsset>("EquipLevelUpGoldDataTableAsset");
  TableTypes::Add<ZELRA::Data::WeaponLevelUpGoldDataTableAsset>("WeaponLevelUpGoldDataTableAsset");
}
