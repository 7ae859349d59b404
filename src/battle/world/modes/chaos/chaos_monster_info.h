#pragma once
// The monster rows of the Chaos tower floors, found by (monster id, floor, difficulty). A row's
// readable key in the asset names all three: "id_<mob_id>_floor_<floor>_<Difficulty>".
#include <string>

#include "battle/world/mode_monster_info.h"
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

extern template class Table<ChaosMonsterInfo>;
extern template class ModeMonsterTable<ChaosMonsterInfo>;
extern template class TableAsset<ChaosMonsterInfo, ChaosMonsterTable>;
extern template class KeyedTableAsset<ChaosMonsterInfo, ChaosMonsterTable, &ChaosMonsterInfo::no>;
