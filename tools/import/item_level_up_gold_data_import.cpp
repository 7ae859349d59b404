/*
 * Registers the equipment and weapon level-up gold tables without a row function of their own.
 */
#include "data/item_level_up_gold_data.h"
#include "data/table/table_importers.h"

void RegisterItemLevelUpGoldImporters() {
  TableImporters::Register<ZELRA::Data::EquipLevelUpGoldDataTableAsset>();
  TableImporters::Register<ZELRA::Data::WeaponLevelUpGoldDataTableAsset>();
}
