/*
 * Registers the item drop table, naming no import function for it.
 */
#include "data/table/table_importers.h"
#include "model/items/drop_table.h"

void RegisterDropImporters() { TableImporters::Register<Game::Drop::DropTableInAsset>(); }
