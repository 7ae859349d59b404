/*
 * Checks the record of what a hero wears: one item number per slot, 0 for an empty one, plus a
 * list of six stones that exists only once something creates it. The first tests use the record
 * alone for reading, writing, resetting, the stones' text form and unequipping. The later ones
 * load the sample item tables, since choosing a slot or judging a stone depends on the item's row.
 * Searches report the slot they found through an output parameter and set it to None when they
 * fail.
 */
#include "model/player/hero_equip_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/table_manager.h"
#include "model/items/item_tables_fixture.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "platform/log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

TEST(HeroEquipDataTest, AFreshRecordIsEmptyAndAStoneWriteMakesTheList) {
  HeroEquipData equip;
  for (int slot = 1; slot <= 14; ++slot) EXPECT_EQ(equip.Get(static_cast<EquipSlot>(slot)), 0) << slot;
  // A missing list and a list of six zeros are different states: the first write or a Reset turns
  // one into the other.
  EXPECT_FALSE(equip.listStone.has_value());
  EquipSlot slot = EquipSlot::Weapon;
  EXPECT_FALSE(equip.IsFittedStone(5, slot));
  // The slot started as Weapon, so a failed search is seen to overwrite it.
  EXPECT_EQ(slot, EquipSlot::None);

  equip.Set(EquipSlot::Stone3, 42);
  // Stone3 is the third entry, index 2; the write creates all six at once.
  EXPECT_EQ(equip.listStone, (std::vector<int32_t>{0, 0, 42, 0, 0, 0}));
  EXPECT_TRUE(equip.IsFittedStone(42, slot));
  EXPECT_EQ(slot, EquipSlot::Stone3);
  // 0 marks an empty slot, so it is not found although five entries hold it.
  EXPECT_FALSE(equip.IsFittedStone(0, slot));

  LogCapture capture;
  EXPECT_EQ(equip.Get(EquipSlot::None), 0);
  // 15 lies just past the last slot and has no name, so the message shows the number, where None
  // is shown by name.
  equip.Set(static_cast<EquipSlot>(15), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "get type[None] is not equipItem Type"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "set type[15] is not equipItem Type"));
}

TEST(HeroEquipDataTest, ResetKeepsTheQuickSlotsAndCopiesCarryEverySlot) {
  HeroEquipData equip;
  equip.Set(EquipSlot::Weapon, 30501);
  equip.Set(EquipSlot::HpPotion, 20001);
  equip.Set(EquipSlot::Stone1, 80001);
  HeroEquipData copy;
  equip.CopyTo(copy);
  EXPECT_EQ(copy.weapon, 30501);
  EXPECT_EQ(copy.useable1, 20001);
  EXPECT_EQ(copy.listStone, equip.listStone);

  equip.Reset();
  EXPECT_EQ(equip.weapon, 0);
  // The quick slot potion survives the reset that clears the weapon and the stones.
  EXPECT_EQ(equip.useable1, 20001);
  EXPECT_EQ(equip.listStone, (std::vector<int32_t>(6, 0)));
  HeroEquipData fresh;
  fresh.Reset();
  EXPECT_EQ(fresh.listStone, (std::vector<int32_t>(6, 0)));
  // The shared empty record has no stone list, unlike a record that was Reset, so the two are not
  // interchangeable.
  EXPECT_FALSE(HeroEquipData::Empty().listStone.has_value());
}

TEST(HeroEquipDataTest, TheStoneSheetValueFillsTheSlotsInOrder) {
  HeroEquipData equip;
  equip.SetStonesFromSaveForm("5,0,0,0,0,7");
  EXPECT_EQ(equip.Get(EquipSlot::Stone1), 5);
  EXPECT_EQ(equip.Get(EquipSlot::Stone6), 7);
  EXPECT_EQ(equip.StoneSaveFormString(), "5,0,0,0,0,7");
  HeroEquipData empty;
  EXPECT_EQ(empty.StoneSaveFormString(), "0,0,0,0,0,0");

  // Brackets do not hide the first and last slot; an unreadable part keeps its slot; a seventh
  // number is ignored.
  HeroEquipData stones;
  stones.SetStonesFromSaveForm("[9,8,7,6,5,4]");
  EXPECT_EQ(stones.StoneSaveFormString(), "9,8,7,6,5,4");
  stones.SetStonesFromSaveForm("1,x,,3,4,5,6");
  // Split at the commas, the parts are 1, x, an empty one, 3, 4, 5 and 6. Slots 2 and 3 keep the 8
  // and 7 from the load before, 3, 4 and 5 fill slots 4 to 6, and the 6 has no slot left.
  EXPECT_EQ(stones.StoneSaveFormString(), "1,8,7,3,4,5");
}

TEST(HeroEquipDataTest, UnequipSearchesTheEquipmentSlotsOnly) {
  HeroEquipData equip;
  equip.Set(EquipSlot::Weapon, 30501);
  equip.Set(EquipSlot::HpPotion, 20001);
  // Starts at a real slot, so that the None written by the failed search can be told from an
  // untouched value.
  EquipSlot changed = EquipSlot::Boot;
  // The potion is worn, but in a quick slot, which this search leaves out.
  EXPECT_FALSE(equip.TryUnequipEquipment(20001, changed));
  EXPECT_EQ(changed, EquipSlot::None);
  // An item number of 0 must not match the empty slots.
  EXPECT_FALSE(equip.TryUnequipEquipment(0, changed));
  EXPECT_TRUE(equip.IsFitted(30501));
  EXPECT_TRUE(equip.TryUnequipEquipment(30501, changed));
  EXPECT_EQ(changed, EquipSlot::Weapon);
  EXPECT_EQ(equip.weapon, 0);
  EXPECT_FALSE(equip.IsFitted(30501));
}

// Rings 50001/50002, necklace 50101, earring 50201, potions 20001 (HP), 20011 (MP), 20101 (buff),
// stones 80001/80002 (first option StatSton_p_dam) and 80101 (StatSton_s_dam).
class HeroEquipSlotTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override { LoadSampleContent(); }
  const Item::ItemInfo* Row(int32_t no) { return tables()->Get<Item::ItemInfo>(no); }

  HeroEquipData equip;
};

TEST_F(HeroEquipSlotTest, AccessoriesGoToTheSlotOfTheirSubType) {
  struct Case {
    int32_t acc1, acc2, item;
    EquipSlot expected;
  };
  const Case cases[] = {
      {50001, 50101, 50002, EquipSlot::Accessory1},  // a second ring replaces the ring
      {50001, 50101, 50201, EquipSlot::Accessory1},  // neither sub type matches
      {50001, 0, 50201, EquipSlot::Accessory2},      // another sub type in slot 1, slot 2 free
      {50001, 50101, 50001, EquipSlot::Accessory1},  // the worn item itself
      {50001, 50101, 50101, EquipSlot::Accessory2},
      {50101, 50201, 50001, EquipSlot::Accessory1},  // slot 2 holds another sub type
      {50101, 50001, 50002, EquipSlot::Accessory2},  // slot 2 holds a ring
      {0, 50201, 50001, EquipSlot::Accessory1},
      {0, 50101, 50101, EquipSlot::Accessory2},
      {0, 0, 50201, EquipSlot::Accessory1},
  };
  // The cases follow one order: the slot already holding the item's sub type, slot 1 before slot
  // 2; then a free slot, again slot 1 first; then slot 1, replacing what is there. For example,
  // with necklace 50101 in slot 1 and ring 50001 in slot 2, ring 50002 goes to slot 2.
  for (const Case& c : cases) {
    equip.accessory1 = c.acc1;
    equip.accessory2 = c.acc2;
    const Item::ItemInfo* row = Row(c.item);
    ASSERT_NE(row, nullptr) << c.item;
    EXPECT_EQ(equip.GetEquipSlot(row), c.expected) << c.acc1 << " " << c.acc2 << " " << c.item;
  }
}

TEST_F(HeroEquipSlotTest, EachKindHasItsSlot) {
  const std::pair<int32_t, EquipSlot> cases[] = {
      {30501, EquipSlot::Weapon}, {40001, EquipSlot::SubWeapon}, {60001, EquipSlot::Armor},
      {70001, EquipSlot::Boot},   {20001, EquipSlot::HpPotion},  {20011, EquipSlot::MpPotion},
      {20101, EquipSlot::None},   {10006, EquipSlot::None},      {80001, EquipSlot::None},
  };
  for (const auto& [no, slot] : cases) EXPECT_EQ(equip.GetEquipSlot(Row(no)), slot) << no;
  EXPECT_EQ(equip.GetEquipSlot(nullptr), EquipSlot::None);
  // A stone has no fixed slot of its own: it gives None while unworn, and the slot that holds it
  // once it is worn.
  equip.Set(EquipSlot::Stone4, 80001);
  EXPECT_EQ(equip.GetEquipSlot(Row(80001)), EquipSlot::Stone4);
}

TEST_F(HeroEquipSlotTest, NoTwoWornStonesShareTheirFirstMainOption) {
  ItemOption option = ItemOption::None;
  EXPECT_TRUE(HeroEquipData::TryGetStoneFirstMainOption(80001, option));
  EXPECT_EQ(option, ItemOption::StatSton_p_dam);
  EXPECT_FALSE(HeroEquipData::TryGetStoneFirstMainOption(30501, option));
  // A failed lookup clears the option, so the value from the stone before does not linger.
  EXPECT_EQ(option, ItemOption::None);
  EXPECT_FALSE(HeroEquipData::TryGetStoneFirstMainOption(999999, option));

  EXPECT_TRUE(equip.IsFitteableStone(EquipSlot::Stone1, 80001));
  equip.Set(EquipSlot::Stone1, 80001);
  // 80002 has the same first option as 80001 in slot 1, so it cannot join it in slot 2. It may
  // still replace it in slot 1, as the next check shows, because the slot being filled is not
  // compared.
  EXPECT_FALSE(equip.IsFitteableStone(EquipSlot::Stone2, 80002));
  EXPECT_TRUE(equip.IsFitteableStone(EquipSlot::Stone1, 80002));
  EXPECT_TRUE(equip.IsFitteableStone(EquipSlot::Stone2, 80101));
  EXPECT_FALSE(equip.IsFitteableStone(EquipSlot::Stone2, 30501));
}

TEST_F(HeroEquipSlotTest, ALoadClearsSlotsOfItemsNoLongerHeld) {
  InventoryData inventory;
  // Only the weapon is put in the inventory; the armor and the potion are worn without being held.
  inventory.AddItem(30501, 1);
  equip.Set(EquipSlot::Weapon, 30501);
  equip.Set(EquipSlot::Armor, 60001);
  equip.Set(EquipSlot::HpPotion, 20001);
  equip.OnLoad(inventory);
  EXPECT_EQ(equip.weapon, 30501);
  EXPECT_EQ(equip.cloth, 0);
  // The quick slot is left alone, so a potion that has run out keeps its place.
  EXPECT_EQ(equip.useable1, 20001);
}

}  // namespace
