/*
 * Loads attendance rows from CSV text and checks how days are gathered into types and pages, and
 * how a day finds its page and reward. Groups are kept in a list whose position 0 is an empty
 * placeholder, so group numbers and positions agree as long as the numbers have no gaps. Page
 * lookups pull a day outside the calendar to the nearest page, whereas reward lookups answer null
 * for it. The import test runs on the asset alone, without loaded tables.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/attendance_data.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;

const char* kHeader = "id,day_count,type_id,name,group,day,free_reward_item,free_value,ad_reward_item,ad_value\n";

// Days first to last of a type, `days` per group.
std::string Days(int type, int first, int last, int days, const std::string& name = "t") {
  std::string csv;
  // The group is (d - 1) / days + 1, so with 7 days per page day 7 is in group 1 and day 8 in
  // group 2. Item 1 is given d * 10 times for free and item 2 d times for the ad, which makes each
  // day's reward recognisable.
  for (int d = first; d <= last; ++d)
    csv += "0," + std::to_string(d) + "," + std::to_string(type) + "," + name + "," + std::to_string((d - 1) / days + 1) +
           ",0,1," + std::to_string(d * 10) + ",2," + std::to_string(d) + "\n";
  return csv;
}

class AttendanceTablesTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    Load({{"AttendanceDataTable", "AttendanceDataTableAsset",
           std::string(kHeader) + Days(3, 1, 14, 7, "basic") + Days(5, 1, 21, 7) + Days(11, 1, 7, 7, "event") +
               // Rows naming groups 1 and 3 only: group 3 is appended at position 2.
               "0,1,12,gap,1,0,1,1,2,1\n0,2,12,renamed,1,0,1,1,2,1\n0,3,12,gap,3,0,1,1,2,1\n0,4,12,gap,3,0,1,1,2,1\n" +
               Days(11, 8, 9, 7)},
          {"AttendanceUiDataTable", "AttendanceUiDataTableAsset",
           "id,img_bg,img_btn_reward_all,img_count_deco,img_count_enable,img_count_disable,img_progress_bar,"
           "img_progress_frame,img_progress_deco_enable,img_progress_deco_disable,img_reward_frame\n"
           "3,bg,all,cd,ce,cx,bar,frame,de,dx,rf\n"}});
  }
  const AttendanceData& Type(int id) {
    const AttendanceData* row = Table<AttendanceDataTable>().GetValue(id);
    EXPECT_NE(row, nullptr);
    return *row;
  }
};

// GetGourp turns a day into its page. Days below 1 give the first page and days past the end give
// the last, down to INT_MIN and up to INT_MAX.
TEST_F(AttendanceTablesTest, GroupOfADay) {
  const AttendanceData& basic = Type(AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID);
  EXPECT_EQ(basic.name, "basic");
  // Fourteen days make two pages, and the placeholder is the third entry.
  ASSERT_EQ(basic.listGroup.size(), 3u);
  EXPECT_TRUE(basic.listGroup[0].listReward.empty());  // the placeholder
  EXPECT_EQ(basic.GetLastDay(), 14);
  struct Case {
    int day;
    int group;
  };
  // Day 20 is past the last page and falls into the last group.
  const Case cases[] = {{1, 1}, {7, 1}, {8, 2}, {14, 2}, {20, 2}, {0, 1}, {-5, 1}, {INT_MIN, 1}, {INT_MAX, 2}};
  for (const Case& c : cases) {
    const AttendanceGroup* group = basic.GetGourp(c.day);
    ASSERT_NE(group, nullptr) << c.day;
    EXPECT_EQ(group->group, c.group) << c.day;
  }
  // Days 14 and 15 sit on either side of a page border.
  EXPECT_EQ(Type(5).GetGourp(15)->group, 3);
  EXPECT_EQ(Type(5).GetGourp(14)->group, 2);
  // Rows of one type lying apart in the CSV join their type's groups.
  EXPECT_EQ(Type(11).GetLastDay(), 9);
  // Days 8 and 9 come last in the CSV, after the rows of type 12, and still form the second page
  // of type 11.
  EXPECT_EQ(Type(11).GetGourp(8)->listReward.size(), 2u);
  // Groups named 1 and 3: the second sits at position 2.
  const AttendanceData& gap = Type(12);
  EXPECT_EQ(gap.name, "gap");  // later rows do not rename the type
  ASSERT_EQ(gap.listGroup.size(), 3u);
  EXPECT_EQ(gap.listGroup[2].group, 3);
  EXPECT_EQ(gap.listGroup[2].listReward.size(), 2u);  // both days of group 3 on one page
  EXPECT_EQ(gap.GetGourp(3)->group, 3);
}

// One overload takes the calendar day, the other a group position and a day within that group,
// both counted from 1. Position 2, day 1 is therefore calendar day 8.
TEST_F(AttendanceTablesTest, RewardsByGroupPositionAndByDay) {
  platform::LogCapture capture;
  const AttendanceData& basic = Type(3);
  const AttendanceReward* day8 = basic.GetRewardInfo(8);
  ASSERT_NE(day8, nullptr);
  EXPECT_EQ(day8->day_count, 8);
  EXPECT_EQ(day8->free_reward, RewardInfo(1, 80));
  EXPECT_EQ(day8->ad_reward, RewardInfo(2, 8));
  ASSERT_NE(basic.GetRewardInfo(1, 7), nullptr);
  EXPECT_EQ(basic.GetRewardInfo(1, 7)->day_count, 7);
  EXPECT_EQ(basic.GetRewardInfo(2, 1)->day_count, 8);
  // Positions outside the groups or their days give no reward.
  struct Case {
    int groupIndex;
    int day;
  };
  // Group 1 has only 7 days, position 3 is past the end and position 0 is the placeholder without
  // rewards.
  const Case none[] = {{1, 8}, {3, 1}, {0, 1}, {-1, 1}, {1, 0}, {1, -1}, {INT_MAX, 1}, {INT_MIN, INT_MIN}};
  for (const Case& c : none) EXPECT_EQ(basic.GetRewardInfo(c.groupIndex, c.day), nullptr) << c.groupIndex << "," << c.day;
  // GetGourp(20) does give a page, so a page for a day does not imply a reward for it.
  EXPECT_EQ(basic.GetRewardInfo(20), nullptr);
  EXPECT_EQ(basic.GetRewardInfo(0), nullptr);

  // A type without any day.
  const AttendanceData empty(9, "none");
  EXPECT_EQ(empty.GetLastDay(), 0);
  EXPECT_EQ(empty.GetGourp(1), nullptr);
  EXPECT_EQ(empty.GetRewardInfo(0, 1), nullptr);
  EXPECT_EQ(empty.GetRewardInfo(1), nullptr);
  // Null answers are silent; only the lookup of an unknown type below leaves a line, and that at
  // Info level.
  EXPECT_EQ(capture.Lines().size(), 0u);

  EXPECT_EQ(Table<AttendanceDataTable>().GetValue(4), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist AttendanceData type_id : 4"));
  EXPECT_EQ(Table<AttendanceUiDataTable>().GetValue(3)->img_progress_deco_disable, "dx");
  EXPECT_EQ(Table<AttendanceUiDataTable>().GetValue(11), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist AttendanceUiData id : 11"));
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

// Group 0 would collide with the placeholder's position, so a number below 1 ends the import with
// an error naming the line and the day.
TEST(AttendanceDataTableAsset, AGroupBelowOneStopsTheImport) {
  AttendanceDataTableAsset asset;
  EXPECT_EQ(FirstError(Import(asset, "Attend.csv", std::string(kHeader) + "0,1,3,b,1,0,1,1,2,1\n0,2,3,b,0,0,1,1,2,1\n")),
            "Attend.csv:3: error: column group: attendance type 3 day 2 has group 0; groups start at 1");
  EXPECT_EQ(FirstError(Import(asset, "Attend.csv", std::string(kHeader) + "0,1,3,b,-2,0,1,1,2,1\n")),
            "Attend.csv:2: error: column group: attendance type 3 day 1 has group -2; groups start at 1");
  // The valid first row of the earlier import is not kept either; a failed import leaves no
  // partial list.
  EXPECT_TRUE(asset.list.empty());
}

}  // namespace
