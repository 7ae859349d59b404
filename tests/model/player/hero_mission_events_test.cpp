// Mission and guide-quest progress driven by game events, over the sample tables and the scene
// manager's hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/character_exp_table.h"
#include "data/i_mission_data.h"
#include "data/table_manager.h"
#include "model/player/hero_mission_data.h"
#include "platform/log.h"
#include "user_data_fixture.h"

namespace {

using namespace Game::Network::Server;
using ZELRA::Data::MissionType;
using ZELRA::Data::QuestType;
using Calls = std::vector<std::pair<MissionType, int32_t>>;

// The sample day 2026-01-08 runs from kSampleNoon - 43200 to kSampleNoon + 43199.
constexpr int64_t kDayEnd = user_data_test::kSampleNoon + 43199;

// Events are sent to the missions of the shared hero, and a listener records each announcement in
// order as a type and an id. Tests compare that list, the stored counts and the save mark, which
// are three separate effects of one event. Hero and listener list outlive a test, so SetUp resets
// the first and TearDown leaves the second.
class HeroMissionEventsTest : public user_data_test::UserDataTest {
 protected:
  // The base SetUp has to run first because hero() is used right after it. The marks are cleared
  // last, so nothing done here counts as a change made by the test.
  void SetUp() override {
    UserDataTest::SetUp();
    hero().Reset();
    missions().Reset();
    listener = HeroMissionData::AddOnUpdateMission([this](MissionType type, int32_t id) { calls.emplace_back(type, id); });
    ClearMarks();
  }
  // The listener captures this fixture, so it has to be removed by its id before the fixture is
  // destroyed.
  void TearDown() override { HeroMissionData::RemoveOnUpdateMission(listener); }

  HeroMissionData& missions() { return hero().missionInfo; }
  static void SetTime(int64_t seconds) { NetworkManager::Instance()->UpdateServerTime(seconds); }
  // Collecting the save data takes the pending change marks with it; the document is thrown away
  // and the log capture keeps the output quiet. Without this, Marked() would still report an
  // earlier change.
  static void ClearMarks() {
    platform::LogCapture quiet;
    nlohmann::ordered_json document;
    NetworkManager::Instance()->TryGetSaveDatas(document, true);
  }
  static bool Marked() { return NetworkManager::Instance()->HasChangeData(SaveType::asgmt); }

  Calls calls;
  int32_t listener = 0;
};

TEST_F(HeroMissionEventsTest, EventsAdvanceTheirMissionsAndAnnounceTheDerivedAchievement) {
  // One flag serves for both the return value and the save mark, since the two have to agree in
  // each case.
  struct Case {
    QuestType type;
    bool changed;
    Calls calls;
  };
  // An event reaches the daily and repeat missions of its type first and the matching achievement
  // after them, so chaos_reward lists Daily 3 before Achievement 2. Achievements store no count of
  // their own, which is why create_achieve announces one and still reports no change.
  const std::vector<Case> cases = {
      {QuestType::mob_kill, true, {{MissionType::Daily, 1}, {MissionType::Repeat, 1}}},
      {QuestType::chaos_reward, true, {{MissionType::Daily, 3}, {MissionType::Achievement, 2}}},
      {QuestType::hero_level_up, true, {{MissionType::Repeat, 2}, {MissionType::Achievement, 1}}},
      {QuestType::attendance_reward, true, {{MissionType::Daily, 5}}},  // no attendance achievement in the sample
      {QuestType::shop_free_gem, false, {}},                            // its daily row is closed
      {QuestType::create_achieve, false, {{MissionType::Achievement, 3}}},
      {QuestType::None, false, {}},
  };
  for (const Case& c : cases) {
    // The cases share one hero, so calls and marks of the case before have to go first.
    calls.clear();
    ClearMarks();
    EXPECT_EQ(missions().OnMissionEvent(c.type, 2), c.changed) << static_cast<int>(c.type);
    EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type);
    EXPECT_EQ(Marked(), c.changed) << "achievements alone save nothing: " << static_cast<int>(c.type);
  }
  // Of all the cases only mob_kill feeds daily mission 1 and only hero_level_up feeds repeat
  // mission 2, so each holds a single amount of 2.
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Daily, 1), 2);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Repeat, 2), 2);
}

TEST_F(HeroMissionEventsTest, TheDailyPartTurnsOverAtUtcMidnight) {
  // This is the last second of the day, and the first event stores exactly this second as the
  // finish time.
  SetTime(kDayEnd);
  EXPECT_FALSE(missions().AvailableHeroMissionDailyData()) << "a loaded part without a day";
  EXPECT_TRUE(missions().OnMissionEvent(QuestType::mob_kill, 1));
  EXPECT_EQ(missions().daily.finishTime, kDayEnd);
  // Clock and finish time are equal here and the count still goes from 1 to 2, so the finish
  // second belongs to the day.
  EXPECT_TRUE(missions().OnMissionEvent(QuestType::mob_kill, 1));
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Daily, 1), 2);

  // One second later the old count already reads as 0, because reads compare the finish time too.
  // The next event then starts a new part at 1 and moves the finish time on by 86400.
  SetTime(kDayEnd + 1);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Daily, 1), 0) << "yesterday's count, before any event";
  EXPECT_TRUE(missions().OnMissionEvent(QuestType::mob_kill, 1));
  EXPECT_EQ(missions().daily.finishTime, kDayEnd + 86400);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Daily, 1), 1);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Repeat, 1), 3) << "repeat counts never turn over";
}

TEST_F(HeroMissionEventsTest, AClaimOfYesterdayReadsAsNotClaimedToday) {
  missions().daily.finishTime = kDayEnd - 86400;
  // Mission 2 with a count of 3 and its reward claimed. The entry is left alone while the finish
  // time moves by a day, so that time alone decides whether it counts.
  missions().daily.progress[2] = HeroMissionDailyProgress{2, 3, 1};
  EXPECT_FALSE(missions().GetRewardComplete(MissionType::Daily, 2));
  EXPECT_FALSE(missions().GetMissionComplete(MissionType::Daily, 2));
  missions().daily.finishTime = kDayEnd;
  EXPECT_TRUE(missions().GetRewardComplete(MissionType::Daily, 2));
  EXPECT_TRUE(missions().GetMissionComplete(MissionType::Daily, 2));
  EXPECT_FALSE(missions().GetNewMark(NewMarkType::TopQuestDaily)) << "complete but claimed";
  // The badge needs a mission that is complete and not yet claimed; taking the claim back is
  // enough to light it.
  missions().daily.progress[2].reward = 0;
  EXPECT_TRUE(missions().GetNewMark(NewMarkType::TopQuestDaily));
}

TEST_F(HeroMissionEventsTest, AchievementsReadTheHerosState) {
  // Group 1 levels (10, 30, 50), group 2 Chaos (5; its step 2 closed), group 3 create (1), group 4
  // combat power (1000, 5000).
  missions().trophy[3] = 1;
  // trophy holds the number of steps claimed in a group and so picks the step to show. With 0
  // claimed the goal is 10 and level 12 completes it; with 1 claimed the goal is 30 and the same
  // level falls short.
  hero().level = 12;
  EXPECT_EQ(missions().GetAchievementProgressCount(1), 12);
  EXPECT_TRUE(missions().GetMissionComplete(MissionType::Achievement, 1));
  EXPECT_EQ(missions().GetMissionData(MissionType::Achievement, 1)->GetMissionValue(), 10);
  missions().trophy[1] = 1;
  EXPECT_EQ(missions().GetMissionData(MissionType::Achievement, 1)->GetMissionValue(), 30);
  EXPECT_FALSE(missions().GetMissionComplete(MissionType::Achievement, 1));

  ClearLevelResponse clear;
  // The first number is the Normal record, here 4, one short of the goal of 5.
  clear.chaosTower = IntArray{4, 0, 0};
  hero().modeProgress.CopyFrom(&clear);
  EXPECT_EQ(missions().GetAchievementProgressCount(2), 4) << "the Normal record, not an event count";
  missions().OnMissionEvent(QuestType::chaos_reward, 7);
  EXPECT_EQ(missions().GetAchievementProgressCount(2), 4);
  EXPECT_FALSE(missions().GetRewardComplete(MissionType::Achievement, 2));
  // Step 1 is claimed and no open step follows, so the group counts as finished, and its data
  // stays on the last open step with goal 5.
  missions().trophy[2] = 1;
  EXPECT_TRUE(missions().GetRewardComplete(MissionType::Achievement, 2)) << "the next step is closed";
  EXPECT_EQ(missions().GetMissionData(MissionType::Achievement, 2)->GetMissionValue(), 5);

  // 4000 reaches the first step at 1000 and lights the badge; once that is claimed the next step
  // asks for 5000 and the badge goes out. Groups 1 to 3 do not interfere: level 12 is below 30 and
  // the other two are claimed.
  hero().RuntimeStat.Combat = 4000;
  EXPECT_EQ(missions().GetAchievementProgressCount(4), 4000);
  EXPECT_TRUE(missions().GetNewMark(NewMarkType::TopQuestAchievement));
  missions().trophy[4] = 1;
  EXPECT_FALSE(missions().GetNewMark(NewMarkType::TopQuestAchievement));
  EXPECT_TRUE(missions().GetRewardComplete(MissionType::Achievement, 3)) << "past the last step";

  // This object was never attached to a hero, and the getter answers 0 instead of failing.
  HeroMissionData alone;
  EXPECT_EQ(alone.GetAchievementProgressCount(1), 0) << "no hero to read";
}

TEST_F(HeroMissionEventsTest, RepeatBadgesFollowTheirTab) {
  missions().trophy[3] = 1;
  missions().repeat[4] = 30;  // a summon mission at its value
  // The summon tab and the plain repeat tab have separate badges, while TopQuest lights up for a
  // mission in a tab below it.
  EXPECT_TRUE(missions().GetNewMark(NewMarkType::TopQuestRepeatSummon));
  EXPECT_FALSE(missions().GetNewMark(NewMarkType::TopQuestRepeat));
  EXPECT_TRUE(missions().GetNewMark(NewMarkType::TopQuest));
  EXPECT_FALSE(missions().GetRewardComplete(MissionType::Repeat, 4)) << "a repeat mission is never finished";
  // Mission 4 goes back to 0 before mission 1 is raised, so each badge is tested with one finished
  // mission.
  missions().repeat[4] = 0;
  missions().repeat[1] = 500;
  EXPECT_TRUE(missions().GetNewMark(NewMarkType::TopQuestRepeat));
  EXPECT_FALSE(missions().GetNewMark(NewMarkType::TopQuestRepeatSummon));
  EXPECT_FALSE(missions().GetNewMark(NewMarkType::None));
}

TEST_F(HeroMissionEventsTest, CountsStopAtTheTopOfTheIntRange) {
  // One below the limit plus 5 would overflow a signed 32-bit count, so the sum has to be clamped
  // to INT32_MAX.
  missions().repeat[1] = INT32_MAX - 1;
  missions().OnMissionEvent(QuestType::mob_kill, 5);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Repeat, 1), INT32_MAX);
}

TEST_F(HeroMissionEventsTest, EachLevelGainedCountsOneLevelUpOnTheCurrentHero) {
  const auto* table = TableManager::Instance()->GetTable<CharacterExpTable>();
  ASSERT_NE(table, nullptr);
  int32_t level = 1;
  // The three sums are the costs of levels 1, 2 and 3, so the hero climbs from 1 to 4 and the 5
  // left over stays as experience. Both arguments are updated in place.
  uint64_t exp = 100 + 282 + 519 + 5;
  EXPECT_EQ(table->UpdateHeroLevel(level, exp), 3);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(exp, 5u);
  EXPECT_EQ(missions().GetProgressMissionValue(MissionType::Repeat, 2), 3);
  // Three separate announcements are expected, not one with an amount of 3. Level and experience
  // are locals here, so the missions reached are those of the current hero.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), std::pair{MissionType::Repeat, 2}), 3);
}

}  // namespace
