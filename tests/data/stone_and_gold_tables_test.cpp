/*
 * These tests feed small CSV texts through the table loader and check what the finished tables
 * answer. Fixture tests add their content first, then run the load, then query rows through the
 * table manager, because content is read while loading. Log captures opened after the load see
 * just the messages of the lookups under test. Two tests, and part of a third, skip the loader and
 * drive an asset or checker object directly, to reach row strings and import errors. The last
 * fixture test swaps the inline texts for the built sample content and checks that its tables fit
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/break_shop_data.h"
#include "data/table/csv_import_report.h"
#include "data/stone_shop_info.h"
#include "data/stone_upgrade_info.h"
#include "data/table/table_importers.h"
#include "data/up_gold_data.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;

// The header has 22 columns and no line end, so a table with further columns can append them: the
// break shop adds ",break_group,rank\n", the stone shop just "\n".
const char* kShopColumns =
    "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,"
    "price_value,img,img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name";

class StoneAndGoldTablesTest : public table_test::TableLoadTest {
 protected:
  // Call this after every AddTable of the test. The capture spans the whole load, so a single
  // warning or error from any table fails the test even when the rows look right.
  void Load() {
    platform::LogCapture capture;
    LoadToEnd();
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
  }
  TableManager& tables() { return *TableManager::Instance(); }
};

// Rows 301 and 302 are in group 1 with 311 of group 2 between them, so the group list has to be
// gathered across a gap. Row 302 has open 0, the ninth column, and must stay in the list.
TEST_F(StoneAndGoldTablesTest, BreakShopGroupsListTheirRowsInLoadOrder) {
  content.AddTable("BreakShopDataTable", "BreakShopDataTableAsset",
                   std::string(kShopColumns) + ",break_group,rank\n" +
                       "301,a,300,break,box,1,1,0,1,4,14,100,i,1,,1,5,0,0,1,5001,,1,2\n"
                       "311,b,300,break,box,1,1,0,1,4,14,200,i,1,,0,0,0,0,1,5001,,2,1\n"
                       "302,c,300,break,box,2,1,0,0,4,14,300,i,1,,0,0,0,0,1,5001,,1,3\n");
  Load();
  const BreakShopDataTable* table = tables().GetTable<BreakShopDataTable>();
  ASSERT_NE(table, nullptr);
  const BreakShopData* row = table->GetValue(301);
  ASSERT_NE(row, nullptr);
  // The last two cells of row 301 are "1,2": break_group 1 and rank 2. The enum checks below cover
  // the numeric cells 300, 14 and 1 for shop type, price type and limit type.
  EXPECT_EQ(row->breakGroup, 1);
  EXPECT_EQ(row->rank, 2);
  EXPECT_EQ(row->shopType, ShopType::BreakShop);
  EXPECT_EQ(row->priceType, GoodsType::BreakStone);
  EXPECT_EQ(row->limitType, ShopRestrictionType::Daily);

  std::vector<const ShopData*> group = table->GetListDataInGroup(1);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0]->id, 301);
  EXPECT_EQ(group[1]->id, 302) << "closed rows are listed too";
  EXPECT_EQ(table->GetListDataInGroup(2).size(), 1u);
  EXPECT_TRUE(table->GetListDataInGroup(3).empty());

  // Opened after the load, so the list holds just the line written by the missing id. An unknown
  // id is reported at Info level and yields null.
  platform::LogCapture capture;
  EXPECT_EQ(table->GetValue(999), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"Not exist BreakShopData id : 999"});
}

// The two rows differ in the open cell: 1 for 401 and 0 for 402. Unlike the break shop, this table
// drops the closed row, which leaves a count of 1 and a null lookup for 402.
TEST_F(StoneAndGoldTablesTest, ClosedStoneShopProductsAreGoneAfterTheLoad) {
  content.AddTable("StoneShopTable", "StoneShopTableAsset",
                   std::string(kShopColumns) + "\n" +
                       "401,ticket,400,stone,t,1,1,0,1,4,43,50,img,1.5,,1,3,0,0,1,5004,tip\n"
                       "402,box,400,stone,b,2,1,0,0,5,2,500,img,1,,0,0,0,0,0,5003,\n");
  Load();
  const StoneShopTable* table = tables().GetTable<StoneShopTable>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Count(), 1u);
  ASSERT_NE(tables().Get<StoneShopInfo>(401), nullptr);
  EXPECT_EQ(tables().Get<StoneShopInfo>(401)->priceType, GoodsType::StonePiece);
  EXPECT_EQ(tables().Get<StoneShopInfo>(402), nullptr);
}

// The check string writes enums and flags by name, so package type 2 reads Event and price type 43
// reads StonePiece. The tenth value, where the grade column stands in the header, repeats the
// group name "stone".
TEST(StoneShopCheckStringTest, TwentyTwoValuesWithTheGroupTwiceAndNoGrade) {
  StoneShopInfo row;
  OriginShopData origin;
  origin.id = 401, origin.name = "ticket", origin.shop_type = 400, origin.group_name = "stone";
  origin.section_name = "t", origin.sort = 1, origin.package_type = 2, origin.package_type_value = 9;
  origin.open = 1, origin.grade = 4, origin.price_type = 43, origin.price_value = 50, origin.img = "img";
  origin.img_scale = 1.5f, origin.limit_type = 1, origin.limit_count = 3, origin.post = 1, origin.drop_id = 5004;
  // FillData turns the raw numeric cells into the typed row. Cells not set above show up as
  // defaults in the text: an empty img_other, rate 0, several False and an empty tooltip_name at
  // the end.
  origin.FillData(row);
  OriginStoneShopInfo checker;
  const std::string text = checker.GetDataCheckString(row);
  EXPECT_EQ(text, "401,ticket,StoneShop,stone,t,1,Event,9,True,stone,StonePiece,50,img,1.5,,Daily,3,0,1,False,5004,");
  row.grade = ItemGrade::Legend2;
  EXPECT_EQ(checker.GetDataCheckString(row), text) << "rows apart only in grade share their check key";
}

// Both tables have price columns for rare and unique alone. Any other grade must fail, clear its
// outputs and log an error.
TEST_F(StoneAndGoldTablesTest, StoneGrowthRowsPriceRareAndUniqueStonesOnly) {
  content.AddTable("StoneUpgradeTable", "StoneUpgradeTableAsset",
                   "upgrade_count,prob,rare,unique,stat_bonus,use_up_me\n0,9000,1,2,0.1,FALSE\n1,8000,3,4,0.25,TRUE\n");
  content.AddTable("StoneLevelUpTable", "StoneLevelUpTableAsset", "level,rare,unique\n1,10,15\n2,12,18\n");
  Load();
  const StoneUpgradeInfo* step = tables().Get<StoneUpgradeInfo>(1);
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->use_up_me);
  EXPECT_FLOAT_EQ(step->stat_bonus, 0.25f);
  // Starts at -1, a value no row holds, so a call that leaves the output untouched cannot pass.
  int64_t price = -1;
  EXPECT_TRUE(step->TryGetPrice(ItemGrade::Rare, price));
  EXPECT_EQ(price, 3);
  EXPECT_TRUE(step->TryGetPrice(ItemGrade::Unique, price));
  EXPECT_EQ(price, 4);

  const Stone::StoneLevelUpInfo* level = tables().Get<Stone::StoneLevelUpInfo>(2);
  ASSERT_NE(level, nullptr);
  GoodsType goods = GoodsType::None;
  EXPECT_TRUE(level->TryGetPrice(ItemGrade::Unique, goods, price));
  EXPECT_EQ(goods, GoodsType::StonePiece);
  EXPECT_EQ(price, 18);

  // price still holds 18 and goods StonePiece from the lookups above, so the zero and None below
  // show that a failed call overwrites its outputs instead of leaving old values.
  platform::LogCapture capture;
  EXPECT_FALSE(step->TryGetPrice(ItemGrade::Legend, price));
  EXPECT_EQ(price, 0);
  EXPECT_FALSE(level->TryGetPrice(ItemGrade::Legend, goods, price));
  EXPECT_EQ(goods, GoodsType::None);
  EXPECT_EQ(price, 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not defined [Legend] grade stone upgrade price",
                                                                      "not defined [Legend] grade stone price"}));

  // Row strings: the gauge flag is not part of the upgrade row's.
  StoneUpgradeTableAsset upgradeAsset;
  // Works on a copy so the flag can be flipped without touching the loaded row. The flag is true
  // at first, and both strings must come out equal.
  StoneUpgradeInfo copy = *step;
  EXPECT_EQ(upgradeAsset.GetDataString(copy), "1,8000,3,4,0.25");
  copy.use_up_me = false;
  EXPECT_EQ(upgradeAsset.GetDataString(copy), "1,8000,3,4,0.25");
  Stone::StoneLevelUpTableAsset levelAsset;
  Stone::StoneLevelUpInfo levelCopy = *level;
  EXPECT_EQ(levelAsset.GetDataString(levelCopy), "2,12,18");
}

// Ends with a line end, unlike the shop header, so rows are appended directly.
const char* kUpGoldHeader =
    "id,item_option,level_max,img_id,txt_id,per_up,decimal_places,max_stat_result,active_level,quest,gold_value,sort\n";

// Row 3 repeats the option of row 1 to test lookups by option, and row 0 names an option that does
// not exist. Load still demands a log without warnings or errors, so the unknown name has to pass
// quietly.
TEST_F(StoneAndGoldTablesTest, TrainingValuesGrowPerLevelUpToTheirCaps) {
  content.AddTable("UpGoldDataTable", "UpGoldDataTableAsset",
                   std::string(kUpGoldHeader) +
                       "1,PhysicalDamageMul,100,icon_a,txt_a,0.5,1,30,1,15,gold_1,2\n"
                       "2,MaxHP,10,icon_b,txt_b,5,0,1000,20,0,gold_2,1\n"
                       "3,PhysicalDamageMul,5,icon_c,txt_c,9,0,9,1,0,gold_3,3\n"
                       "0,NoSuchOption,5,icon_d,txt_d,1,0,9,1,0,gold_4,4\n");
  Load();
  const UpGoldDataTable* table = tables().GetTable<UpGoldDataTable>();
  ASSERT_NE(table, nullptr);
  const UpGoldData* row = table->GetValue(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->itemOption, ItemOption::PhysicalDamageMul);
  EXPECT_EQ(row->imgId, "icon_a");
  EXPECT_EQ(row->txtId, "txt_a");
  EXPECT_EQ(row->goldValue, "gold_1");
  EXPECT_EQ(row->activeLevel, 1);
  EXPECT_EQ(row->sort, 2);
  // Row 1 gives 0.5 per level, at most 30, up to level 100. Level 40 gives 20; level 80 would give
  // 40 and is cut to 30; level 150 counts as 100, whose 50 is cut to 30 too. There is no lower
  // bound: level -4 gives -2.
  const std::pair<int, float> values[] = {{40, 20.0f}, {80, 30.0f}, {150, 30.0f}, {0, 0.0f}, {-4, -2.0f}};
  for (const auto& [level, value] : values) EXPECT_FLOAT_EQ(row->GetUpgradeValue(level), value) << level;
  // Level 12 counts as 10, and 10 * 5 = 50 is far below the row's maximum of 1000, so the level
  // limit alone is at work here.
  EXPECT_FLOAT_EQ(table->GetValue(2)->GetUpgradeValue(12), 50.0f) << "the level stops at levelMax";
  EXPECT_EQ(table->GetValue(0)->itemOption, ItemOption::None) << "an unknown name leaves None";

  EXPECT_EQ(table->GetValue(ItemOption::PhysicalDamageMul), row) << "the first of two rows of one option";
  EXPECT_FLOAT_EQ(table->GetUpgradeValue(2, 3), 15.0f);
  EXPECT_FLOAT_EQ(table->GetUpgradeValue(ItemOption::MaxHP, 3), 15.0f);

  // The lookups differ in what they log on a miss. GetValue by id is silent, GetValue by option
  // writes an Info line, and both GetUpgradeValue forms return 0 with an Error. The second Info
  // line comes from GetUpgradeValue by option, which logs at both levels.
  platform::LogCapture capture;
  EXPECT_EQ(table->GetValue(9), nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(table->GetValue(ItemOption::Luck), nullptr);
  EXPECT_FLOAT_EQ(table->GetUpgradeValue(9, 3), 0.0f);
  EXPECT_FLOAT_EQ(table->GetUpgradeValue(ItemOption::Luck, 3), 0.0f);
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"Not exist UpGoldData itemOption : Luck", "Not exist UpGoldData itemOption : Luck"}));
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not exist UpGoldData ID : 9",
                                                                      "not exist UpGoldData ItemOption : Luck"}));
}

TEST(UpGoldDataAssetTest, AnIdOutsideTheSavedLevelListFailsTheDataBuild) {
  struct Case {
    const char* rows;
    bool fails;
  };
  // Ids from 0 up to and including the row count pass. With two rows, 2 is accepted and 3 is
  // refused; a negative id is refused whatever the count.
  const Case cases[] = {
      {"0,Luck,5,i,t,1,0,9,1,0,gold_1,1\n1,Will,5,i,t,1,0,9,1,0,gold_1,2\n", false},
      {"1,Luck,5,i,t,1,0,9,1,0,gold_1,1\n2,Will,5,i,t,1,0,9,1,0,gold_1,2\n", false},  // ids up to the row count
      {"1,Luck,5,i,t,1,0,9,1,0,gold_1,1\n3,Will,5,i,t,1,0,9,1,0,gold_1,2\n", true},
      {"-2,Luck,5,i,t,1,0,9,1,0,gold_1,1\n", true},
  };
  for (const Case& c : cases) {
    CsvImportReport report;
    UpGoldDataTableAsset asset;
    {
      // The scope ties the import's issues to this report. The inner block ends it before the
      // report is read.
      CsvImportReport::Scope scope(report);
      platform::TextAsset text{"UpGoldDataTable.csv", std::string(kUpGoldHeader) + c.rows};
      TableImporters::Import(asset, &text);
    }
    EXPECT_EQ(report.HasErrors(), c.fails) << c.rows;
    if (c.fails) {
      // Must stop the test here, since front() on an empty list is undefined.
      ASSERT_FALSE(report.Issues().empty());
      const std::string described = CsvImportReport::Describe(report.Issues().front());
      EXPECT_NE(described.find("UpGoldDataTable.csv:"), std::string::npos) << described;
      EXPECT_NE(described.find("indexes the saved list of training levels"), std::string::npos) << described;
    }
  }
}

// The CSV has one line per level and one column per cost list, while the table has one row per
// column. A hundred lines therefore make five rows, each holding a hundred amounts.
TEST_F(StoneAndGoldTablesTest, CostColumnsIndexLevelsByLinePosition) {
  std::string csv = "level,gold_1,gold_2,gold_3,gold_4,gold_5\n";
  for (int line = 0; line < 100; ++line) {
    const int level = line + 1;  // the level cells run from 1; the first line still lands at index 0
    // Each varying column has its own base, so a mixed-up column or an index off by one changes
    // the amount: gold_2 at index 7 must be 2007. gold_5 starts at five billion, beyond 32 bits.
    csv += std::to_string(level) + "," + std::to_string(1000 + line) + "," + std::to_string(2000 + line) + ",3,4," +
           std::to_string(5000000000LL + line) + "\n";
  }
  content.AddTable("UpGoldValueDataTable", "UpGoldValueDataTableAsset", csv);
  Load();
  const UpGoldValueDataTable* table = tables().GetTable<UpGoldValueDataTable>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Count(), 5u);
  int64_t gold = -1;
  for (int level = 0; level < 100; ++level) {
    ASSERT_TRUE(table->GetGoldCount("gold_2", level, gold)) << level;
    EXPECT_EQ(gold, 2000 + level);
  }
  EXPECT_TRUE(table->GetGoldCount("gold_5", 7, gold));
  EXPECT_EQ(gold, 5000000007LL) << "amounts are 64-bit";
  platform::LogCapture capture;
  // Valid indexes are 0 to 99, so 100 is the first one past the end. Column names must match the
  // header spelling, which is why "Gold2" finds nothing. Each miss returns false, sets the amount
  // to 0 and logs nothing.
  for (const auto& [column, level] : std::vector<std::pair<std::string, int>>{
           {"gold_2", 100}, {"gold_2", -1}, {"gold_6", 0}, {"Gold2", 0}, {"", 0}}) {
    gold = -1;
    EXPECT_FALSE(table->GetGoldCount(column, level, gold)) << column << " " << level;
    EXPECT_EQ(gold, 0);
  }
  EXPECT_TRUE(capture.Lines().empty());

  // The row string covers a column's total.
  UpGoldValueDataTableAsset asset;
  UpGoldValueData row;
  row.id = UpGoldValueData::Type::Gold3;
  row.listGold = {1, 2, 3};
  // The string holds the sum, 1 + 2 + 3 = 6, so reordering the amounts leaves it unchanged.
  EXPECT_EQ(asset.GetDataString(row), "Gold3|6");
  row.listGold = {3, 2, 1};
  EXPECT_EQ(asset.GetDataString(row), "Gold3|6");

  // A text without a single level still makes the five columns, each empty, so every price asked
  // of them is missing.
  platform::TextAsset empty{"UpGoldValueDataTable.csv", "level,gold_1,gold_2,gold_3,gold_4,gold_5\n"};
  ASSERT_TRUE(TableImporters::Import(asset, &empty));
  ASSERT_EQ(asset.list.size(), 5u);
  for (size_t i = 0; i < asset.list.size(); ++i) {
    const auto& entry = asset.list[i];
    ASSERT_NE(entry.d, nullptr);
    // Column ids start at 1, so the entry at index 0 has id 1 and the key text "1".
    EXPECT_EQ(static_cast<size_t>(entry.d->id), i + 1);
    EXPECT_EQ(entry.n, std::to_string(i + 1));
    EXPECT_TRUE(entry.d->listGold.empty());
    EXPECT_TRUE(asset.IsAvaliable(asset.list[i]));
  }
  // Initialize comes after the import and before GetTable, so the table is built from the five
  // imported entries.
  asset.Initialize();
  const auto* emptyTable = static_cast<const UpGoldValueDataTable*>(asset.GetTable());
  ASSERT_NE(emptyTable, nullptr);
  EXPECT_EQ(emptyTable->Count(), 5u);
  for (const char* column : {"gold_1", "gold_3", "gold_5"}) {
    gold = -1;
    EXPECT_FALSE(emptyTable->GetGoldCount(column, 0, gold)) << column;
    EXPECT_EQ(gold, 0);
  }
}

// Uses LoadToEnd rather than Load, so log lines from the sample content do not fail the test.
TEST_F(StoneAndGoldTablesTest, TheSampleContentTrainsEveryOptionOverItsWholeRange) {
  // Has to come before the load, which reads from this folder.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  const UpGoldDataTable* training = tables().GetTable<UpGoldDataTable>();
  const UpGoldValueDataTable* costs = tables().GetTable<UpGoldValueDataTable>();
  ASSERT_NE(training, nullptr);
  ASSERT_NE(costs, nullptr);
  for (const auto& entry : *training) {
    const UpGoldData& row = *entry.row;
    EXPECT_NE(row.itemOption, ItemOption::None) << row.id;
    int64_t gold = 0;
    // Costs are indexed from 0, so a row with levelMax 100 needs amounts at 0 to 99 in the column
    // its goldValue names. A shorter column or a misspelt name fails here with the row id and
    // level.
    for (int level = 0; level < row.levelMax; ++level)
      EXPECT_TRUE(costs->GetGoldCount(row.goldValue, level, gold)) << row.id << " " << level;
  }
  EXPECT_FALSE(tables().GetTable<BreakShopDataTable>()->GetListDataInGroup(1).empty());
  EXPECT_EQ(tables().Get<StoneShopInfo>(403), nullptr) << "the closed sample product";
  for (int step = 0; step < 5; ++step) EXPECT_NE(tables().Get<StoneUpgradeInfo>(step), nullptr);
  for (int level = 1; level < 50; ++level) EXPECT_NE(tables().Get<Stone::StoneLevelUpInfo>(level), nullptr);
}

}  // namespace
