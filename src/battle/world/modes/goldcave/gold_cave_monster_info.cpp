/*
 * Builds a monster row's skill lists on first use and registers the monster table's types.
 */
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"

#include "data/table/table_types.h"

namespace ZELRA::GoldCave {

void GoldCaveMonsterInfo::InitSkillDatas() const {
  // The lists are built once per row; later calls return here, so skill fields changed afterwards
  // are not picked up.
  if (skillDatas && skillRates) return;
  // Counts the ids above 0: skill1 = 5, skill2 = 0 and skill3 = 7 reserve two places in each list.
  const int capacity = (skill1 > 0 ? 1 : 0) + (skill2 > 0 ? 1 : 0) + (skill3 > 0 ? 1 : 0);
  skillDatas.emplace();
  skillRates.emplace();
  skillDatas->reserve(static_cast<size_t>(capacity));
  skillRates->reserve(static_cast<size_t>(capacity));
  AddSkillData(skill1, skill1_prob);
  AddSkillData(skill2, skill2_prob);
  AddSkillData(skill3, skill3_prob);
}

GoldCaveMonsterTableAsset::~GoldCaveMonsterTableAsset() = default;

}  // namespace ZELRA::GoldCave

RPG_MODE_MONSTER_TABLE_INSTANCES(, ZELRA::GoldCave::GoldCaveMonsterInfo, ZELRA::GoldCave::GoldCaveMonsterTable)

void RegisterGoldCaveMonsterTableTypes() {
  TableTypes::Add<ZELRA::GoldCave::GoldCaveMonsterTableAsset>("GoldCaveMonsterTableAsset");
}
