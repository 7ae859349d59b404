// Copies turned into something else, on the sample player: select boxes, decomposition, the list
// of decomposable stones and the hero's bulk promotion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "net/log_define.h"
#include "platform/log.h"

namespace {

using Item::ItemData;
using Records = std::vector<LogGoodsData>;

std::string Name(int no) { return StringManager::Instance()->GetText("item_name_" + std::to_string(no)); }

// The sample player wears weapon 30512 and stones 80003 (locked) and 80102; it holds stones 80001
// x2 at level 1, 80105 x3 at level 2, 80206 and 80007 once each, and locked 80204.
class InventoryGrowthTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    user->LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
  }
  InventoryData& inventory() { return hero().inventory; }
};

TEST_F(InventoryGrowthTest, ASelectBoxGivesOnlyAnItemOfItsList) {
  inventory().AddItem(22101, 3);
  ItemData* chosen = inventory().UseSelectBox(22101, 31005, 2);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->no, 31005);
  EXPECT_EQ(chosen->count, 2);
  EXPECT_EQ(inventory().GetItemCount(22101), 1);

  struct Case {
    int box, choice, count;
  };
  const Case refused[] = {
      {22101, 30501, 1},  // not in the box's list
      {22101, 31005, 2},  // more boxes than held
      {22101, 31005, 0},  // no box taken
      {22101, 31005, -1},
      {22001, 30505, 1},  // a random box, not a select box
  };
  for (const Case& c : refused) {
    EXPECT_EQ(inventory().UseSelectBox(c.box, c.choice, c.count), nullptr) << c.choice << " x" << c.count;
    EXPECT_EQ(inventory().GetItemCount(22101), 1);
    EXPECT_EQ(inventory().GetItemCount(31005), 2);
  }
  EXPECT_EQ(inventory().GetItemCount(22001), 6);
  inventory().UseSelectBox(22101, 30505, 1);
  EXPECT_FALSE(inventory().HasItem(22101)) << "the last box leaves";
}

TEST_F(InventoryGrowthTest, DecompositionKeepsAWornOrLevelledCopyAndNoneOfALockedItem) {
  inventory().AddItem(30512, 2);  // worn, now 3 copies
  Records records;
  EXPECT_EQ(inventory().DecomposeItem(30512, 3, &records), nullptr);
  ItemData* sword = inventory().DecomposeItem(30512, 2, &records);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->count, 1);
  EXPECT_EQ(records, (Records{{"item_name_30512", 3, -2, 1}})) << "the name key, not its text";

  EXPECT_EQ(inventory().DecomposeItem(80003, 1, &records), nullptr) << "locked";
  EXPECT_EQ(inventory().GetItemCount(80003), 1);

  inventory().Get(80105)->level = 10;  // the stone restriction level
  EXPECT_EQ(inventory().DecomposeItem(80105, 3, &records), nullptr);
  ASSERT_NE(inventory().DecomposeItem(80105, 2, &records), nullptr);
  EXPECT_EQ(records.back(), LogGoodsData(LogDefine::Log_Grade(ItemGrade::Unique) + "_item_name_80105", 3, -2, 1));

  for (const int count : {0, -1}) {
    EXPECT_EQ(inventory().DecomposeItem(80001, count, &records), nullptr) << count;
    EXPECT_EQ(inventory().GetItemCount(80001), 2);
  }
  EXPECT_EQ(inventory().DecomposeItem(99999, 1, &records), nullptr);
}

TEST_F(InventoryGrowthTest, DecomposingEveryCopyRemovesTheEntryButAnswersIt) {
  Records records;
  ItemData* stone = inventory().DecomposeItem(80001, 2, &records);
  ASSERT_NE(stone, nullptr);
  EXPECT_FALSE(inventory().HasItem(80001));
  EXPECT_EQ(stone->no, 80001);
  EXPECT_EQ(stone->count, 0);
  EXPECT_EQ(records, (Records{{LogDefine::Log_Grade(ItemGrade::Normal) + "_item_name_80001", 2, -2, 0}}));
  // The stone's part no longer lists it.
  const auto part = inventory().ToServerData(SaveType::statStone);
  ASSERT_TRUE(part.has_value());
  for (const auto& array : *part) EXPECT_NE(array[0], 80001);
}

TEST_F(InventoryGrowthTest, DecomposableStonesAreDisplayCopiesHighestValueFirst) {
  std::vector<ItemData> list(3);
  inventory().GetDecomposeStoneList(list, SubType::None, {ItemGrade::Normal, ItemGrade::Superior, ItemGrade::Unique,
                                                          ItemGrade::Legend, ItemGrade::Legend2});
  // 80102 is worn with its only copy and 80003 and 80204 are locked.
  std::vector<std::pair<int, int>> shown;
  for (const ItemData& stone : list) {
    shown.emplace_back(stone.no, stone.count);
    EXPECT_FALSE(stone.userHave);
  }
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{80007, 1}, {80105, 3}, {80206, 1}, {80001, 2}}));
  EXPECT_EQ(InventoryData::GetSortCompairDecomposeStoneValue(list[0]),
            30000 + 700 + static_cast<int64_t>(ItemOption::StatSton_p_dam));
  EXPECT_GT(InventoryData::SortCompairDecomposeStone(list[1], list[0]), 0);
  EXPECT_LT(InventoryData::SortCompairDecomposeStone(list[0], list[1]), 0);

  inventory().GetDecomposeStoneList(list, SubType::P_Stone, {ItemGrade::Normal, ItemGrade::Legend2});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].no, 80007);
  EXPECT_EQ(list[1].no, 80001);
  inventory().GetDecomposeStoneList(list, SubType::None, {});
  EXPECT_TRUE(list.empty());
}

TEST_F(InventoryGrowthTest, BulkPromotionKeepsOneCopyAndChainsUpTheGrades) {
  // 30503 x13 (cost 3): 4 promotions into 30504, which then promotes once into 30505 (held 3, now 4),
  // which promotes once into 30506. 30520 x6 (Unique, cost 5 for Legend): once into 30521.
  inventory().AddItem(30503, 13);
  inventory().AddItem(30520, 5);
  ASSERT_TRUE(hero().PromotionItemAll(ItemType::Weapon));
  const std::pair<int, int> counts[] = {{30503, 1}, {30504, 1}, {30505, 1}, {30506, 1}, {30520, 1},
                                        {30521, 1}, {31003, 1}, {31004, 1}, {30510, 2}};
  for (const auto& [no, count] : counts) EXPECT_EQ(inventory().GetItemCount(no), count) << no;

  Records report;
  hero().makePromotionAllReport({30503, 30504, 30520, 30521}, report);
  EXPECT_EQ(report, (Records{{Name(30520), 0, 0, 1}, {Name(30521), 0, 0, 1}})) << "Unique and above only";

  EXPECT_FALSE(hero().PromotionItemAll(ItemType::Weapon)) << "nothing left to promote";
  EXPECT_FALSE(hero().PromotionItemAll(ItemType::Boot));
}

}  // namespace
