// The condition kinds on battle characters: stat bonuses and the max-HP immunity, flags held by
// several buffs, stun, purify, the MP barrier, spread and provoke; and the rows each kind refuses.
#include <gtest/gtest.h>

#include <set>

#include "battle/characters/collision_parts.h"
#include "model/buffs/buff_condition.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_fixture.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace buff_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestData;

// The sixth column is 1 on the rows that count as debuffs, which Purify ends. The tenth is the
// running time in seconds: the stun's 2 is over after 2.5, and inv2's 10 after 10.5.
const char* kBuffs =
    "1,Skill,bonus,i,e,0,,,5,10,0,0,0\n"
    "2,Skill,inv2,i,e,0,,,1,10,0,0,0\n"
    "3,Skill,inv3,i,e,0,,,1,20,0,0,0\n"
    "4,Skill,stun,i,e,1,,,1,2,0,0,0\n"
    "5,Skill,purify,i,e,0,,,1,10,0,0,0\n"
    "6,Skill,barrier,i,e,0,,,1,30,0,0,0\n"
    "7,Skill,spread,i,e,1,,,1,20,0,0,0\n"
    "8,Skill,provoke,i,e,1,,,1,20,0,0,0\n"
    "9,Skill,debuff,i,e,1,,,1,20,0,0,0\n"
    "10,Skill,dot,i,e,1,,,1,10,0,0,0\n"
    "11,Skill,scratch,i,e,1,,,1,10,0,0,0\n"
    "12,Skill,hot,i,e,0,,,1,10,0,0,0\n";
// Each row holds its own number, the buff it belongs to, kind, subtype, value and the amount added
// per level above the first. Strength 5 with 1 per level gives 6 at level 2. Shares are fractions,
// so -0.025 is a loss of 2.5 %.
const char* kConditions =
    "1,1,StatBonus,MaxHP,100,0\n"
    "2,1,StatBonus,MaxHPMul,0.1,0\n"
    "3,1,StatBonus,Strength,5,1\n"
    "4,2,SetFlag,Invincibility,0,0\n"
    "5,3,SetFlag,Invincibility,0,0\n"
    "6,4,Stun,None,0,0\n"
    "7,5,Purify,None,-0.5,0\n"
    "8,6,MPBarrier,None,0.5,0\n"
    "9,7,Spread,None,100,0\n"
    "10,8,Provoke,None,0,0\n"
    "11,9,StatBonus,Luck,-1,0\n"
    "12,10,DOT,MaxHP,-0.025,0\n"
    "13,11,DOT,HP,-0.001,0\n"
    "14,12,HOT,LostHP,0.1,0\n";

class BuffConditionTest : public BuffTest {
 protected:
  void SetUp() override {
    // The rows must be loaded before a test calls AddBuff, which refers to them by buff number.
    LoadBuffs(kBuffs, kConditions);
    StartClock();
    // The hero joins the hero party and the monster keeps its default one, so the two are enemies.
    // The tests pass the hero's id 11 as the giver of a buff.
    heroData.partyId = HeroParty();
    // The hero stands 1000 away from the monster, so a spread that reaches characters near the
    // monster is measured from the buff's owner, not its giver.
    hero = MakeAt("hero", heroData, 11, 1000.0f);
    monster = MakeAt("monster", monsterData, 21, 0.0f);
  }
  // A character at x with a hit collider that leads to it.
  TestCharacter* MakeAt(const std::string& name, TestData& data, int id, float x) {
    TestCharacter* character = Make(name, data, id);
    character->SetLocalPosition({x, 0.0f, 0.0f});
    auto* parts = character->Look()->node()->AddComponent<CollisionParts>();
    // The range search finds colliders, and this link leads from a collider back to its character.
    parts->owner = character;
    return character;
  }
  // Reads the total that the buffs contribute to one option, not the character's final stat.
  float Sum(Character* c, ItemOption option) const { return c->Buffs()->BuffStat.GetApplyedValueAll(option); }

  TestData heroData, monsterData;
  TestCharacter* hero = nullptr;
  TestCharacter* monster = nullptr;
};

TEST_F(BuffConditionTest, EachKindRefusesItsBadRowsWithItsLog) {
  struct Case {
    BuffConditionType type;
    BuffConditionSubType subType;
    std::string error;
  };
  using T = BuffConditionType;
  using S = BuffConditionSubType;
  // Each subtype exists but doesn't fit its kind: Purify is no stat option, Strength is no flag,
  // and neither tick kind accepts the one given to it.
  for (const Case& c : {Case{T::StatBonus, S::Purify, "알수 없는 옵션 타입입니다. [Purify]"},
                        Case{T::SetFlag, S::Strength, "알수 없는 플래그 타입입니다. [Strength] buffNo: 7 conditionNo : 70"},
                        Case{T::DOT, S::Strength, "정의되지 않은 subType입니다.[Strength]"},
                        Case{T::HOT, S::MP, "정의되지 않은 subType입니다.[MP]"}}) {
    BuffConditionInfo row;
    // The buff and condition numbers differ so that the SetFlag message shows each in its proper
    // place.
    row.no = 70;
    row.buff_no = 7;
    row.type = c.type;
    row.subType = c.subType;
    platform::LogCapture capture;
    EXPECT_EQ(Buff::CreateBuffCondition(nullptr, &row), nullptr) << c.error;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, c.error)) << c.error;
  }
}

TEST_F(BuffConditionTest, OnlyTenSubTypesHaveNoOptionOfTheirName) {
  const std::set<std::string_view> without{"Purify", "Invincibility", "LostHP", "LostMP", "Health",
                                           "HP",     "MP",            "RecoveryHPMul", "AvoidRate", "ItemSpeedCount"};
  size_t count = 0;
  for (const auto& member : platform::kEnumTable<BuffConditionSubType>.members) {
    if (member.value == BuffConditionSubType::None) continue;
    const ItemOption option = StatBonusCondition::GetItemOption(member.value);
    // Checks both directions: a listed name must have no option, and a name not listed must have
    // one.
    EXPECT_EQ(option == ItemOption::None, without.contains(member.name)) << member.name;
    if (option != ItemOption::None) {
      EXPECT_EQ(platform::EnumToString(option), member.name);
    }
    ++count;
  }
  // None is left out of the count. Of the 69 others 10 have no option, so 59 do; a newly added
  // subtype fails here until this test is updated.
  EXPECT_EQ(count, 69u);
}

TEST_F(BuffConditionTest, DamageOverTimeTicksOncePerStepAtLeastOneAndKillsForItsGiver) {
  // The arguments start with buff number, level and giver's id. An id of -1 means that there is no
  // giver.
  monster->AddBuff(10, 1, 11, 0, 0);
  const auto hp = [&] { return monsterData.RuntimeStat.Get(StatType::HP); };
  ASSERT_EQ(monsterData.RuntimeStat.Get(StatType::MaxHP), 100.0);
  // Half a second is not enough for a tick. The second half completes the first one: 2.5 % of 100
  // is 2.5, cut to 2, which leaves 98.
  Step(monster, 0.5f);
  EXPECT_EQ(hp(), 100.0);
  Step(monster, 0.5f);
  EXPECT_EQ(hp(), 98.0);  // 2.5 % of max HP, truncated
  Step(monster, 3.5f);
  EXPECT_EQ(hp(), 96.0);  // one tick however long the step

  // A tick under invincibility takes nothing.
  monster->AddBuff(2, 1, -1, 0, 0);
  Step(monster, 1.0f);
  EXPECT_EQ(hp(), 96.0);
  monster->RemoveBuff(2);
  // A step of zero length lets the removal take effect without adding time toward the next tick.
  Step(monster, 0.0f);

  // The last HP goes through death, with the giver as the final attacker.
  monsterData.RuntimeStat.Set(StatType::HP, 2);
  Step(monster, 1.0f);
  EXPECT_EQ(hp(), 0.0);
  EXPECT_FALSE(monster->IsLive());
  EXPECT_EQ(monster->FinalAttackerID, 11);
}

TEST_F(BuffConditionTest, ATickWithoutAGiverDealsAtLeastOneAsOwnerMinusOne) {
  // The share is 0.1 % of 100, or 0.1, which would truncate to nothing; the minimum raises it to 1
  // and leaves 99.
  monster->AddBuff(11, 1, -1, 0, 0);
  Step(monster, 1.0f);
  EXPECT_EQ(monsterData.RuntimeStat.Get(StatType::HP), 99.0);  // 0.1 % of 100 is less than one
  monsterData.RuntimeStat.Set(StatType::HP, 1);
  Step(monster, 1.0f);
  EXPECT_FALSE(monster->IsLive());
  EXPECT_EQ(monster->FinalAttackerID, -1);
}

TEST_F(BuffConditionTest, HealOverTimeHealsAShareOfTheLostHp) {
  monster->AddBuff(12, 1, -1, 0, 0);
  // Half of the HP is lost, and a tenth of that 50 is 5, so the tick gives 55. At full HP nothing
  // is lost and the value stays at 100.
  monsterData.RuntimeStat.Set(StatType::HP, 50);
  Step(monster, 1.0f);
  EXPECT_EQ(monsterData.RuntimeStat.Get(StatType::HP), 55.0);
  monsterData.RuntimeStat.Set(StatType::HP, 100);
  Step(monster, 1.0f);
  EXPECT_EQ(monsterData.RuntimeStat.Get(StatType::HP), 100.0);
}

TEST_F(BuffConditionTest, AMaxHpBonusSkipsAnImmuneCharacterOtherBonusesApply) {
  // Level 2 changes only Strength, from 5 to 6, as the two max-HP rows have no per-level amount.
  monster->AddBuff(1, 2, -1, 0, 0);
  EXPECT_EQ(Sum(monster, ItemOption::MaxHP), 100.0f);
  EXPECT_FLOAT_EQ(Sum(monster, ItemOption::MaxHPMul), 0.1f);
  EXPECT_EQ(Sum(monster, ItemOption::Strength), 6.0f);

  // Set before the buff is added. Both the flat and the multiplied max-HP bonus are then left out,
  // while Strength from the same buff still applies.
  hero->Immune()->Immune(ImmuneType::BuffStatMaxHp);
  hero->AddBuff(1, 1, -1, 0, 0);
  EXPECT_EQ(Sum(hero, ItemOption::MaxHP), 0.0f);
  EXPECT_EQ(Sum(hero, ItemOption::MaxHPMul), 0.0f);
  EXPECT_EQ(Sum(hero, ItemOption::Strength), 5.0f);

  // The bonus goes back when the buff ends.
  monster->RemoveBuff(1);
  // The bonus is read after a step, which lets the removal take effect.
  Step(monster);
  EXPECT_EQ(Sum(monster, ItemOption::Strength), 0.0f);
}

TEST_F(BuffConditionTest, InvincibilityStaysOnUntilBothHoldersEnd) {
  monster->AddBuff(2, 1, -1, 0, 0);
  monster->AddBuff(3, 1, -1, 0, 0);
  EXPECT_TRUE(monster->HasBuffFlag(BuffFlag::FlagType::Invincibility));
  // Advance moves the clock, and the step after it ends the buffs whose time has run out. At 10.5
  // seconds the first holder is gone and the second has 9.5 left; at 20.5 both are over.
  Advance(10.5f);
  Step(monster);
  EXPECT_EQ(monster->GetBuff(2), nullptr);
  EXPECT_TRUE(monster->HasBuffFlag(BuffFlag::FlagType::Invincibility));
  Advance(10.0f);
  Step(monster);
  EXPECT_FALSE(monster->HasBuffFlag(BuffFlag::FlagType::Invincibility));
}

TEST_F(BuffConditionTest, AStunHoldsItsCrowdControlWhileItRuns) {
  monster->AddBuff(4, 1, 11, 0, 0);
  EXPECT_TRUE(monster->IsCC(CharacterCCType::Stun));
  Advance(2.5f);
  Step(monster);
  EXPECT_FALSE(monster->IsCC(CharacterCCType::Stun));
}

TEST_F(BuffConditionTest, PurifyEndsTheRunningDebuffsAtTheNextStep) {
  monster->AddBuff(9, 1, 11, 0, 0);
  monster->AddBuff(1, 1, -1, 0, 0);
  monster->AddBuff(5, 1, -1, 0, 0);
  Step(monster);
  // No time was advanced and this debuff runs for 20 seconds, so its end is Purify's work. The
  // other two buffs are not debuffs and stay.
  EXPECT_EQ(monster->GetBuff(9), nullptr);
  EXPECT_NE(monster->GetBuff(1), nullptr);
  EXPECT_NE(monster->GetBuff(5), nullptr);
}

TEST_F(BuffConditionTest, TheMpBarrierIsSpentRegrownNeverShrunkAndEndsWhenEmpty) {
  // The barrier is half of max MP, so 1000 gives 500. The buff total and the runtime stat must
  // both show it.
  monsterData.RuntimeStat.Set(StatType::MaxMP, 1000);
  ASSERT_TRUE(monster->AddBuff(6, 1, -1, 0, 0));
  ::BuffStat& stat = monster->Buffs()->BuffStat;
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::MPBarrier), 500.0f);
  EXPECT_EQ(monster->RuntimeStat()->Get(StatType::MPBarrier), 500.0);

  int64_t absorbed = 0;
  // ReduceStat returns the part of the amount that the barrier could not take. Here 500 covers all
  // 200, so the result is 0 and 300 remain.
  EXPECT_EQ(stat.ReduceStat(ItemOption::MPBarrier, 200, absorbed), 0);
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::MPBarrier), 300.0f);
  EXPECT_TRUE(monster->AddBuff(6, 1, -1, 0, 0));  // re-applied: back to 500, stats recomputed
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::MPBarrier), 500.0f);
  EXPECT_EQ(monster->RuntimeStat()->Get(StatType::MPBarrier), 500.0);

  // Half of 400 would be a barrier of 200. Applying the buff again keeps the larger 500 that is
  // still there.
  monsterData.RuntimeStat.Set(StatType::MaxMP, 400);
  monster->AddBuff(6, 1, -1, 0, 0);
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::MPBarrier), 500.0f);

  // 600 against 500 leaves 100 over and empties the barrier. The next step then ends the buff well
  // before its 30 seconds are up.
  EXPECT_EQ(stat.ReduceStat(ItemOption::MPBarrier, 600, absorbed), 100);
  Step(monster);
  EXPECT_EQ(monster->GetBuff(6), nullptr);
  EXPECT_EQ(monster->RuntimeStat()->Get(StatType::MPBarrier), 0.0);
}

TEST_F(BuffConditionTest, ASpreadPassesItselfEachSecondToTheGiversEnemiesInRangeOnce) {
  // Held by pointer so that each TestData keeps its address while the vector grows; the characters
  // refer to them.
  std::vector<std::unique_ptr<TestData>> datas;
  std::vector<TestCharacter*> others;
  for (int i = 0; i < 12; ++i) {
    datas.push_back(std::make_unique<TestData>());
    // The twelve enemies stand at x 10 to 21, all within the range of 100, so the number of copies
    // is limited by something other than distance.
    others.push_back(MakeAt("m" + std::to_string(i), *datas.back(), 100 + i, 10.0f + static_cast<float>(i)));
  }
  datas.push_back(std::make_unique<TestData>());
  TestCharacter* far = MakeAt("far", *datas.back(), 200, 500.0f);
  datas.push_back(std::make_unique<TestData>());
  datas.back()->partyId = HeroParty();
  // At x 5 this one is nearer than the twelve enemies, so it is the giver's party that keeps it
  // from getting a copy.
  TestCharacter* friendOfGiver = MakeAt("friend", *datas.back(), 201, 5.0f);

  monster->AddBuff(7, 1, 11, 0, 0);
  const int tintsBefore = monster->TestLookPart()->tints;
  Step(monster, 0.5f);
  // The tint appears before the first spread, which needs a whole second and comes with the second
  // half step.
  EXPECT_GT(monster->TestLookPart()->tints, tintsBefore);
  EXPECT_EQ(others[0]->GetBuff(7), nullptr);
  Step(monster, 0.5f);

  // The owner's own collider takes a place in the buffer of ten: nine enemies get a copy.
  int copies = 0;
  for (TestCharacter* other : others) {
    if (other->GetBuff(7) == nullptr) continue;
    ++copies;
    // A copy records depth 1, one step away from the buff that was given directly.
    EXPECT_EQ(other->Data->buffs.at(7).spreadDepth, 1);
  }
  EXPECT_EQ(copies, 9);
  EXPECT_EQ(far->GetBuff(7), nullptr);
  EXPECT_EQ(friendOfGiver->GetBuff(7), nullptr);

  // A copy does not spread further, even after a whole second.
  Step(others[0], 1.0f);
  // others[9] stands 9 units from others[0], well in range, so a copy that spread again could
  // reach it. The copy doesn't tint its owner either.
  EXPECT_EQ(others[9]->GetBuff(7), nullptr);
  EXPECT_EQ(others[0]->TestLookPart()->tints, 0);

  // Without a live giver the spread stops and the tint goes back.
  heroData.RuntimeStat.Set(StatType::HP, 0);
  const int tints = monster->TestLookPart()->tints;
  Step(monster, 1.0f);
  // The count goes up by two in the step that finds the giver dead and no further in the next one,
  // so the tint is put back a single time.
  EXPECT_EQ(monster->TestLookPart()->tints, tints + 2);
  Step(monster, 1.0f);
  EXPECT_EQ(monster->TestLookPart()->tints, tints + 2);
}

TEST_F(BuffConditionTest, AProvokeSteersTowardItsGiverUntilTheGiverDiesAndStillRunsOut) {
  monster->AddBuff(8, 1, 11, 0, 0);
  // The target is set as soon as the buff is added, without a step. Once cleared, it is set again
  // by the next step.
  EXPECT_EQ(monster->AttackTargetID, 11);
  monster->SetAttackTarget(nullptr);
  Step(monster);
  EXPECT_EQ(monster->AttackTargetID, 11);

  heroData.RuntimeStat.Set(StatType::HP, 0);
  monster->SetAttackTarget(nullptr);
  Step(monster);
  EXPECT_EQ(monster->AttackTargetID, -1);
  // Bringing the giver back shows that the condition has ended and is not merely waiting for a
  // live giver.
  heroData.RuntimeStat.Set(StatType::HP, 100);
  Step(monster);
  EXPECT_EQ(monster->AttackTargetID, -1);  // finished for good
  // The finished condition doesn't end its buff, which stays until its 20 seconds are over.
  EXPECT_NE(monster->GetBuff(8), nullptr);
  Advance(20.5f);
  Step(monster);
  EXPECT_EQ(monster->GetBuff(8), nullptr);
}

}  // namespace
}  // namespace buff_test
