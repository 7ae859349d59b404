// Guide-quest steps advanced by events, claimed and moved on, over a guide table of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "data/table_test_support.h"
#include "model/player/hero_guide_quest_data.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using ZELRA::Data::GuideQuestType;

// Noon leaves 43200 seconds back to midnight, which the daily test uses to place a time on either
// side of the day's start.
constexpr int64_t kNoon = 1710158400;  // 2024-03-11 12:00 UTC

// quest_value is the goal and quest_type_sub narrows the type. Steps that share a type differ in
// one of the two: 2 and 3 in the sub (5 and 0), 4 and 6 in the goal (30 and 10). Group 1 ends at
// step 13, so a current step of 14 means the tutorial is finished.
const char* kGuideSteps =
    "id,group_id,quest_title,quest_name,quest_type,quest_type_sub,quest_value,reward,reward_value,quick_move\n"
    "1,1,t,n,Complete,0,1,2,10,0\n"
    "2,1,t,n,Shop_Purchase,5,1,2,10,0\n"
    "3,1,t,n,Shop_Purchase,0,1,2,10,0\n"
    "4,1,t,n,User_Level,0,30,2,10,0\n"
    "5,1,t,n,Kill_Monster,0,3,1,500,0\n"
    "6,1,t,n,User_Level,0,10,2,10,0\n"
    "7,1,t,n,Use_Item,21001,1,2,10,0\n"
    "8,1,t,n,Reward_MissionAchieve,3,1,2,10,0\n"
    "9,1,t,n,Go_Chaos,0,1,2,10,0\n"
    "10,1,t,n,Go_Chaos,0,1,2,10,0\n"
    "11,1,t,n,Go_Chaos,0,1,2,10,0\n"
    "12,1,t,n,Go_Chaos,0,1,2,10,0\n"
    "13,1,t,n,Map_Move,0,1,2,10,0\n"
    "101,2,t,n,Kill_Monster,0,5,1,2000,0\n"
    "102,2,t,n,Go_Cow,0,1,2,10,0\n";

// The quest data under test is a member of the fixture, but level steps and achievement steps read
// the scene manager's current hero. That hero outlives a test, so SetUp puts its level and
// missions back to a known state.
class GuideQuestEventsTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    content.AddTable("GuideQuestDataTable", "GuideQuestDataTableAsset", kGuideSteps);
    LoadToEnd();
    NetworkManager::Instance()->UpdateServerTime(kNoon);
    hero = GameSceneManager::Instance()->userData->CurrentHero();
    hero->level = 1;
    hero->missionInfo.Reset();
    // The callback is static and captures this fixture, so TearDown has to clear it; otherwise a
    // later quest update would call into a destroyed object.
    HeroGuideQuestData::onUpdateTutorialGuideQuest = [this] { ++updates; };
  }
  void TearDown() override { HeroGuideQuestData::onUpdateTutorialGuideQuest = nullptr; }

  HeroGuideQuestInfo& Tutorial() { return *quests.GetGuideQuestInfo(1); }
  // Reads any step of group 1, current or not, whereas GetProgressInfo() gives the current one.
  // The step has to exist, since the result is dereferenced.
  int32_t Progress(int32_t step) { return Tutorial().FindProgressInfo(step)->progressValue; }
  // The tutorial on that step, every step at 0.
  void StandOn(int32_t step) {
    Tutorial().Reset();
    Tutorial().currentGuideQuestId = step;
  }

  HeroGuideQuestData quests;
  HeroData* hero = nullptr;
  // Counts calls of the update callback. StandOn does not clear it, so tests that need a new count
  // set it to 0 themselves.
  int updates = 0;
};

TEST_F(GuideQuestEventsTest, EventsAdvanceTheStepsOfTheirTypeWhereTheSubMatches) {
  StandOn(2);
  // The event is offered to each step of its type: step 2 wants sub 5 and ignores 6, step 3 has
  // sub 0 and goes to 1. The result is true because one of them moved.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Shop_Purchase, 6, 1));
  EXPECT_EQ(Progress(2), 0) << "a purchase of another row";
  EXPECT_EQ(Progress(3), 1) << "sub 0 takes any row";
  EXPECT_EQ(updates, 0) << "the step advanced is not the current one";
  // Now step 2 matches and goes from 0 to 1. It is the current step, so the callback runs once;
  // step 3 already stands at its goal of 1 and stays there.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Shop_Purchase, 5, 1));
  EXPECT_EQ(Progress(2), 1);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(quests.OnGuideQuestEvent(GuideQuestType::Shop_Purchase, 5, 1)) << "both steps are full";
  EXPECT_EQ(Progress(3), 1);

  StandOn(5);
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Kill_Monster, 10001, 2));
  // The goal is checked before the amount is added, not after: 2 is below 3, so the step still
  // takes the full 2 and ends at 4.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Kill_Monster, 10001, 2));
  EXPECT_EQ(Progress(5), 4) << "one event may carry it past the goal";
  EXPECT_FALSE(quests.OnGuideQuestEvent(GuideQuestType::Equipment, 1, 1)) << "no step of that type";
  EXPECT_FALSE(quests.OnGuideQuestEvent(GuideQuestType::None, 0, 1));
}

TEST_F(GuideQuestEventsTest, UserLevelStepsReadTheLevelUpToTheirGoal) {
  hero->level = 12;
  StandOn(4);
  EXPECT_EQ(Tutorial().GetProgressInfo()->progressValue, 12);
  // A level event replaces the value instead of adding to it, and only upwards. Step 4 keeps 12
  // against 8, step 6 rises from 0 to 8, and that one change makes the result true.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::User_Level, 8, 0));
  EXPECT_EQ(Progress(4), 12) << "a lower level than the progress changes nothing";
  EXPECT_EQ(Progress(6), 8) << "the other level step takes it";
  // Each step is capped by its own goal: 20 is below 30 and is stored as it is, while step 6 takes
  // 10.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::User_Level, 20, 0));
  EXPECT_EQ(Progress(4), 20);
  EXPECT_EQ(Progress(6), 10) << "capped at its goal";
  // Reading the current step takes the hero's level without any event, under the same cap: 45
  // becomes 30.
  hero->level = 45;
  StandOn(4);
  EXPECT_EQ(Tutorial().GetProgressInfo()->progressValue, 30);

  StandOn(1);
  EXPECT_EQ(Tutorial().GetProgressInfo()->progressValue, 1) << "a Complete step is done when reached";
}

TEST_F(GuideQuestEventsTest, TheNextStepMayBeDoneAtOnce) {
  // The last two fields are the progress expected on steps 7 and 8 once each has become the
  // current step.
  struct Case {
    int32_t level;
    int32_t claimedStep;
    int32_t itemStep, achievementStep;
  };
  // Levels 201 and 200 sit on either side of the limit: step 7 is done on arrival at 201 and still
  // open at 200. Step 8 depends on the claimed achievement step instead.
  for (const Case c : {Case{201, 1, 1, 1}, Case{200, 0, 0, 0}}) {
    hero->level = c.level;
    // Key 3 is the sub value of step 8, which names the achievement group that step looks at.
    hero->missionInfo.trophy[3] = c.claimedStep;
    StandOn(6);
    // This moves on without a claim, so step 6 may be left unfinished; the argument is the group
    // id, not a step.
    quests.SetNextGuideQuestId(1);
    EXPECT_EQ(Tutorial().currentGuideQuestId, 7);
    EXPECT_EQ(Progress(7), c.itemStep) << "level " << c.level;
    quests.SetNextGuideQuestId(1);
    EXPECT_EQ(Progress(8), c.achievementStep) << "achievement step " << c.claimedStep;
  }
}

TEST_F(GuideQuestEventsTest, AClaimGivesTheRewardAndMovesOn) {
  StandOn(5);
  EXPECT_EQ(quests.CurrentGuideQuestComplete(1), nullptr) << "not reached yet";
  quests.OnGuideQuestEvent(GuideQuestType::Kill_Monster, 0, 3);
  // The clock moves on by 60 seconds after the progress, so the time checked below has to come
  // from the claim.
  NetworkManager::Instance()->UpdateServerTime(kNoon + 60);
  const ZELRA::Data::RewardInfo* reward = quests.CurrentGuideQuestComplete(1);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(*reward, ZELRA::Data::RewardInfo(1, 500));
  EXPECT_EQ(Tutorial().currentGuideQuestId, 6);
  EXPECT_EQ(Tutorial().lastUpdateTime, kNoon + 60);

  // Step 13 is the last of the group, so its claim leaves no current step and GetProgressInfo()
  // returns null.
  StandOn(13);
  updates = 0;
  quests.OnGuideQuestEvent(GuideQuestType::Map_Move, 0, 1);
  ASSERT_NE(quests.CurrentGuideQuestComplete(1), nullptr);
  EXPECT_EQ(Tutorial().GetProgressInfo(), nullptr) << "finished";
  EXPECT_EQ(updates, 2) << "the advance of the current step, then the end of the group";

  platform::LogCapture capture;
  // An unknown group gives null as an unfinished step does; the log line, at Info level, tells the
  // two apart.
  EXPECT_EQ(quests.CurrentGuideQuestComplete(7), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "존재하지 않는 퀘스트 구룹 : 7"));
}

TEST_F(GuideQuestEventsTest, TutorialShortcutsFinishTheirSteps) {
  StandOn(9);
  // Step 13 fills while the tutorial still stands on step 9, so steps 9 to 12 need not be done
  // first.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Map_Move, 3, 1));
  EXPECT_EQ(Progress(13), 1);
  EXPECT_EQ(updates, 0) << "step 13 is not the current one";
  StandOn(13);
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Map_Move, 3, 1));
  EXPECT_EQ(updates, 1);

  StandOn(6);
  updates = 0;
  // One event fills both level steps, as 201 is cut to 10 for step 6 and to 30 for step 4.
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::User_Level, 201, 0));
  EXPECT_EQ(Progress(6), 10);
  EXPECT_EQ(Progress(4), 30);
  EXPECT_GE(updates, 1);
}

TEST_F(GuideQuestEventsTest, TheDailyLineOpensAfterTheTutorialAndStartsOverEachDay) {
  StandOn(13);
  EXPECT_EQ(quests.GetGuideQuestInfo(2), nullptr) << "the tutorial is not finished";
  // The closed daily group takes no events either, although step 102 has this very type.
  EXPECT_FALSE(quests.OnGuideQuestEvent(GuideQuestType::Go_Cow, 0, 1));
  Tutorial().currentGuideQuestId = 14;
  HeroGuideQuestInfo* daily = quests.GetGuideQuestInfo(2);
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(quests.OnGuideQuestEvent(GuideQuestType::Kill_Monster, 0, 2));
  EXPECT_EQ(daily->FindProgressInfo(101)->progressValue, 2);

  daily->lastUpdateTime = static_cast<int32_t>(kNoon - 43201);  // 23:59:59 yesterday
  // The day check runs inside this call and resets the same object in place, so the pointer taken
  // earlier stays usable.
  ASSERT_EQ(quests.GetGuideQuestInfo(2), daily);
  EXPECT_EQ(daily->FindProgressInfo(101)->progressValue, 0);
  EXPECT_EQ(daily->lastUpdateTime, kNoon);
  daily->FindProgressInfo(101)->progressValue = 4;
  daily->lastUpdateTime = static_cast<int32_t>(kNoon - 43200);  // 00:00:00 today
  // The result is not needed; the call is made for its day check, which must keep the 4 because
  // midnight itself belongs to today.
  quests.GetGuideQuestInfo(2);
  EXPECT_EQ(daily->FindProgressInfo(101)->progressValue, 4);
}

}  // namespace
