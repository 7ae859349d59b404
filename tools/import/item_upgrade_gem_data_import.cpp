/*
 * Registers the equipment and weapon upgrade gem tables without a row function of their own.
 */
#include "data/item_upgrade_gem_data.h"
#include "data/table/table_importers.h"

void RegisterItemUpgradeGemImporters() {
  TableImporters::Register<ZELRA::Data::EquipUpgradeGemDataTableAsset>();
  TableImporters::Register<ZELRA::Data::WeaponUpgradeGemDataTableAsset>();
}
