/*
 * Loads small summon tables through the fixture and checks what TableManager answers: random
 * rolls, offered counts and prices, and the reward earned at a threshold. Load writes the tables
 * to the test's content and runs the load to its end, so lookups come after it. Tests that compare
 * or bound random results seed platform::Random first, which makes each run repeat. Two later
 * tests skip the manager and work on rows directly, pinning the check strings and the value range.
 * The last one runs the same lookups against the built content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/summon_item_table.h"
#include "data/summon_price_table.h"
#include "data/summon_rate_table.h"
#include "data/table/table_importers.h"
#include "data/table_test_support.h"
#include "model/items/reward_item_data.h"
#include "platform/log.h"
#include "platform/random.h"
#include "test_paths.h"

namespace {

using Game::Summon::SummonItemInfo;
using Item::RewardItemData;
using platform::LogLevel;
using ZELRA::Data::SummonPriceInfo;
using ZELRA::Data::SummonPriceTable;

std::string SampleCsv(const std::string& name) {
  std::ifstream in(test_paths::SourceDir() + "/content/tables/" + name + ".csv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* kRateHeader = "id,summon_id,summon_item,summon_prob,minValue,maxValue\n";
const char* kPriceHeader = "id,summon_type,summon_count,price_type,price_value\n";
const char* kItemHeader = "id,summon_type,fix_value,fix_reward,fix_reward_value,summon_id\n";

// The sample items (goods and weapons) with summon tables of the test's own.
class SummonTableTest : public table_test::TableLoadTest {
 protected:
  // An empty argument leaves that table out altogether instead of adding one with a header and no
  // rows. The cases for missing tables depend on that difference.
  void Load(const std::string& rates, const std::string& prices = "", const std::string& items = "") {
    for (const char* table : {"ItemTable", "WeaponItemTable", "SubWeaponItemTable", "ArmorItemTable",
                              "AccessoryItemTable", "BootItemTable", "StoneItemTable", "UseableItemTable"})
      content.AddTable(table, std::string(table) + "InAsset", SampleCsv(table));
    if (!rates.empty()) content.AddTable("SummonRateTable", "SummonRateTableInAsset", kRateHeader + rates);
    if (!prices.empty()) content.AddTable("SummonPriceTable", "SummonPriceTableInAsset", kPriceHeader + prices);
    if (!items.empty()) content.AddTable("SummonItemTable", "SummonItemTableAsset", kItemHeader + items);
    LoadToEnd();
  }
  TableManager* Tables() { return TableManager::Instance(); }
};

TEST_F(SummonTableTest, TheRollDrawsFromZeroToTheTotalBothIncluded) {
  // Weights 1, 2, 3: a draw d in [0, 6] picks the first row whose running sum reaches d.
  Load("1,7,30501,1,1,0\n2,7,30502,2,1,0\n3,7,30503,3,1,0\n4,7,30504,0,1,0\n");
  const int kRolls = 600;
  // The expected list is built from the same seed that the rolls use below. The two lists match
  // only if GetSummonItems takes one draw in [0, 6] per roll and nothing else, so a maxValue of 0
  // must not cost a draw for the count.
  platform::Random::InitState(42);
  std::vector<int> expected;
  std::map<int, int> draws;
  for (int i = 0; i < kRolls; ++i) {
    const int d = platform::Random::Range(0, 7);
    ++draws[d];
    // Draws 0 and 1 give the first row, 2 and 3 the second, and 4 to 6 the third, so the shares
    // are 2, 2 and 3 of 7 rather than 1, 2 and 3 of 6. The fourth row has weight 0 and never
    // raises the sum, so it cannot be the first to reach a draw.
    expected.push_back(d <= 1 ? 30501 : d <= 3 ? 30502 : 30503);
  }
  EXPECT_EQ(draws.size(), 7u);  // both ends were drawn
  platform::Random::InitState(42);
  std::vector<RewardItemData> list;
  ASSERT_TRUE(Tables()->GetSummonItems(list, 7, kRolls, false));
  ASSERT_EQ(list.size(), static_cast<size_t>(kRolls));
  std::vector<int> rolled;
  for (const RewardItemData& reward : list) rolled.push_back(reward.no);
  EXPECT_EQ(rolled, expected);
  for (const RewardItemData& reward : list) {
    EXPECT_EQ(reward.type(), RewardItemType::Item);
    EXPECT_EQ(reward.count, 1);
  }
}

TEST_F(SummonTableTest, MergedResultsSumTheirCountsAndCountsStayInTheirRange) {
  // Gold in [10, 12], gems always 5, and a row of weight 0 that never comes.
  Load("1,7,10001,5,10,12\n2,7,10002,5,5,0\n3,7,30501,0,1,0\n");
  platform::Random::InitState(7);
  std::vector<RewardItemData> merged;
  ASSERT_TRUE(Tables()->GetSummonItems(merged, 7, 200, true));
  ASSERT_EQ(merged.size(), 2u);
  std::map<int, int64_t> counts;
  for (const RewardItemData& reward : merged) counts[reward.no] = reward.count;
  EXPECT_EQ(counts.count(30501), 0u);
  // Each gem roll adds exactly 5, so the merged gem count gives back the number of gem rolls. With
  // 450 gems there were 90 such rolls, the other 110 were gold, and the gold sum must lie between
  // 1100 and 1320.
  EXPECT_EQ(counts[10002] % 5, 0);
  const int64_t gems = counts[10002] / 5;
  const int64_t golds = 200 - gems;
  EXPECT_GE(counts[10001], golds * 10);
  EXPECT_LE(counts[10001], golds * 12);
  EXPECT_EQ(merged[0].type(), RewardItemType::Goods);

  std::vector<RewardItemData> separate;
  ASSERT_TRUE(Tables()->GetSummonItems(separate, 7, 200, false));
  ASSERT_EQ(separate.size(), 200u);
  std::set<int64_t> goldCounts;
  for (const RewardItemData& reward : separate) {
    if (reward.no == 10002) {
      EXPECT_EQ(reward.count, 5);
    } else if (reward.no == 10001) {
      goldCounts.insert(reward.count);
    }
    EXPECT_NE(reward.no, 30501);
  }
  EXPECT_EQ(goldCounts, (std::set<int64_t>{10, 11, 12}));
}

TEST_F(SummonTableTest, GroupsThatCannotRollReportFailure) {
  Load("1,7,30501,1,1,0\n2,8,30501,0,1,0\n3,8,30502,-3,1,0\n");
  // The list starts with stale entries so that the test can tell a cleared list from an untouched
  // one.
  std::vector<RewardItemData> list(3);
  platform::LogCapture capture;
  EXPECT_FALSE(Tables()->GetSummonItems(list, 9, 10, true));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not found summon id : 9"}));
  // Group 8 exists, but no row of it weighs 1 or more.
  list.resize(2);
  capture.Clear();
  EXPECT_FALSE(Tables()->GetSummonItems(list, 8, 10, false));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  // Zero rolls from a group that can roll is a success with an empty list, unlike the two failures
  // above.
  EXPECT_TRUE(Tables()->GetSummonItems(list, 7, 0, false));
  EXPECT_TRUE(list.empty());
}

TEST_F(SummonTableTest, OfferedCountsAndPricesPerType) {
  Load("", "1,Weapon,1,10007,1\n2,Weapon,30,10002,1500\n3,Weapon,10,10002,500\n4,Weapon,10,10002,999\n"
           "5,Stone,1,10015,1\n6,Stone,10,10002,450\n7,Armor,10,30501,1\n8,Weapon,30,10002,1\n9,Weapon,5,99999,9\n");
  // There is an entry per summon type even where no row exists, which is why SubWeapon can be read
  // with at() and is empty.
  EXPECT_EQ(SummonPriceTable::SummonCount.size(), 5u);
  // The Weapon rows list 1, 30, 10, 10, 30 and 5. The offered counts come out sorted, without
  // repeats and without the single summon.
  EXPECT_EQ(SummonPriceTable::SummonCount.at(ItemType::Weapon), (std::vector<int32_t>{5, 10, 30}));
  EXPECT_EQ(SummonPriceTable::SummonCount.at(ItemType::Stone), (std::vector<int32_t>{10}));
  EXPECT_TRUE(SummonPriceTable::SummonCount.at(ItemType::SubWeapon).empty());
  EXPECT_TRUE(SummonPriceTable::IsValidSummonCount(ItemType::Weapon, 10));
  // A count of 1 is not offered as a choice although its price row exists; GetSummonPrice still
  // finds that row below.
  EXPECT_FALSE(SummonPriceTable::IsValidSummonCount(ItemType::Weapon, 1));
  EXPECT_FALSE(SummonPriceTable::IsValidSummonCount(ItemType::Boot, 10));

  // The earlier row of a type and count is the one used.
  const SummonPriceInfo* ten = Tables()->GetSummonPrice(ItemType::Weapon, 10);
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->id, 3);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Weapon, 30)->id, 2);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Weapon, 100), nullptr);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Boot, 10), nullptr);
  // The price goods: a goods item, an item that is no goods, an item that does not exist.
  EXPECT_EQ(ten->PriceType(), GoodsType::Gem);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Weapon, 1)->PriceType(), GoodsType::TicketWeapon);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Armor, 10)->PriceType(), GoodsType::None);
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Weapon, 5)->PriceType(), GoodsType::None);
}

TEST_F(SummonTableTest, SummonTypesRollTheirGroupAndPayTheirLevelReward) {
  // In the item rows, Weapon rolls group 100 and pays 10 of goods 10007 from value 100 on. Armor
  // points at group 300, which has no rate rows, and Accessory has no item row at all.
  Load("1,100,30501,1,1,0\n2,500,10001,1,3,0\n", "",
       "1,Weapon,100,10007,10,100\n2,Stone,50,10015,3,500\n3,Armor,10,10009,1,300\n");
  std::vector<RewardItemData> list;
  ASSERT_TRUE(Tables()->GetSummonResult(list, ItemType::Weapon, 11, true));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].no, 30501);
  EXPECT_EQ(list[0].count, 11);
  EXPECT_GE(list.capacity(), 100u);
  ASSERT_TRUE(Tables()->GetSummonResult(list, ItemType::Stone, 2, false));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].count, 3);
  EXPECT_FALSE(Tables()->GetSummonResult(list, ItemType::Accessory, 2, false));
  EXPECT_TRUE(list.empty());
  platform::LogCapture capture;
  EXPECT_FALSE(Tables()->GetSummonResult(list, ItemType::Armor, 2, false));  // no group 300
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found summon id : 300"));

  EXPECT_EQ(Tables()->GetSummonRewardItem(ItemType::Weapon, 99), nullptr);
  const RewardItemData* reward = Tables()->GetSummonRewardItem(ItemType::Weapon, 100);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->type(), RewardItemType::Goods);
  EXPECT_EQ(reward->subType, static_cast<int32_t>(GoodsType::TicketWeapon));
  EXPECT_EQ(reward->count, 10);
  // The same pointer for 100 and 5000 shows that a stored reward is handed out, not a new one per
  // call, and that going past the threshold does not enlarge it.
  EXPECT_EQ(Tables()->GetSummonRewardItem(ItemType::Weapon, 5000), reward);
  EXPECT_EQ(Tables()->GetSummonRewardItem(ItemType::Boot, 5000), nullptr);
}

TEST_F(SummonTableTest, WithoutTheTablesTheHelpersAnswerNothing) {
  Load("");
  std::vector<RewardItemData> list(2);
  platform::LogCapture capture;
  EXPECT_EQ(Tables()->GetSummonPrice(ItemType::Weapon, 10), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "SummonPriceTable이 로드되어 있지 않습니다."));
  EXPECT_FALSE(Tables()->GetSummonItems(list, 100, 10, false));
  EXPECT_TRUE(list.empty());
  list.resize(1);
  EXPECT_FALSE(Tables()->GetSummonResult(list, ItemType::Weapon, 10, false));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Tables()->GetSummonRewardItem(ItemType::Weapon, 1000), nullptr);
}

TEST(SummonRows, CheckStringsAndKeys) {
  Game::Summon::SummonItemTableAsset items;
  platform::TextAsset itemCsv{"SummonItemTable.csv", std::string(kItemHeader) + "9,Stone,100,10015,10,500\n"};
  TableImporters::Import(items, &itemCsv);
  ASSERT_EQ(items.list.size(), 1u);
  // The entry name n keeps the type text from the CSV, while the key is the number of the item
  // type, 10 for Stone. The id column, 9, appears in neither the key nor the check string.
  EXPECT_EQ(items.list[0].n, "Stone");
  EXPECT_EQ(items.GetKey(*items.list[0].d), 10);
  EXPECT_EQ(items.GetDataString(*items.list[0].d), "10|100|10015|10|500");

  ZELRA::Data::SummonPriceTableInAsset prices;
  platform::TextAsset priceCsv{"SummonPriceTable.csv", std::string(kPriceHeader) + "4,Armor,10,10002,500\n"};
  TableImporters::Import(prices, &priceCsv);
  // Check strings are what the stored keys are hashed from, so field names, order and number forms
  // are part of the format. Changing one makes existing keys fail. Armor is written as its number
  // 3.
  EXPECT_EQ(prices.GetDataString(*prices.list[0].d),
            "{\"b\":{\"id\":4,\"summonType\":3,\"summonCount\":10,\"priceTypeId\":10002,\"priceValue\":500},\"ex_id\":4,"
            "\"ex_summonType\":3,\"ex_summonCount\":10,\"ex_priceTypeId\":10002,\"ex_priceValue\":500}");

  SummonRateTableInAsset rates;
  platform::TextAsset rateCsv{"SummonRateTable.csv", std::string(kRateHeader) + "2,7,30501,40,1,3\n"};
  TableImporters::Import(rates, &rateCsv);
  EXPECT_EQ(rates.GetDataString(*rates.list[0].d),
            "{\"b\":{\"id\":2,\"summonId\":7,\"summonItem\":30501,\"summonProb\":40,\"minValue\":1,\"maxValue\":3},"
            "\"ex_summonId\":7,\"ex_summonItem\":30501,\"ex_summonProb\":40,\"ex_minValue\":1,\"ex_maxValue\":3}");
}

TEST(SummonRateInfo, RealValueCoversItsWholeRange) {
  platform::Random::InitState(3);
  // A maxValue below minValue means a fixed count, here 7.
  SummonRateInfo fixed{1, 1, 1, 1, 7, 0};
  EXPECT_EQ(fixed.GetRealValue(), 7);
  // The top of the int32 range is the hard case: an exclusive upper bound of maxValue + 1 does not
  // fit in 32 bits.
  SummonRateInfo top{1, 1, 1, 1, INT32_MAX - 1, INT32_MAX};
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(top.GetRealValue());
  EXPECT_EQ(seen, (std::set<int32_t>{INT32_MAX - 1, INT32_MAX}));
}

class SampleSummonTest : public table_test::TableLoadTest {};

TEST_F(SampleSummonTest, EveryOfferedTypeHasPricesARateGroupAndALevelReward) {
  // Must come before the load, because it points the assets at the built tables instead of the
  // fixture's own folder.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  std::vector<RewardItemData> list;
  platform::Random::InitState(11);
  for (const ItemType type : ZELRA::Data::kSummonTypes) {
    EXPECT_EQ(SummonPriceTable::SummonCount.at(type), (std::vector<int32_t>{10, 30, 100})) << static_cast<int>(type);
    ASSERT_NE(tables->GetSummonPrice(type, 1), nullptr);
    EXPECT_NE(tables->GetSummonPrice(type, 1)->PriceType(), GoodsType::None);
    EXPECT_EQ(tables->GetSummonPrice(type, 10)->PriceType(), GoodsType::Gem);
    ASSERT_TRUE(tables->GetSummonResult(list, type, 100, false)) << static_cast<int>(type);
    EXPECT_EQ(list.size(), 100u);
    for (const RewardItemData& reward : list) EXPECT_NE(reward.type(), RewardItemType::Unknown);
    EXPECT_NE(tables->GetSummonRewardItem(type, 100), nullptr);
  }
}

}  // namespace
