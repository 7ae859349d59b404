/*
 * Checks the pet tables from both ends: single rows built by hand and converted or computed in
 * place, and CSV sheets run through import and load. The plain tests need no loaded tables. The
 * fixture tests must call Load first, with table name, asset type and CSV text, and then read the
 * result through Table<T>(). Log lines are held by a LogCapture that sees what is written during
 * its own lifetime, so where it is created decides which steps are checked.
 */
#include <gtest/gtest.h>

#include "data/pet_data.h"
#include "data/pet_up_candy_data.h"
#include "data/pet_upgrade_data.h"
#include "data/player_title_data.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;

// Row strings below are matched to these columns by position, so moving or adding a column here
// means changing each pet row in the tests.
const char* kPetHeader =
    "id,name,sort,img,thumbnail,grade,open,price_id,price_value,sound,magnet_range,move_speed,stat1,stat1_value,stat2,"
    "stat2_value\n";

// Flattens dicStat in its iteration order, so that comparing the result checks the order of the
// stats as well as their values.
std::vector<std::pair<ItemOption, float>> Stats(const PetData& row) { return {row.dicStat.begin(), row.dicStat.end()}; }

TEST(PetData, StatsInOrderAndCheckString) {
  OriginPetData origin;
  origin.id = 2;
  origin.img = "owl";
  origin.grade = 3;
  origin.open = 1;
  origin.price_value = 4294967296LL + 7;  // cut to 32 bits in the check string
  origin.magnet_range = 3;
  origin.move_speed = 320;
  // Option names match without regard to case: "goldbonus" still becomes ItemOption::GoldBonus.
  origin.stat1 = "goldbonus";
  // The row keeps 1.9, while the check string shows 1: there the fraction is dropped, not rounded.
  origin.stat1_value = 1.9f;
  origin.stat2 = "MaxHP";
  origin.stat2_value = -5;
  auto row = origin.ToData();
  EXPECT_EQ(row->spineAddress, "spine/pet/owl");
  EXPECT_EQ(row->grade, ItemGrade::Magic);
  EXPECT_TRUE(row->open);
  // The range and speed columns come first, then stat1 and stat2. The order matters because the
  // check string lists the stats in the same sequence.
  EXPECT_EQ(Stats(*row), (std::vector<std::pair<ItemOption, float>>{
                             {ItemOption::MagnetRange, 3.0f}, {ItemOption::MoveSpeed, 320.0f}, {ItemOption::GoldBonus, 1.9f},
                             {ItemOption::MaxHP, -5.0f}}));
  // A fresh, empty origin is used, so the text can come from nothing but the row passed in.
  OriginPetData checker;
  const std::string text = checker.GetDataCheckString(*row);
  // rfind with position 0 can match at index 0 alone, which makes this a "starts with" test.
  EXPECT_EQ(text.rfind("{\"base\":{\"id\":2,", 0), 0u);
  // The price 4294967296 + 7 keeps its low 32 bits, hence 7. The brace before priceValue closes
  // the nested base object.
  EXPECT_NE(text.find("},\"priceValue\":7,\"MagnetRange\":3,\"MoveSpeed\":320,\"GoldBonus\":1,\"MaxHP\":-5}"), std::string::npos)
      << text;

  // A text that names no option adds nothing.
  origin.stat1 = "Sparkle";
  origin.stat2 = "";
  // Of the four stats seen above, the two from the magnet_range and move_speed columns remain.
  EXPECT_EQ(origin.ToData()->dicStat.size(), 2u);
}

TEST(PetData, AStatNamedTwiceFailsTheImport) {
  // The three ways to clash: stat1 repeats the magnet_range column, stat2 repeats the move_speed
  // column, and stat2 repeats stat1 in another case.
  const char* rows[] = {
      "1,n,1,i,t,1,1,0,0,s,2,300,MagnetRange,1,,0\n",
      "1,n,1,i,t,1,1,0,0,s,2,300,,0,MoveSpeed,1\n",
      "1,n,1,i,t,1,1,0,0,s,2,300,MaxHP,1,maxhp,2\n",
  };
  const char* errors[] = {
      "Pet.csv:3: error: column stat1: pet 1 gives MagnetRange a second value",
      "Pet.csv:3: error: column stat2: pet 1 gives MoveSpeed a second value",
      "Pet.csv:3: error: column stat2: pet 1 gives MaxHP a second value",
  };
  for (size_t i = 0; i < 3; ++i) {
    // A new asset for each round keeps one failed import from affecting the next.
    PetDataTableAsset asset;
    const std::string csv = std::string(kPetHeader) + "9,n,1,i,t,1,1,0,0,s,2,300,,0,,0\n" + rows[i];
    EXPECT_EQ(FirstError(Import(asset, "Pet.csv", csv)), errors[i]);
    // Pet 9 was valid and is gone too: this error empties the whole list instead of skipping one
    // row.
    EXPECT_TRUE(asset.list.empty());
  }
}

// The level is capped at levelMax before multiplying, and the product is then capped at
// maxStatResult. 5 * 0.5 gives 2.5; 9 * 0.5 gives 4.5, cut to 4. Halves are exact in a float, so
// plain equality is enough.
TEST(PetUpgradeData, UpgradeValueIsCappedByLevelAndCeiling) {
  PetUpgradeData row;
  row.perUp = 0.5f;
  row.levelMax = 10;
  row.maxStatResult = 4.0f;
  EXPECT_EQ(row.GetUpgradeValue(5), 2.5f);
  EXPECT_EQ(row.GetUpgradeValue(9), 4.0f);
  EXPECT_EQ(row.GetUpgradeValue(20), 4.0f);
  // With the ceiling out of reach the level cap shows by itself: level 20 counts as 10, and 10 *
  // 0.5 is 5.
  row.maxStatResult = 100.0f;
  EXPECT_EQ(row.GetUpgradeValue(20), 5.0f);
}

// A percent format multiplies by 100 when shown, so 0.05 reads "5%". Flat stats print the number
// as it is, with at most two decimals.
TEST(PetUpgradeData, ValueFormatsFollowTheStat) {
  struct Case {
    ItemOption option;
    const char* format;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {ItemOption::MaxHP, "{0:0.##}", 1234.5f, "1234.5"},
      {ItemOption::PhysicalDamage, "{0:0.##}", 12.0f, "12"},
      {ItemOption::ExpBonus, "{0:0.#%}", 0.05f, "5%"},  // shown as a fraction
      {ItemOption::MaxHPMul, "{0:0.#%}", 0.125f, "12.5%"},  // a multiplier
  };
  for (const Case& c : cases) {
    PetUpgradeData line;
    line.itemOption = c.option;
    EXPECT_EQ(line.GetValueFormat(), c.format) << platform::EnumToString(c.option);
    EXPECT_EQ(core::Format(line.GetValueFormat(), c.value), c.shown);
    // Player titles must choose the same format for an option as upgrade lines do, or one stat
    // would read differently in two places.
    EXPECT_EQ(PlayerTitleEffect(c.option, c.value).GetValueFormat(), c.format);
  }
}

class PetTablesTest : public table_test::LoadedTablesTest {};

TEST_F(PetTablesTest, PetsCandiesAndUpgradeLines) {
  std::string candy = "level,stat1_value,stat2_value,stat3_value,stat4_value,stat5_value\n";
  for (int level = 0; level < 10; ++level) {
    // For the line at position 9, n is "10", so the cells are 10, 100 and 1000, then two zeros.
    const std::string n = std::to_string(level + 1);
    // The level column is not read: the line's position is the level.
    candy += "7," + n + "," + n + "0," + n + "00,0,0\n";
  }
  // Pet 5 stands before pet 1 so that list order and id order differ. Upgrade rows 1 and 3 both
  // name MaxHP, which makes the lookup by option choose between them.
  Load({{"PetDataTable", "PetDataTableAsset",
         std::string(kPetHeader) + "5,p5,2,cat,c5,4,0,2,1000,pet_select,3,310,,0,,0\n1,p1,1,dog,c1,1,1,0,0,pet_select,2,300,ExpBonus,0.05,,0\n"},
        {"PetUpCandyDataTable", "PetUpCandyDataTableAsset", candy},
        {"PetUpgradeDataTable", "PetUpgradeDataTableAsset",
         "id,item_option,level_max,img_id,txt_id,per_up,decimal_places,max_stat_result,active_level,quest,up_candy_value\n"
         "1,MaxHP,10,i1,t1,100,3,1000,1,0,stat1_value\n2,ExpBonus,10,i2,t2,0.01,2,0.1,10,0,stat2_value\n"
         "3,MaxHP,5,i3,t3,1,0,5,1,0,stat3_value\n"}});
  // Created after Load, so the count of zero lines further down covers the lookups alone.
  platform::LogCapture capture;
  auto& pets = Table<PetDataTable>();
  ASSERT_EQ(pets.GetLIst().size(), 2u);
  EXPECT_EQ(pets.GetLIst()[0]->id, 5);
  EXPECT_FALSE(pets.GetValue(5)->open);
  EXPECT_EQ(pets.GetValue(1)->dicStat.at(ItemOption::ExpBonus), 0.05f);
  // A missing pet gives null without a log line, unlike a missing upgrade line further down.
  EXPECT_EQ(pets.GetValue(3), nullptr);

  auto& candies = Table<PetUpCandyDataTable>();
  // The sheet is turned on its side: one entry per stat column, each holding the counts of all
  // levels, so ten lines still give five entries.
  EXPECT_EQ(candies.Count(), 5u);
  int32_t count = -1;
  // The level is a position counted from 0: position 9 is the tenth line, and its stat2 cell is
  // "100".
  EXPECT_TRUE(candies.GetCandyCount("stat2_value", 9, count));
  EXPECT_EQ(count, 100);
  EXPECT_TRUE(candies.GetCandyCount("stat3_value", 0, count));
  EXPECT_EQ(count, 100);
  // Position 10 is one past the last line. A failed lookup also writes 0 to count, overwriting the
  // 100 left from before.
  EXPECT_FALSE(candies.GetCandyCount("stat2_value", 10, count));
  EXPECT_EQ(count, 0);
  // Reset to -1 so that the 0 checked next must have been written by the call.
  count = -1;
  EXPECT_FALSE(candies.GetCandyCount("stat2_value", -1, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(candies.GetCandyCount("stat6_value", 0, count));
  // A cell of 0 is a valid count and returns true; only the return value tells it from a failed
  // lookup.
  EXPECT_TRUE(candies.GetCandyCount("stat5_value", 3, count));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(capture.Lines().size(), 0u);

  auto& upgrades = Table<PetUpgradeDataTable>();
  const PetUpgradeData* line = upgrades.GetValue(ItemOption::MaxHP);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->id, 1);  // the first row of the option
  // The sheet has 3 in decimal_places for this row, but the loaded row is expected to hold 0.
  EXPECT_EQ(line->decimalPlaces, 0);
  EXPECT_EQ(upgrades.GetValue(2)->upCandyValue, "stat2_value");
  EXPECT_EQ(upgrades.GetValue(ItemOption::Luck), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist PetUpgradeData itemOption : Luck"));
  EXPECT_EQ(upgrades.GetValue(9), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist PetUpgradeData id : 9"));
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

TEST_F(PetTablesTest, ACandySheetWithoutLinesStillMakesTheFiveLines) {
  const std::string header = "level,stat1_value,stat2_value,stat3_value,stat4_value,stat5_value\n";
  PetUpCandyDataTableAsset asset;
  // Import returns the issues it found; a header without lines is not one of them.
  EXPECT_TRUE(Import(asset, "PetUpCandy.csv", header).empty());
  ASSERT_EQ(asset.list.size(), 5u);
  for (int32_t id = 1; id <= 5; ++id) {
    // Ids run from 1 and list positions from 0, hence the id - 1.
    const auto& entry = asset.list[static_cast<size_t>(id - 1)];
    EXPECT_EQ(entry.n, std::to_string(id));
    EXPECT_EQ(entry.d->id, id);
    EXPECT_TRUE(entry.d->listCandy.empty());
  }

  Load({{"PetUpCandyDataTable", "PetUpCandyDataTableAsset", header}});
  auto& candies = Table<PetUpCandyDataTable>();
  EXPECT_EQ(candies.Count(), 5u);
  int32_t count = -1;
  // The entry exists but its list is empty, so even level 0 is out of range and count is set to 0.
  EXPECT_FALSE(candies.GetCandyCount("stat1_value", 0, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(candies.GetCandyCount("stat5_value", 0, count));
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

}  // namespace
