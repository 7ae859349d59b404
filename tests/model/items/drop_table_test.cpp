/*
 * Checks the way from drop table rows to rewards: rows are filed into groups, groups are rolled,
 * and the rolled rows become reward items or a preview. A group keeps its certain rows apart from
 * its weighted rows, and a roll gives the certain ones plus one weighted pick. Monster slots point
 * at the same groups and add a chance of their own. The output containers are mostly passed in
 * already filled, because the calls must replace old content, with one exception among the monster
 * slots.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/wide_range.h"
#include "item_tables_fixture.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "platform/random.h"

namespace {

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using Game::Drop::DropTable;
using Game::Drop::MonsterDropInfo;
using item_test::ItemTablesTest;
using platform::LogLevel;

class DropTableTest : public ItemTablesTest {
 protected:
  void SetUp() override {
    AddItems(
        "7,Usable,Posion,p7,potion,p,icon_p7,0,0\n"
        "9,Usable,Scroll,s9,scroll,s,icon_s9,0,0\n"
        "11,Usable,Chest,c11,chest,c,icon_c11,0,0\n"
        "12,Usable,Chest,c12,chest,c,icon_c12,0,0\n"
        "100,Goods,Goods,Gold,goods_gold,g,icon_goods_gold,0,0\n");
    AddUsables(
        "7,Normal,1,true,HPUp,10,1,d,1,Potion\n"
        "9,Normal,1,true,StatReset,1,0,d,1,Normal\n"
        "11,Normal,1,true,RandomItem,1,0,d,1,Box\n"
        "12,Normal,1,true,RandomItem,1,0,d,1,Box\n");
    // The columns run row number, group, item, chance or weight, least amount, greatest amount. A
    // value of 10000 or more makes a row certain, and a greatest amount of 0 means the least
    // amount is used as it stands.
    AddDrops(
        // 1: two always rows and nothing else.
        "1,1,7,10000,1,0\n"
        "2,1,9,20000,1,0\n"
        // 2: one always row and two weighted rows, 30 against 70; weights below 1 never drop.
        "3,2,7,10000,2,0\n"
        "4,2,11,30,1,0\n"
        "5,2,9,0,1,0\n"
        "6,2,12,70,1,0\n"
        "7,2,9,-5,1,0\n"
        // 3: item 7 twice a roll, amount 2; a ranged amount of gold.
        "8,3,7,10000,2,0\n"
        "9,3,100,10000,3,5\n"
        // 4: the preview's always rows and one weighted row.
        "10,4,7,10000,2,6\n"
        "11,4,7,10000,3,0\n"
        "12,4,9,10000,1,0\n"
        "13,4,11,50,1,0\n"
        "14,4,999,10000,1,0\n");
    LoadToEnd();
    drops = tables()->GetTable<DropTable>();
    ASSERT_NE(drops, nullptr);
  }

  // Reduces rows to their numbers, in list order, so that a failed comparison prints readable
  // values.
  static std::vector<int> Numbers(const std::vector<const DropInfo*>& rows) {
    std::vector<int> numbers;
    for (const DropInfo* row : rows) numbers.push_back(row->no);
    return numbers;
  }

  DropTable* drops = nullptr;
};

TEST_F(DropTableTest, RowsAreGroupedIntoAlwaysAndWeightedInTableOrder) {
  const DropGroup& always = drops->GetDropGroup(1);
  EXPECT_EQ(always.DropID(), 1);
  EXPECT_EQ(Numbers(always.staticList), (std::vector<int>{1, 2}));
  EXPECT_TRUE(always.randomList.empty());
  EXPECT_EQ(always.RandomSumProb(), 0);

  const DropGroup& mixed = drops->GetDropGroup(2);
  EXPECT_EQ(Numbers(mixed.staticList), (std::vector<int>{3}));
  EXPECT_EQ(Numbers(mixed.randomList), (std::vector<int>{4, 6}));
  // Only the filed weights count: 30 + 70. Rows 5 and 7, with 0 and -5, are in neither list and
  // not in the count.
  EXPECT_EQ(mixed.RandomSumProb(), 100);
  EXPECT_EQ(mixed.Count(), 3);
  EXPECT_FALSE(mixed.IsEmpty());

  // A group with only always rows gives both, every time, and nothing else.
  std::vector<const DropInfo*> rolled;
  for (int i = 0; i < 50; ++i) {
    tables()->GetDropItems(rolled, 1);
    EXPECT_EQ(Numbers(rolled), (std::vector<int>{1, 2}));
  }

  platform::LogCapture capture;
  // Group 0 answers empty without a message, while an unknown id such as 55 logs an error and
  // answers the shared empty group.
  EXPECT_TRUE(drops->GetDropGroup(0).IsEmpty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(&drops->GetDropGroup(55), &DropGroup::Empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find droup group information. dropID : 55"));
  // Three null entries stand in for an earlier result; an unknown group must still clear them.
  rolled.assign(3, nullptr);
  drops->GetDropItems(rolled, 55);
  EXPECT_TRUE(rolled.empty());
}

TEST_F(DropTableTest, ExactlyOneWeightedRowIsPickedOverTheInclusiveDraw) {
  // The draw is uniform over 0..100 with both ends: 0..30 picks row 4, 31..100 row 6.
  bool sawLastOfFirst = false;
  bool sawFirstOfSecond = false;
  std::vector<const DropInfo*> rolled;
  // Seeds are tried until both draws at the border, 30 and 31, have come up. The cap keeps the
  // loop finite, and the two checks after it fail if either draw was never met.
  for (uint64_t seed = 0; seed < 20000 && !(sawLastOfFirst && sawFirstOfSecond); ++seed) {
    // The same seed is set twice: once to learn the draw, once so that the roll repeats it. That
    // works only while the roll makes its pick with the first draw and over the same range.
    platform::Random::InitState(seed);
    const int64_t draw = core::WideRange(0, 101);
    platform::Random::InitState(seed);
    drops->GetDropItems(rolled, 2);
    ASSERT_EQ(rolled.size(), 2u);
    EXPECT_EQ(rolled[0]->no, 3);  // the always row comes first
    // With both ends included there are 101 outcomes, so row 4 gets 31 of them (0 to 30) and row 6
    // gets 70 (31 to 100).
    EXPECT_EQ(rolled[1]->no, draw <= 30 ? 4 : 6) << "draw " << draw;
    sawLastOfFirst |= draw == 30;
    sawFirstOfSecond |= draw == 31;
  }
  EXPECT_TRUE(sawLastOfFirst);
  EXPECT_TRUE(sawFirstOfSecond);
}

TEST_F(DropTableTest, RollsBecomeRewardsMergedOrNot) {
  platform::Random::InitState(7);
  std::vector<Item::RewardItemData> rewards;
  // Two rolls, merged by item: 2 + 2 potions make one entry of 4, and two amounts of 3 to 5 gold
  // make one entry of 6 to 10.
  drops->GetDropItems(rewards, 3, 2, true);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].no, 7);
  EXPECT_EQ(rewards[0].count, 4);
  EXPECT_EQ(rewards[0].type(), RewardItemType::Item);
  EXPECT_EQ(rewards[1].no, 100);  // the goods row stands for its goods
  EXPECT_EQ(rewards[1].type(), RewardItemType::Goods);
  EXPECT_EQ(rewards[1].subType, static_cast<int32_t>(GoodsType::Gold));
  EXPECT_GE(rewards[1].count, 6);
  EXPECT_LE(rewards[1].count, 10);

  // Unmerged, the same two rolls give four entries in roll order, with the potion and gold of the
  // first roll ahead of those of the second.
  tables()->GetDropItems(rewards, 3, 2, false);
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].no, 7);
  EXPECT_EQ(rewards[0].count, 2);
  EXPECT_EQ(rewards[1].no, 100);
  EXPECT_EQ(rewards[2].no, 7);
  EXPECT_EQ(rewards[2].count, 2);

  // The given-group form rolls the same way; no rolls empty the list.
  drops->GetDropItems(rewards, &drops->GetDropGroup(1), 1, false);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[1].no, 9);
  // The list still holds two rewards from the call before, so an empty list shows that zero rolls
  // clear it too.
  drops->GetDropItems(rewards, 3, 0, true);
  EXPECT_TRUE(rewards.empty());
  drops->GetDropItems(rewards, 3, -1, true);
  EXPECT_TRUE(rewards.empty());
}

TEST_F(DropTableTest, AmountsAreFixedOrDrawnWithBothEnds) {
  DropInfo fixed;
  fixed.minValue = 3;
  DropInfo ranged;
  ranged.minValue = 3;
  ranged.maxValue = 5;
  std::set<int> seen;
  // With three equally likely amounts, 300 draws leave practically no chance that one of them is
  // never seen.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(fixed.GetRealValue(), 3);
    seen.insert(ranged.GetRealValue());
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(ranged.GetAverageValue(), 4.0f);
  // A draw with an exclusive upper end would need 2147483648 here, one more than a 32-bit int can
  // hold, so the range has to be widened before 1 is added.
  DropInfo widest;
  widest.minValue = 2147483646;
  widest.maxValue = 2147483647;
  EXPECT_GE(widest.GetRealValue(), 2147483646);
}

TEST_F(DropTableTest, PreviewSumsTheMinimumsOfTheAlwaysRows) {
  DropTable::PreviewMap preview;
  // A leftover entry for 123 must be gone after the call.
  preview.try_emplace(123);
  drops->GetDropItemsPreview(preview, 4);
  std::vector<std::pair<int, int64_t>> entries;
  // Item 7 has two certain rows with least amounts 2 and 3, which sum to 5; the greatest amount 6
  // of the first plays no part.
  for (const auto& [item, reward] : preview) entries.emplace_back(item, reward.count);
  // Item 999 has no item row and is left out; the weighted row is no part of a preview.
  EXPECT_EQ(entries, (std::vector<std::pair<int, int64_t>>{{7, 5}, {9, 1}}));
  EXPECT_EQ(preview.at(7).name, "potion");
}

TEST_F(DropTableTest, MonsterSlotsFileTheirGroupsOnce) {
  MonsterDropInfo monster;
  EXPECT_TRUE(monster.IsEmpty());
  // A slot's chance follows the same limit as a row's: 12000 is at least 10000, so the slot is
  // reported as static, while 2500 is not.
  monster.Add(0, 1, 12000);
  monster.Add(1, 2, 2500);
  monster.Add(2, 3, 0);    // a chance below 1 is not filed
  monster.Add(1, 3, 9000);  // the first filing of an index wins
  EXPECT_EQ(monster.Count(), 2);
  EXPECT_FALSE(monster.IsEmpty());
  EXPECT_TRUE(MonsterDropInfo::Empty().IsEmpty());

  bool isStatic = false;
  int32_t prob = 0;
  EXPECT_EQ(monster.GetDroupGroup(0, isStatic, prob), &drops->GetDropGroup(1));
  EXPECT_TRUE(isStatic);
  EXPECT_EQ(prob, 12000);
  EXPECT_EQ(monster.GetDroupGroup(1, isStatic, prob), &drops->GetDropGroup(2));
  EXPECT_FALSE(isStatic);
  EXPECT_EQ(prob, 2500);
  // An index that was not filed also resets both outputs, so values from the call before cannot
  // leak through.
  EXPECT_EQ(monster.GetDroupGroup(2, isStatic, prob), nullptr);
  EXPECT_FALSE(isStatic);
  EXPECT_EQ(prob, 0);

  // Every row any slot can produce, the later group of index 1 included.
  std::unordered_set<int32_t> numbers{77};
  // Here the set is added to and not cleared, so 77 stays. Group 1 gives rows 1 and 2, group 2
  // gives 3, 4 and 6, and group 3 gives 8 and 9; rows 5 and 7 can never drop and are left out.
  monster.GetDropableNoSet(numbers);
  EXPECT_EQ(numbers, (std::unordered_set<int32_t>{77, 1, 2, 3, 4, 6, 8, 9}));

  // A group id without rows files the shared empty group, which never yields rows.
  platform::LogCapture capture;
  monster.Add(5, 404, 10000);
  EXPECT_EQ(monster.GetDroupGroup(5, isStatic, prob), &DropGroup::Empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find droup group information. dropID : 404"));
}

// Runs on the base fixture, whose content holds no drop rows, so each helper has to cope without
// the table and still empty what it was given.
TEST_F(ItemTablesTest, DropHelpersWithoutADropTable) {
  AddItems("7,Goods,Goods,Gold,g,g,g,0,0\n");
  LoadToEnd();
  platform::LogCapture capture;
  EXPECT_EQ(&tables()->GetDropGroup(1), &DropGroup::Empty());
  std::vector<const DropInfo*> rows(2, nullptr);
  tables()->GetDropItems(rows, 1);
  EXPECT_TRUE(rows.empty());
  std::vector<Item::RewardItemData> rewards(2);
  tables()->GetDropItems(rewards, 1, 3, true);
  EXPECT_TRUE(rewards.empty());
  DropTable::PreviewMap preview;
  preview.try_emplace(1);
  tables()->GetDropItemsPreview(preview, 1);
  EXPECT_TRUE(preview.empty());
  // Four helper calls give four messages; the reward call asks for three rolls but reports the
  // absent table once.
  size_t notFound = 0;
  for (const std::string& text : capture.Texts(LogLevel::Error)) notFound += text == "not find dropTable";
  EXPECT_EQ(notFound, 4u);
}

}  // namespace
