/*
 * Builds the readable key of a Chaos monster row, so mob_id 12 on floor 3 gives "id_12_floor_3_"
 * plus the difficulty's name, and registers the asset's type for the table system.
 */
#include "battle/world/modes/chaos/chaos_monster_info.h"

#include "data/table/table_types.h"
#include "platform/enum_names.h"

ChaosMonsterTableInAsset::~ChaosMonsterTableInAsset() = default;

std::string ChaosMonsterTableInAsset::GetAssetKey(ChaosMonsterInfo& row) {
  return "id_" + std::to_string(row.mob_id) + "_floor_" + std::to_string(row.floor) + "_" +
         std::string(platform::EnumToString(row.difficulty));
}

RPG_MODE_MONSTER_TABLE_INSTANCES(, ChaosMonsterInfo, ChaosMonsterTable)

void RegisterChaosMonsterTableTypes() { TableTypes::Add<ChaosMonsterTableInAsset>("ChaosMonsterTableInAsset"); }
