/*
 * Checks how charm rows become the stats of one item and then the totals of an inventory. The
 * fixture loads three weapons and four charm rows, and the tests follow the values from the
 * table's key lookup, through an item's own map, to the summed map. An item's map follows its
 * upgrade when asked again, while the totals change on a load, a refresh or the arrival of a new
 * number.
 */
#include <gtest/gtest.h>

#include "item_tables_fixture.h"
#include "model/items/inventory_data.h"
#include "model/items/item_charm_info.h"

namespace {

using Item::ItemData;

// Two swords and a bow of grade Normal; charm rows for swords only, with a repeated key and a row
// whose option is None.
class CharmStatsTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    AddItems(
        "1001,Weapon,Sword,s1,n1,i,i,0,0\n"
        "1002,Weapon,Sword,s2,n2,i,i,0,0\n"
        "1003,Weapon,Bow,b1,n3,i,i,0,0\n");
    AddWeapons("1001,Normal,1,true,,Melee,\n1002,Normal,2,true,,Melee,\n1003,Normal,1,true,,Range,\n");
    // Row 2 repeats the key of row 1 with a value of 9, so a later row that won would show at once
    // in the sums.
    content.AddTable("ItemCharmInfoTable", "ItemCharmInfoTableInAsset",
                     "id,sub_type,grade,up_stat,base_value,up_value\n"
                     "1,Sword,Normal,PhysicalDamage,0.5,0.25\n"
                     "2,Sword,Normal,PhysicalDamage,9,9\n"
                     "3,Sword,Normal,None,7,7\n"
                     "4,Sword,Normal,MaxHP,10,0.1\n");
    LoadToEnd();
  }

  static float Value(const ItemOptionFloatMap& map, ItemOption option) {
    const auto it = map.find(option);
    return it == map.end() ? 0.0f : it->second;
  }

  InventoryData inventory;
};

TEST_F(CharmStatsTest, OnlyTheFirstRowOfAKeyIsFiledAndNoneNever) {
  const ItemCharmInfoTable* table = tables()->GetTable<ItemCharmInfoTable>();
  ASSERT_NE(table, nullptr);
  const ItemCharmInfoTable::OptionMap* rows = table->Get(SubType::Sword, ItemGrade::Normal);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->size(), 2u);
  EXPECT_EQ(rows->at(ItemOption::PhysicalDamage)->id, 1);
  EXPECT_FALSE(rows->contains(ItemOption::None));
}

TEST_F(CharmStatsTest, AnItemsCharmFollowsItsUpgradeStepInSinglePrecision) {
  ItemData sword(1001, 1, false);
  const ItemOptionFloatMap* charms = sword.CharmStats();
  ASSERT_NE(charms, nullptr);
  EXPECT_EQ(Value(*charms, ItemOption::PhysicalDamage), 0.5f);
  EXPECT_EQ(Value(*charms, ItemOption::MaxHP), 10.0f);
  sword.upgrade = 3;
  // The same map, refilled for the new step.
  EXPECT_EQ(sword.CharmStats(), charms);
  // Base plus step times increase: 0.5 + 3 x 0.25 = 1.25.
  EXPECT_EQ(Value(*charms, ItemOption::PhysicalDamage), 1.25f);
  EXPECT_EQ(Value(*charms, ItemOption::MaxHP), 10.0f + 0.1f * 3.0f);
  EXPECT_EQ(ItemData(1003, 1, false).CharmStats(), nullptr);
  EXPECT_EQ(ItemData(0, 1, false).CharmStats(), nullptr);
}

TEST_F(CharmStatsTest, TotalsCountEachNumberOnceAndGoStaleUntilTheNextRefresh) {
  inventory.AddItem(1001, 1);
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 0.5f);
  inventory.AddItem(1001, 9);
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 0.5f);
  inventory.AddItem(1002, 1);
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 1.0f);
  // No charm row covers bows, so the totals keep their two options, PhysicalDamage and MaxHP.
  inventory.AddItem(1003, 1);
  EXPECT_EQ(inventory.CharmStat().size(), 2u);

  inventory.Get(1001)->upgrade = 3;
  EXPECT_EQ(Value(*inventory.Get(1001)->CharmStats(), ItemOption::PhysicalDamage), 1.25f);
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 1.0f);
  // The refresh reads the new step: 1.25 from 1001 plus 0.5 from 1002.
  inventory.RefreshCharmStats();
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 1.75f);

  ASSERT_TRUE(inventory.UseItem(1002, 1));
  // Using up the last copy of 1002 leaves its 0.5 in the totals until something refreshes them.
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 1.75f);
  const std::vector<std::vector<int32_t>> saved = {{1001, 1, 3, 0, 0}, {1002, 1, 0, 0, 0}};
  inventory.CopyFrom(SaveType::invtWpn, &saved);
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::PhysicalDamage), 1.75f);
  // The load refreshes by itself: 10 + 3 x 0.1 from 1001 at step 3, plus 10 from 1002 at step 0.
  EXPECT_EQ(Value(inventory.CharmStat(), ItemOption::MaxHP), 20.0f + 0.1f * 3.0f);
  inventory.Reset();
  EXPECT_TRUE(inventory.CharmStat().empty());
}

}  // namespace
