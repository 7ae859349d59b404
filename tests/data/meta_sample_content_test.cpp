// The sample content of the pet, title, slot-option, sound, NPC, mission, pass, guide, event and
// attendance tables, as the data build made it and the game loads it.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <utility>

#include "data/attendance_data.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/event_shop_data.h"
#include "data/guide_quest_data.h"
#include "data/mission_achievement_data.h"
#include "data/mission_daily_data.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_pass_reward_data.h"
#include "data/mission_repeat_data.h"
#include "data/npc_reply_data.h"
#include "data/pet_data.h"
#include "data/pet_up_candy_data.h"
#include "data/pet_upgrade_data.h"
#include "data/player_title_data.h"
#include "data/shop_data.h"
#include "data/slot_option_data.h"
#include "data/sound_data.h"
#include "loaded_tables.h"

namespace {

using namespace ZELRA::Data;

// Lists and rows that the tables hand out of their own state are read-only for every caller.
template <class T>
constexpr bool kReadOnly = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<T>>>;
// Strips the pointer or reference from the list type, takes its element type and strips the
// pointer from that. For a list of const X* this leaves const X, which passes. A list of plain
// numbers would fail, as its element type is not const, which is why the group id list below is
// tested with kReadOnly alone.
template <class List>
constexpr bool kReadOnlyElements = std::is_const_v<std::remove_pointer_t<typename std::remove_cvref_t<
    std::remove_pointer_t<List>>::value_type>>;
// Settled at compile time, and declval stands in for a table without building one. The const
// reference picks the overload that a read-only caller gets; a getter that began to hand out
// mutable state would stop the build here.
static_assert(kReadOnly<decltype(std::declval<const MissionAchievementDataTable&>().GetList(1))>);
static_assert(kReadOnlyElements<decltype(std::declval<const MissionAchievementDataTable&>().GetList(1))>);
static_assert(kReadOnly<decltype(std::declval<const EventShopDataTable&>().GetListDataInGroup(1))>);
static_assert(kReadOnlyElements<decltype(std::declval<const EventShopDataTable&>().GetListDataInGroup(1))>);
static_assert(kReadOnly<decltype(std::declval<const GuideQuestDataTable&>().GetListGroupId())>);
static_assert(kReadOnlyElements<decltype(std::declval<const GuideQuestDataTable&>().GetListGuideQuestData(1))>);
// Only the elements are checked here, not whether the list itself is const.
static_assert(kReadOnlyElements<decltype(std::declval<const PetDataTable&>().GetLIst())>);
static_assert(kReadOnlyElements<decltype(std::declval<const SlotOptionDataTable&>().GetRandomList(EquipSlot::Weapon, 0,
                                                                                                  ItemOption::None))>);
static_assert(kReadOnly<decltype(std::declval<const IMissionData&>().GetDicReward())>);
static_assert(kReadOnly<decltype(std::declval<const AttendanceData&>().GetGourp(1))>);
static_assert(kReadOnly<decltype(std::declval<const AttendanceData&>().GetRewardInfo(1))>);
static_assert(kReadOnly<decltype(std::declval<const MissionPassRewardDataTable&>().GetValue(1))>);
static_assert(kReadOnly<decltype(std::declval<const EventPassRewardDataTable&>().GetValue(1))>);

class MetaSampleContentTest : public table_test::LoadedTablesTest {
 protected:
  // The folder must be set before the load reads from it. A failed assertion in SetUp keeps the
  // test body from running, so the tests below never query tables that failed their key check.
  void SetUp() override {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    ASSERT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
  }
};

// Follows the references from one table into another: upgrades to candy costs, pets and NPC lines
// to sounds. Keys are streamed into the messages so that a failure names the bad row.
TEST_F(MetaSampleContentTest, PetsTitlesSlotOptionsSoundsAndNpcs) {
  EXPECT_GE(Table<PetDataTable>().Count(), 3u);
  for (const PetData* pet : Table<PetDataTable>().GetLIst()) {
    EXPECT_TRUE(pet->dicStat.contains(ItemOption::MagnetRange)) << pet->id;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(pet->spineAddress.rfind("spine/pet/", 0), 0u);
  }
  // Only receives the count. The test asks whether a cost exists at step 0 for each upgrade, not
  // how high it is.
  int32_t candy = 0;
  for (const auto& entry : Table<PetUpgradeDataTable>()) {
    EXPECT_NE(entry.row->itemOption, ItemOption::None) << entry.key;
    EXPECT_TRUE(Table<PetUpCandyDataTable>().GetCandyCount(entry.row->upCandyValue, 0, candy)) << entry.key;
  }
  for (const auto& entry : Table<PlayerTitleDataTable>()) {
    EXPECT_NE(entry.row->checkPlay, CheckPlay::None) << entry.key;
    EXPECT_FALSE(entry.row->listHaveEffect.empty()) << entry.key;
  }
  // Every equipment slot rolls from candidates of every grade.
  for (EquipSlot slot : {EquipSlot::Weapon, EquipSlot::SubWeapon, EquipSlot::Armor, EquipSlot::Accessory1, EquipSlot::Boot,
                         EquipSlot::Accessory2})
    for (int grade = 1; grade <= 6; ++grade)
      EXPECT_GE(Table<SlotOptionDataTable>().GetRandomList(slot, grade, ItemOption::None).size(), 2u)
          << static_cast<int>(slot) << " " << grade;
  // The sound effects' variant names and the music names.
  for (const char* name : {"drop_item_get", "gold1", "gold2", "gem2", "button_common", "hit4", "swing3", "pet_select", "town",
                           "field1", "field4"})
    EXPECT_NE(TableManager::Instance()->Get<SoundData>(name), nullptr) << name;
  // The sound is a key into the sound table, so a misspelt name in the pet data shows up here.
  for (const PetData* pet : Table<PetDataTable>().GetLIst())
    EXPECT_NE(TableManager::Instance()->Get<SoundData>(pet->sound), nullptr) << pet->sound;
  const NpcReplyData* smith = Table<NpcReplyDataTable>().GetValue("npc_smith");
  // The lines after this read through the pointer, so the test has to end here if the row is
  // missing.
  ASSERT_NE(smith, nullptr);
  EXPECT_EQ(smith->talk_info.size(), 2u);
  for (const auto& talk : smith->talk_info)
    for (const std::string& sound : talk.list_sound) EXPECT_NE(TableManager::Instance()->Get<SoundData>(sound), nullptr);
}

// Checks that ids and steps have no gaps and that each pass has its rewards.
TEST_F(MetaSampleContentTest, MissionsPassesAndGuideQuests) {
  // Daily and repeat missions fill one set, so the six kinds may be spread over both tables.
  std::set<QuestType> kinds;
  for (int32_t no : Table<MissionDailyDataTable>().GetListId()) kinds.insert(Table<MissionDailyDataTable>().GetValue(no)->questType);
  for (int32_t no : Table<MissionRepeatDataTable>().GetListId()) kinds.insert(Table<MissionRepeatDataTable>().GetValue(no)->questType);
  EXPECT_GE(kinds.size(), 6u);
  EXPECT_FALSE(kinds.contains(QuestType::None));
  auto& achievements = Table<MissionAchievementDataTable>();
  EXPECT_GE(achievements.GetListGroup().size(), 3u);
  for (int32_t group : achievements.GetListGroup()) {
    const int32_t last = achievements.GetLastStep(group);
    // Steps count from 0, so a group whose last step is 4 must hold five rows. A gap or a repeated
    // step breaks the match.
    EXPECT_EQ(static_cast<int32_t>(achievements.GetList(group)->size()), last + 1);
  }
  EXPECT_EQ(achievements.GetGroupId(QuestType::level_achieve), 1);

  auto& passes = Table<MissionPassGroupDataTable>();
  EXPECT_EQ(passes.GetGroupList(MissionPassType::Level).size(), 3u);
  const MissionPassGroupData* daily = passes.GetValue(MissionPassGroupDataTable::DAILY_MISSION_PASS_GROUP_ID);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->passType, MissionPassType::Daily);
  // An end time of 0 is what an empty end date gives, so this asks that pass 3 really has one.
  EXPECT_GT(passes.GetValue(3)->endTimeSec, 0);
  for (const auto& entry : passes) {
    const MissionPassGroupRewardData* steps = Table<MissionPassRewardDataTable>().GetGroupData(entry.key);
    ASSERT_NE(steps, nullptr) << entry.key;
    // The ids come in ascending order, which lets the loop compare each with its position: the
    // first must be 1, the second 2. Passes are taken from the group table, so one without any
    // reward steps fails the assertion above.
    const std::vector<int32_t> ids = steps->GetRewardDataIdList();
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int32_t>(i) + 1);  // consecutive from 1
  }

  auto& guide = Table<GuideQuestDataTable>();
  // The order counts too: the tutorial group, then the daily repeat group, then group 3.
  EXPECT_EQ(guide.GetListGroupId(), (std::vector<int32_t>{GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID,
                                                          GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID, 3}));
  EXPECT_EQ(guide.GetNextQuest(1, 0)->quest_type, GuideQuestType::Complete);
  EXPECT_EQ(guide.GetGuideQuestLastId(2), 105);
}

// The meaning of eventInfo depends on the kind of event: a pass group for Pass, an attendance type
// for Attendance. The loop picks the table to search by kind, so a new kind falls into the last
// branch and needs a shop with its goods.
TEST_F(MetaSampleContentTest, EventsOfEveryKindAndAttendance) {
  auto& groups = Table<EventGroupDataTable>();
  std::set<ZELRA_EventType> kinds;
  // The set is compared as a whole below, so both a missing kind and an unexpected one fail.
  for (const auto& entry : groups) kinds.insert(entry.row->eventType);
  // Kind None: an event that only times a shop sale.
  EXPECT_EQ(kinds, (std::set<ZELRA_EventType>{ZELRA_EventType::None, ZELRA_EventType::Attendance, ZELRA_EventType::MobSpawn,
                                              ZELRA_EventType::Pass, ZELRA_EventType::CoinDrop}));
  for (const auto& entry : groups) {
    const EventGroupData& group = *entry.row;
    if (group.eventType == ZELRA_EventType::Pass) {
      EXPECT_NE(Table<EventPassGroupDataTable>().GetValue(group.eventInfo), nullptr);
      // A pass event needs its group and the reward steps under the same id; either one alone is
      // not enough.
      EXPECT_NE(Table<EventPassRewardDataTable>().GetGroupData(group.eventInfo), nullptr);
    } else if (group.eventType == ZELRA_EventType::Attendance) {
      EXPECT_NE(Table<AttendanceDataTable>().GetValue(group.eventInfo), nullptr);
    } else if (group.eventType == ZELRA_EventType::None) {
      // Some Event package of the shop is sold while it runs.
      bool sold = false;
      // For packages of type Event, packageTypeValue holds the event's id. One match is enough,
      // and sold stays true once it is set.
      for (const auto& shop : Table<ShopDataTable>())
        sold = sold || (shop.row->packageType == ShopPackageType::Event && shop.row->packageTypeValue == group.id);
      EXPECT_TRUE(sold) << group.id;
    } else {
      // A coin or mob event's shop sells for its goods.
      EXPECT_TRUE(Table<EventShopDataTable>().IsAvaliableDrop(group.id, group.eventGoodsType)) << group.id;
    }
  }

  const AttendanceData* basic = Table<AttendanceDataTable>().GetValue(AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID);
  ASSERT_NE(basic, nullptr);
  EXPECT_GE(basic->listGroup.size(), 3u);  // the placeholder and at least two weekly pages
  // Taken from the data, so the checks below still hold when pages are added to the sample.
  const int32_t last = basic->GetLastDay();
  // Past the last page: the last group.
  EXPECT_EQ(basic->GetGourp(last + 5), &basic->listGroup.back());
  // The last day itself must still have a reward of its own.
  EXPECT_EQ(basic->GetRewardInfo(last)->day_count, last);
  // The attendance type and its UI row share one key.
  EXPECT_NE(Table<AttendanceUiDataTable>().GetValue(basic->type_id), nullptr);
}

}  // namespace
