/*
 * Checks the tables behind item growth: level-up gold, upgrade gems, promotion, level conversion
 * and level transfer, each in an equipment and a weapon variant. The loading tests add CSV texts
 * to content, call Load and then read rows through a table's GetValue or the manager's Get. The
 * simpler tables are keyed by a number, while conversion and transfer are keyed by grade and step
 * and can merge several CSV lines into one row. Row and asset rules are tested directly, with no
 * loading. The last test runs over the sample content instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/item_level_convert_data.h"
#include "data/item_level_trans_data.h"
#include "data/item_level_up_gold_data.h"
#include "data/item_promotion_data.h"
#include "data/item_upgrade_gem_data.h"
#include "data/table/table_importers.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;

class ItemGrowthTablesTest : public table_test::TableLoadTest {
 protected:
  // Tables must be added to content before this call. The capture lives just as long as the load,
  // so a warning or error during it fails the test, while a capture opened later begins empty.
  void Load() {
    platform::LogCapture capture;
    LoadToEnd();
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
  }
  TableManager& tables() { return *TableManager::Instance(); }
};

TEST(ItemGrowthRowsTest, PricesByGradeAndNothingOutsideTheGrades) {
  // The first value is the level and the rest are the seven grades in rising order. Gold is ten
  // times the gem count, so one case list serves both types.
  ItemLevelUpGoldData gold{1, 10, 20, 30, 40, 50, 60, 70};
  ItemUpgradeGemData gems;
  gems.normal = 1, gems.superior = 2, gems.magic = 3, gems.rare = 4, gems.unique = 5, gems.legend = 6, gems.legend2 = 7;
  // None and the numbers just outside the enum, 8 and -1, are priced at 0, so a price of 0 is also
  // the sign of a grade without a column.
  const std::pair<ItemGrade, int> cases[] = {
      {ItemGrade::None, 0},   {ItemGrade::Normal, 1}, {ItemGrade::Superior, 2},       {ItemGrade::Magic, 3},
      {ItemGrade::Rare, 4},   {ItemGrade::Unique, 5}, {ItemGrade::Legend, 6},         {ItemGrade::Legend2, 7},
      {static_cast<ItemGrade>(8), 0}, {static_cast<ItemGrade>(-1), 0},
  };
  for (const auto& [grade, step] : cases) {
    EXPECT_EQ(gold.GetPrice(grade), step * 10) << static_cast<int>(grade);
    EXPECT_EQ(gems.GetPrice(grade), step) << static_cast<int>(grade);
  }
}

TEST(ItemGrowthRowsTest, SubGemsAddTheirRateUpToBothCaps) {
  ItemUpgradeGemData row;
  row.use_sub_per = 300;
  row.use_sub_max = 2000;
  EXPECT_EQ(row.GetPlusPercent(5), 0) << "use_sub 0 adds nothing";
  row.use_sub = 2;
  EXPECT_EQ(row.GetPlusPercent(5), 0) << "only use_sub 1 counts";
  row.use_sub = 1;
  // At 300 a gem, 6 gives 1800, and 10 would give 3000 but stops at use_sub_max, 2000. A negative
  // count is not raised to 0: -2 gives -600.
  const std::pair<int64_t, int32_t> cases[] = {{0, 0}, {5, 1500}, {6, 1800}, {10, 2000}, {1000, 2000}, {-2, -600}};
  for (const auto& [count, rate] : cases) EXPECT_EQ(row.GetPlusPercent(count), rate) << count;
  // With the row's own cap out of the way, 40 * 300 = 12000 meets the second, fixed cap of 10000.
  row.use_sub_max = 20000;
  EXPECT_EQ(row.GetPlusPercent(40), 10000);
  // Counts far beyond any purse neither wrap around nor leave the caps.
  EXPECT_EQ(row.GetPlusPercent(INT64_MAX), 10000);
  // There is no lower cap at 0, so the result ends at the lowest value an int32_t can hold.
  // INT64_MIN * 300 does not fit in 64 bits, so a plain multiplication would overflow before any
  // cap applied.
  EXPECT_EQ(row.GetPlusPercent(INT64_MIN), INT32_MIN);
}

TEST_F(ItemGrowthTablesTest, LevelAndStepLookupsOfBothVariantsLogTheirOwnMisses) {
  // The two variants hold different keys and prices, for example upgrade step 0 for equipment and
  // step 3 for weapons, so a lookup that went to the other variant would show.
  content.AddTable("EquipLevelUpGoldDataTable", "EquipLevelUpGoldDataTableAsset",
                   "level,normal,superior,magic,rare,unique,legend,legend2\n1,10,20,30,40,50,60,70\n2,11,21,31,41,51,61,71\n");
  content.AddTable("WeaponLevelUpGoldDataTable", "WeaponLevelUpGoldDataTableAsset",
                   "level,normal,superior,magic,rare,unique,legend,legend2\n1,100,200,300,400,500,600,700\n");
  content.AddTable("EquipUpgradeGemDataTable", "EquipUpgradeGemDataTableAsset",
                   "upgrade_count,prob,normal,superior,magic,rare,unique,legend,legend2,effect,use_sub,use_sub_per,"
                   "use_sub_max,use_up_me,stat_bonus\n0,9000,1,2,3,4,5,6,7,0,1,300,2000,1,0.25\n");
  content.AddTable("WeaponUpgradeGemDataTable", "WeaponUpgradeGemDataTableAsset",
                   "upgrade_count,prob,normal,superior,magic,rare,unique,legend,legend2,effect,use_sub,use_sub_per,"
                   "use_sub_max,use_up_me,stat_bonus\n3,5000,8,9,10,11,12,13,14,7,0,0,0,0,0.5\n");
  content.AddTable("EquipPromotionDataTable", "EquipPromotionDataTableAsset",
                   "item_id,use_promotion,promotion_count,promotion_item_id\n3001,1,3,3002\n3002,2,0,0\n");
  content.AddTable("WeaponPromotionDataTable", "WeaponPromotionDataTableAsset",
                   "item_id,use_promotion,promotion_count,promotion_item_id\n1001,1,3,1002\n");
  Load();

  auto* equipGold = tables().GetTable<EquipLevelUpGoldDataTable>();
  auto* weaponGold = tables().GetTable<WeaponLevelUpGoldDataTable>();
  ASSERT_NE(equipGold, nullptr);
  ASSERT_NE(weaponGold, nullptr);
  ASSERT_NE(equipGold->GetValue(2), nullptr);
  EXPECT_EQ(equipGold->GetValue(2)->GetPrice(ItemGrade::Rare), 41);
  EXPECT_EQ(weaponGold->GetValue(1)->GetPrice(ItemGrade::Legend2), 700);
  // This compares pointers: both ways of asking must lead to the same stored row, not to equal
  // copies.
  EXPECT_EQ(tables().Get<WeaponLevelUpGoldData>(1), weaponGold->GetValue(1));

  const WeaponUpgradeGemData* step = tables().GetTable<WeaponUpgradeGemDataTable>()->GetValue(3);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->prob, 5000);
  EXPECT_EQ(step->effect, 7);
  EXPECT_FLOAT_EQ(step->stat_bonus, 0.5f);
  const EquipUpgradeGemData* equipStep = tables().Get<EquipUpgradeGemData>(0);
  ASSERT_NE(equipStep, nullptr);
  // 4 * 300 = 1200, below the row's cap of 2000. The gems count because use_sub is 1 in this row.
  EXPECT_EQ(equipStep->GetPlusPercent(4), 1200);
  EXPECT_EQ(equipStep->use_up_me, 1);

  // Row 3001 has use_promotion 1. Row 3002 is present too, with 2, but is not enabled, so finding
  // a row is not enough to allow a promotion.
  EXPECT_TRUE(tables().Get<EquipPromotionData>(3001)->Enable());
  EXPECT_FALSE(tables().Get<EquipPromotionData>(3002)->Enable());

  // Opened after the successful lookups. The six misses use six different keys, so the lines below
  // can be matched to their calls.
  platform::LogCapture capture;
  EXPECT_EQ(equipGold->GetValue(99), nullptr);
  EXPECT_EQ(weaponGold->GetValue(98), nullptr);
  EXPECT_EQ(tables().GetTable<EquipUpgradeGemDataTable>()->GetValue(9), nullptr);
  EXPECT_EQ(tables().GetTable<WeaponUpgradeGemDataTable>()->GetValue(8), nullptr);
  EXPECT_EQ(tables().GetTable<EquipPromotionDataTable>()->GetValue(7), nullptr);
  EXPECT_EQ(tables().GetTable<WeaponPromotionDataTable>()->GetValue(6), nullptr);
  // The messages are compared whole and in call order. They carry the row type of the variant, the
  // key column and the key asked for, so changing any of these texts breaks the test.
  EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{
                                                "Not exist EquipLevelUpGoldData level : 99",
                                                "Not exist WeaponLevelUpGoldData level : 98",
                                                "Not exist EquipUpgradeGemData upgrade_count : 9",
                                                "Not exist WeaponUpgradeGemData upgrade_count : 8",
                                                "Not exist EquipPromotionData item_id : 7",
                                                "Not exist WeaponPromotionData item_id : 6",
                                            }));
  // The framework's own lookup misses without a log.
  EXPECT_EQ(tables().Get<EquipLevelUpGoldData>(99), nullptr);
  EXPECT_EQ(capture.Lines().size(), 6u);
}

// Column order of the conversion CSV, shared by both variants. Users wrap it in std::string before
// adding rows, because two char pointers cannot be added.
const char* kConvertHeader = "id,upgrade_count,grade,usable,target_grade,ugem_count,sgem_count,gold_count,book_count\n";

TEST_F(ItemGrowthTablesTest, ConversionLinesOfOneGradeAndStepMergeIntoOneRow) {
  // The ids a to f do not survive the load: a row's id becomes its grade name and step. Six lines
  // thus form three rows, from a and b, c and d, and e and f.
  content.AddTable("EquipLevelConvertDataTable", "EquipLevelConvertDataTableAsset",
                   std::string(kConvertHeader) +
                       "a,5,4,1,5,10,1,1000,1\n"  // Rare_5 -> Unique
                       "b,5,4,1,6,20,2,2000,2\n"  // Rare_5 -> Legend
                       "c,0,5,1,6,30,3,3000,3\n"  // Unique_0 -> Legend
                       "d,0,5,0,7,40,4,4000,4\n"  // Unique_0 -> Legend2, not usable
                       "e,1,5,1,6,1,1,1,1\n"      // Unique_1 -> Legend, then again with other counts
                       "f,1,5,1,6,9,8,7,6\n");
  // Same grade, step and target as the first equipment line, but with 99 gems, so a mix-up of the
  // variants would be visible.
  content.AddTable("WeaponLevelConvertDataTable", "WeaponLevelConvertDataTableAsset",
                   std::string(kConvertHeader) + "a,5,4,1,5,99,0,0,0\n");
  Load();

  auto* equip = tables().GetTable<EquipLevelConvertDataTable>();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Count(), 3u);
  EXPECT_EQ(equip->Entries()[0].row->id, "Rare_5") << "a merged row keeps the place of its first line";
  EXPECT_EQ(equip->Entries()[1].row->id, "Unique_0");
  EXPECT_EQ(equip->Entries()[2].row->id, "Unique_1");

  // The grade and step are joined into the id that the merged row carries, here Rare_5.
  const EquipLevelConvertData* rare5 = equip->GetValue(ItemGrade::Rare, 5);
  ASSERT_NE(rare5, nullptr);
  EXPECT_TRUE(rare5->usable);
  EXPECT_EQ(rare5->grade, ItemGrade::Rare);
  EXPECT_EQ(rare5->upgrade_count, 5);
  ASSERT_EQ(rare5->dic_targetgrade_price.size(), 2u);
  // Prices are filed by target grade, and line b supplied this one. at() throws for an absent
  // target, so a lost price cannot pass unnoticed.
  const ItemLevelConvertPriceData& toLegend = rare5->dic_targetgrade_price.at(ItemGrade::Legend);
  EXPECT_EQ(toLegend.item_grade, ItemGrade::Legend);
  EXPECT_EQ(toLegend.ugem_count, 20);
  EXPECT_EQ(toLegend.sgem_count, 2);
  EXPECT_EQ(toLegend.gold_count, 2000);
  EXPECT_EQ(toLegend.book_count, 2);
  EXPECT_EQ(rare5->dic_targetgrade_price.at(ItemGrade::Unique).ugem_count, 10);

  const EquipLevelConvertData* unique0 = equip->GetValue(ItemGrade::Unique, 0);
  ASSERT_NE(unique0, nullptr);
  // Line c allows the conversion and line d does not. The flag belongs to the whole row, so
  // Unique_0 to Legend is marked unusable as well, though both prices are kept.
  EXPECT_FALSE(unique0->usable) << "one line that forbids it makes the row unusable";
  EXPECT_EQ(unique0->dic_targetgrade_price.size(), 2u);

  const EquipLevelConvertData* unique1 = equip->GetValue(ItemGrade::Unique, 1);
  ASSERT_NE(unique1, nullptr);
  // Lines e and f share a target, so there is one price. It is replaced and not summed: 9 gems,
  // where e had 1 and a sum would give 10.
  ASSERT_EQ(unique1->dic_targetgrade_price.size(), 1u);
  EXPECT_EQ(unique1->dic_targetgrade_price.at(ItemGrade::Legend).ugem_count, 9) << "the later line's price wins";
  EXPECT_EQ(unique1->dic_targetgrade_price.at(ItemGrade::Legend).book_count, 6);

  // The two variants are apart.
  const WeaponLevelConvertData* weapon = tables().GetTable<WeaponLevelConvertDataTable>()->GetValue(ItemGrade::Rare, 5);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->dic_targetgrade_price.at(ItemGrade::Unique).ugem_count, 99);

  platform::LogCapture capture;
  EXPECT_EQ(equip->GetValue(ItemGrade::Rare, 99), nullptr);
  EXPECT_EQ(tables().GetTable<WeaponLevelConvertDataTable>()->GetValue(ItemGrade::Legend2, 0), nullptr);
  // A miss names the table type here, where the simpler tables name the row type, and gives the
  // joined id that was looked for.
  EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{
                                                "Not exist EquipLevelConvertDataTableLevelConvertData id : Rare_99",
                                                "Not exist WeaponLevelConvertDataTableLevelConvertData id : Legend2_0",
                                            }));
}

TEST_F(ItemGrowthTablesTest, TransferRowsAreFoundByGradeAndStepAndMissesStayQuiet) {
  // Transfer texts put target_grade before usable and have no book_count, so the conversion header
  // cannot be reused.
  const std::string header = "id,upgrade_count,grade,target_grade,usable,ugem_count,sgem_count,gold_count\n";
  // Both x lines are Legend step 2 and merge into one row with two targets, whose id becomes
  // Legend_2. Line y gives Magic_0.
  content.AddTable("EquipLevelTransDataTable", "EquipLevelTransDataTableAsset",
                   header + "x,2,6,6,1,5,6,7\nx,2,6,7,1,8,9,10\ny,0,3,3,1,1,1,1\n");
  content.AddTable("WeaponLevelTransDataTable", "WeaponLevelTransDataTableAsset", header + "x,2,6,7,0,1,2,3\n");
  Load();

  auto* equip = tables().GetTable<EquipLevelTransDataTable>();
  ASSERT_NE(equip, nullptr);
  const EquipLevelTransData* legend2 = equip->GetValue(ItemGrade::Legend, 2);
  ASSERT_NE(legend2, nullptr);
  EXPECT_EQ(legend2->id, "Legend_2");
  EXPECT_TRUE(legend2->usable);
  ASSERT_EQ(legend2->dic_targetgrade_price.size(), 2u);
  EXPECT_EQ(legend2->dic_targetgrade_price.at(ItemGrade::Legend2).gold_count, 10);
  // The joined id is also the key for the manager's Get, and both calls return the same stored
  // row.
  EXPECT_EQ(tables().Get<EquipLevelTransData>("Magic_0"), equip->GetValue(ItemGrade::Magic, 0));

  const WeaponLevelTransData* weapon = tables().GetTable<WeaponLevelTransDataTable>()->GetValue(ItemGrade::Legend, 2);
  ASSERT_NE(weapon, nullptr);
  // A row that forbids the transfer is still found, so a caller has to read usable and not rely on
  // a non-null result.
  EXPECT_FALSE(weapon->usable);

  platform::LogCapture capture;
  EXPECT_EQ(equip->GetValue(ItemGrade::Legend, 3), nullptr);
  EXPECT_EQ(equip->GetValue(ItemGrade::None, 0), nullptr);
  // Unlike the conversion tables, this one logs nothing on a miss, not even at Info.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(ItemGradeStepAssetTest, KeysStayWithTheirIdsAndABrokenCsvKeepsTheRows) {
  EquipLevelConvertDataTableAsset asset;
  // Both lines have the id a and differ in step, 1 and 2, so the different names below show that
  // the key does not come from the CSV id.
  platform::TextAsset text{"convert.csv", std::string(kConvertHeader) + "a,1,4,1,5,1,1,1,1\na,2,4,1,5,1,1,1,1\n"};
  TableImporters::Import(asset, &text);
  ASSERT_EQ(asset.list.size(), 2u);
  // n is the key written in decimal, and the key is the hash of the joined id, Rare_1 for the
  // first line.
  EXPECT_EQ(asset.list[0].n, std::to_string(asset.GetKey(*asset.list[0].d)));
  EXPECT_NE(asset.list[0].n, asset.list[1].n);
  EXPECT_EQ(asset.list[0].n, std::to_string(TableIDGenerator::GetStringHash("Rare_1")));
  EXPECT_TRUE(asset.IsAvaliable(asset.list[1]));

  // A text with a lone id column does not import as conversion rows. The two earlier rows must
  // stay in place, so the list may not be emptied before the new text has proved readable.
  platform::TextAsset broken{"convert.csv", "id"};
  TableImporters::Import(asset, &broken);
  EXPECT_EQ(asset.list.size(), 2u);
}

// The sample content holds every level and step that an item can grow from, in both variants.
TEST_F(ItemGrowthTablesTest, TheSampleContentCoversEveryGrowthStep) {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  // LoadToEnd is called directly, so warnings in the sample content do not fail this test as they
  // would through Load. Failed check keys are counted instead.
  LoadToEnd();
  EXPECT_EQ(tables().GetTableSet().FailedCheckKeyCount(), 0u);
  // Rows are needed for the levels an item can leave, so the loop ends at 99. The steps below run
  // from 0 to 9 in the same way.
  for (int level = 1; level < 100; ++level) {
    EXPECT_NE(tables().Get<EquipLevelUpGoldData>(level), nullptr) << level;
    EXPECT_NE(tables().Get<WeaponLevelUpGoldData>(level), nullptr) << level;
  }
  for (int step = 0; step < 10; ++step) {
    EXPECT_NE(tables().Get<EquipUpgradeGemData>(step), nullptr) << step;
    EXPECT_NE(tables().Get<WeaponUpgradeGemData>(step), nullptr) << step;
  }
  const EquipLevelConvertData* convert = tables().GetTable<EquipLevelConvertDataTable>()->GetValue(ItemGrade::Rare, 5);
  ASSERT_NE(convert, nullptr);
  EXPECT_TRUE(convert->usable);
  EXPECT_EQ(convert->dic_targetgrade_price.size(), 2u);
  // Having a row and being allowed to convert are separate: weapons at Magic step 0 have a row,
  // but it is not usable.
  EXPECT_FALSE(tables().GetTable<WeaponLevelConvertDataTable>()->GetValue(ItemGrade::Magic, 0)->usable);
  EXPECT_NE(tables().GetTable<WeaponLevelTransDataTable>()->GetValue(ItemGrade::Legend, 5), nullptr);
}

}  // namespace
