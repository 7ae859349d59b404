/*
 * Ties the Dokkebe monster rows to their CSV data and gives the shared mode tables types of their
 * own for this mode.
 */
#pragma once
// The monster rows of the Dokkebe floors, found by (monster id, floor, difficulty).
#include "battle/world/mode_monster_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/mode_monster_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::Dokkebe {

class DokkebeMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"DokkebeMonsterTable", "no"};
};

class DokkebeMonsterTable : public ModeMonsterTable<DokkebeMonsterInfo> {
 public:
  using ModeMonsterTable<DokkebeMonsterInfo>::ModeMonsterTable;
};

// GetAssetKey is not overridden here, so the base class's key is used.
class DokkebeMonsterTableAsset : public MonsterTableInAsset<DokkebeMonsterInfo, DokkebeMonsterTable> {
 public:
  ~DokkebeMonsterTableAsset() override;
};

}  // namespace ZELRA::Dokkebe

RPG_MODE_MONSTER_TABLE_INSTANCES(extern, ZELRA::Dokkebe::DokkebeMonsterInfo, ZELRA::Dokkebe::DokkebeMonsterTable)
