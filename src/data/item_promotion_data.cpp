/*
 * Finds promotion rows by item number, apart for equipment and weapons, and provides the single
 * instantiation of each table template that the header declares extern. A miss is logged and
 * returned as null, so a caller checks the pointer before it asks the row whether it is enabled.
 */
#include "data/item_promotion_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

const EquipPromotionData* EquipPromotionDataTable::GetValue(int32_t item_id) const {
  return table_lookup::GetOrLog(*this, item_id, "Not exist EquipPromotionData item_id : {0}");
}

const WeaponPromotionData* WeaponPromotionDataTable::GetValue(int32_t item_id) const {
  return table_lookup::GetOrLog(*this, item_id, "Not exist WeaponPromotionData item_id : {0}");
}

EquipPromotionDataTableAsset::~EquipPromotionDataTableAsset() = default;
WeaponPromotionDataTableAsset::~WeaponPromotionDataTableAsset() = default;

}  // namespace ZELRA::Data

// These stand outside ZELRA::Data because an explicit instantiation must sit in a namespace
// enclosing its template, and the table templates are global.
template class Table<ZELRA::Data::EquipPromotionData>;
template class TableAsset<ZELRA::Data::EquipPromotionData, ZELRA::Data::EquipPromotionDataTable>;
template class KeyedTableAsset<ZELRA::Data::EquipPromotionData, ZELRA::Data::EquipPromotionDataTable,
                               &ZELRA::Data::EquipPromotionData::item_id>;
template class Table<ZELRA::Data::WeaponPromotionData>;
template class TableAsset<ZELRA::Data::WeaponPromotionData, ZELRA::Data::WeaponPromotionDataTable>;
template class KeyedTableAsset<ZELRA::Data::WeaponPromotionData, ZELRA::Data::WeaponPromotionDataTable,
                               &ZELRA::Data::WeaponPromotionData::item_id>;

// Both variants are registered together; a further asset class needs its own line here.
void RegisterItemPromotionTableTypes() {
  TableTypes::Add<ZELRA::Data::EquipPromotionDataTableAsset>("EquipPromotionDataTableAsset");
  TableTypes::Add<ZELRA::Data::WeaponPromotionDataTableAsset>("WeaponPromotionDataTableAsset");
}
