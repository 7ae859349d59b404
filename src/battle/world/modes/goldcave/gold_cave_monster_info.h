#pragma once
// The monster rows of the Gold Cave floors, found by (monster id, floor, difficulty); a row may
// carry a third skill.
#include <cstdint>
#include <tuple>

#include "battle/world/mode_monster_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/mode_monster_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::GoldCave {

class GoldCaveMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"GoldCaveMonsterTable", "no"};

  int32_t skill3 = 0;
  int32_t skill3_prob = 0;

  // skill1, skill2 and skill3 with their rates, in that order; ids of 0 or less are skipped.
  void InitSkillDatas() const override;

  template <class Self = GoldCaveMonsterInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(ModeMonsterInfo::AssetFields<Self>(),
                          std::make_tuple(Field("skill3", &M::skill3), Field("skill3_prob", &M::skill3_prob)));
  }
};

class GoldCaveMonsterTable : public ModeMonsterTable<GoldCaveMonsterInfo> {
 public:
  using ModeMonsterTable<GoldCaveMonsterInfo>::ModeMonsterTable;
};

class GoldCaveMonsterTableAsset : public MonsterTableInAsset<GoldCaveMonsterInfo, GoldCaveMonsterTable> {
 public:
  ~GoldCaveMonsterTableAsset() override;
};

}  // namespace ZELRA::GoldCave

RPG_MODE_MONSTER_TABLE_INSTANCES(extern, ZELRA::GoldCave::GoldCaveMonsterInfo, ZELRA::GoldCave::GoldCaveMonsterTable)
