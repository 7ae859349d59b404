/*
 * Registers the field monster table, naming no import function for it.
 */
#include "data/field_monster_info.h"
#include "data/table/table_importers.h"

void RegisterFieldMonsterImporters() { TableImporters::Register<FieldMonsterTableInAsset>(); }
