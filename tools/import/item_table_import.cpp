#include "data/table/table_importers.h"
#include "model/items/item_table.h"

// The seven kind tables import in their own unit (item_sub_info_import.cpp).
void RegisterItemSubInfoImporters();

void RegisterItemImporters() {
  TableImporters::Register<ItemTableInAsset>();
  RegisterItemSubInfoImporters();
  TableImporters::Register<ItemUpgradeRateTableInAsset>();
}
