#pragma once
// The rows of the dragon's phases: four skills, each with the animation clip it plays, the points a
// point of damage earns in the phase, the phase's share-of-max-HP damage and the next phase's row.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/world/mode_monster_info.h"
#include "battle/world/modes/mode_table_instances.h"
#include "data/mode_monster_table.h"
#include "data/table/csv_data.h"

namespace ZELRA::Dragon {

class DragonMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"DragonMonsterTable", "no"};

  int32_t skill3 = 0;
  int32_t skill3_prob = 0;
  int32_t skill4 = 0;
  int32_t skill4_prob = 0;
  std::string skill1_clip;
  std::string skill2_clip;
  std::string skill3_clip;
  std::string skill4_clip;
  float score_bonus = 0.0f;  // points per point of damage
  float target_max_hp_dam = 0.0f;
  int32_t next_no = 0;  // mob id of the next phase's row, 0 for the last phase

  // Clip i belongs to skill i of SkillDatas.
  const std::vector<std::string>& SkillClipNames() const override;
  // The base stats and TargetMaxHpDamage.
  const RuntimeStatValue& Stat() const override;
  // skill1 to skill4 with their rates, each added skill with its clip; ids that add nothing are
  // skipped together with their clips.
  void InitSkillDatas() const override;

  template <class Self = DragonMonsterInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(
        ModeMonsterInfo::AssetFields<Self>(),
        std::make_tuple(Field("skill3", &M::skill3), Field("skill3_prob", &M::skill3_prob), Field("skill4", &M::skill4),
                        Field("skill4_prob", &M::skill4_prob), Field("skill1_clip", &M::skill1_clip),
                        Field("skill2_clip", &M::skill2_clip), Field("skill3_clip", &M::skill3_clip),
                        Field("skill4_clip", &M::skill4_clip), Field("score_bonus", &M::score_bonus),
                        Field("target_max_hp_dam", &M::target_max_hp_dam), Field("next_no", &M::next_no)));
  }

 private:
  mutable std::optional<std::vector<std::string>> skillClipNames;
};

class DragonMonsterTable : public ModeMonsterTable<DragonMonsterInfo> {
 public:
  using ModeMonsterTable<DragonMonsterInfo>::ModeMonsterTable;
};

class DragonMonsterTableAsset : public MonsterTableInAsset<DragonMonsterInfo, DragonMonsterTable> {
 public:
  ~DragonMonsterTableAsset() override;
};

}  // namespace ZELRA::Dragon

RPG_MODE_MONSTER_TABLE_INSTANCES(extern, ZELRA::Dragon::DragonMonsterInfo, ZELRA::Dragon::DragonMonsterTable)
