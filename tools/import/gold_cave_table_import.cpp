/*
 * Registers the gold cave map and monster tables; the monster table passes the shared monster-row
 * import, the map table passes none.
 */
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "data/table/table_importers.h"
#include "tools/import/mode_monster_table_import.h"

void RegisterGoldCaveImporters() {
  TableImporters::Register<ZELRA::GoldCave::GoldCaveMapTableAsset>();
  TableImporters::Register<ZELRA::GoldCave::GoldCaveMonsterTableAsset, &mode_monster_import::ImportMonsterRows>();
}
