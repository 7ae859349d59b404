/*
 * Registers the stat tables of the equipment, one asset type for each kind of item, none with an
 * import function of its own.
 */
#include "data/table/table_importers.h"
#include "model/items/equip_item_stat_info.h"

void RegisterEquipItemStatImporters() {
  TableImporters::Register<WeaponItemStatTableInAsset>();
  TableImporters::Register<SubWeaponItemStatTableInAsset>();
  TableImporters::Register<ArmorItemStatTableInAsset>();
  TableImporters::Register<AccessoryStatTableInAsset>();
  TableImporters::Register<BootItemStatTableInAsset>();
  TableImporters::Register<StoneItemStatTableInAsset>();
}
