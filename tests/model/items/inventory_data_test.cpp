/*
 * Checks the inventory's life cycle: loading saved arrays, adding and using copies, writing back,
 * cloning, listing and sorting, and the link to a hero's equipment slots. Entries are kept by item
 * number, with one entry per number and a count on it. Loads work on one item type at a time and
 * leave entries unmarked, while a newly added number raises the new marks and a badge. Refused
 * input gives a log message and leaves the entries as they were.
 */
#include "model/items/inventory_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "core/game_event_new_mark.h"
#include "data/constant_data.h"
#include "item_tables_fixture.h"
#include "model/player/hero_data.h"
#include "platform/log.h"
#include "ui/framework/ui_manager.h"

namespace {

using Item::ItemData;
using platform::LogCapture;
using platform::LogLevel;
using Arrays = std::vector<std::vector<int32_t>>;

// Sample numbers: swords 30501/31001, shields 40001, leather 60001/60401, boots 70001, a ring
// 50001, potions 20001 (HP), stones 80001, goods 10006.
class InventoryTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override { LoadSampleContent(); }

  InventoryData inventory;
};

TEST_F(InventoryTest, ItemArraysReadAndWriteUpgradeBeforeLevel) {
  struct Case {
    std::vector<int32_t> array;
    int32_t count, upgrade, level, failCount;
    bool locked;
  };
  // The order is number, count, upgrade, level, fail count and lock. The length depends on the
  // type: a stone has six values, a weapon five and a potion two, and the values a type does not
  // store read as 0 or false.
  const Case cases[] = {
      {{80001, 1, 2, 30, 4000, 1}, 1, 2, 30, 4000, true},
      {{80001, 1, 2, 30, 4000, 0}, 1, 2, 30, 4000, false},
      {{30501, 1, 2, 30, 4000}, 1, 2, 30, 4000, false},
      {{20001, 7}, 7, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const ItemData item(c.array);
    EXPECT_EQ(item.no, c.array[0]);
    EXPECT_EQ(item.count, c.count);
    EXPECT_EQ(item.upgrade, c.upgrade);
    EXPECT_EQ(item.level, c.level);
    EXPECT_EQ(item.failCount, c.failCount);
    EXPECT_EQ(item.lockDecompose, c.locked);
    EXPECT_TRUE(item.userHave);
    EXPECT_FALSE(item.isNew);
    // Writing must give back an array of the same length and order, or a saved item would not load
    // again.
    EXPECT_EQ(item.ToServerData(), c.array);
  }
  ItemData weapon(30501, 1, false);
  weapon.level = 5;
  weapon.upgrade = 1;
  // Upgrade 1 stands before level 5, although the level was set first.
  EXPECT_EQ(weapon.ToServerData(), (std::vector<int32_t>{30501, 1, 1, 5, 0}));
  // An empty array has no first element to read, so it answers 0.
  EXPECT_EQ(ItemData::GetItemNo({}), 0);
  EXPECT_EQ(ItemData::GetItemNo({42, 1}), 42);
}

TEST_F(InventoryTest, ShortArraysAreSkippedWithTheirPartAndNumber) {
  struct Case {
    SaveType part;
    Arrays arrays;
    int32_t skipped, kept;
  };
  // The first array of each case is one value too short for its type and the second is just long
  // enough. Five values are enough for a weapon, for example, but not for a stone.
  const Case cases[] = {
      {SaveType::invtUse, {{20001}, {20011, 2}}, 20001, 20011},
      {SaveType::invtWpn, {{30501, 1, 2, 30}, {31001, 1, 0, 0, 0}}, 30501, 31001},
      {SaveType::statStone, {{80001, 1, 0, 0, 0}, {80002, 1, 0, 0, 0, 0}}, 80001, 80002},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    inventory.CopyFrom(c.part, &c.arrays);
    EXPECT_FALSE(inventory.HasItem(c.skipped));
    EXPECT_TRUE(inventory.HasItem(c.kept));
    // The warning has to name both the part and the number, so that a damaged entry can be found
    // in the save.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "item data too short, skipped. part : " +
                                                        platform::EnumToString(c.part) +
                                                        " item.no : " + std::to_string(c.skipped)));
  }
}

TEST_F(InventoryTest, ALoadReplacesOnlyItsOwnTypeSkipsWrongTypesAndKeepsTheFirstOfANumber) {
  const Arrays armour = {{60001, 1, 0, 3, 0}};
  inventory.CopyFrom(SaveType::invtArm, &armour);
  // A sword, a leather armour that does not belong in this part, and the same sword again with
  // other values.
  const Arrays weapons = {{30501, 1, 0, 4, 0}, {60401, 1, 0, 0, 0}, {30501, 9, 0, 9, 0}};
  {
    LogCapture capture;
    inventory.CopyFrom(SaveType::invtWpn, &weapons);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "다른 타입의 아이템 데이터가 있습니다!! item.no:60401"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "중복된 키값을 가진 아이템이 있습니다. item.no : 30501"));
  }
  EXPECT_FALSE(inventory.HasItem(60401));
  EXPECT_EQ(inventory.GetItemCount(30501), 1);
  // Level 4 is from the first array; the repeated one with level 9 was dropped and not merged.
  EXPECT_EQ(inventory.Get(30501)->level, 4);
  EXPECT_EQ(inventory.Get(60001)->level, 3);

  const Arrays reload = {{31001, 2, 0, 0, 0}};
  inventory.CopyFrom(SaveType::invtWpn, &reload);
  // A load clears its own type before filling it, so a weapon absent from the new arrays is gone,
  // while the armour stays.
  EXPECT_FALSE(inventory.HasItem(30501));
  EXPECT_EQ(inventory.GetItemCount(31001), 2);
  EXPECT_TRUE(inventory.HasItem(60001));
  // A null pointer counts as an empty load and clears the weapons.
  inventory.CopyFrom(SaveType::invtWpn, nullptr);
  EXPECT_FALSE(inventory.HasItem(31001));
  // This part belongs to no item type, so its arrays are ignored even though they hold a sword
  // that would otherwise load.
  inventory.CopyFrom(SaveType::buy, &reload);
  EXPECT_FALSE(inventory.HasItem(31001));

  EXPECT_EQ(inventory.ToServerData(SaveType::invtArm), (Arrays{{60001, 1, 0, 3, 0}}));
  // A part that the inventory handles but has no entries for gives an empty list, while a part it
  // does not handle gives no value at all.
  EXPECT_EQ(inventory.ToServerData(SaveType::invtWpn), Arrays{});
  EXPECT_FALSE(inventory.ToServerData(SaveType::userSheet).has_value());
  EXPECT_FALSE(InventoryData::SaveTypeToItemType(SaveType::drScore).has_value());
  EXPECT_EQ(InventoryData::SaveTypeToItemType(SaveType::statStone), ItemType::Stone);
  EXPECT_FALSE(inventory.HasNewItem());
}

class InventoryBadgeTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    channel.key = "new_mark";
    channel.OnEnable();
    // The UI manager is a singleton that outlives the test, and it is through this pointer that
    // the inventory's badges reach the channel.
    UIManager::Instance()->newMarkEvent = &channel;
  }
  // The channel is a member and dies with the fixture, so the pointer must be taken back first or
  // later tests would reach a dead object.
  void TearDown() override { UIManager::Instance()->newMarkEvent = nullptr; }

  GameEventNewMark channel;
};

TEST_F(InventoryBadgeTest, ANewNumberIsMarkedWithTheBadgeOfItsType) {
  // One number for each of seven item types, next to the badge it must raise.
  const std::pair<int32_t, NewMarkType> cases[] = {
      {30501, NewMarkType::BottomInventoryWeapon}, {40001, NewMarkType::BottomInventorySubWeapon},
      {60001, NewMarkType::BottomInventoryArmor},  {50001, NewMarkType::BottomInventoryAccessory},
      {70001, NewMarkType::BottomInventoryBoot},   {20001, NewMarkType::TopBag},
      {80001, NewMarkType::TopStone},
  };
  for (const auto& [no, badge] : cases) {
    EXPECT_FALSE(channel.IsNew(badge)) << no;
    std::vector<LogGoodsData> records;
    ItemData* item = inventory.AddItem(no, 2, &records);
    ASSERT_NE(item, nullptr) << no;
    EXPECT_TRUE(item->isNew);
    EXPECT_EQ(item->count, 2);
    EXPECT_TRUE(channel.IsNew(badge)) << no;
    ASSERT_EQ(records.size(), 1u);
    // The quantities are before, change and after: 0, 2, 2. The code is copied from the record
    // itself, so this line checks the quantities alone, and the next one asks that the code is not
    // empty.
    EXPECT_EQ(records[0], LogGoodsData(records[0].code, 0, 2, 2));
    EXPECT_FALSE(records[0].code.empty());
  }
  EXPECT_TRUE(inventory.HasNewItem());
  EXPECT_TRUE(inventory.HasNewItemTypes(ItemType::Stone));
  EXPECT_EQ(inventory.GetHasNewItemTypes().size(), 7u);
  // Clears the marks by type but not the general flag, which is why HasNewItem still answers true
  // two lines below.
  inventory.RemoveNewMark(ItemGrade::Legend2);
  EXPECT_TRUE(inventory.GetHasNewItemTypes().empty());
  EXPECT_TRUE(inventory.HasNewItem());

  LogCapture capture;
  // Goods have no badge: the item is added all the same, and a warning is logged.
  EXPECT_NE(inventory.AddItem(10006, 1), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not define send noti. itemType : Goods"));
}

TEST_F(InventoryTest, AddingToAHeldNumberRaisesItsCountOnly) {
  const Arrays weapons = {{30501, 2, 0, 5, 0}};
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  std::vector<LogGoodsData> records;
  ItemData* item = inventory.AddItem(30501, 3, &records);
  ASSERT_EQ(item, inventory.Get(30501));
  // 2 loaded plus 3 added. The level stays, and a number already held is not marked as new.
  EXPECT_EQ(item->count, 5);
  EXPECT_EQ(item->level, 5);
  EXPECT_FALSE(item->isNew);
  EXPECT_FALSE(inventory.HasNewItem());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].prevQty, "2");
  EXPECT_EQ(records[0].incDecQty, "3");
  EXPECT_EQ(records[0].nowQty, "5");

  LogCapture capture;
  // An unknown number must leave no trace: no entry in the table and no further record.
  EXPECT_EQ(inventory.AddItem(999999, 1, &records), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "아이템 정보를 찾을 수 없습니다."));
  EXPECT_EQ(inventory.itemTable.size(), 1u);
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(InventoryTest, ACountThatWouldPassTheMaximumStopsThere) {
  inventory.AddItem(20001, INT_MAX - 1);
  std::vector<LogGoodsData> records;
  LogCapture capture;
  ItemData* item = inventory.AddItem(20001, 5, &records);
  ASSERT_NE(item, nullptr);
  // INT_MAX - 1 + 5 would overflow, which is undefined for signed integers, so the count is held
  // at INT_MAX.
  EXPECT_EQ(item->count, INT_MAX);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  ASSERT_EQ(records.size(), 1u);
  // The record states what was really added, 1, and not the 5 that were asked for.
  EXPECT_EQ(records[0].incDecQty, "1");
  EXPECT_EQ(records[0].nowQty, std::to_string(INT_MAX));
  inventory.AddItem(20001, 1, &records);
  EXPECT_EQ(item->count, INT_MAX);
  // A full entry still writes a record, with a change of 0.
  EXPECT_EQ(records.back().incDecQty, "0");
}

TEST_F(InventoryTest, UsingTakesExactlyTheCopiesAskedOrNothing) {
  inventory.AddItem(20001, 3);
  // Four of three is refused as a whole, and no partial use takes place.
  EXPECT_FALSE(inventory.UseItem(20001, 4));
  EXPECT_EQ(inventory.GetItemCount(20001), 3);
  EXPECT_FALSE(inventory.UseItem(20011, 1));
  EXPECT_TRUE(inventory.UseItem(20001, 1));
  EXPECT_EQ(inventory.GetItemCount(20001), 2);
  EXPECT_TRUE(inventory.UseItem(20001, 2));
  // The entry is removed along with its last copy, so a caller gets null and not an item with a
  // count of 0.
  EXPECT_EQ(inventory.Get(20001), nullptr);
  EXPECT_EQ(inventory.GetItemCount(20001), 0);
}

TEST_F(InventoryTest, CountsBelowOneAreRefusedWithAnError) {
  inventory.AddItem(20001, 3);
  std::vector<LogGoodsData> records;
  // INT_MIN is included because it has no positive counterpart in an int, so a check that first
  // negated the count would overflow.
  for (const int32_t count : {0, -2, INT_MIN}) {
    LogCapture capture;
    EXPECT_EQ(inventory.AddItem(20001, count, &records), nullptr) << count;
    EXPECT_EQ(inventory.AddItem(30501, count, &records), nullptr) << count << ": no new entry either";
    EXPECT_FALSE(inventory.UseItem(20001, count)) << count;
    // One error from each of the three refused calls above.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u) << count;
  }
  EXPECT_EQ(inventory.GetItemCount(20001), 3) << "a negative use adds no copies";
  EXPECT_FALSE(inventory.HasItem(30501));
  EXPECT_FALSE(inventory.HasNewItemTypes(ItemType::Weapon));
  EXPECT_TRUE(records.empty());
}

TEST_F(InventoryTest, LevelCapsAndPromotionCopies) {
  ItemData sword(30501, 3, false);
  // Each upgrade step opens ten more levels: step 0 allows 10, and step 2 allows 3 x 10 = 30.
  EXPECT_EQ(sword.MaxLevel(), 10);
  sword.upgrade = 2;
  EXPECT_EQ(sword.MaxLevel(), 30);
  // The next sword is Normal: three copies per promotion, and one must remain.
  EXPECT_EQ(ConstantDataTable::EquipPromotionConsumeCount(30501), 3);
  // Three copies would cover the cost of 3 but leave nothing behind, so four are needed.
  EXPECT_FALSE(sword.EnoughPromotionCount());
  sword.count = 4;
  EXPECT_TRUE(sword.EnoughPromotionCount());
  EXPECT_FALSE(ItemData(20001, 99, false).EnoughPromotionCount());
  // An unknown number costs INT_MAX, which keeps a promotion out of reach for it, as the count of
  // 99 below shows.
  EXPECT_EQ(ConstantDataTable::EquipPromotionConsumeCount(999999), INT_MAX);
  EXPECT_FALSE(ItemData(999999, 99, false).EnoughPromotionCount());
}

TEST_F(InventoryTest, ClonesAndDisplayOnlyItems) {
  ItemData* sword = inventory.AddItem(30501, 2);
  sword->level = 7;
  sword->upgrade = 1;
  // Read before cloning, so that the clone's options can be compared with those at level 7 and
  // upgrade 1.
  const float atLevel = sword->EquipOption().begin()->second.currValue;
  const std::unique_ptr<ItemData> clone = sword->Clone();
  // The source is still marked as new; a clone drops that mark but keeps ownership and the saved
  // values.
  EXPECT_FALSE(clone->isNew);
  EXPECT_TRUE(clone->userHave);
  EXPECT_EQ(clone->ToServerData(), sword->ToServerData());
  EXPECT_EQ(clone->EquipOption().begin()->second.currValue, atLevel);

  const Item::FakeItemData fake(*sword);
  EXPECT_FALSE(fake.userHave);
  // A display-only item keeps the level but claims no copies.
  EXPECT_EQ(fake.count, 0);
  EXPECT_EQ(fake.level, 7);
  const auto preview = Item::FakeItemData::CreateUpgradePrivewItem(*sword);
  // The preview is one step ahead of its source, and the source itself must stay at step 1.
  EXPECT_EQ(preview->upgrade, 2);
  EXPECT_EQ(sword->upgrade, 1);

  InventoryData copy;
  inventory.CopyTo(copy);
  ASSERT_NE(copy.Get(30501), nullptr);
  // Entries are copied and not shared, so changing the sword in one inventory does not reach the
  // other.
  EXPECT_NE(copy.Get(30501), sword);
  EXPECT_FALSE(copy.Get(30501)->isNew);
  // The general flag travels with the copy, although the mark on the single entry does not.
  EXPECT_TRUE(copy.HasNewItem());
  EXPECT_EQ(copy.CharmStat(), inventory.CharmStat());
}

TEST_F(InventoryTest, ACollectionListShowsUnownedRowsAsReusedDisplayOnlyItems) {
  ItemData* owned = inventory.AddItem(30501, 1);
  std::vector<ItemData*> list;
  inventory.GetShowItemList(list, ItemType::Weapon, SubType::Sword, ItemGrade::None);
  ASSERT_GT(list.size(), 1u);
  size_t ownedSeen = 0;
  for (const ItemData* item : list) {
    EXPECT_EQ(item->GetSubType(), SubType::Sword);
    if (item == owned) {
      ++ownedSeen;
      continue;
    }
    EXPECT_FALSE(item->userHave);
    EXPECT_EQ(item->count, 0);
  }
  EXPECT_EQ(ownedSeen, 1u);
  // Checking neighbours is enough for the whole order; 0 is allowed because two rows may rank
  // equal.
  for (size_t i = 1; i < list.size(); ++i)
    EXPECT_LE(InventoryData::SortCompairAll(list[i - 1], list[i]), 0) << i;

  const std::vector<ItemData*> first = list;
  inventory.GetShowItemList(list, ItemType::Weapon, SubType::Sword, ItemGrade::None);
  // The second call hands out the same objects, so a display-only item from one list may be reused
  // by the next. Sets are compared because the order is not the point here.
  EXPECT_EQ(std::set<ItemData*>(list.begin(), list.end()), std::set<ItemData*>(first.begin(), first.end()));

  inventory.GetShowItemList(list, ItemType::Weapon, SubType::Sword, ItemGrade::Rare);
  // The grade argument is a lower limit and not an exact match.
  for (const ItemData* item : list) EXPECT_GE(static_cast<int>(item->Grade()), static_cast<int>(ItemGrade::Rare));

  // Owned entries only outside a collection view.
  inventory.AddItem(20001, 1);
  // Without a sub type there is no collection view: the owned sword is the one result, and the
  // potion is left out by its item type.
  inventory.GetShowItemList(list, ItemType::Weapon, SubType::None, ItemGrade::None);
  EXPECT_EQ(list, std::vector<ItemData*>{owned});
  inventory.GetShowUsableItemList(list, BagCategoryType::Potion);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->no, 20001);
  inventory.GetShowUsableItemList(list, BagCategoryType::Box);
  EXPECT_TRUE(list.empty());
}

TEST_F(InventoryTest, SortOrdersCompareGradeThenRankThenSubType) {
  // 30505 is a Superior sword of rank 1, 30502 a Normal sword of rank 2.
  const ItemData normal1(30501, 1, false), normal2(30502, 1, false), superior1(30505, 1, false);
  // A negative result puts the first argument ahead. Grade decides before rank, so the Superior
  // sword leads even though its rank is lower.
  EXPECT_LT(InventoryData::SortCompairAll(&superior1, &normal2), 0);
  EXPECT_LT(InventoryData::SortCompairAll(&normal2, &normal1), 0);
  EXPECT_GT(InventoryData::SortCompairAll(&normal1, &normal2), 0);
  EXPECT_LT(InventoryData::SortCompair(&superior1, &normal2), 0);
  // Within one grade the two orders run opposite ways: SortCompairAll puts 30502 ahead of 30501,
  // SortCompair puts it behind.
  EXPECT_LT(InventoryData::SortCompair(&normal1, &normal2), 0);
}

TEST_F(InventoryTest, GetEquipItemAnswersNoneForANumberNoLongerHeld) {
  // The current hero of the global user data is used, not the fixture's own inventory, because
  // IsEquipItem is given no hero and must find one by itself.
  HeroData* hero = GameSceneManager::Instance()->userData->CurrentHero();
  ItemData* sword = hero->inventory.AddItem(30501, 1);
  hero->equip.Set(EquipSlot::Weapon, 30501);
  EXPECT_EQ(hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)), sword);
  EXPECT_EQ(hero->GetEquipItemSubType(static_cast<int>(EquipSlot::Weapon)), SubType::Sword);
  EquipSlot slot = EquipSlot::None;
  EXPECT_TRUE(sword->IsEquipItem(slot));
  EXPECT_EQ(slot, EquipSlot::Weapon);
  // A loose item with the same number does not count as equipped; sharing the number is not
  // enough.
  EXPECT_FALSE(ItemData(30501, 1, false).IsEquipItem(slot));

  ASSERT_TRUE(hero->inventory.UseItem(30501, 1));
  // The slot still holds 30501 here, but the lookup goes through the inventory and finds no entry,
  // so callers must be ready for null.
  EXPECT_EQ(hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)), nullptr);
  EXPECT_EQ(hero->GetEquipItemSubType(static_cast<int>(EquipSlot::Weapon)), SubType::None);
  EXPECT_EQ(hero->GetEquipItem(static_cast<int>(EquipSlot::None)), nullptr);
  // Loading the equipment against the inventory is what finally resets a slot whose item is gone
  // to 0.
  hero->equip.OnLoad(hero->inventory);
  EXPECT_EQ(hero->equip.weapon, 0);
}

}  // namespace
