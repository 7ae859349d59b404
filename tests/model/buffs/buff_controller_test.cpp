// A character's buff controller on the manual buff clock: the stacking rules, the purify scaling,
// the removal pass with its reserve queue, the restart from the saved set and the parking clear.
#include <gtest/gtest.h>

#include <optional>

#include "battle/combat/character_action_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "core/game_event_channels.h"
#include "model/buffs/buff_fixture.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace buff_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestData;

// Columns follow kBuffHeader, so row 1 reads hostile 0, max_level 5, time 10 and time_per_level 2.
// Each level above the first adds time_per_level: level 3 of row 1 lasts 10 + 2 x 2 = 14 s.
const char* kBuffs =
    "1,Skill,s1,i,e,0,,,5,10,2,0,0\n"      // 10 s + 2 s per level
    "2,Item,it2,i,e,0,,,1,60,0,0,0\n"
    "3,Skill,d3,i,e,1,,,5,10,0,0,0\n"      // a debuff
    "4,Skill,p4,i,e,0,,,1,30,0,0,0\n"      // purify flag, -0.3
    "5,Skill,p5,i,e,0,,,1,30,0,0,0\n"      // purify value -0.5 only
    "6,Skill,p6,i,e,0,,,1,30,0,0,0\n"      // purify flag, -1
    "7,Skill,p7,i,e,0,,,1,30,0,0,0\n"      // purify flag, +0.4
    "8,Skill,sp8,i,e,1,,,5,6,0,0,0\n"      // a spreading debuff
    "9,Skill,u9,i,e,0,,,1,10,0,0,0\n";     // a row of an undefined kind and a good one
// Columns follow kConditionHeader, and buff_no in the second column ties a condition to its buff.
// Values grow with the level as durations do, so the Strength of buff 1 at level 3 is 5 + 5 x 2 =
// 15. Buff 5 has a Purify value but no SetFlag row, which the purify cases depend on.
const char* kConditions =
    "1,1,StatBonus,Strength,5,5\n"
    "2,2,StatBonus,Luck,10,0\n"
    "3,3,StatBonus,Strength,-1,0\n"
    "4,4,SetFlag,Purify,0,0\n"
    "5,4,Purify,None,-0.3,0\n"
    "6,5,Purify,None,-0.5,0\n"
    "7,6,SetFlag,Purify,0,0\n"
    "8,6,Purify,None,-1,0\n"
    "9,7,SetFlag,Purify,0,0\n"
    "10,7,Purify,None,0.4,0\n"
    "11,8,Spread,None,100,0\n"
    "12,8,StatBonus,Strength,-1,0\n"
    "13,9,None,None,0,0\n"
    "14,9,StatBonus,Luck,1,0\n";

// The monster owns the buffs under test and the hero only lends its id: tests pass 11 as the giver
// where one matters and -1 where none is wanted.
class BuffControllerTest : public BuffTest {
 protected:
  void SetUp() override {
    // Adding a buff needs its table row and the buff clock, so both are ready before a test can
    // add one.
    LoadBuffs(kBuffs, kConditions);
    StartClock();
    hero = Make("hero", heroData, 11);
    monster = Make("monster", monsterData, 21);
    controller = monster->Buffs();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // controller.
    ASSERT_NE(controller, nullptr);
  }
  // Reads the saved entry, not the running Buff object. The two can differ: a controller Clear
  // drops the running buff and keeps the entry. This overload hides the fixture's
  // Saved(Character*).
  const BuffData& Saved(int no) { return monster->Data->buffs.at(no); }
  int64_t Now() const { return BuffController::GetNowTicks(); }
  float Sum(ItemOption option) const { return controller->BuffStat.GetApplyedValueAll(option); }

  TestData heroData, monsterData;
  TestCharacter* hero = nullptr;
  TestCharacter* monster = nullptr;
  BuffController* controller = nullptr;
};

TEST_F(BuffControllerTest, ALowerSkillLevelIsRefusedAHigherOneReplacesAtTheNextUpdate) {
  ASSERT_TRUE(monster->AddBuff(1, 3, -1, 0, 0));
  const int64_t start = Saved(1).startTime;
  EXPECT_EQ(Saved(1).endTime, start + 14 * kTicks);
  EXPECT_EQ(Sum(ItemOption::Strength), 15.0f);

  // The refusal must leave the running buff whole, so level and end time are both checked again.
  EXPECT_FALSE(monster->AddBuff(1, 2, -1, 0, 0));
  EXPECT_EQ(Saved(1).level, 3);
  EXPECT_EQ(Saved(1).endTime, start + 14 * kTicks);

  // Moving the clock makes the replacement's start differ from the first one, so the check against
  // Now() below can tell a restart from a kept start time.
  Advance(2.0f);
  EXPECT_TRUE(controller->StartBuff(1, 4, -1, 0, 0));
  EXPECT_EQ(Saved(1).level, 3);  // still the old one until the update
  EXPECT_EQ(controller->ReserveCount(), 1u);
  // The step swaps the reserved buff in and counts its time from this moment: level 4 lasts 10 + 2
  // x 3 = 16 s and lends 5 + 5 x 3 = 20 Strength, in place of the old 15 and not on top of it.
  Step(monster);
  ASSERT_NE(controller->GetBuff(1), nullptr);
  EXPECT_EQ(Saved(1).level, 4);
  EXPECT_EQ(Saved(1).startTime, Now());
  EXPECT_EQ(Saved(1).endTime, Now() + 16 * kTicks);
  EXPECT_EQ(Sum(ItemOption::Strength), 20.0f);
  EXPECT_EQ(controller->ReserveCount(), 0u);
}

TEST_F(BuffControllerTest, AStepWithNoBuffReadsTheClockOnlyWhileItWasNeverSet) {
  // Nothing runs: with the clock set such a step is silent, without it each step tells so again.
  for (const bool clockSet : {true, false}) {
    SCOPED_TRACE(clockSet);
    // The clock stays unset after this, so the case with the clock set has to run first.
    if (!clockSet) BuffController::ResetTime();
    platform::LogCapture capture;
    Step(monster);
    Step(monster);
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), clockSet ? 0u : 2u);
  }
}

TEST_F(BuffControllerTest, ASkillRefreshRestartsItsTimeAnItemReapplicationExtends) {
  monster->AddBuff(1, 1, -1, 0, 0);
  // The last argument overrides the item row's 60 s, so this buff starts with 90 s.
  monster->AddBuff(2, 1, -1, 0, 90);
  const int64_t start = Now();
  Advance(4.0f);
  // Re-applied running buffs without a barrier ask for no stat refresh.
  EXPECT_FALSE(monster->AddBuff(1, 1, -1, 0, 0));
  // False does not mean refused here: the end time below still moves. A caller has to look at the
  // saved entry to tell a refresh from a refusal.
  EXPECT_FALSE(monster->AddBuff(2, 1, -1, 0, 30));
  EXPECT_EQ(Saved(1).startTime, start);
  // The skill buff gets its full 10 s from now, 14 s after its start, and the time it had left is
  // not added. The item buff instead adds to its old end: 90 + 30 = 120 s from the start, wherever
  // the clock stands.
  EXPECT_EQ(Saved(1).endTime, Now() + 10 * kTicks);
  EXPECT_EQ(Saved(2).endTime, start + 120 * kTicks);
  EXPECT_EQ(Sum(ItemOption::Luck), 10.0f);  // one bonus, not two
}

// A game speed of 4 scales the frame time and runs four fixed steps a frame; the buff clock reads
// unscaled time only, so a 10 s buff still lasts 10 real seconds.
TEST_F(BuffControllerTest, TheBuffClockIgnoresTheGameSpeed) {
  clock->SetTimeScale(4.0f);
  monster->AddBuff(1, 1, -1, 0, 0);  // 10 s at level 1
  const int64_t start = Now();
  const double gameStart = clock->timeAsDouble();
  const auto frames = [this](int count) {
    // One frame moves unscaled time by 0.25 s and game time by 1 s. The scaled second is split
    // over four steps, so each step gets 0.25 s.
    for (int frame = 0; frame < count; ++frame) {
      Advance(0.25f);
      for (int step = 0; step < 4; ++step) Step(monster, clock->deltaTime() / 4.0f);
    }
  };
  frames(10);
  EXPECT_DOUBLE_EQ(clock->timeAsDouble() - gameStart, 10.0) << "ten seconds of game time";
  // Ten frames are 2.5 real seconds, written as 25 / 10 to stay in whole ticks.
  EXPECT_EQ(Now() - start, 25 * kTicks / 10);
  ASSERT_NE(controller->GetBuff(1), nullptr);
  // 7.5 s remain and read as 7, since a started second does not count as a whole one.
  EXPECT_EQ(BuffController::GetRemainSeconds(Saved(1)), 7);
  frames(29);
  EXPECT_NE(controller->GetBuff(1), nullptr) << "9.75 real seconds";
  // The fortieth frame puts the clock exactly on the end tick, and a buff with no tick left ends
  // there, not one step later.
  frames(1);
  EXPECT_EQ(controller->GetBuff(1), nullptr) << "10 real seconds";
}

TEST_F(BuffControllerTest, SpreadCopiesRefreshOnlyWhereTheRulesAllow) {
  struct Case {
    int runningDepth;
    int newDepth;
    bool refreshed;
  };
  // Of these pairs only a direct application (depth 0) over a spread copy (depth 1) refreshes. A
  // copy changes neither a direct buff nor another copy, and a direct one does not renew a direct
  // one.
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{1, 0, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.runningDepth << " then " << c.newDepth);
    // Clear alone would leave the saved entry behind for the next case, so the saved set is
    // emptied too.
    controller->Clear();
    monster->Data->buffs.clear();
    monster->AddBuff(8, 1, 11, c.runningDepth, 0);
    const int64_t end = Saved(8).endTime;
    // One second of the 6 s passes, so the buff still runs and a refresh would give a visibly
    // later end.
    Advance(1.0f);
    monster->AddBuff(8, 1, 11, c.newDepth, 0);
    EXPECT_EQ(Saved(8).endTime != end, c.refreshed);
    EXPECT_EQ(Saved(8).spreadDepth, c.refreshed ? c.newDepth : c.runningDepth);
  }
}

TEST_F(BuffControllerTest, PurifyShortensOrRefusesNewDebuffs) {
  struct Case {
    const char* name;
    std::vector<int> purifiers;
    std::optional<int64_t> seconds;  // none: refused
  };
  // The strongest value counts, not the sum: -0.3 with -0.5 leaves 10 x 0.5 = 5 s, where a sum
  // would leave 2 s. Buff 5 takes part there because buff 4 sets the flag; alone it does nothing.
  // A value of -1 leaves no time, so the debuff is refused, and a positive value does not lengthen
  // it.
  for (const Case& c : {Case{"none", {}, 10}, Case{"-0.3 and -0.5", {4, 5}, 5}, Case{"-1", {6}, std::nullopt},
                        Case{"+0.4", {7}, 10}, Case{"value without the flag", {5}, 10}}) {
    SCOPED_TRACE(c.name);
    controller->Clear();
    monster->Data->buffs.clear();
    // The purifiers have to run before the debuff arrives, because the scaling is checked on a new
    // debuff's saved times.
    for (int no : c.purifiers) monster->AddBuff(no, 1, -1, 0, 0);
    monster->AddBuff(3, 1, -1, 0, 0);
    const auto it = monster->Data->buffs.find(3);
    ASSERT_EQ(it != monster->Data->buffs.end(), c.seconds.has_value());
    if (c.seconds) {
      EXPECT_EQ(it->second.endTime - it->second.startTime, *c.seconds * kTicks);
    }
  }
}

TEST_F(BuffControllerTest, ADebuffImmuneOwnerRefusesDebuffsOnly) {
  monster->Immune()->Immune(ImmuneType::Debuff);
  EXPECT_FALSE(monster->AddBuff(3, 1, 11, 0, 0));
  EXPECT_TRUE(monster->AddBuff(1, 1, 11, 0, 0));
  EXPECT_FALSE(monster->Data->buffs.contains(3));
  // A refused debuff must not name its giver as the attacker, and neither does the friendly buff
  // from the same giver.
  EXPECT_EQ(monster->LastAttackerID, 0);
}

TEST_F(BuffControllerTest, AHostileBuffWithAGiverSetsTheLastAttackerAlsoOnARefresh) {
  monster->AddBuff(3, 1, 11, 0, 0);
  EXPECT_EQ(monster->LastAttackerID, 11);
  // Another id is put in first, so the check after the refresh cannot pass on the value left by
  // the first application.
  monster->SetLastAttacker(5);
  monster->AddBuff(3, 1, 11, 0, 0);
  EXPECT_EQ(monster->LastAttackerID, 11);
  monster->SetLastAttacker(5);
  monster->AddBuff(1, 1, 11, 0, 0);  // friendly
  EXPECT_EQ(monster->LastAttackerID, 5);
}

TEST_F(BuffControllerTest, MissingRowsAndUndefinedConditionKindsAreLogged) {
  platform::LogCapture capture;
  EXPECT_FALSE(monster->AddBuff(999, 1, -1, 0, 0));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "buffNo : 999 를 찾을 수 없습니다."));
  EXPECT_FALSE(monster->AddBuff(1, 0, -1, 0, 0));
  // The undefined condition is skipped with a warning while the buff still starts with its other
  // condition, hence one condition and a Luck of 1.
  EXPECT_TRUE(monster->AddBuff(9, 1, -1, 0, 0));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "정의 되지 않은 condition 입니다. None"));
  EXPECT_EQ(controller->GetBuff(9)->conditions.size(), 1u);
  EXPECT_EQ(Sum(ItemOption::Luck), 1.0f);
}

TEST_F(BuffControllerTest, SpentBuffsEndInOnePassWithTheirEvents) {
  GameEventVector2Int starts, ends;
  starts.key = "buff_test_start";
  starts.OnEnable();
  ends.key = "buff_test_end";
  ends.OnEnable();
  std::vector<int> started, ended;
  // The collectors are in place before the events are handed to the monster, so the first start is
  // not missed.
  battle_test::CollectRaisedValues(*engine, starts, started);
  battle_test::CollectRaisedValues(*engine, ends, ended);
  monster->onBuffStartEvent = &starts;
  monster->onBuffEndEvent = &ends;
  NetworkManager::Instance()->UpdateServerTime(kLoginSeconds);

  monster->AddBuff(1, 1, -1, 0, 0);
  monster->AddBuff(2, 1, -1, 0, 0);
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  // Dropping what the two adds logged leaves only the logs of the endings to check.
  logs.clear();
  // 10.5 s is past the 10 s of buff 1 but well inside the 60 s of buff 2, so just one of them ends
  // in this step.
  Advance(10.5f);
  Step(monster);
  EXPECT_EQ(ended, (std::vector<int>{1}));
  EXPECT_EQ(controller->GetBuff(1), nullptr);
  EXPECT_FALSE(monster->Data->buffs.contains(1));
  EXPECT_EQ(Sum(ItemOption::Strength), 0.0f);
  EXPECT_TRUE(logs.empty());  // a skill buff logs nothing

  // Buff 2 still has time left, so its end event and its single end log come from the removal and
  // not from the clock.
  monster->RemoveBuff(2);
  Step(monster);
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
  EXPECT_EQ(LogSubs(), (std::vector<std::string>{"버프 종료"}));
}

TEST_F(BuffControllerTest, RefreshRestartsTheSavedSetAndDropsSpentEntriesWithTheirEndLog) {
  NetworkManager::Instance()->UpdateServerTime(kLoginSeconds);
  monster->AddBuff(1, 2, -1, 0, 0);
  monster->AddBuff(2, 1, -1, 0, 0);
  Buff* parked = controller->GetBuff(1);
  // Only the saved entry is changed. The running object knows nothing of it, so the result shows
  // that Refresh goes by the saved set.
  monster->Data->buffs.at(2).endTime = Now();  // no tick left
  logs.clear();

  controller->Refresh();
  EXPECT_EQ(controller->GetBuff(1), parked);  // the parked object came back for its number
  EXPECT_EQ(controller->GetBuff(2), nullptr);
  EXPECT_FALSE(monster->Data->buffs.contains(2));
  EXPECT_EQ(LogSubs(), (std::vector<std::string>{"버프 종료"}));
  EXPECT_EQ(Sum(ItemOption::Strength), 10.0f);
  EXPECT_EQ(Sum(ItemOption::Luck), 0.0f);

  // A clear parks without ending: the saved entry stays for the next restart.
  controller->Clear();
  EXPECT_EQ(controller->GetBuff(1), nullptr);
  EXPECT_TRUE(monster->Data->buffs.contains(1));
  EXPECT_EQ(Sum(ItemOption::Strength), 0.0f);
}

TEST_F(BuffControllerTest, TheOutOfBattleSumCountsTheSavedBuffsWithATickLeft) {
  monster->AddBuff(1, 3, -1, 0, 0);
  monster->AddBuff(2, 1, -1, 0, 0);
  BuffStat stat;
  // The sum is built from the saved set and a given time alone, without the controller's own
  // BuffStat.
  BuffController::GetBuffStat(stat, monster->Data->buffs, Now());
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::Strength), 15.0f);
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::Luck), 10.0f);
  // The end tick itself already counts as spent, so buff 1 drops out while buff 2 runs on. The
  // same stat object is filled again: Luck reads 10 and not 20, so each call starts from an empty
  // sum.
  BuffController::GetBuffStat(stat, monster->Data->buffs, Saved(1).endTime);
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::Strength), 0.0f);
  EXPECT_EQ(stat.GetApplyedValueAll(ItemOption::Luck), 10.0f);

  std::vector<ItemOption> options;
  std::vector<float> values;
  EXPECT_TRUE(controller->GetBuff(1)->TryGetStatBonusList(options, values));
  EXPECT_EQ(options, (std::vector<ItemOption>{ItemOption::Strength}));
  EXPECT_EQ(values, (std::vector<float>{15.0f}));
}

TEST_F(BuffControllerTest, APushedCharacterRestartsItsBuffsWithItsNextRecord) {
  monster->AddBuff(1, 1, -1, 0, 0);
  // The push takes the lent stats back but leaves the saved entry in monsterData, from which
  // Refresh starts the buff again.
  monster->OnPush();
  EXPECT_EQ(Sum(ItemOption::Strength), 0.0f);
  monster->OnPop();
  monster->Refresh(&monsterData, false);
  ASSERT_NE(monster->GetBuff(1), nullptr);
  EXPECT_EQ(Sum(ItemOption::Strength), 5.0f);
}

TEST_F(BuffControllerTest, AHitCarriesItsBuffAHostileOneOnlyWhenTheHitLanded) {
  // The hit says itself whether its buff is hostile, so the flag passed here has to agree with the
  // buff's row. The owner id 11 becomes the buff's giver.
  const auto hit = [&](int buffNo, bool hostile) {
    ProjectileHitData data;
    data.ownerID = 11;
    data.physicalDamage.finalDamage = 1;
    data.bossDamageBonus = 1.0f;
    data.applyBuffNo = buffNo;
    data.applyBuffLevel = 1;
    data.applyBuffIsHostile = hostile;
    monster->OnHit(ProjectileHitAction::Damage | ProjectileHitAction::Buff, data);
  };
  // An Avoid of 1 makes the hit miss and 0 makes it land, so neither half of the test depends on
  // chance.
  monster->Data->RuntimeStat.Set(StatType::Avoid, 1.0);
  hit(3, true);
  EXPECT_EQ(monster->GetBuff(3), nullptr) << "an avoided hit brings no debuff";
  hit(2, false);
  EXPECT_NE(monster->GetBuff(2), nullptr) << "a friendly buff comes whatever the hit did";

  monster->Data->RuntimeStat.Set(StatType::Avoid, 0.0);
  hit(3, true);
  ASSERT_NE(monster->GetBuff(3), nullptr);
  EXPECT_EQ(Saved(3).bufferID, 11);
}

}  // namespace
}  // namespace buff_test
