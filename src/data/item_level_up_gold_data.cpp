#include "data/item_level_up_gold_data.h"

#include "data/table_lookup.h"

namespace ZELRA::Data {

int32_t ItemLevelUpGoldData::GetPrice(ItemGrade itemGrade) const {
  switch (itemGrade) {
    case ItemGrade::Normal: return normal;
    case ItemGrade::Superior: return superior;
    case ItemGrade::Magic: return magic;
    case ItemGrade::Rare: return rare;
    case ItemGrade::Unique: return unique;
    case ItemGrade::Legend: return legend;
    case ItemGrade::Legend2: return legend2;
    default: return 0;
  }
}

const EquipLevelUpGoldData* EquipLevelUpGoldDataTable::GetValue(int32_t level) const {
  return table_lookup::GetOrLog(*this, level, "Not exist EquipLevelUpGoldData level : {0}");
}

const WeaponLevelUpGoldData* WeaponLevelUpGoldDataTable::GetValue(int32_t level) const {
  return table_lookup::GetOrLog(*this, level, "Not exist WeaponLevelUpGoldData level : {0}");
}

}  // namespace ZELRA::Data
