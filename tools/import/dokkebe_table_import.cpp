/*
 * Registers the Dokkebe map and monster tables; the monster table passes the shared monster-row
 * import, the map table passes none.
 */
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"
#include "data/table/table_importers.h"
#include "tools/import/mode_monster_table_import.h"

void RegisterDokkebeImporters() {
  TableImporters::Register<ZELRA::Dokkebe::DokkebeMapTableAsset>();
  TableImporters::Register<ZELRA::Dokkebe::DokkebeMonsterTableAsset, &mode_monster_import::ImportMonsterRows>();
}
