/*
 * Registers the equipment and weapon promotion tables without a row function of their own.
 */
#include "data/item_promotion_data.h"
#include "data/table/table_importers.h"

void RegisterItemPromotionImporters() {
  TableImporters::Register<ZELRA::Data::EquipPromotionDataTableAsset>();
  TableImporters::Register<ZELRA::Data::WeaponPromotionDataTableAsset>();
}
