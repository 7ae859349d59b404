/*
 * Covers the two text parsers for dates and colours, the import of pass groups and pass rewards,
 * and the loaded pass and guide quest tables. Import tests hand CSV text to an asset and read the
 * first error, while the loaded tests put the text through the full table load and query the
 * result. A bad date or a repeated step stops an import with nothing taken over, while an unknown
 * guide quest name loads as None. Lookups by id that miss answer null and log at Info level, so
 * captures start after the load.
 */
#include <gtest/gtest.h>

#include "data/guide_quest_data.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_pass_reward_data.h"
#include "data/outline_color.h"
#include "data/utc_date_time.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::Color32;
using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;
using State = MissionPassGroupData::TicketPurchaseState;

TEST(UtcDateTime, OneFixedFormReadAsUtc) {
  EXPECT_EQ(utc_date_time::ParseUnixSeconds("1970-01-01 00:00:00"), 0);
  EXPECT_EQ(utc_date_time::ParseUnixSeconds("1970-01-02 00:00:00"), 86400);
  // A leap day one second before midnight. The same day in 2023 is among the refused texts below.
  EXPECT_EQ(utc_date_time::ParseUnixSeconds("2024-02-29 23:59:59"), 1709251199);
  // Here -1 is a real time, the second before the epoch, not a mark of failure.
  EXPECT_EQ(utc_date_time::ParseUnixSeconds("1969-12-31 23:59:59"), -1);
  // Past the 32-bit seconds of 2038.
  EXPECT_EQ(utc_date_time::ParseUnixSeconds("2040-01-01 00:00:00"), 2208988800LL);
  // Each text breaks one thing: no text, a day, month or hour out of range, no time, other
  // separators, a trailing letter, a leading space, a month of one digit.
  for (const char* bad : {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01",
                          "2024/01/01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z", " 2024-01-01 00:00:00",
                          "2024-1-01 00:00:00"})
    EXPECT_FALSE(utc_date_time::ParseUnixSeconds(bad)) << bad;
}

// A part that is missing, empty or not a number becomes 255, and so does 256, which does not wrap
// round to 0. Spaces around a number are ignored. A fourth part is dropped, so alpha stays 255.
TEST(OutlineColor, ThreeBytesWithDefaultsAndOpaqueAlpha) {
  EXPECT_EQ(outline_color::Parse("10|20"), Color32(10, 20, 255, 255));
  EXPECT_EQ(outline_color::Parse("a|b|c"), Color32(255, 255, 255, 255));
  EXPECT_EQ(outline_color::Parse("1|2|3|4"), Color32(1, 2, 3, 255));
  EXPECT_EQ(outline_color::Parse("256|0| 7 "), Color32(255, 0, 7, 255));
  EXPECT_EQ(outline_color::Parse(""), Color32(255, 255, 255, 255));
  EXPECT_EQ(outline_color::Parse("|5"), Color32(255, 5, 255, 255));
}

// GroupLine fills these 28 columns by position, so the two must change together.
const char* kGroupHeader =
    "id,name,end_date,open,pass_type,txt_group_info,txt_group_info_bought_ticket,premium_purchase_condition,"
    "premium_price_type,premium_value,init_reward_condition_value,img_group_banner,img_ticket,img_ticket_deco,"
    "img_ticket_name,img_progress_frame,img_progress_bar,img_progress_enable_deco,img_progress_disable_deco,"
    "img_pass_count_deco,img_pass_count_frame,img_pass_count_enable,img_reward_frame,img_bg,img_group_name,"
    "img_btn_reward_all,info_font_outline_color,reward_all_font_outline_color\n";

// The arguments are the columns that the tests vary. The two colours are fixed: "10|20" leaves
// blue to its default and "1|2|3" gives all three parts.
std::string GroupLine(int id, const std::string& endDate, int open, int passType, int condition, int priceType, int value) {
  return std::to_string(id) + ",g" + std::to_string(id) + "," + endDate + "," + std::to_string(open) + "," +
         std::to_string(passType) + ",i,ib," + std::to_string(condition) + "," + std::to_string(priceType) + "," +
         std::to_string(value) + ",3,b,t,td,tn,pf,pb,pe,pd,cd,cf,ce,rf,bg,gn,ra,10|20,1|2|3\n";
}

TEST(MissionPassGroupDataTableAsset, EndDatesAreUtcInOneFormOrTheImportStops) {
  MissionPassGroupDataTableAsset asset;
  EXPECT_TRUE(FirstError(Import(asset, "Pass.csv",
                                std::string(kGroupHeader) + GroupLine(1, "", 1, 1, 0, 12, 9) +
                                    GroupLine(2, "1970-01-02 00:00:00", 1, 1, 0, 12, 9)))
                  .empty());
  ASSERT_EQ(asset.list.size(), 2u);
  // An empty end date is allowed and gives 0.
  EXPECT_EQ(asset.list[0].d->endTimeSec, 0);
  EXPECT_EQ(asset.list[1].d->endTimeSec, 86400);
  EXPECT_EQ(asset.list[1].d->colorInfoFontOutline, Color32(10, 20, 255, 255));
  EXPECT_EQ(asset.list[1].d->colorRewardAllFontOutline, Color32(1, 2, 3, 255));
  EXPECT_EQ(FirstError(Import(asset, "Pass.csv", std::string(kGroupHeader) + GroupLine(3, "2027/03/31 15:00", 1, 1, 0, 12, 9))),
            "Pass.csv:2: error: column end_date: pass group 3: end date \"2027/03/31 15:00\" is not a UTC date of the form "
            "yyyy-MM-dd HH:mm:ss");
  // The failed import leaves the earlier list as it was.
  EXPECT_EQ(asset.list.size(), 2u);
}

const char* kRewardHeader =
    "id,pass_group_id,reward_condition,base_reward_item_id,base_reward_count,premium_reward_item_id,premium_reward_count\n";

// A step id has to be unique only within its group: step 1 of group 8 is fine, but the last row
// repeats step 1 of group 7.
TEST(MissionPassRewardDataTableAsset, ARepeatedStepWithinAGroupStopsTheImport) {
  MissionPassRewardDataTableAsset asset;
  EXPECT_EQ(FirstError(Import(asset, "Reward.csv", std::string(kRewardHeader) + "1,7,1,0,0,0,0\n1,8,1,0,0,0,0\n2,7,2,0,0,0,0\n1,7,3,0,0,0,0\n")),
            "Reward.csv:5: error: column id: pass group 7 repeats step 1 (first on line 2)");
  // The good rows before the repeated one are not kept either.
  EXPECT_TRUE(asset.list.empty());
}

class PassGuideTablesTest : public table_test::LoadedTablesTest {};

TEST_F(PassGuideTablesTest, PassGroupsStepsAndTicketStates) {
  // Group 2 has 9001 as its purchase condition, which is the premium value of group 1, so its
  // ticket depends on that of group 1. Group 3 is closed, and group 4 has another pass type and
  // price type with a value of 0. The reward rows are out of order, and step 3 occurs in groups 1
  // and 2.
  Load({{"MissionPassGroupDataTable", "MissionPassGroupDataTableAsset",
         std::string(kGroupHeader) + GroupLine(1, "", 1, 1, 0, 12, 9001) + GroupLine(2, "", 1, 1, 9001, 12, 9002) +
             GroupLine(3, "", 0, 1, 0, 12, 9003) + GroupLine(4, "", 1, 5, 0, 10, 0)},
        {"MissionPassRewardDataTable", "MissionPassRewardDataTableAsset",
         std::string(kRewardHeader) + "5,1,50,1,100,2,10\n3,1,30,0,0,0,0\n4,1,40,1,1,2,2\n3,2,5,2,5,2,6\n"}});
  platform::LogCapture capture;
  auto& groups = Table<MissionPassGroupDataTable>();
  const auto levelGroups = groups.GetGroupList(MissionPassType::Level);
  ASSERT_EQ(levelGroups.size(), 2u);  // the closed group 3 is left out
  EXPECT_EQ(levelGroups[0]->id, 1);
  EXPECT_EQ(levelGroups[1]->id, 2);
  EXPECT_TRUE(groups.GetGroupList(MissionPassType::Daily).empty());
  EXPECT_EQ(groups.GetValue(9), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist MissionPassGroupData id : 9"));

  // No hero loaded: nothing counts as bought.
  EXPECT_EQ(groups.GetValue(1)->GetTicketPurchaseState(), State::AbleTo);
  // The ticket of group 1 has to be bought first, and without a hero it counts as not bought.
  EXPECT_EQ(groups.GetValue(2)->GetTicketPurchaseState(), State::Previous);
  EXPECT_EQ(groups.GetValue(4)->GetTicketPurchaseState(), State::None);

  auto& rewards = Table<MissionPassRewardDataTable>();
  const MissionPassGroupRewardData* steps = rewards.GetGroupData(1);
  ASSERT_NE(steps, nullptr);
  // Read as 5, 3, 4 and handed out sorted by step id.
  EXPECT_EQ(steps->GetRewardDataIdList(), (std::vector<int32_t>{3, 4, 5}));
  // A step with zeros still carries both rewards.
  EXPECT_EQ(steps->dicRewardData.at(3).baseRewardInfo, RewardInfo(0, 0));
  EXPECT_EQ(steps->dicRewardData.at(3).premiumRewardInfo, RewardInfo(0, 0));
  EXPECT_EQ(steps->dicRewardData.at(5).premiumRewardInfo, RewardInfo(2, 10));
  // The same step id in two groups: the first group in load order answers.
  EXPECT_EQ(rewards.GetValue(3)->passGroupId, 1);
  EXPECT_EQ(rewards.GetValue(3)->rewardCondition, 30);
  // Asking through the group is the way to reach a step whose id an earlier group also uses.
  EXPECT_EQ(rewards.GetGroupData(2)->dicRewardData.at(3).rewardCondition, 5);
  EXPECT_EQ(rewards.GetValue(6), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist MissionPassRewardData id : 6"));
  // Pass group 4 exists, but no reward row names it.
  EXPECT_EQ(rewards.GetGroupData(4), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist MissionPassGroupRewardData groupId : 4"));
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

const char* kGuideHeader = "id,group_id,quest_title,quest_name,quest_type,quest_type_sub,quest_value,reward,reward_value,quick_move\n";

// The rows of groups 5 and 1 are interleaved and unsorted, so the steps must be gathered by group
// and sorted by id for the next and last step to come out right.
TEST_F(PassGuideTablesTest, GuideStepsNextAndLast) {
  Load({{"GuideQuestDataTable", "GuideQuestDataTableAsset",
         std::string(kGuideHeader) +
             "30,5,t,n,Kill_Boss,0,1,2,10,1\n"
             "10,5,t,n,Map_Move,3,1,2,10,1\n"
             "1,1,t,n,Complete,0,1,2,10,0\n"
             "20,5,t,n,29,0,10,2,10,14\n"
             "2,1,t,n,kill_boss,0,1,2,10,0\n"}});
  platform::LogCapture capture;
  auto& guide = Table<GuideQuestDataTable>();
  const auto steps = guide.GetListGuideQuestData(5);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0]->id, 10);
  EXPECT_EQ(steps[0]->quest_type, GuideQuestType::Map_Move);
  EXPECT_EQ(steps[0]->quest_type_sub, 3);
  // By name or number, with case.
  EXPECT_EQ(steps[1]->quest_type, GuideQuestType::User_Level);
  // "kill_boss" differs from Kill_Boss in case alone, so it matches no name and the row loads with
  // None.
  EXPECT_EQ(guide.GetValue(2)->quest_type, GuideQuestType::None);
  EXPECT_EQ(steps[1]->quick_move, QuickMove::CharacterStatus);

  EXPECT_EQ(guide.GetNextQuest(5, 20)->id, 30);
  EXPECT_EQ(guide.GetNextQuest(5, 30), nullptr);
  // Step 99 is not in the group, so the answer starts over at the first step, 10. Only the real
  // last step, 30, has no next one.
  EXPECT_EQ(guide.GetNextQuest(5, 99)->id, 10);
  EXPECT_EQ(guide.GetGuideQuestLastId(5), 30);
  EXPECT_EQ(guide.GetGuideQuestLastId(GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID), 2);
  // A group without steps has neither a next nor a last step.
  EXPECT_EQ(guide.GetNextQuest(GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID, 0), nullptr);
  // An empty optional, so no step id has to double as the mark for "none".
  EXPECT_EQ(guide.GetGuideQuestLastId(GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID), std::nullopt);
  EXPECT_TRUE(guide.GetListGuideQuestData(2).empty());

  const std::vector<int32_t>& groupIds = guide.GetListGroupId();
  // Groups stand in the order they first appear in the data, 5 before 1, unlike the steps, which
  // are sorted.
  EXPECT_EQ(groupIds, (std::vector<int32_t>{5, 1}));
  EXPECT_EQ(&guide.GetListGroupId(), &groupIds);  // the same cached list
  // Must come before the lookup of id 3, which logs. It shows that the queries on the empty group
  // 2 are silent.
  EXPECT_EQ(capture.Lines().size(), 0u);
  EXPECT_EQ(guide.GetValue(3), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist GuideQuestData id : 3"));
}

}  // namespace
