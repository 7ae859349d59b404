#include "data/item_promotion_data.h"

#include "data/table_lookup.h"

namespace ZELRA::Data {

const EquipPromotionData* EquipPromotionDataTable::GetValue(int32_t item_id) const {
  return table_lookup::GetOrLog(*this, item_id, "Not exist EquipPromotionData item_id : {0}");
}

const WeaponPromotionData* WeaponPromotionDataTable::GetValue(int32_t item_id) const {
  return table_lookup::GetOrLog(*this, item_id, "Not exist WeaponPromotionData item_id : {0}");
}

}  // namespace ZELRA::Data
