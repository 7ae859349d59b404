// Growth of one owned item over small tables of the test's own: level caps, the upgrade rate with
// sub gems and the failure gauge, stone upgrades paid in copies, transfer and promotion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_manager.h"
#include "item_tables_fixture.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "net/log_single_ton.h"
#include "platform/log.h"

namespace {

using Item::ItemData;
using platform::LogCapture;
using platform::LogLevel;
using Records = std::vector<LogGoodsData>;

// Refusals come back as a text and success as an empty string, so the tests compare whole strings.
// The key goes through StringManager, which keeps the expectation in step with whatever text is
// loaded.
std::string Fail(const char* key) { return "Fail - " + StringManager::Instance()->GetText(key); }

// Rare items reach level 50 at ten levels a step, so step 4 is the last. The weapon steps: 0 at
// 3000 with the gauge shown, 1 at 2000 with sub gems (100 each, at most 1500), 2 at 2000 without.
class ItemGrowthTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    // The level cap of a step is (step + 1) * 10, so Rare's maximum of 50 is reached at step 4.
    // The consume count lists Rare alone, which makes promotion into any other grade impossible in
    // these tests.
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\n"
                     "equip_max_level_by_grade,Dic_ItemGrade_Int,\"{Rare,50,Unique,60}\"\n"
                     "stone_max_level_by_grade,Dic_ItemGrade_Int,\"{Rare,30}\"\n"
                     "equip_max_level_by_upgrade_step,int,10\n"
                     "equip_promotion_consume_count,Dic_ItemGrade_Int,\"{Rare,3}\"\n");
    // Promotion looks for the number one higher, so the swords form a chain from 30001 to 30004
    // and end there, since 30005 has no row. 20001 is a usable and stands for the items that do
    // not grow.
    AddItems("30001,Weapon,Sword,s1,name_30001,i,i,0,0\n30002,Weapon,Sword,s2,name_30002,i,i,0,0\n"
             "30003,Weapon,Sword,s3,name_30003,i,i,0,0\n30004,Weapon,Sword,s4,name_30004,i,i,0,0\n"
             "70001,Boot,Boot,b,name_70001,i,i,0,0\n80001,Stone,P_Stone,p,name_80001,i,i,0,0\n"
             "20001,Usable,Posion,p,name_20001,i,i,0,0\n");
    // 30004 is Unique: no consume count of its grade, so 30003 cannot promote into it.
    AddWeapons("30001,Rare,1,true,,Melee,s\n30002,Rare,2,true,,Melee,s\n30003,Rare,3,true,,Melee,s\n"
               "30004,Unique,1,true,,Melee,s\n");
    content.AddTable("BootItemTable", "BootItemTableInAsset", "id,grade,rank,show\n70001,Rare,1,true\n");
    content.AddTable("StoneItemTable", "StoneItemTableInAsset", "id,grade,rank,show\n80001,Rare,1,true\n");
    AddUsables("20001,Normal,1,true,HPUp,100,1,e,1,Potion\n");
    // The growing items under test are Rare, so the rare column is their gem price: 7, 8 and 9 at
    // steps 0, 1 and 2. It differs from its neighbours, so a price read from a wrong column or
    // step shows up.
    content.AddTable("WeaponUpgradeGemDataTable", "WeaponUpgradeGemDataTableAsset",
                     "upgrade_count,prob,normal,superior,magic,rare,unique,legend,legend2,effect,use_sub,use_sub_per,"
                     "use_sub_max,use_up_me,stat_bonus\n"
                     "0,3000,1,1,1,7,1,1,1,0,0,0,0,1,0\n"
                     "1,2000,1,1,1,8,1,1,1,0,1,100,1500,0,0\n"
                     "2,2000,1,1,1,9,1,1,1,0,0,100,1500,0,0\n");
    // A stone's rare column counts copies of the stone itself and not gems: 2 at step 0.
    content.AddTable("StoneUpgradeTable", "StoneUpgradeTableAsset",
                     "upgrade_count,prob,rare,unique,stat_bonus,use_up_me\n0,5000,2,3,0,TRUE\n");
    // Row a opens step 2 and row b closes step 1 with usable 0; step 0 has no row at all. The
    // three states must stay apart, as the availability test expects a different code for each.
    content.AddTable("WeaponLevelTransDataTable", "WeaponLevelTransDataTableAsset",
                     "id,upgrade_count,grade,target_grade,usable,ugem_count,sgem_count,gold_count\n"
                     "a,2,4,4,1,40,2,10000\nb,1,4,4,0,1,1,1\n");
    // Here usable stands before target_grade, the other way round from the transfer table, so the
    // 1 and the 4 must not be swapped.
    content.AddTable("WeaponLevelConvertDataTable", "WeaponLevelConvertDataTableAsset",
                     "id,upgrade_count,grade,usable,target_grade,ugem_count,sgem_count,gold_count,book_count\n"
                     "c,2,4,1,4,60,4,15000,1\n");
    LoadToEnd();
    // The collector is shared by all tests in the process; records left pending by an earlier one
    // would spoil the comparison with PendingRecords.
    LogSingleTon::TakeRecords();
  }
  void TearDown() override { LogSingleTon::TakeRecords(); }

  // Level and step are written directly, past the growth rules, so a test can build states that
  // normal play would not reach, such as level 0 at step 5.
  static ItemData Owned(int no, int level, int upgrade) {
    ItemData item(no, 1, false);
    item.level = level;
    item.upgrade = upgrade;
    return item;
  }
};

TEST_F(ItemGrowthTest, EachStepOpensTenLevels) {
  ItemData sword = Owned(30001, 0, 0);
  // Step 0 allows (0 + 1) * 10 = 10 levels: ten calls succeed and the eleventh is refused without
  // touching the level.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(sword.LevelUp(nullptr), "") << i;
  EXPECT_EQ(sword.level, 10);
  EXPECT_EQ(sword.LevelUp(nullptr), Fail("its_max_level"));
  EXPECT_EQ(sword.level, 10);
  // Raising the step keeps the level at 10 and moves the cap to 20.
  sword.upgrade = 1;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(sword.LevelUp(nullptr), "") << i;
  EXPECT_EQ(sword.level, 20);
  EXPECT_EQ(sword.LevelUp(nullptr), Fail("its_max_level"));

  Item::FakeItemData shown(30001);
  EXPECT_EQ(shown.LevelUp(nullptr), Fail("msg_not_in_possesion"));
  EXPECT_EQ(shown.level, 0);
  EXPECT_EQ(Fail("its_max_level").rfind("Fail - ", 0), 0u);
}

TEST_F(ItemGrowthTest, TheLastStepIsWhereTenLevelsMoreReachTheGradeMaximum) {
  // Step 3 allows 40 levels, short of Rare's 50, and step 4 allows exactly 50. Step 5 counts as
  // last too, so the test is for reaching the maximum or passing it, not for equality.
  const std::pair<int, bool> cases[] = {{0, false}, {3, false}, {4, true}, {5, true}};
  for (const auto& [upgrade, last] : cases) EXPECT_EQ(Owned(30001, 0, upgrade).isMaxUpgrade(), last) << upgrade;
  ItemData last = Owned(30001, 50, 4);
  EXPECT_EQ(last.GetUpgradeRate(0), 0);
  Records records;
  // Even an outcome of true is refused at the last step, and a refusal leaves the record list
  // empty.
  EXPECT_EQ(last.UpgradeEquipment(true, 0, &records), Fail("its_max_level"));
  EXPECT_EQ(last.upgrade, 4);
  EXPECT_TRUE(records.empty());
}

TEST_F(ItemGrowthTest, FailuresFillTheGaugeByHalfTheRateAndASuccessEmptiesIt) {
  ItemData sword = Owned(30001, 10, 0);
  ASSERT_EQ(sword.GetUpgradeRate(0), 3000);
  Records records;
  // The caller passes in the outcome, so no chance is involved here. A failure adds half the rate
  // to the gauge: 3000 / 2 = 1500. The step gets a record as well, although its change is 0.
  EXPECT_EQ(sword.UpgradeEquipment(false, 0, &records), "");
  EXPECT_EQ(sword.failCount, 1500);
  EXPECT_EQ(records, (Records{{"강화 횟수(upgrade)", 0, 0, 0}, {"실패 횟수(failCount)", 0, 1500, 1500}}));
  // Three more failures of 1500 bring the gauge to 6000; it keeps adding up while the step stays
  // 0.
  for (int i = 0; i < 3; ++i) sword.UpgradeEquipment(false, 0, &records);
  EXPECT_EQ(sword.failCount, 6000);
  EXPECT_EQ(sword.upgrade, 0);
  records.clear();
  EXPECT_EQ(sword.UpgradeEquipment(true, 0, &records), "");
  EXPECT_EQ(sword.upgrade, 1);
  EXPECT_EQ(sword.failCount, 0);
  // The success empties the whole gauge in one record, 6000 - 6000 = 0, listed after the record of
  // the step.
  EXPECT_EQ(records, (Records{{"강화 횟수(upgrade)", 0, 1, 1}, {"실패 횟수(failCount)", 6000, -6000, 0}}));
  // Without a list the result still applies.
  EXPECT_EQ(sword.UpgradeEquipment(false, 10, nullptr), "");
  EXPECT_EQ(sword.failCount, 1500) << "a failure at step 1 with 10 sub gems: 3000 / 2";
}

TEST_F(ItemGrowthTest, SubGemsRaiseTheRateUpToTheirCapWhereTheStepAllowsThem) {
  struct Case {
    int upgrade;
    int64_t subGems;
    int32_t rate;
  };
  // At step 1, 10 sub gems add 10 * 100 to 2000 and give 3000; 30 would add 3000 but are capped at
  // 1500, giving 3500. Step 2 has the same per-gem and cap values, yet use_sub is 0, so the gems
  // add nothing.
  const Case cases[] = {{1, 0, 2000}, {1, 10, 3000}, {1, 30, 3500}, {2, 10, 2000}, {2, 30, 2000}, {0, 30, 3000}};
  for (const Case& c : cases) EXPECT_EQ(Owned(30001, 0, c.upgrade).GetUpgradeRate(c.subGems), c.rate) << c.upgrade << "/" << c.subGems;
  EXPECT_TRUE(Owned(30001, 0, 1).AvailableUpgradeGemSub());
  EXPECT_FALSE(Owned(30001, 0, 2).AvailableUpgradeGemSub());
  // The answer follows use_up_me of the current step's row: 1 at step 0 and 0 at step 1.
  EXPECT_TRUE(Owned(30001, 0, 0).AvailableEnhanceMemory());
  EXPECT_FALSE(Owned(30001, 0, 1).AvailableEnhanceMemory());
  EXPECT_TRUE(Owned(80001, 0, 0).AvailableEnhanceMemory()) << "a stone's non-zero flag";
  EXPECT_FALSE(Item::FakeItemData(30001).AvailableEnhanceMemory());
}

TEST_F(ItemGrowthTest, EachUpgradeRefusesTheOtherKindAndLeavesItUnchanged) {
  struct Case {
    int no;
    bool stoneCall;
    std::string result;
    bool logged;
  };
  // A call of the wrong kind returns the bare key, without the "Fail - " prefix, and logs an
  // error. The usable item gets an ordinary refusal and no error.
  const Case cases[] = {
      {80001, false, "use_upgrade_stone", true},
      {30001, true, "use_upgrade_stone", true},
      // The last-step check comes first, and an item that does not grow has no levels at all.
      {20001, false, Fail("its_max_level"), false},
      {20001, true, Fail("its_max_level"), false},
  };
  for (const Case& c : cases) {
    ItemData item = Owned(c.no, 3, 0);
    LogCapture capture;
    Records records;
    // UpgradeStone takes no record list, because its records go to the shared collector.
    const std::string result = c.stoneCall ? item.UpgradeStone(true) : item.UpgradeEquipment(true, 0, &records);
    EXPECT_EQ(result, c.result) << c.no;
    EXPECT_EQ(capture.Count(LogLevel::Error) > 0, c.logged) << c.no;
    EXPECT_EQ(item.upgrade, 0) << c.no;
    EXPECT_TRUE(records.empty()) << c.no;
  }
  // Copying the fake item into a plain ItemData drops the derived part, and both calls still
  // refuse it. The mark of not being owned therefore has to live in ItemData itself.
  ItemData shown = Item::FakeItemData(30001);
  EXPECT_EQ(shown.UpgradeEquipment(true, 0, nullptr), Fail("msg_not_in_possesion"));
  EXPECT_EQ(shown.UpgradeStone(true), Fail("msg_not_in_possesion"));
}

TEST_F(ItemGrowthTest, AStoneCostsCopiesOfItselfAndSendsItsRecordsToTheCollector) {
  ItemData stone = Owned(80001, 0, 0);
  bool isGoods = true;
  GoodsType type = GoodsType::Gold;
  int32_t typeNo = 0;
  int64_t value = 0;
  // isGoods tells which output to read. When it is false, typeNo names the item to pay with; when
  // it is true, type names the goods. The value comes from the rare column of the current step, 2
  // for the stone and 8 for the sword at step 1.
  ASSERT_TRUE(stone.TryGetUpgradeCost(isGoods, type, typeNo, value));
  EXPECT_FALSE(isGoods);
  EXPECT_EQ(typeNo, 80001);
  EXPECT_EQ(value, 2);
  ASSERT_TRUE(Owned(30001, 0, 1).TryGetUpgradeCost(isGoods, type, typeNo, value));
  EXPECT_TRUE(isGoods);
  EXPECT_EQ(type, GoodsType::UpgradeGem);
  EXPECT_EQ(value, 8);

  EXPECT_EQ(stone.UpgradeStone(false), "");
  // Half of the stone's rate of 5000, by the same rule as equipment.
  EXPECT_EQ(stone.failCount, 2500);
  EXPECT_EQ(LogSingleTon::PendingRecords(),
            (Records{{"강화 횟수(upgrade)", 0, 0, 0}, {"실패 횟수(failCount)", 0, 2500, 2500}}));
}

TEST_F(ItemGrowthTest, ATransferMovesLevelAndStepWithFourRecords) {
  ItemData source = Owned(30001, 30, 2);
  source.failCount = 700;
  ItemData target = Owned(30002, 5, 0);
  target.failCount = 300;
  Records records;
  // Level and step change hands and the source drops to zero, but each item keeps its own gauge:
  // 700 and 300 stay where they were.
  EXPECT_EQ(source.Transfer(&target, records), "");
  EXPECT_EQ(std::make_pair(target.level, target.upgrade), std::make_pair(30, 2));
  EXPECT_EQ(std::make_pair(source.level, source.upgrade), std::make_pair(0, 0));
  EXPECT_EQ(source.failCount, 700);
  EXPECT_EQ(target.failCount, 300);
  // The target's records come before the source's, level before upgrade. The change is signed, so
  // the target's level goes 5 + 25 = 30 and the source's 30 - 30 = 0.
  EXPECT_EQ(records, (Records{{"30002->level", 5, 25, 30},
                              {"30002->upgrade", 0, 2, 2},
                              {"30001->level", 30, -30, 0},
                              {"30001->upgrade", 2, -2, 0}}));

  ItemData other = Owned(30001, 30, 2);
  // Records are appended to the list passed in and not replaced: four from the transfer and four
  // from this call make 8.
  EXPECT_EQ(other.Convert(&target, records), "") << "conversion is the same move";
  EXPECT_EQ(records.size(), 8u);
}

TEST_F(ItemGrowthTest, AMoveOntoNothingOrItselfIsRefusedAndChangesNothing) {
  ItemData source = Owned(30001, 30, 2);
  ItemData copy = Owned(30001, 1, 0);
  Item::FakeItemData shown(30001);
  ItemData target = Owned(30002, 5, 0);
  Records records;
  // The four refusals share one text and come before anything is written, so level, step and
  // records are as they were afterwards.
  EXPECT_EQ(source.Transfer(&source, records), Fail("msg_not_in_possesion"));
  EXPECT_EQ(source.Convert(&copy, records), Fail("msg_not_in_possesion")) << "another record of the same number";
  EXPECT_EQ(source.Transfer(nullptr, records), Fail("msg_not_in_possesion"));
  EXPECT_EQ(shown.Transfer(&target, records), Fail("msg_not_in_possesion"));
  EXPECT_EQ(std::make_pair(source.level, source.upgrade), std::make_pair(30, 2));
  EXPECT_EQ(target.level, 5);
  EXPECT_TRUE(records.empty());
}

TEST_F(ItemGrowthTest, TransferRowsGiveAvailabilityAndTheirPriceInOrder) {
  EXPECT_EQ(Owned(30001, 0, 2).AvailableLevelTransfer(), AvailableCode::Available);
  EXPECT_EQ(Owned(30001, 0, 1).AvailableLevelTransfer(), AvailableCode::UnavailableWithLevel);
  EXPECT_EQ(Owned(30001, 0, 0).AvailableLevelTransfer(), AvailableCode::Unavailable) << "no row";
  EXPECT_EQ(Item::FakeItemData(30001).AvailableLevelTransfer(), AvailableCode::Unavailable);
  // The boot has no convert row at step 0 either, yet it gets GoTrans where the sword gets
  // Unavailable, so the item's type is decided before the row is looked up.
  EXPECT_EQ(Owned(70001, 0, 0).AvailableLevelConvert(), AvailableCode::GoTrans);
  EXPECT_EQ(Owned(30001, 0, 0).AvailableLevelConvert(), AvailableCode::Unavailable);

  const GoodsPriceMap prices = Owned(30001, 0, 2).GetDicInfoForSpendWithTransfer(ItemGrade::Rare);
  // Copied into a vector to compare the order as well as the amounts: gold comes first, although
  // its column is the last in the table.
  std::vector<std::pair<GoodsType, int64_t>> listed(prices.begin(), prices.end());
  EXPECT_EQ(listed, (std::vector<std::pair<GoodsType, int64_t>>{
                        {GoodsType::Gold, 10000}, {GoodsType::UpgradeGem, 40}, {GoodsType::SGem, 2}}));
  // Neither row targets Legend, and without a matching row the price is an empty map.
  EXPECT_TRUE(Owned(30001, 0, 2).GetDicInfoForSpendWithTransfer(ItemGrade::Legend).empty());

  EXPECT_EQ(Owned(30001, 0, 2).AvailableLevelConvert(), AvailableCode::Available);
  const GoodsPriceMap convert = Owned(30001, 0, 2).GetDicInfoForSpendWithConvert(ItemGrade::Rare);
  listed.assign(convert.begin(), convert.end());
  EXPECT_EQ(listed, (std::vector<std::pair<GoodsType, int64_t>>{{GoodsType::Gold, 15000},
                                                               {GoodsType::UpgradeGem, 60},
                                                               {GoodsType::SGem, 4},
                                                               {GoodsType::ExchangeBook, 1}}));
}

TEST_F(ItemGrowthTest, PromotionTakesWholeMultiplesOfTheConsumeCount) {
  struct Case {
    int held;
    int consume;
    int left;
    int gained;
  };
  // With a consume count of 3, asking for 7 of 7 gives 7 / 3 = 2 promotions, which take 6 copies
  // and leave 1. Asking for 2 gives 0 promotions and takes nothing, although 7 are held.
  const Case cases[] = {{7, 7, 1, 2}, {8, 7, 2, 2}, {7, 2, 7, 0}, {3, 3, 0, 1}, {6, 6, 0, 2}};
  for (const Case& c : cases) {
    InventoryData inventory;
    inventory.AddItem(30001, c.held);
    Records records;
    // The result is the entry of the promoted item, or null when nothing was promoted, so callers
    // have to check it.
    ItemData* next = inventory.PromotionItem(30001, c.consume, &records);
    EXPECT_EQ(inventory.GetItemCount(30001), c.left) << c.held << "/" << c.consume;
    EXPECT_EQ(inventory.GetItemCount(30002), c.gained) << c.held << "/" << c.consume;
    if (c.gained == 0) {
      EXPECT_EQ(next, nullptr);
      EXPECT_TRUE(records.empty());
      continue;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->no, 30002);
    // An entry left without copies leaves the table.
    EXPECT_EQ(inventory.HasItem(30001), c.left > 0);
    const int taken = c.held - c.left;
    // Item records carry the item's name and the signed change: for 7 of 7 these are 7, -6, 1 and
    // then 0, 2, 2.
    EXPECT_EQ(records, (Records{{"name_30001", c.held, -taken, c.left}, {"name_30002", 0, c.gained, c.gained}}));
  }
}

TEST_F(ItemGrowthTest, PromotionRefusesWithoutANextRowACountToTakeOrACountBelowOne) {
  InventoryData inventory;
  // Nine copies are plenty for a count of 3, so 30003 and 30004 can be refused only because of
  // what comes next in the chain.
  inventory.AddItem(30003, 9);
  inventory.AddItem(30004, 9);
  inventory.AddItem(30002, 2);
  {
    LogCapture capture;
    EXPECT_EQ(inventory.PromotionItem(30003, 9, nullptr), nullptr) << "the next grade has no consume count";
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
  }
  EXPECT_EQ(inventory.PromotionItem(30004, 9, nullptr), nullptr) << "no row 30005";
  EXPECT_EQ(inventory.PromotionItem(30001, 9, nullptr), nullptr) << "not held";
  {
    LogCapture capture;
    // Asking for 6 while holding 2 is refused outright; the request is not cut down to what is
    // held.
    EXPECT_EQ(inventory.PromotionItem(30002, 6, nullptr), nullptr) << "more than held";
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
  }
  EXPECT_EQ(inventory.GetItemCount(30002), 2);
  EXPECT_EQ(inventory.GetItemCount(30003), 9);
  EXPECT_FALSE(inventory.HasItem(30005));

  // The leftover 1 shows that the call empties the list before filling it.
  std::vector<int32_t> numbers = {1};
  inventory.AddItem(30001, 4);
  EXPECT_TRUE(inventory.TryPromotionItmes(ItemType::Weapon, numbers));
  // 30001 holds more than 3; 30002 only 2; 30004 has no next row. 30003's count of 0 passes the
  // count test, and the promotion itself refuses it.
  EXPECT_EQ(numbers, (std::vector<int32_t>{30001, 30003}));
  // No boots are held, so the answer is false and the earlier result is cleared.
  EXPECT_FALSE(inventory.TryPromotionItmes(ItemType::Boot, numbers));
  EXPECT_TRUE(numbers.empty());
}

}  // namespace
