/*
 * Registers the field map table, naming no import function for it.
 */
#include "battle/world/field_map_table.h"
#include "data/table/table_importers.h"

void RegisterFieldMapImporters() { TableImporters::Register<FieldMapTableInAsset>(); }
