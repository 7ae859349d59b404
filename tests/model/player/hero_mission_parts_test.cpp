// The saved forms of the mission, mission pass, attendance and guide-quest parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_guide_quest_data.h"
#include "model/player/hero_mission_data.h"
#include "model/player/hero_mission_pass_data.h"
#include "progress_tables_fixture.h"

namespace {

using namespace Game::Network::Server;
using progress_test::kDay;
using progress_test::kNoon;
using progress_test::ProgressTablesTest;

// The sample tables: open daily missions 1-5 (6 is closed), repeat missions 1-6, achievement groups
// 1-5; pass groups 1, 2, 4 (level), 3 (season), 100001 (daily); attendance types 3 and 11; guide
// groups 1 (steps 1-6) and 2 (steps 101-105).
using HeroMissionPartsTest = ProgressTablesTest;

// Builds a saved record whose daily part ends an hour after the fixture's noon, so it is still
// running when loaded. In quest, each array holds the count and then the claim flag.
HeroMissionResponse MissionRecord(RecordMap<IntArray> quest, RecordMap<int32_t> repeat, RecordMap<int32_t> trophy) {
  HeroMissionResponse r;
  r.daily = HeroMissionDailyResponse{kNoon + 3600, std::move(quest)};
  r.repeat = std::move(repeat);
  r.trophy = std::move(trophy);
  return r;
}

// The assertion returns from this helper before a missing daily part is dereferenced. The expected
// record is not checked, so it has to have one, as those from MissionRecord do.
void ExpectSame(const HeroMissionResponse& actual, const HeroMissionResponse& expected) {
  ASSERT_TRUE(actual.daily.has_value());
  EXPECT_EQ(actual.daily->finish, expected.daily->finish);
  EXPECT_EQ(actual.daily->quest, expected.daily->quest);
  EXPECT_EQ(actual.repeat, expected.repeat);
  EXPECT_EQ(actual.trophy, expected.trophy);
}

TEST_F(HeroMissionPartsTest, MissionsRoundTripOverTheTables) {
  // The record names each open row of the tables, zeros included, because writing fills in the
  // rows that are absent; a row left out here would come back as 0 and break the comparison.
  const HeroMissionResponse saved = MissionRecord(
      {{"1", {40, 0}}, {"2", {3, 1}}, {"3", {0, 0}}, {"4", {12, 1}}, {"5", {1, 0}}},
      {{"1", 250}, {"2", 0}, {"3", 7}, {"4", 0}, {"5", 31}, {"6", 3}},
      {{"1", 2}, {"2", 1}, {"3", 0}, {"4", 1}, {"5", 1}});
  HeroMissionData missions;
  missions.CopyFrom(&saved);
  ExpectSame(missions.ToServerData(), saved);
}

TEST_F(HeroMissionPartsTest, MissionLoadDropsKeysOutsideTheOpenRowsAndFillsTheRest) {
  // Four daily keys have to go: two are not numbers, 6 is closed and 99 is unknown. Key 2 stays
  // although its array is short, and the missing claim flag reads as 0.
  const HeroMissionResponse saved = MissionRecord(
      {{"empty", {0, 0}}, {"abc", {9, 9}}, {"6", {5, 1}}, {"99", {5, 1}}, {"2", {3}}},
      {{"99", 5}, {"x", 1}, {"4", 8}}, {{"7", 3}, {"3", 1}});
  HeroMissionData missions;
  missions.CopyFrom(&saved);
  // Each open row is present again, and just three saved values survive: daily 2 with count 3,
  // repeat 4 with 8 and achievement group 3 with 1.
  const HeroMissionResponse expected = MissionRecord(
      {{"1", {0, 0}}, {"2", {3, 0}}, {"3", {0, 0}}, {"4", {0, 0}}, {"5", {0, 0}}},
      {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 8}, {"5", 0}, {"6", 0}},
      {{"1", 0}, {"2", 0}, {"3", 1}, {"4", 0}, {"5", 0}});
  ExpectSame(missions.ToServerData(), expected);

  HeroMissionResponse noDaily;
  missions.CopyFrom(&noDaily);
  EXPECT_EQ(missions.ToServerData().daily->finish, 0) << "the first daily event then starts today";
  // A null record still fills the rows from the tables, so six repeat missions are written,
  // whereas Reset below leaves no rows at all.
  missions.CopyFrom(nullptr);
  EXPECT_EQ(missions.ToServerData().repeat->size(), 6u);
  missions.Reset();
  EXPECT_TRUE(missions.ToServerData().daily->quest->empty());
}

TEST_F(HeroMissionPartsTest, PassesRoundTripAndDropUnknownGroups) {
  HeroMissionPassDataResponse saved;
  // The daily array starts with its time and count. The time is an hour back on the same day, so
  // the part is still valid and comes back unchanged.
  saved.daily = IntArray{static_cast<int32_t>(kNoon - 3600), 5, 2, 1};
  saved.etc = RecordMap<IntArray>{{"3", {9, 4, 2}}};
  HeroMissionPassData passes;
  passes.CopyFrom(&saved);
  HeroMissionPassDataResponse written = passes.ToServerData();
  EXPECT_EQ(written.daily, saved.daily);
  // A season pass counts from the hero's field maps, not from the saved count: nothing cleared yet.
  EXPECT_EQ(written.etc, (RecordMap<IntArray>{{"3", {0, 4, 2}}}));

  HeroMissionPassDataResponse messy;
  // Group 3 is the one key here that names a known pass; the others are dropped and do not affect
  // it.
  messy.etc = RecordMap<IntArray>{{"empty", {0, 0, 0}}, {"abc", {1, 1, 1}}, {"777", {1, 1, 1}}, {"3", {1, 2, 3}}};
  passes.CopyFrom(&messy);
  written = passes.ToServerData();
  EXPECT_EQ(written.etc, (RecordMap<IntArray>{{"3", {0, 2, 3}}}));
  EXPECT_EQ(written.daily, (IntArray{static_cast<int32_t>(kNoon), 0, 0, 0})) << "no daily array: reset now";

  // The last open map less one while its boss stands: record 102 cleared opens 103.
  GameSceneManager::Instance()->userData->CurrentHero()->progress.CopyFrom("102,1,102");
  // The same object gives a new count without another load, since the hero's maps are read while
  // writing: 103 less one is 102, and the other two values stay as saved.
  EXPECT_EQ(passes.ToServerData().etc, (RecordMap<IntArray>{{"3", {102, 2, 3}}}));

  // Loading null removes group 3 too, and the writer then puts a placeholder entry under "empty"
  // in place of an empty map. That is why the load above has to skip this key.
  passes.CopyFrom(nullptr);
  written = passes.ToServerData();
  EXPECT_EQ(written.etc, (RecordMap<IntArray>{{"empty", {0, 0, 0}}}));
}

TEST_F(HeroMissionPartsTest, ALevelPassWritesTheHerosLevel) {
  HeroMissionPassDataResponse saved;
  // The saved count of 3 is never used: the first write gives 0 and the later one the hero's
  // level, 25.
  saved.etc = RecordMap<IntArray>{{"1", {3, 1, 0}}};
  HeroMissionPassData passes;
  passes.CopyFrom(&saved);
  EXPECT_EQ(passes.ToServerData().etc, (RecordMap<IntArray>{{"1", {0, 1, 0}}})) << "no hero yet";
  GameSceneManager::Instance()->userData->CurrentHero()->level = 25;
  EXPECT_EQ(passes.ToServerData().etc, (RecordMap<IntArray>{{"1", {25, 1, 0}}}));
  ASSERT_NE(passes.FindProgressInfo(1), nullptr);
  // Setting 40 on a level pass has no effect, as the getter goes on reading the hero's level.
  passes.FindProgressInfo(1)->SetProgressCount(40);
  EXPECT_EQ(passes.FindProgressInfo(1)->ProgressCount(), 25) << "only the daily pass stores a count";
}

TEST_F(HeroMissionPartsTest, TheDailyPassOfAnEarlierDayStartsOver) {
  HeroMissionPassDataResponse saved;
  // The saved time is exactly one day back, so count and claims belong to yesterday.
  saved.daily = IntArray{static_cast<int32_t>(kNoon - kDay), 5, 2, 1};
  HeroMissionPassData passes;
  passes.CopyFrom(&saved);
  ASSERT_NE(passes.DailyProgressInfo(), nullptr);
  // The time is taken before the count, and it is reading the count that resets the pass. This one
  // write therefore pairs the old time with zeros; later ones carry the new time.
  EXPECT_EQ(passes.ToServerData().daily, (IntArray{static_cast<int32_t>(kNoon - kDay), 0, 0, 0}))
      << "the old time, nothing counted or claimed";
  EXPECT_EQ(passes.DailyProgressInfo()->time, static_cast<int32_t>(kNoon)) << "reset on that read";
  passes.DailyProgressInfo()->SetProgressCount(1);
  EXPECT_EQ(passes.DailyProgressInfo()->ProgressCount(), 1);

  // Past midnight the same values lapse at their first read.
  SetServerTime(kNoon + kDay / 2);
  // Half a day after noon is midnight, the first second of the next day, so the 1 set above is
  // already void.
  EXPECT_EQ(passes.DailyProgressInfo()->ProgressCount(), 0);
}

TEST_F(HeroMissionPartsTest, AttendanceRoundTripsOnTheSameDay) {
  AttendanceResponse saved;
  // The time comes first, then the days counted, then the reward days. An hour before noon is the
  // same day, so the 5 stays and nothing has to be saved.
  saved.basic = LongArray{kNoon - 3600, 5, 3, 2};
  saved.evt = RecordMap<LongArray>{{"11", {kNoon - 60, 2, 1, 0}}};
  HeroAttendanceData attendance;
  // Type 3 is the basic attendance, but its record does not exist until CopyFrom has run, and
  // callers get null until then.
  EXPECT_EQ(attendance.GetAttendanceInfo(3), nullptr) << "nothing before the first load";
  attendance.CopyFrom(&saved);
  EXPECT_TRUE(attendance.available());
  EXPECT_FALSE(attendance.Dirty()) << "the same UTC day counts nothing";
  const AttendanceResponse written = attendance.ToServerData();
  EXPECT_EQ(written.basic, saved.basic);
  EXPECT_EQ(written.evt, saved.evt);
  ASSERT_NE(attendance.GetAttendanceInfo(3), nullptr);
  EXPECT_EQ(attendance.GetAttendanceInfo(3)->reward_days, 3);
}

TEST_F(HeroMissionPartsTest, AttendanceLoginOnANewDayCountsOneDay) {
  AttendanceResponse saved;
  // After ten days away the load adds a single day, 5 to 6, and moves the time to now; the last
  // two values do not change.
  saved.basic = LongArray{kNoon - 10 * kDay, 5, 3, 2};
  saved.evt = RecordMap<LongArray>{{"empty", {0, 0, 0, 0}}, {"abc", {1, 1, 1, 1}}, {"99", {1, 1, 1, 1}}};
  HeroAttendanceData attendance;
  attendance.CopyFrom(&saved);
  EXPECT_TRUE(attendance.Dirty());
  AttendanceResponse written = attendance.ToServerData();
  EXPECT_EQ(written.basic, (LongArray{kNoon, 6, 3, 2})) << "one day, however long the absence";
  // The unknown keys are gone and no record is made up for event type 11, so the placeholder entry
  // is written.
  EXPECT_EQ(written.evt, (RecordMap<LongArray>{{"empty", {0, 0, 0, 0}}}));

  // A null record counts as a first login, so the load itself already gives day 1.
  attendance.CopyFrom(nullptr);
  EXPECT_EQ(attendance.ToServerData().basic, (LongArray{kNoon, 1, 0, 0})) << "a new player's first day";
}

// The sample's group 1 holds quests 1 to 37: the ones after `last`, each with no progress.
IntArray WithGroupOneRest(IntArray head, int32_t last) {
  // Appends an id and a 0 for each remaining quest: with last at 6 that is 7 to 37, or 31 pairs.
  // The head has to end with the quest named by last, or ids would be missing or doubled.
  for (int32_t id = last + 1; id <= 37; ++id) head.insert(head.end(), {id, 0});
  return head;
}

TEST_F(HeroMissionPartsTest, GuideQuestsRoundTripPerGroup) {
  const int32_t time = static_cast<int32_t>(kNoon - 100);
  HeroGuideQuestResponse saved;
  // An array holds the current quest, the time, and then pairs of quest id and progress: here
  // quest 3 is current and has a progress of 5.
  saved.emplace_back("1", WithGroupOneRest(IntArray{3, time, 1, 1, 2, 1, 3, 5, 4, 0, 5, 0, 6, 0}, 6));
  saved.emplace_back("2", IntArray{102, time, 101, 100, 102, 1, 103, 0, 104, 1, 105, 0});
  HeroGuideQuestData quests;
  quests.CopyFrom(&saved);
  const HeroGuideQuestResponse written = quests.ToServerData();
  // The casts compare the two responses as plain record maps, entry by entry.
  EXPECT_EQ(static_cast<const RecordMap<IntArray>&>(written), static_cast<const RecordMap<IntArray>&>(saved));
}

TEST_F(HeroMissionPartsTest, GuideQuestLoadDropsWhatTheTableDoesNotHold) {
  const int32_t time = static_cast<int32_t>(kNoon - 100);
  const int32_t now = static_cast<int32_t>(kNoon);
  HeroGuideQuestResponse first;
  // This load puts group 1 on quest 4 with some progress, so the second load, which does not name
  // group 1, has something to start over.
  first.emplace_back("1", IntArray{4, time, 1, 1, 2, 1, 3, 20});
  HeroGuideQuestData quests;
  quests.CopyFrom(&first);

  HeroGuideQuestResponse second;
  second.emplace_back("abc", IntArray{1, 1});
  second.emplace_back("9", IntArray{1, 1});
  // Three cases in one array: 101 keeps its 7, 999 is not in the table and is dropped with its
  // value, and 103 has no value after it and reads as 0.
  second.emplace_back("2", IntArray{101, time, 101, 7, 999, 5, 103});
  quests.CopyFrom(&second);
  HeroGuideQuestResponse expected;
  expected.emplace_back("1", WithGroupOneRest(IntArray{1, now, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, 6));  // held, so started over
  expected.emplace_back("2", IntArray{101, time, 101, 7, 102, 0, 103, 0, 104, 0, 105, 0});
  EXPECT_EQ(static_cast<const RecordMap<IntArray>&>(quests.ToServerData()),
            static_cast<const RecordMap<IntArray>&>(expected));

  // An empty record is ignored like null, so both groups stay, unlike the load above, which had
  // entries and restarted the group it did not name.
  HeroGuideQuestResponse none;
  quests.CopyFrom(&none);
  quests.CopyFrom(nullptr);
  EXPECT_EQ(quests.ToServerData().size(), 2u) << "nothing saved changes nothing";
  // Dropping the groups takes an explicit Reset, after which nothing is written, not even a
  // placeholder.
  quests.Reset();
  EXPECT_TRUE(quests.ToServerData().empty());
}

}  // namespace
