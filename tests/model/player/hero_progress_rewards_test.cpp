// What the pass, attendance and book parts leave to claim: the steps and days a player can take
// next, the red dots built from them, and the daily turn of the server clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/attendance_data.h"
#include "data/mission_pass_reward_data.h"
#include "data/table_manager.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mission_pass_data.h"
#include "model/player/hero_mon_kill_data.h"
#include "model/player/user_data.h"
#include "platform/log.h"
#include "progress_tables_fixture.h"

namespace {

using namespace Game::Network::Server;
using progress_test::kDay;
using progress_test::kNoon;
using ZELRA::Data::MissionPassRewardDataTable;
using ZELRA::Data::MissionPassType;

// Sample pass groups: 1 and 2 (level, cash ticket), 3 (season, ends 2027-03-31 15:00 UTC),
// 4 (level, advert ticket, steps 1-3 at levels 10, 20, 30), 100001 (daily). Basic attendance (type 3)
// runs 28 days in groups of 7.
class HeroProgressRewardsTest : public progress_test::ProgressTablesTest {
 protected:
  UserData& user() { return *GameSceneManager::Instance()->userData; }
  HeroData& hero() { return *user().CurrentHero(); }
  static const ZELRA::Data::MissionPassGroupRewardData& Steps(int32_t group) {
    return *TableManager::Instance()->GetTable<MissionPassRewardDataTable>()->GetGroupData(group);
  }
  static bool Marked(SaveType type) { return NetworkManager::Instance()->HasChangeData(type); }
};

TEST_F(HeroProgressRewardsTest, APassStepIsClaimableWhenReachedAndNextOnItsTrack) {
  struct Case {
    int32_t level;
    int32_t base;
    int32_t premium;
    bool adFree;
    bool expected;
  };
  const Case cases[] = {
      {25, 1, 0, false, true},   // level 20 is the base step after the claimed one
      {25, 2, 0, false, false},  // level 30 not reached yet
      {25, 2, 0, true, true},    // ads removed: the premium track has all three to claim
      {25, 2, 2, true, false},
      {5, 0, 0, true, false},    // nothing reached
      {30, 3, 2, true, true},    // the last premium step
  };
  for (const Case& c : cases) {
    hero().level = c.level;
    user().info.AdFree = c.adFree;
    HeroMissionPassData passes;
    passes.Reset();
    HeroMissionPassProgressInfo* info = passes.GetProgressInfo(4);
    ASSERT_NE(info, nullptr);
    info->SetBaseRewardedId(c.base);
    info->SetPremiumRewardedId(c.premium);
    EXPECT_EQ(passes.RewardAbleTo(Steps(4)), c.expected)
        << "level " << c.level << " base " << c.base << " premium " << c.premium << " adFree " << c.adFree;
  }
}

TEST_F(HeroProgressRewardsTest, TheBadgeLooksAtEveryOpenGroupAndAnEndedGroupGivesNothing) {
  HeroMissionPassData passes;
  passes.Reset();
  hero().level = 1;
  // Nothing is reached by a level-1 hero without cleared maps or kills.
  EXPECT_FALSE(passes.NotiBadge());

  // A season progress of 102 reaches every season step; the group ends at 2027-03-31 15:00 UTC.
  hero().progress.CopyFrom("102,1,102");
  EXPECT_TRUE(passes.RewardAbleTo(MissionPassType::Season));
  EXPECT_TRUE(passes.NotiBadge());
  SetServerTime(1806505200);
  EXPECT_FALSE(passes.RewardAbleTo(MissionPassType::Season));
  EXPECT_FALSE(passes.NotiBadge());

  // Level 25 reaches the first cash group's steps: the base track alone lights the dot.
  hero().level = 25;
  EXPECT_TRUE(passes.RewardAbleTo(MissionPassType::Level));
  EXPECT_FALSE(passes.RewardAbleTo(MissionPassType::ChaosNormal)) << "no group of that type";
}

TEST_F(HeroProgressRewardsTest, KillsCountForTheDailyPassUntilTheUtcDayTurns) {
  HeroMissionPassData passes;
  passes.Reset();
  for (int i = 0; i < 120; ++i) passes.AddMobKillCount(10001);
  HeroMissionPassProgressInfo* daily = passes.GetProgressInfo(100001);
  ASSERT_EQ(daily, passes.DailyProgressInfo());
  EXPECT_EQ(daily->ProgressCount(), 120);
  EXPECT_TRUE(Marked(SaveType::pass));
  EXPECT_TRUE(passes.RewardAbleTo(MissionPassType::Daily)) << "step 1 needs 100 kills";
  daily->SetBaseRewardedId(1);
  EXPECT_FALSE(passes.RewardAbleTo(MissionPassType::Daily));

  // The first kill after midnight starts the day over: yesterday's claim is gone.
  SetServerTime(kNoon + kDay / 2 + 1);
  passes.AddMobKillCount(10001);
  EXPECT_EQ(daily->ProgressCount(), 1);
  EXPECT_EQ(daily->BaseRewardedId(), 0);
  EXPECT_EQ(passes.DailyProgressInfo()->time, static_cast<int32_t>(kNoon + kDay / 2 + 1));

  platform::LogCapture capture;
  EXPECT_EQ(passes.GetProgressInfo(777), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Not exist mission pass group id : 777"));
}

TEST_F(HeroProgressRewardsTest, AnAttendanceTrackHasARewardWhileItsNextDayIsCountedAndInTheTable) {
  struct Case {
    int32_t days;
    int32_t reward;
    int32_t premium;
    bool adFree;
    bool expected;
  };
  const Case cases[] = {
      {5, 3, 5, false, true},     // day 4, then day 5
      {5, 5, 0, false, false},    // premium days alone need ads removed
      {5, 5, 0, true, true},
      {5, 5, 5, true, false},     // day 6 is not counted yet
      {40, 27, 28, false, true},  // counted past the last day with day 28 still unclaimed
      {40, 28, 10, false, false},
      {40, 28, 10, true, true},
      {40, 28, 28, true, false},  // nothing beyond the table's last day
  };
  for (const Case& c : cases) {
    user().info.AdFree = c.adFree;
    AttendanceResponse saved;
    saved.basic = LongArray{kNoon, c.days, c.reward, c.premium};
    HeroAttendanceData attendance;
    attendance.CopyFrom(&saved);
    EXPECT_EQ(attendance.NotiBadge(), c.expected)
        << "days " << c.days << " reward " << c.reward << " premium " << c.premium << " adFree " << c.adFree;
  }
}

TEST_F(HeroProgressRewardsTest, TheGroupShownFollowsTheLowerRewardedDayAndANewDayIsSavedOnce) {
  HeroAttendanceData attendance;
  EXPECT_EQ(attendance.GetEnableAttendanceGroupData(3), nullptr) << "not loaded yet";
  EXPECT_FALSE(attendance.RewardAbleTo(3));

  AttendanceResponse saved;
  saved.basic = LongArray{kNoon - kDay, 9, 7, 2};
  saved.evt = RecordMap<LongArray>{{"11", {kNoon, 1, 0, 0}}, {"99", {kNoon, 1, 0, 0}}};
  attendance.CopyFrom(&saved);
  EXPECT_EQ(attendance.GetAttendanceInfo(3)->days, 10) << "the login counts a new day";
  ASSERT_NE(attendance.GetEnableAttendanceGroupData(3), nullptr);
  EXPECT_EQ(attendance.GetEnableAttendanceGroupData(3)->group, 1) << "day 3";
  attendance.GetAttendanceInfo(3)->preminum_reward_days = 30;
  EXPECT_EQ(attendance.GetEnableAttendanceGroupData(3)->group, 2) << "day 8";
  EXPECT_EQ(attendance.GetEnableAttendanceGroupData(11)->group, 1);
  EXPECT_EQ(attendance.ToServerData().evt, (RecordMap<LongArray>{{"11", {kNoon, 1, 0, 0}}}))
      << "an attendance type that is gone is dropped";

  EXPECT_TRUE(attendance.Dirty());
  attendance.UpdateSaveFlag();
  EXPECT_FALSE(attendance.Dirty());
  EXPECT_TRUE(Marked(SaveType::attendance));
}

// Sample book entries 901 (Normal chapter 2, goal 10, MaxHP 120) and 902 (Hard chapter 6, goal 20).
TEST_F(HeroProgressRewardsTest, BookBadgesShowEntriesThatReachedTheirGoalUntilCompleted) {
  HeroMonKillData& kills = hero().monKillInfo;
  kills.Reset();
  std::vector<int32_t> changed;
  kills.onChangeBook = [&](int32_t mobId) { changed.push_back(mobId); };
  kills.AddMobKill(901, 9);
  EXPECT_FALSE(kills.NotiBadgeMonsterBook(2));
  EXPECT_TRUE(HeroMonKillData::NotiBadgeMonsterBook().empty());

  kills.AddMobKill(901, 1);
  kills.AddMobKill(10001, 5);  // above the field-monster ids: not counted
  EXPECT_TRUE(kills.NotiBadgeMonsterBook(2));
  EXPECT_EQ(HeroMonKillData::NotiBadgeMonsterBook(), std::vector<NewMarkType>{NewMarkType::TopMonsterBookNormal});
  kills.AddMobKill(902, 25);
  EXPECT_TRUE(kills.NotiBadgeMonsterBook(6));
  EXPECT_EQ(HeroMonKillData::NotiBadgeMonsterBook(),
            (std::vector<NewMarkType>{NewMarkType::TopMonsterBookNormal, NewMarkType::TopMonsterBookHard}));
  EXPECT_EQ(changed, (std::vector<int32_t>{901, 901, 902}));

  kills.SetComplete(901, true);
  EXPECT_FALSE(kills.NotiBadgeMonsterBook(2));
  EXPECT_EQ(HeroMonKillData::NotiBadgeMonsterBook(), std::vector<NewMarkType>{NewMarkType::TopMonsterBookHard});
  EXPECT_EQ(kills.GetHaveEffects().at(ItemOption::MaxHP), 120.0);
  EXPECT_FALSE(kills.NotiBadgeMonsterBook(77)) << "no such chapter";
}

}  // namespace
