/*
 * Registers the item charm table, naming no import function for it.
 */
#include "data/table/table_importers.h"
#include "model/items/item_charm_info.h"

void RegisterItemCharmImporters() { TableImporters::Register<ItemCharmInfoTableInAsset>(); }
