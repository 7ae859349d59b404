/*
 * Checks the daily, repeat and achievement mission tables from their CSV text to their lookups.
 * The row tests fill an Origin row by hand, turn it into a data row with ToData and write that row
 * back with GetDataCheckString. The import tests feed CSV text to an asset and compare the first
 * error, while the fixture tests load whole tables and ask them by number, quest type or group and
 * step. A LogCapture is opened after Load, so the messages it counts come from the lookups.
 */
#include <gtest/gtest.h>

#include "data/mission_achievement_data.h"
#include "data/mission_daily_data.h"
#include "data/mission_repeat_data.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;

// Copies the dictionary into a vector in its own iteration order, so a test can compare item and
// count pairs with one ==.
std::vector<std::pair<int32_t, int32_t>> Rewards(const Dic_Int_Int& dic) { return {dic.begin(), dic.end()}; }

// Cells of the daily rows below follow this order: "1,mob_kill,a,1,2,5,0,0,0,1" gives item 2 five
// times as reward_1 and nothing as reward_2. As a plain char pointer it must be wrapped in
// std::string before text is added.
const char* kDailyHeader = "no,quest_type,name,mission_value,reward_1,reward_1_value,reward_2,reward_2_value,quick_move,open\n";

TEST(MissionDailyData, RewardPairsAreNormalisedInRowAndCheckString) {
  OriginMissionDailyData origin;
  origin.no = 4;
  origin.quest_type = "BOSS_KILL";  // names match without regard to case
  origin.name = "m4";
  origin.mission_value = 3;
  // Only the second pair is filled; reward_1 keeps its default, which adds nothing to the
  // dictionary.
  origin.reward_2 = 5;
  origin.reward_2_value = 10;
  origin.quick_move = 1;
  origin.open = 1;
  auto row = origin.ToData();
  EXPECT_EQ(row->questType, QuestType::boss_kill);
  EXPECT_EQ(Rewards(row->reward), (std::vector<std::pair<int32_t, int32_t>>{{5, 10}}));
  EXPECT_TRUE(row->open);
  // A fresh Origin object writes the string, so its values can come only from the row passed in.
  // The row's dictionary doesn't remember which column a pair came from: 5 and 10, given as
  // reward_2, come out as reward_1, and the free second pair is written as zeros.
  OriginMissionDailyData checker;
  EXPECT_EQ(checker.GetDataCheckString(*row),
            "{\"no\":4,\"quest_type\":\"boss_kill\",\"name\":\"m4\",\"mission_value\":3,\"reward_1\":5,"
            "\"reward_1_value\":10,\"reward_2\":0,\"reward_2_value\":0,\"quick_move\":1,\"open\":1}");

  // An unknown name doesn't stop the conversion; the row falls back to QuestType::None.
  origin.quest_type = "no_such_kind";
  origin.reward_1 = 5;
  origin.reward_1_value = -1;  // skipped: a count must be above 0
  // 2 counts as closed, so open is not a plain test for non-zero.
  origin.open = 2;
  row = origin.ToData();
  EXPECT_EQ(row->questType, QuestType::None);
  // The one pair left is reward_2's 5 and 10, still set from above.
  EXPECT_EQ(row->reward.size(), 1u);
  EXPECT_FALSE(row->open);
  // A value with no name is written as its number.
  row->questType = static_cast<QuestType>(77);
  EXPECT_NE(checker.GetDataCheckString(*row).find("\"quest_type\":\"77\""), std::string::npos);
}

TEST(MissionDailyData, OneItemInBothRewardsFailsTheImportAtItsLine) {
  MissionDailyDataTableAsset asset;
  ASSERT_TRUE(FirstError(Import(asset, "MissionDailyDataTable.csv", std::string(kDailyHeader) + "1,mob_kill,a,1,2,5,0,0,0,1\n")).empty());
  ASSERT_EQ(asset.list.size(), 1u);
  // The same asset is imported into again, so the test can also see what a failed import does to
  // rows it already held.
  const auto issues = Import(asset, "MissionDailyDataTable.csv",
                             std::string(kDailyHeader) + "1,mob_kill,a,1,2,5,0,0,0,1\n2,boss_kill,b,1,7,5,7,1,0,1\n");
  EXPECT_EQ(FirstError(issues),
            "MissionDailyDataTable.csv:3: error: column reward_2: daily mission 2 gives item 7 in both rewards");
  // Nothing of the failed import is kept.
  ASSERT_EQ(asset.list.size(), 1u);
  EXPECT_EQ(asset.list[0].d->no, 1);
  // With one count at 0 the pair is skipped, not refused.
  EXPECT_TRUE(FirstError(Import(asset, "MissionDailyDataTable.csv", std::string(kDailyHeader) + "2,boss_kill,b,1,7,5,7,0,0,1\n")).empty());
}

// Seven values come first, then the letter r, then the reward as item and count: "...1r2,100". The
// r is written even without a reward, so the two parts stay apart.
TEST(MissionRepeatData, CheckStringJoinsValuesThenRewards) {
  OriginMissionRepeatData origin;
  origin.no = 7;
  origin.quest_type = QuestType::mob_kill;
  origin.tab_type = MissionRepeatTabType::Rep;
  origin.name = "m7";
  origin.mission_value = 30;
  origin.reward_type = 2;
  origin.reward_value = 100;
  origin.quick_move = 1;
  origin.open = 1;
  auto row = origin.ToData();
  OriginMissionRepeatData checker;
  EXPECT_EQ(checker.GetDataCheckString(*row), "7,1,m7,30,1,1,1r2,100");
  // A count of 0 drops the pair in ToData, and the string then ends right after the r.
  origin.reward_value = 0;
  row = origin.ToData();
  EXPECT_TRUE(row->reward.empty());
  EXPECT_EQ(checker.GetDataCheckString(*row), "7,1,m7,30,1,1,1r");
}

class MissionTablesTest : public table_test::LoadedTablesTest {};

TEST_F(MissionTablesTest, DailyAndRepeatLookups) {
  // Row 3 stands before row 1 and both are mob_kill, one closed and one open. That order lets the
  // test tell the first row in the file from the lowest number and from the first open row.
  Load({{"MissionDailyDataTable", "MissionDailyDataTableAsset",
         std::string(kDailyHeader) + "3,mob_kill,closed,10,1,5,0,0,1,0\n1,mob_kill,open,20,1,5,0,0,1,1\n2,boss_kill,b,1,2,5,0,0,0,1\n"},
        {"MissionRepeatDataTable", "MissionRepeatDataTableAsset",
         "no,quest_type,tab_type,name,mission_value,reward_type,reward_value,quick_move,open\n"
         "9,hero_level_up,Rep,r9,5,1,100,14,1\n8,main_weapon_summon,Sum,r8,30,15,3,5,1\n"}});
  platform::LogCapture capture;
  auto& daily = Table<MissionDailyDataTable>();
  // The first row of a quest type counts, even when it is closed.
  ASSERT_NE(daily.GetValue(QuestType::mob_kill), nullptr);
  EXPECT_EQ(daily.GetValue(QuestType::mob_kill)->no, 3);
  EXPECT_EQ(daily.GetValue(QuestType::dragon_reward), nullptr);
  // Numbers come back in file order, not sorted, and the closed row 3 is among them.
  EXPECT_EQ(daily.GetListId(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(daily.GetValue(2)->GetMissionType(), MissionType::Daily);
  // A number without a row gives null and a message at Info level; it is not treated as an error.
  EXPECT_EQ(daily.GetValue(99), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist MissionDailyData no : 99"));

  auto& repeat = Table<MissionRepeatDataTable>();
  EXPECT_EQ(repeat.GetListId(), (std::vector<int32_t>{9, 8}));
  // Row 8 is read by quest type here. Its cells "15,3,5,1" are the item, the count, the quick move
  // and open, so the lines below expect the pair 15 and 3, and QuickMove::Summon for the 5.
  const MissionRepeatData* summon = repeat.GetValue(QuestType::main_weapon_summon);
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->tabType, MissionRepeatTabType::Sum);
  EXPECT_EQ(summon->GetQuickMove(), QuickMove::Summon);
  EXPECT_EQ(Rewards(summon->GetDicReward()), (std::vector<std::pair<int32_t, int32_t>>{{15, 3}}));
  EXPECT_EQ(repeat.GetValue(1), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist MissionRepeatData no : 1"));
  // Every row passed its check key.
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

const char* kAchievementHeader =
    "id,group_id,step,quest_type,name,mission_value,reward_type,reward_value,quick_move,list_close,open\n";

// The rows are shuffled on purpose (7/3, 5/1, 7/1, 5/2, 7/2): a step must be found by its number
// and not by where its line stands.
TEST_F(MissionTablesTest, AchievementStepsByPosition) {
  Load({{"MissionAchievementDataTable", "MissionAchievementDataTableAsset",
         std::string(kAchievementHeader) +
             "g7_3,7,3,level_achieve,lv,50,2,300,14,1,1\n"
             "g5_1,5,1,chaos_normal_achieve,ch,1,0,0,2,0,1\n"
             "g7_1,7,1,level_achieve,lv,10,2,100,14,1,1\n"
             "g5_2,5,2,level_achieve,ch,2,2,10,2,0,1\n"
             "g7_2,7,2,level_achieve,lv,30,2,200,14,1,1\n"}});
  platform::LogCapture capture;
  auto& table = Table<MissionAchievementDataTable>();
  // Groups are listed in the order in which they first appear in the file, so 7 comes before 5.
  EXPECT_EQ(table.GetListGroup(), (std::vector<int32_t>{7, 5}));
  EXPECT_EQ(table.GetValue(7, 2)->id, "g7_2");
  EXPECT_EQ(table.GetValue(7, 3)->id, "g7_3");
  EXPECT_EQ(table.GetLastStep(7), 3);
  // GetId answers with the group number, not with the id text "g7_3".
  EXPECT_EQ(table.GetValue(7, 3)->GetId(), 7);
  EXPECT_TRUE(table.GetValue(7, 3)->GetAllCompleteDisabled());
  // The placeholder at position 0.
  const MissionAchievementData* placeholder = table.GetValue(7, 0);
  // Position 0 holds a made-up closed row, which lets a step number serve directly as the index
  // into the group's list.
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->groupId, 7);
  EXPECT_EQ(placeholder->step, 0);
  EXPECT_TRUE(placeholder->reward.empty());
  EXPECT_FALSE(placeholder->open);
  // This has to stay ahead of the calls below, which do log: the lookups so far, step 0 included,
  // must be silent.
  EXPECT_EQ(capture.Lines().size(), 0u);

  // Past the last step: the last one, with a log.
  EXPECT_EQ(table.GetValue(7, 4)->id, "g7_3");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "all mission step complete. return last step"));
  // A negative step gives null and an error, unlike a step past the end, which falls back to the
  // last one. The message starts with the group number, hence the 7 in front of the text.
  EXPECT_EQ(table.GetValue(7, -1), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "7Invalid Number : -1"));
  EXPECT_EQ(table.GetValue(8, 1), nullptr);
  EXPECT_EQ(table.GetList(8), nullptr);
  EXPECT_EQ(table.GetLastStep(8), 0);
  // One error for step -1 and one for each of the three questions about group 8. The step past the
  // end logs at Info and doesn't count.
  EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nonexistent GroupId : 8"));

  // The reward pair is kept even when zero.
  EXPECT_EQ(Rewards(table.GetValue(5, 1)->reward), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
  ASSERT_NE(table.GetList(5), nullptr);
  // Two steps and the placeholder make 3.
  EXPECT_EQ(table.GetList(5)->size(), 3u);
  // Groups are found by their lowest step's quest type only.
  EXPECT_EQ(table.GetGroupId(QuestType::chaos_normal_achieve), 5);
  // Group 5 also has a level_achieve row, but at step 2, so the answer is 7, where step 1 has that
  // type.
  EXPECT_EQ(table.GetGroupId(QuestType::level_achieve), 7);
  // A quest type that starts no group gives 0, not an error value of its own.
  EXPECT_EQ(table.GetGroupId(QuestType::combat_achieve), 0);

  // A second load rebuilds the index from scratch.
  table.OnLoad();
  // Three steps and the placeholder make 4; rows left from the first load would make the list
  // longer.
  EXPECT_EQ(table.GetList(7)->size(), 4u);
  EXPECT_EQ(table.GetListGroup().size(), 2u);
}

// Within a group the steps must be 1, 2, 3 and so on, each once, while the order of the lines is
// free.
TEST(MissionAchievementDataTableAsset, StepsMustRunFromOneWithoutGapsOrRepeats) {
  struct Case {
    const char* rows;
    const char* error;
  };
  const Case cases[] = {
      {"a,1,1,level_achieve,n,1,0,0,0,0,1\nb,1,3,level_achieve,n,1,0,0,0,0,1\n",
       "Ach.csv:3: error: column step: achievement group 1 has no step 2 before step 3"},
      {"a,1,1,level_achieve,n,1,0,0,0,0,1\nb,2,1,level_achieve,n,1,0,0,0,0,1\nc,1,1,level_achieve,n,1,0,0,0,0,1\n",
       "Ach.csv:4: error: column step: achievement group 1 repeats step 1 (first on line 2)"},
      {"a,1,0,level_achieve,n,1,0,0,0,0,1\nb,1,1,level_achieve,n,1,0,0,0,0,1\n",
       "Ach.csv:2: error: column step: achievement group 1 has step 0; steps start at 1"},
      {"a,1,2,level_achieve,n,1,0,0,0,0,1\n", "Ach.csv:2: error: column step: achievement group 1 has no step 1 before step 2"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the empty list checked below can't be affected by an earlier
    // one.
    MissionAchievementDataTableAsset asset;
    EXPECT_EQ(FirstError(Import(asset, "Ach.csv", std::string(kAchievementHeader) + c.rows)), c.error) << c.rows;
    EXPECT_TRUE(asset.list.empty()) << c.rows;
  }
  MissionAchievementDataTableAsset asset;
  EXPECT_TRUE(FirstError(Import(asset, "Ach.csv", std::string(kAchievementHeader) +
                                                      "b,1,2,level_achieve,n,1,0,0,0,0,1\na,1,1,level_achieve,n,1,0,0,0,0,1\n"))
                  .empty());
  // Step 2 before step 1 is accepted. The rows keep their file order, so list[1] is the row "a"
  // used below.
  EXPECT_EQ(asset.list.size(), 2u);
  // Keys come from the id texts and stay with them.
  EXPECT_EQ(asset.GetKey(*asset.list[1].d), asset.keyTable.at("a"));
}

}  // namespace
