// The buff rows and tables, and the saved buff set on the buff clock: load, save, the online
// refresh, the two server-clock checks and the item buffs' game logs.
#include <gtest/gtest.h>

#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_fixture.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/ticks.h"

namespace buff_test {
namespace {

// The last two columns are the level band of an Online row, both ends included. A 0 leaves that
// end open: 30001 covers levels 1 to 49, 30002 covers 50 and up, and 30003 covers every level.
const char* kBuffs =
    "45,Item,n45,i45,e45,0,,,1,600,0,0,0\n"
    "40001,Skill,n1,i1,e1,1,fx1,snd1,5,5,1.5,0,0\n"
    "30001,Online,o1,i,e,0,,,1,0,0,1,49\n"
    "30002,Online,o2,i,e,0,,,1,0,0,50,0\n"
    "30003,Online,o3,i,e,0,,,1,0,0,0,0\n";
// The two conditions of buff 45 are split by a row of another buff, so collecting them has to go
// by buff_no and not by neighbouring rows.
const char* kConditions =
    "1,45,StatBonus,PhysicalDamageMul,0.2,0\n"
    "2,40001,DOT,MaxHP,-0.02,0\n"
    "3,45,StatBonus,SpellDamageMul,0.2,0\n"
    "4,30001,StatBonus,ExpBonus,0.1,0\n";

class BuffStatusTest : public BuffTest {
 protected:
  void SetUp() override {
    LoadBuffs(kBuffs, kConditions);
    StartClock();
  }
  BuffTable* table() { return TableManager::Instance()->GetTable<BuffTable>(); }
  const BuffInfo* Row(int no) { return TableManager::Instance()->Get<BuffInfo>(no); }
  BuffData Entry(int no, int64_t start, int64_t end) {
    BuffData data;
    data.no = no;
    data.level = 1;
    data.startTime = start;
    data.endTime = end;
    return data;
  }
  // Gives the numbers in the set's own order, which is not sorted by number. Several tests compare
  // that order, so it is part of what they check.
  static std::vector<int> Numbers(const BuffStatus& status) {
    std::vector<int> numbers;
    for (const auto& [no, data] : status) numbers.push_back(no);
    return numbers;
  }
  BuffStatus status{5};
};

TEST_F(BuffStatusTest, TablesIndexTheirRowsOnLoad) {
  const auto& items = BuffTable::GetItemBuffTable();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.at(45)->name, "n45");

  const auto& conditions = Row(45)->Conditions();
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0]->no, 1);
  EXPECT_EQ(conditions[1]->no, 3);
  EXPECT_TRUE(Row(30002)->Conditions().empty());
  EXPECT_FALSE(Row(45)->HasSpreadCondition());

  // The list starts with a row that does not belong, to show that the lookup replaces its content
  // instead of appending.
  std::vector<const BuffInfo*> list{Row(45)};
  struct Case {
    int level;
    std::vector<int> online;
  };
  for (const Case& c : {Case{1, {30001, 30003}}, Case{49, {30001, 30003}}, Case{50, {30002, 30003}},
                        Case{200, {30002, 30003}}}) {
    std::vector<int> got;
    for (const BuffInfo* row : table()->GetOlineBuffList(c.level, list)) got.push_back(row->no);
    EXPECT_EQ(got, c.online) << "level " << c.level;
  }
}

TEST_F(BuffStatusTest, RowDurationsLevelsAndCheckText) {
  const BuffInfo& skill = *Row(40001);
  EXPECT_EQ(skill.GetDuration(3, 0), 8);       // 5 + 1.5 x 2
  // Level 2 gives 5 + 1.5 = 6.5, and the half second is dropped.
  EXPECT_EQ(skill.GetDuration(2, 100), 6);     // the override is for item rows only
  EXPECT_EQ(Row(45)->GetDuration(1, 1200), 1200);
  // An override of 0 means none, so the row's own 600 s apply.
  EXPECT_EQ(Row(45)->GetDuration(1, 0), 600);
  // The upper bound is max_level + 1.
  for (auto [skillLevel, level] : {std::pair{0, 1}, {3, 3}, {6, 6}, {9, 6}})
    EXPECT_EQ(skill.ToLevelFromSkillLevel(skillLevel), level) << skillLevel;

  BuffInfoTableInAsset asset;
  BuffInfo row = skill;
  // The fields follow the column order, except that the image name i1 does not appear. A changed
  // field or separator would change the text.
  EXPECT_EQ(asset.GetDataString(row), "40001||1||n1||e1||1||fx1||snd1||5||5||1.5||0||0");
}

TEST_F(BuffStatusTest, AnItemBuffRunsOnFromTheLoadOtherTypesKeepTheirSavedClock) {
  const int64_t now = BuffController::GetNowTicks();
  // The third field is the number of seconds to run. The item entry has an old start on purpose,
  // and both skill entries are long over after two days, so only 45 is left.
  const BuffStatus::ServerData saved{{45, 1, 90}, {40001, now + 5 * kTicks, 10}, {40001, 0, 30}};
  // Two days later the item buff still has its 90 s; the skill row counts from its saved clock.
  Advance(2 * 86400.0f);
  const int64_t later = BuffController::GetNowTicks();
  status.CopyFrom(&saved);
  ASSERT_EQ(Numbers(status), (std::vector<int>{45}));
  EXPECT_EQ(status.at(45).startTime, later);
  EXPECT_EQ(status.at(45).endTime, later + 90 * kTicks);
  EXPECT_EQ(status.at(45).level, 1);

  BuffStatus fresh{5};
  const BuffStatus::ServerData running{{40001, now + 5 * kTicks, 10}};
  Advance(1.0f);
  // Starting the clock again undoes the second that just passed, so Now is back at the value taken
  // at the top. The skill entry then ends 5 + 10 = 15 s after it, counted from its saved start.
  BuffController::IntializeTime(kLoginSeconds);  // back at the first login
  fresh.CopyFrom(&running);
  ASSERT_EQ(Numbers(fresh), (std::vector<int>{40001}));
  EXPECT_EQ(fresh.at(40001).endTime, now + 15 * kTicks);
}

TEST_F(BuffStatusTest, LoadSkipsShortRepeatedAndUnknownRows) {
  // The first entry has no seconds and is skipped without blocking the number, so the 30 s entry
  // is taken and the 90 s one is ignored as a repeat. Row 777 does not exist. Three entries are
  // dropped, but only two warnings come.
  const BuffStatus::ServerData saved{{45, 0}, {45, 0, 30}, {45, 0, 90}, {777, 0, 30}};
  platform::LogCapture capture;
  status.CopyFrom(&saved);
  ASSERT_EQ(Numbers(status), (std::vector<int>{45}));
  EXPECT_EQ(BuffController::GetRemainSeconds(status.at(45)), 30);
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 2u);
  // A null source empties the set; it does not keep the old content.
  status.CopyFrom(nullptr);
  EXPECT_TRUE(status.empty());
}

TEST_F(BuffStatusTest, OnlyItemBuffsWithAWholeSecondLeftAreWritten) {
  const int64_t now = BuffController::GetNowTicks();
  status.try_emplace(40001, Entry(40001, now, now + 100 * kTicks));
  status.try_emplace(30001, Entry(30001, now, now + BuffStatus::ONLINE_BUFF_TICKS));
  status.try_emplace(45, Entry(45, now, now + 90 * kTicks + kTicks / 2));
  // The skill and online entries are left out although they have time left. The item entry is
  // written with its start in whole seconds, and its 90.5 s are cut to 90.
  EXPECT_EQ(status.ToServerData(), (BuffStatus::ServerData{{45, now / kTicks, 90}}));

  // 0.6 s left is not a whole second: nothing is written and the next login has no buff.
  status.at(45).endTime = now + 6 * kTicks / 10;
  const BuffStatus::ServerData written = status.ToServerData();
  EXPECT_TRUE(written.empty());
  status.CopyFrom(&written);
  EXPECT_TRUE(status.empty());
}

TEST_F(BuffStatusTest, OnlineRefreshKeepsAnUnchangedListAndRebuildsAChangedOne) {
  std::vector<const BuffInfo*> online;
  table()->GetOlineBuffList(10, online);
  status.RefreshOlineBuffs(online);
  const int64_t first = BuffController::GetNowTicks();
  ASSERT_EQ(Numbers(status), (std::vector<int>{30001, 30003}));
  EXPECT_EQ(status.at(30001).endTime, first + BuffStatus::ONLINE_BUFF_TICKS);
  // An item and a skill entry join the set, to prove that the later rebuild leaves both alone.
  status.try_emplace(45, Entry(45, first, first + 60 * kTicks));
  status.try_emplace(40001, Entry(40001, first, first + 5 * kTicks));

  // A level-up within the same band changes nothing: the start times stay.
  Advance(30.0f);
  table()->GetOlineBuffList(11, online);
  EXPECT_TRUE(status.EquialsOnlineBuff(online));
  // The clock has moved 30 s, so a rebuild here would show as a new start time.
  status.RefreshOlineBuffs(online);
  EXPECT_EQ(status.at(30001).startTime, first);

  // The next band rebuilds the online entries with fresh times and keeps the others as they were.
  table()->GetOlineBuffList(50, online);
  status.RefreshOlineBuffs(online);
  const int64_t second = BuffController::GetNowTicks();
  // Online entries come first after a rebuild, then the others in their old order. 30003 fits both
  // bands but still gets a new start, since the online part is rebuilt as a whole.
  EXPECT_EQ(Numbers(status), (std::vector<int>{30002, 30003, 45, 40001}));
  EXPECT_EQ(status.at(30003).startTime, second);
  EXPECT_EQ(status.at(45).endTime, first + 60 * kTicks);
  EXPECT_EQ(status.at(40001).endTime, first + 5 * kTicks);

  // A number listed twice keeps its first entry.
  platform::LogCapture capture;
  status.RefreshOlineBuffs({Row(30001), Row(30001)});
  EXPECT_EQ(Numbers(status), (std::vector<int>{30001, 45, 40001}));
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}

TEST_F(BuffStatusTest, ItemChecksAndTheKeepingClearUseTheServerClock) {
  NetworkManager::Instance()->UpdateServerTime(kLoginSeconds);
  // Entry times are ticks, while the server clock is given in Unix seconds. Scaling the seconds
  // and adding the Unix epoch brings both to the same base.
  const int64_t server = kLoginSeconds * kTicks + platform::ticks::kUnixEpoch;
  status.try_emplace(45, Entry(45, 0, server + kTicks));
  status.try_emplace(30001, Entry(30001, 0, 0));
  status.try_emplace(40001, Entry(40001, 0, server + 100 * kTicks));
  EXPECT_TRUE(status.HasItemBuff());
  EXPECT_TRUE(status.HasBuff(BuffType::Online, false));
  // With true the entry must also have time left. The online entry ends at 0, so it is found only
  // when time is not asked for.
  EXPECT_FALSE(status.HasBuff(BuffType::Online, true));

  // The keeping clear drops the skill entry although it has 100 s left, and keeps the online entry
  // although its end is 0. Only the item entry is judged by its time.
  status.Clear(true);
  EXPECT_EQ(Numbers(status), (std::vector<int>{45, 30001}));
  status.at(45).endTime = server;
  // On the exact end tick the two checks differ: HasItemBuff already says no, while the clear
  // still keeps the entry until one tick later.
  EXPECT_FALSE(status.HasItemBuff());
  status.Clear(true);
  EXPECT_EQ(Numbers(status), (std::vector<int>{45, 30001}));  // at the server clock still kept
  status.at(45).endTime = server - 1;
  status.Clear(true);
  EXPECT_EQ(Numbers(status), (std::vector<int>{30001}));
  status.Clear(false);
  EXPECT_TRUE(status.empty());
}

TEST_F(BuffStatusTest, OnlyItemBuffsSendTheirLogs) {
  NetworkManager::Instance()->UpdateServerTime(kLoginSeconds);
  status.try_emplace(45, Entry(45, 20 * kTicks, 50 * kTicks));
  // The skill entry is really in the set, so its silence below comes from its type and not from a
  // missing number.
  status.try_emplace(40001, Entry(40001, 0, 50 * kTicks));
  // The arguments are the start and end before the update; the entry already holds the new ones.
  // Each record reads before, change, after in seconds: the start gives 10, 10, 20 and the end
  // gives 30, 20, 50.
  status.SendUpdateLog(45, 10 * kTicks, 30 * kTicks);
  status.SendUpdateLog(40001, 0, 0);
  status.SendEndLog(40001);
  status.SendEndLog(45);
  ASSERT_EQ(LogSubs(), (std::vector<std::string>{"버프 갱신", "버프 종료"}));
  EXPECT_EQ(logs[0].content, "캐릭터");
  EXPECT_EQ(logs[0].records, (std::vector<LogGoodsData>{{"버프시작시간(45)", 10, 10, 20}, {"버프종료시간(45)", 30, 20, 50}}));
  // The end log carries the server's current second, not the entry's saved end of 50.
  EXPECT_EQ(logs[1].records, (std::vector<LogGoodsData>{{"버프종료시간(45)", 0, 0, kLoginSeconds}}));
}

TEST_F(BuffStatusTest, AClockReadBeforeLoginLogsAndGivesZero) {
  BuffController::ResetTime();
  platform::LogCapture capture;
  EXPECT_EQ(BuffController::GetNowTicks(), 0);
  // A fatal check, because front() below needs at least one line.
  ASSERT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  EXPECT_EQ(capture.Lines().front().text, "!!!!");
}

}  // namespace
}  // namespace buff_test
