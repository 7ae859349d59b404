// A monster skill that summons, on a loaded sample field map: the candidates are the map's monsters,
// each summon lives for the skill's cool-down and goes for the summoner's target, and a summoned
// monster never summons.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/combat/npc_skill_action_behaviour.h"
#include "battle/world/world_outcome_fixture.h"
#include "data/table_manager.h"
#include "model/skills/monster_skill_info.h"
#include "platform/log.h"

namespace {

using namespace world_outcome_test;

constexpr int kSummonSkill = 102011;  // two monsters, cool-down 30 s

class MonsterSummonSkillTest : public WorldOutcomesTest {
 protected:
  std::vector<Character*> Summoned() const {
    std::vector<Character*> out;
    for (Character* c : manager->GetAll<Character>(true)) {
      const auto* data = c->GetData<MonsterData>();
      if (data != nullptr && data->IsSummoned()) out.push_back(c);
    }
    return out;
  }
};

TEST_F(MonsterSummonSkillTest, TheMapsMonstersAreCalledUpForTheSkillsCooldownAgainstTheSummonersTarget) {
  Load(kField, {{kBoss, true}});
  Character* boss = Monsters().at(0);
  Hero* me = world->CurrentHero();
  ASSERT_NE(me, nullptr);
  boss->SetAttackTarget(me);
  const MonsterSkillInfo* skill = TableManager::Instance()->Get<MonsterSkillInfo>(kSummonSkill);
  ASSERT_NE(skill, nullptr);

  NPCSkillActionBehaviour slot(boss);
  slot.Refresh(1, skill, [](int32_t) { return true; }, 40);
  std::set<int32_t> candidates(slot.summonMonsters.begin(), slot.summonMonsters.end());
  EXPECT_EQ(candidates, (std::set<int32_t>{10001, 10002})) << "the first field map's monsters";

  slot.SkillAction(boss->node()->position());
  manager->OnUpdate(0.0f);
  const std::vector<Character*> summoned = Summoned();
  ASSERT_EQ(summoned.size(), 2u);
  for (const Character* monster : summoned) {
    const auto* data = monster->GetData<SummonMonsterData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(candidates.contains(data->no));
    EXPECT_FLOAT_EQ(data->lifeTime, 30.0f);
    EXPECT_EQ(monster->AttackTargetID, me->RuntimeID());
    EXPECT_LE((monster->LocalPosition() - boss->LocalPosition()).magnitude(), 50.0f + 1e-3f);
  }

  // One of them with the same skill calls up nothing.
  platform::LogCapture log;
  NPCSkillActionBehaviour theirs(summoned[0]);
  theirs.Refresh(1, skill, [](int32_t) { return true; }, 40);
  EXPECT_TRUE(theirs.summonMonsters.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "소환된 몬스터는 소환 스킬을 사용할 수 없습니다."));
  theirs.SkillAction(summoned[0]->node()->position());
  manager->OnUpdate(0.0f);
  EXPECT_EQ(Summoned().size(), 2u);
}

}  // namespace
