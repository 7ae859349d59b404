/*
 * Checks when a character's AI may update and how it keeps its attack ranges. The fixture switches
 * the AI on and gives the hero a range of 30 through its stat record; the tests then change the
 * hero, its stats or the switch and read the AI's answer. Ranges reach the AI as squares, through
 * its own Refresh or a stat refresh of the character.
 */
#include "battle/combat/ai_controller.h"

#include <gtest/gtest.h>

#include "battle/character_fixture.h"
#include "model/buffs/buff_stat.h"

namespace {

using namespace battle_test;

// SetUse sets static state that outlives a test, so TearDown turns it off again.
class AIControllerTest : public CharacterTest {
 protected:
  void SetUp() override {
    AIController::SetUse(true);
    data.RuntimeStat.Set(StatType::RangeRight, 30);
    data.RuntimeStat.Set(StatType::Range, 30);
    hero = Make("hero", &data);
    hero->SetAutoBattle(AIBattleType::AutoBattle);
  }
  void TearDown() override { AIController::SetUse(false); }
  TestData data;
  TestCharacter* hero = nullptr;
};

TEST_F(AIControllerTest, RefreshSquaresTheRangesAndForgetsTheTarget) {
  TestData otherData;
  TestCharacter* other = Make("other", &otherData);
  other->SetRuntimeID(8);
  hero->SetAttackTarget(other);
  ASSERT_EQ(hero->AttackTargetID, 8);
  hero->AI()->Pause();
  hero->AI()->Refresh();
  EXPECT_EQ(hero->AttackTargetID, -1);
  EXPECT_FALSE(hero->AI()->IsPause);
  EXPECT_EQ(hero->AI()->checkMaxRange, 900.0f);
  EXPECT_EQ(hero->AI()->checkMinRange, 0.0f);
}

TEST_F(AIControllerTest, AStatRefreshThatMovesTheRangeTellsTheAI) {
  const int before = hero->TestAi()->rangeChanges;
  hero->RefreshByStatChange();
  EXPECT_EQ(hero->TestAi()->rangeChanges, before);
  BuffStat buffs;
  buffs.AddStat(ItemOption::RangeRight, 10);
  // The buff lifts the range from 30 to 40, so the stored square becomes 40 * 40 = 1600. buffs is
  // a local, hence the pointer is cleared after the refresh.
  hero->BuffStats = &buffs;
  hero->RefreshByStatChange();
  hero->BuffStats = nullptr;
  EXPECT_EQ(hero->RangeRight(), 40.0f);
  EXPECT_EQ(hero->TestAi()->rangeChanges, before + 1);
  EXPECT_EQ(hero->AI()->checkMaxRange, 1600.0f);
}

TEST_F(AIControllerTest, TheGate) {
  AIController& ai = *hero->AI();
  EXPECT_TRUE(ai.OnUpdate(0.1f));
  AIController::SetUse(false);
  EXPECT_FALSE(ai.OnUpdate(0.1f));
  AIController::SetUse(true);
  ai.Pause();
  EXPECT_FALSE(ai.OnUpdate(0.1f));
  ai.Refresh();
  hero->SetAutoBattle(AIBattleType::None);
  EXPECT_FALSE(ai.OnUpdate(0.1f));
  hero->SetAutoBattle(AIBattleType::Hold);
  EXPECT_TRUE(ai.OnUpdate(0.1f));
  hero->Finish();
  EXPECT_FALSE(ai.OnUpdate(0.1f));
  // Undone so that the next refusal can come from zero HP alone.
  hero->IsFinish = false;
  data.RuntimeStat.Set(StatType::HP, 0);
  EXPECT_FALSE(ai.OnUpdate(0.1f));
  EmptyAIController empty(hero);
  data.RuntimeStat.Set(StatType::HP, 10);
  EXPECT_TRUE(empty.OnUpdate(0.1f));
}

}  // namespace
