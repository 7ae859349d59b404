/*
 * Registers the Dragon map and monster tables; the monster table passes the shared monster-row
 * import, the map table passes none.
 */
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "data/table/table_importers.h"
#include "tools/import/mode_monster_table_import.h"

void RegisterDragonImporters() {
  TableImporters::Register<ZELRA::Dragon::DragonMapTableAsset>();
  TableImporters::Register<ZELRA::Dragon::DragonMonsterTableAsset, &mode_monster_import::ImportMonsterRows>();
}
