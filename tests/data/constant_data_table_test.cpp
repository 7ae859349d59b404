/*
 * Checks the typed getters over the constants table, where a row holds an id, a value type and a
 * text that is read according to that type. Tests write a few rows to a content folder, load them
 * and then call the static getters, which use the table loaded last. The common rule is that a
 * missing row or entry gives zero or an empty value without a log line, while a rank outside its
 * group is an error. The final test reads the built sample content instead, so it depends on the
 * data build having run.
 */
#include "data/constant_data.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/ticks.h"
#include "table_test_support.h"

namespace {

using platform::LogLevel;

class ConstantsTest : public table_test::TableLoadTest {
 protected:
  void LoadConstants(const std::string& rows) {
    // The header is added here, so callers pass rows only. A value containing commas must be
    // quoted in the row, or the CSV would split it into more columns.
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\n" + rows);
    LoadToEnd();
    // The getters go through this pointer, so a failed load is reported here and not as a wrong
    // value later.
    ASSERT_NE(ConstantDataTable::Table(), nullptr);
  }
};

// A key is the last rank its colour covers: with 10 and 50, ranks 1 to 10 give a, 11 to 50 give b,
// and 51 is past the last key and has no colour.
TEST_F(ConstantsTest, RankColourIsTheFirstEntryWhoseKeyReachesTheRank) {
  LoadConstants("chatting_rank_color_code,Dic_Int_String,\"{10,a,50,b}\"\n");
  EXPECT_EQ(ConstantDataTable::GetChattingRankColorCode(1), "a");
  EXPECT_EQ(ConstantDataTable::GetChattingRankColorCode(10), "a");
  EXPECT_EQ(ConstantDataTable::GetChattingRankColorCode(11), "b");
  EXPECT_EQ(ConstantDataTable::GetChattingRankColorCode(51), "");
}

// Converts between a time in seconds and its position in the list. The 45 is not listed and gives
// 2, the last position; a position outside the list gives 0 seconds.
TEST_F(ConstantsTest, PowerSavingTimes) {
  LoadConstants("auto_power_saving_time,Array_int,\"60,300,600\"\n");
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingIndex(300), 1);
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingIndex(45), 2);
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingTimeSec(0), 60);
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingTimeSec(2), 600);
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingTimeSec(3), 0);
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingTimeSec(-1), 0);
}

// Weapon and Boot read the shared equipment caps and Stone has caps of its own. A kind without
// caps and a grade without an entry both give 0, so 0 cannot tell the two apart.
TEST_F(ConstantsTest, ItemMaxLevelsByKindAndGrade) {
  LoadConstants(
      "equip_max_level_by_grade,Dic_ItemGrade_Int,\"{Normal,20,Rare,50}\"\n"
      "stone_max_level_by_grade,Dic_ItemGrade_Int,\"{Normal,10}\"\n");
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Weapon, ItemGrade::Rare), 50);
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Boot, ItemGrade::Normal), 20);
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Stone, ItemGrade::Normal), 10);
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Usable, ItemGrade::Normal), 0);
  EXPECT_EQ(ConstantDataTable::GetItemMaxLevel(ItemType::Armor, ItemGrade::Legend), 0);  // no entry for the grade
}

// The values lie in one flat list with four per grade, and ranks count from 1. Normal at rank 2 is
// the second value, 2; Rare at rank 4 is the fourth value of the second group, 8.
TEST_F(ConstantsTest, DecomposeYieldsReadTheGradeGroupAndRefuseRanksOutsideIt) {
  LoadConstants(
      "docompose_info,Dic_ItemGrade_IntArray4,\"{Normal,1,2,3,4,Rare,5,6,7,8}\"\n"
      "docompose_stone_info,Dic_ItemGrade_IntArray4,\"{Rare,9,0,0,0}\"\n");
  platform::LogCapture capture;
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Weapon, ItemGrade::Normal, 2), 2);
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Armor, ItemGrade::Rare, 4), 8);
  // The stone row holds 9,0,0,0 and rank 3 still gives 9, so stones use the first value of their
  // grade whatever the rank.
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Stone, ItemGrade::Rare, 3), 9);
  // Magic has no group in the row, which is an ordinary 0 and not an error.
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Weapon, ItemGrade::Magic, 1), 0);
  EXPECT_TRUE(capture.Lines().empty());
  // An item without a rank would read before its group (index -1 for the first grade): 0 and an error.
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Weapon, ItemGrade::Normal, 0), 0);
  // A rank past four would read the next grade's values.
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(ItemType::Weapon, ItemGrade::Normal, 5), 0);
  // One error for each refused rank, 0 and 5; the lookups before them were silent.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// Covers the three sources of the start time in turn: a number as text, a text that is not a
// number, which gives 0, and no row at all, which falls back to the clock.
TEST_F(ConstantsTest, DropStartTimeReadsTheTextOrFallsBackToTheLocalDate) {
  LoadConstants("new_item_drop_start_time,string,1704870000\n");
  EXPECT_EQ(ConstantDataTable::NewDropItemDropStartTime(), 1704870000);

  table_test::ContentFolder other("drop_start_time_bad");
  // The folder has to be switched before the next load, since the getters keep answering from the
  // table already loaded.
  platform::Assets::SetContentFolder(other.path());
  other.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\nnew_item_drop_start_time,string,soon\n");
  LoadToEnd();
  EXPECT_EQ(ConstantDataTable::NewDropItemDropStartTime(), 0);

  table_test::ContentFolder none("drop_start_time_none");
  platform::Assets::SetContentFolder(none.path());
  none.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\nother,int,1\n");
  LoadToEnd();
  // The offset matters only to the fallback; a start time read from the row is taken as it stands.
  clock->SetUtcOffset(9 * platform::ticks::kPerHour);
  // 2024-01-10 16:00 nine hours east of UTC is 07:00 UTC.
  EXPECT_EQ(ConstantDataTable::NewDropItemDropStartTime(), 1704902400 - 9 * 3600);
}

// Every return type has its own empty answer: 0, 0.0, an empty text or an empty list. For the
// position of a power saving time it is -1, because 0 would be a valid position.
TEST_F(ConstantsTest, MissingRowsGiveZeroOrEmpty) {
  LoadConstants("other,int,1\n");
  platform::LogCapture capture;
  EXPECT_EQ(ConstantDataTable::RebirthGemPrice(), 0);
  EXPECT_EQ(ConstantDataTable::TooltipTime(), 0.0f);
  EXPECT_EQ(ConstantDataTable::PrivacyPolicy(), "");
  EXPECT_TRUE(ConstantDataTable::AutoPotionCondition().empty());
  // Without a list there is no last position to fall back to, unlike the unlisted 45 above.
  EXPECT_EQ(ConstantDataTable::GetAutoPowerSaveingIndex(60), -1);
  EXPECT_TRUE(capture.Lines().empty());
}

// The sample content as the data build made it: every key that a getter reads, with its value type.
TEST_F(ConstantsTest, TheSampleContentHoldsEveryKeyWithItsValueType) {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  // Opened before the load so that warnings and errors raised while reading the built tables are
  // counted too.
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
  // The type is compared as text, so the spelling and case must match the data exactly. A new
  // getter needs its key added here, or this test will not notice when the content lacks it.
  const std::pair<const char*, const char*> keys[] = {
      {"active_skill_reset_price", "int"}, {"passive_skill_reset_price", "int"}, {"skill_point_per_level", "int"},
      {"rebirth_gem_price", "int"}, {"equip_max_level_by_grade", "Dic_ItemGrade_Int"},
      {"stone_max_level_by_grade", "Dic_ItemGrade_Int"}, {"equip_max_level_by_upgrade_step", "int"},
      {"equip_promotion_consume_count", "Dic_ItemGrade_Int"}, {"equip_upgrade_gem_sub_available_max", "int"},
      {"photon_chat_region", "string"}, {"photon_pun_region", "string"}, {"auto_potion_condition", "Array_int"},
      {"CHARACTER_STATUS_RESET_COST", "int"}, {"CHARACTER_STATUS_RESET_COST_MAX", "int"},
      {"CHARACTER_STAT_POINT_PER_LEVEL", "int"}, {"field_drop", "float"}, {"dokkebe_drop", "float"},
      {"goldcave_drop_coin_count", "int"}, {"silver_ahng", "float"}, {"gold_ahng", "float"},
      {"town_map_max_player", "int"}, {"field_map_max_player", "int"}, {"field_monster_spawn_cooltime", "float"},
      {"offline_monster_spawn_seconds", "int"}, {"offline_monster_spawn_count", "int"},
      {"offline_boss_spawn_seconds", "int"}, {"offline_boss_spawn_count", "int"},
      {"auto_power_saving_time", "Array_int"}, {"mirelsoft_terms_and_conditions", "string"},
      {"mirelsoft_privacy_policy", "string"}, {"mirelsoft_youtube_url", "string"}, {"chatting_msg_delay", "int"},
      {"tooltip_time", "float"}, {"enable_number_unit", "int"}, {"chatting_restriction_level", "int"},
      {"summon_restriction_level", "int"}, {"resurrection_wait_time", "int"}, {"a_spd_max_value", "float"},
      {"review_url_google", "string"}, {"review_url_onestore", "string"}, {"review_url_apple", "string"},
      {"lounge_guide_feedId", "int"}, {"lounge_first_open_delay_time", "int"}, {"slot_exchange_freeset", "int"},
      {"slot_exchange_option_reset", "int"}, {"slot_option_ani_time", "float"},
      {"new_item_drop_start_time", "string"}, {"chatting_rank_color_code", "Dic_Int_String"},
      {"docompose_info", "Dic_ItemGrade_IntArray4"}, {"docompose_stone_info", "Dic_ItemGrade_IntArray4"},
      {"restriction_level_for_decompose", "int"}, {"restriction_level_for_decompose_stone", "int"},
  };
  ConstantDataTable* table = ConstantDataTable::Table();
  ASSERT_NE(table, nullptr);
  for (const auto& [key, type] : keys) {
    const ConstantData* row = table->GetValue(key);
    // Has to stop the test, because the next line uses the row.
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->value_type(), type) << key;
  }
  // Every grade that equipment and stones use has its caps and promotion cost.
  for (ItemGrade grade : {ItemGrade::Normal, ItemGrade::Superior, ItemGrade::Magic, ItemGrade::Rare, ItemGrade::Unique,
                          ItemGrade::Legend, ItemGrade::Legend2}) {
    // Weapon and Stone are asked separately because their caps come from different rows.
    EXPECT_GT(ConstantDataTable::GetItemMaxLevel(ItemType::Weapon, grade), 0);
    EXPECT_GT(ConstantDataTable::GetItemMaxLevel(ItemType::Stone, grade), 0);
    // Checked on the row's own dictionary for the presence of the grade only, so a cost of 0 would
    // pass.
    EXPECT_TRUE(table->GetValue("equip_promotion_consume_count")->value_dic_ItemGrade_int.contains(grade));
    // Rank 4 is the last value of a grade's group, so a group cut short would be noticed here.
    EXPECT_GT(ConstantDataTable::GetDecomposeStoneCount(ItemType::Accessory, grade, 4), 0);
  }
}

}  // namespace
