#pragma once
// The monster rows of the Chaos tower floors, found by (monster id, floor, difficulty). A row's
// readable key in the asset names all three: "id_<mob_id>_floor_<floor>_<Difficulty>".
#include <string>

#include "battle/world/mode_monster_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/mode_monster_table.h"
#include "data/table/csv_data.h"

class ChaosMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"ChaosMonsterTable", "no"};
};

class ChaosMonsterTable : public ModeMonsterTable<ChaosMonsterInfo> {
 public:
  using ModeMonsterTable<ChaosMonsterInfo>::ModeMonsterTable;
};

class ChaosMonsterTableInAsset : public MonsterTableInAsset<ChaosMonsterInfo, ChaosMonsterTable> {
 public:
  ~ChaosMonsterTableInAsset() override;
  std::string GetAssetKey(ChaosMonsterInfo& row) override;
};

RPG_MODE_MONSTER_TABLE_INSTANCES(extern, ChaosMonsterInfo, ChaosMonsterTable)
