/*
 * Registers the cow map and monster tables; only the monsters name an import function, the shared
 * one.
 */
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_info.h"
#include "data/table/table_importers.h"
#include "tools/import/mode_monster_table_import.h"

void RegisterCowImporters() {
  TableImporters::Register<CowMapTableAsset>();
  TableImporters::Register<CowMonsterTableAsset, &mode_monster_import::ImportMonsterRows>();
}
