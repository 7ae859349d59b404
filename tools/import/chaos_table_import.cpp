/*
 * Registers the chaos map and monster tables; the monsters use the row import shared with other
 * modes.
 */
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/chaos/chaos_monster_info.h"
#include "data/table/table_importers.h"
#include "tools/import/mode_monster_table_import.h"

void RegisterChaosImporters() {
  TableImporters::Register<ChaosMapTableInAsset>();
  TableImporters::Register<ChaosMonsterTableInAsset, &mode_monster_import::ImportMonsterRows>();
}
