/*
 * Checks three layers of the character model: what a bare CharacterData subclass starts with, how
 * portrait and costume convert from and to plain integer lists, and when two characters count as
 * looking the same. The look comparison goes through GetLookData(), so heroes, an AlterData and a
 * kind without a look can all be held against each other. For heroes it covers the portrait, the
 * costume and the worn items together with their state in the inventory.
 */
#include "model/player/character_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/characters/alter_data.h"
#include "battle/characters/hero_look_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_tables_fixture.h"
#include "model/player/hero_data.h"

namespace {

// A character kind with no look of its own, as a monster's data.
class OtherData : public CharacterData {
 public:
  CharacterType Type() const override { return CharacterType::Monster; }
  // With no look to offer, EqualsSkins answers false even when the object is compared with itself.
  const ICharacterSkinData* GetLookData() override { return nullptr; }
  SubType GetEquipItemSubType(int) const override { return SubType::None; }
};

TEST(CharacterDataTest, ANewCharacterAttacksWithItsMainHandAndHearsNoLevelChange) {
  OtherData data;
  EXPECT_EQ(data.RunSpeedBase(), 180.0f);
  EXPECT_TRUE(data.RightAttackable);
  EXPECT_FALSE(data.LeftAttackable);
  EXPECT_FALSE(data.BothHandsAttack);
  EXPECT_EQ(data.purchaseCount, 0);
  EXPECT_TRUE(data.buffs.empty());
  data.SetLevel(9);
  // The base class takes the SetLevel(9) call without storing it, so the level stays at 0.
  EXPECT_EQ(data.level, 0);
  EXPECT_EQ(data.GetEquipItem(1), nullptr);
  EXPECT_FALSE(data.EqualsSkins(&data));
}

TEST(HeroLookRecordsTest, ArrayFormsKeepTheirLayoutAndDefaults) {
  HeroPortraitData portrait;
  // The order is tone, face, hair number, hair color, facial hair, race, and ToServerData writes
  // the same order back.
  const std::vector<int32_t> six = {2, 3, 4, 1, 0, 3};
  portrait.CopyFrom(&six);
  EXPECT_EQ(portrait.tone, 2);
  EXPECT_EQ(portrait.face, 3);
  EXPECT_EQ(portrait.hair.no, 4);
  EXPECT_EQ(portrait.hair.Color(), 1);
  EXPECT_EQ(portrait.hair.facial, 0);
  EXPECT_EQ(portrait.race, 3);
  EXPECT_EQ(portrait.ToServerData(), six);
  const std::vector<int32_t> five = {2, 3, 4, 1, 0};
  portrait.CopyFrom(&five);
  // Five numbers are still accepted: only the missing race falls back to 0, and the rest are read
  // as usual.
  EXPECT_EQ(portrait.race, 0);
  EXPECT_EQ(portrait.tone, 2);
  const std::vector<int32_t> four = {4, 4, 4, 4};
  // Four numbers are too few, so none of the 4s is taken and the portrait returns to its defaults,
  // which is why it then equals a new one.
  portrait.CopyFrom(&four);
  EXPECT_EQ(portrait.ToServerData(), (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
  HeroPortraitData other;
  EXPECT_TRUE(portrait.Equals(&other));
  other.face = 2;
  EXPECT_FALSE(portrait.Equals(&other));
  EXPECT_FALSE(portrait.Equals(nullptr));

  HeroCostumeData costume;
  const std::vector<int32_t> one = {90001};
  costume.CopyFrom(&one);
  EXPECT_EQ(costume.ToServerData(), (std::vector<int32_t>{90001, 0}));
  const std::vector<int32_t> two = {90001, 91001};
  costume.CopyFrom(&two);
  HeroCostumeData copy;
  costume.CopyTo(copy);
  EXPECT_TRUE(copy.Equals(&costume));
  // A null list clears the costume instead of leaving the earlier numbers in place.
  costume.CopyFrom(nullptr);
  EXPECT_TRUE(costume.IsEmpty());
}

class HeroSkinTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    LoadSampleContent();
    for (HeroData* hero : {&a, &b}) {
      // The equip slot holds only the item number, and the upgrade comes from the inventory entry.
      // Both steps are needed for an item to show in the look, as the "upgrade" and "item gone"
      // changes below rely on.
      hero->inventory.AddItem(30501, 1);
      hero->equip.Set(EquipSlot::Weapon, 30501);
    }
  }

  HeroData a, b;
};

TEST_F(HeroSkinTest, LooksCompareByPortraitCostumeAndWornEquipment) {
  EXPECT_TRUE(a.EqualsSkins(&a));
  EXPECT_TRUE(a.EqualsSkins(&b));
  EXPECT_FALSE(a.EqualsSkins(nullptr));
  OtherData monster;
  EXPECT_FALSE(a.EqualsSkins(&monster));

  struct Change {
    const char* what;
    void (*apply)(HeroData&);
  };
  const Change changes[] = {
      {"upgrade", [](HeroData& h) { h.inventory.Get(30501)->upgrade = 1; }},
      {"portrait", [](HeroData& h) { h.look.portrait.face = 5; }},
      {"costume", [](HeroData& h) { h.look.costume.costumeArmor = 91001; }},
      {"item gone", [](HeroData& h) { h.inventory.UseItem(30501, 1); }},
  };
  // Each change goes onto a new hero dressed like a, so exactly one difference is tested at a
  // time, and in both directions.
  for (const Change& change : changes) {
    HeroData changed;
    changed.inventory.AddItem(30501, 1);
    changed.equip.Set(EquipSlot::Weapon, 30501);
    change.apply(changed);
    EXPECT_FALSE(a.EqualsSkins(&changed)) << change.what;
    EXPECT_FALSE(changed.EqualsSkins(&a)) << change.what;
  }

  ZELRA::AlterData alter;
  // The AlterData carries a copy of b's look, which equals a's until a's tone changes below.
  alter.skinData.CopyFrom(b);
  EXPECT_TRUE(a.EqualsSkins(&alter));
  EXPECT_TRUE(alter.EqualsSkins(&a));
  a.look.portrait.tone = 3;
  EXPECT_FALSE(a.EqualsSkins(&alter));

  const auto* snapshot = dynamic_cast<const HeroSkinData*>(b.GetLookData());
  ASSERT_NE(snapshot, nullptr);
  // The snapshot lists six slots whether or not they are filled; an empty one such as the sub
  // weapon stays in its place with item 0.
  ASSERT_EQ(snapshot->equipments.size(), 6u);
  EXPECT_EQ(snapshot->equipments[0], (HeroSkinData::EquipmentData{EquipSlot::Weapon, 30501, 0}));
  EXPECT_EQ(snapshot->equipments[1], (HeroSkinData::EquipmentData{EquipSlot::SubWeapon, 0, 0}));
}

}  // namespace
