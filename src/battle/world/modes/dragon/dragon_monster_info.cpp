/*
 * Builds a phase's stats and skills on first use and keeps them in the row. The stats are the base
 * ones plus one value of the phase; the skill lists are filled in one pass, so that a clip keeps
 * the index of its skill.
 */
#include "battle/world/modes/dragon/dragon_monster_info.h"

#include "data/table/table_types.h"
#include "model/stats/runtime_stat_value.h"

namespace ZELRA::Dragon {

const std::vector<std::string>& DragonMonsterInfo::SkillClipNames() const {
  if (!skillClipNames) InitSkillDatas();
  return *skillClipNames;
}

const RuntimeStatValue& DragonMonsterInfo::Stat() const {
  if (!stat) {
    // Called for its effect: it fills the inherited stat, which the next line dereferences.
    MonsterInfo::Stat();
    stat->Set(StatType::TargetMaxHpDamage, static_cast<double>(target_max_hp_dam));
  }
  return *stat;
}

void DragonMonsterInfo::InitSkillDatas() const {
  // If one list is absent, all three are started again from empty, so they cannot get out of step.
  if (skillDatas && skillRates && skillClipNames) return;
  const int capacity = (skill1 > 0 ? 1 : 0) + (skill2 > 0 ? 1 : 0) + (skill3 > 0 ? 1 : 0) + (skill4 >= 1 ? 1 : 0);
  skillDatas.emplace();
  skillRates.emplace();
  skillClipNames.emplace();
  skillDatas->reserve(static_cast<size_t>(capacity));
  skillRates->reserve(static_cast<size_t>(capacity));
  skillClipNames->reserve(static_cast<size_t>(capacity));
  const struct {
    int32_t skill;
    int32_t rate;
    const std::string& clip;
  } skills[] = {{skill1, skill1_prob, skill1_clip},
                {skill2, skill2_prob, skill2_clip},
                {skill3, skill3_prob, skill3_clip},
                {skill4, skill4_prob, skill4_clip}};
  for (const auto& entry : skills) {
    const size_t before = skillDatas->size();
    AddSkillData(entry.skill, entry.rate);
    // AddSkillData may add nothing, which shows as an unchanged size. If only skill2 adds nothing,
    // the clips of skill1, skill3 and skill4 land at 0, 1 and 2.
    if (skillDatas->size() > before) skillClipNames->push_back(entry.clip);
  }
}

DragonMonsterTableAsset::~DragonMonsterTableAsset() = default;

}  // namespace ZELRA::Dragon

RPG_MODE_MONSTER_TABLE_INSTANCES(, ZELRA::Dragon::DragonMonsterInfo, ZELRA::Dragon::DragonMonsterTable)

void RegisterDragonMonsterTableTypes() {
  TableTypes::Add<ZELRA::Dragon::DragonMonsterTableAsset>("DragonMonsterTableAsset");
}
