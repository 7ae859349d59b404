#pragma once
// The monster rows of the Cow ranch floors, found by (monster id, floor, difficulty); a row's exp
// is the experience of one kill.
#include "battle/world/mode_monster_info.h"
#include "data/mode_monster_table.h"
#include "data/table/csv_data.h"

class CowMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"CowMonsterTable", "no"};
};

class CowMonsterTable : public ModeMonsterTable<CowMonsterInfo> {
 public:
  using ModeMonsterTable<CowMonsterInfo>::ModeMonsterTable;
};

class CowMonsterTableAsset : public MonsterTableInAsset<CowMonsterInfo, CowMonsterTable> {
 public:
  ~CowMonsterTableAsset() override;
};

extern template class Table<CowMonsterInfo>;
extern template class ModeMonsterTable<CowMonsterInfo>;
extern template class TableAsset<CowMonsterInfo, CowMonsterTable>;
extern template class KeyedTableAsset<CowMonsterInfo, CowMonsterTable, &CowMonsterInfo::no>;
