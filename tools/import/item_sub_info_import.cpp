/*
 * Registers the seven item kind tables, none with a row function of its own; RegisterItemImporters
 * calls this between its other two registrations.
 */
#include "data/table/table_importers.h"
#include "model/items/item_sub_info.h"

void RegisterItemSubInfoImporters() {
  TableImporters::Register<WeaponItemTableInAsset>();
  TableImporters::Register<SubWeaponItemTableInAsset>();
  TableImporters::Register<ArmorItemTableInAsset>();
  TableImporters::Register<AccessoryItemTableInAsset>();
  TableImporters::Register<BootItemTableInAsset>();
  TableImporters::Register<StoneItemTableInAsset>();
  TableImporters::Register<UseableItemTableInAsset>();
}
