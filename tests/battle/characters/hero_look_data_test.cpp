// The hero's look records and the rules that turn portrait, costume and equipment into skin names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_data.h"
#include "battle/characters/hero_look_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using Costume = CostumePriceInfo::CostumeType;

TEST(HeroPortraitDataTest, SavedArraysOfFiveOrFewerValues) {
  HeroPortraitData portrait;
  const std::vector<int32_t> five = {3, 5, 7, 2, 0};
  // Set to a value other than the default, so the check shows that copying five values resets the
  // race instead of leaving it alone.
  portrait.race = 2;
  portrait.CopyFrom(&five);
  EXPECT_EQ(portrait.race, 0) << "race Human without a sixth value";
  EXPECT_EQ(portrait.ToServerData(), (std::vector<int32_t>{3, 5, 7, 2, 0, 0}));
  // Below five values nothing is taken over: four nines yield the default portrait, the same as an
  // empty array.
  for (const std::vector<int32_t>& few : {std::vector<int32_t>{9, 9, 9, 9}, std::vector<int32_t>{}}) {
    portrait.CopyFrom(&few);
    EXPECT_EQ(portrait.ToServerData(), (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
  }
  // Fields wider than their slot overlap: the hash alone decides equality.
  HeroPortraitData a, b;
  // The tone sits at bit 0 and the hair colour at bit 4, so tone 16 with colour 0 and tone 0 with
  // colour 1 both contribute 16. The fields left at their default of 1 supply bits 8, 16 and 24 in
  // both portraits.
  a.tone = 16;  // bit 4, where the hair colour starts
  a.hair.color = 0;
  b.tone = 0;
  b.hair.color = 1;
  EXPECT_EQ(a.GetHashCode(), 16 | (1 << 8) | (1 << 16) | (1 << 24));
  EXPECT_TRUE(a.Equals(&b));
  b.face = 2;
  EXPECT_FALSE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
}

TEST(HeroPortraitDataTest, BodyAnimationNamesForIdleWalkAndRun) {
  using Anim = Character::BodyAnimationType;
  // The result is a pointer, null for an animation that has no body clip, so it has to be checked
  // before it is read.
  const std::string* walk = HeroPortraitData::GetBodyAnimationName(HeroPortraitData::BodyColor::black, Anim::walk);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(*walk, "black_body_walk");
  EXPECT_EQ(*HeroPortraitData::GetBodyAnimationName(HeroPortraitData::BodyColor::none, Anim::idle), "none_body_idle");
  EXPECT_EQ(HeroPortraitData::GetBodyAnimationName(HeroPortraitData::BodyColor::red, Anim::attack), nullptr);
  EXPECT_EQ(HeroPortraitData::skinTypes.front(), LookType::Body);
  EXPECT_EQ(HeroPortraitData::skinTypes.back(), LookType::WeaponSub);
}

TEST(HeroCostumeDataTest, IdsByCostumeTypeAndRefusedTypes) {
  HeroCostumeData costume;
  costume.SetCostumeID(Costume::Cloth, 110);
  costume.SetCostumeID(Costume::Costume, 111);
  platform::LogCapture log;
  costume.SetCostumeID(Costume::Hair, 5);
  costume.SetCostumeID(Costume::None, 6);
  // One error for each refused call. The refused values are dropped, which is why Hair still reads
  // 0 below.
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>(2, "잘못된 사용입니다.")));
  EXPECT_EQ(costume.GetCostumeID(Costume::Cloth), 110);
  EXPECT_EQ(costume.GetCostumeID(Costume::Costume), 111);
  EXPECT_EQ(costume.GetCostumeID(Costume::Hair), 0);
  EXPECT_EQ(costume.ToServerData(), (std::vector<int32_t>{110, 111}));

  HeroCustomData custom;
  // An array shorter than the record fills what it can; the second value stays 0.
  const std::vector<int32_t> one = {7};
  custom.CopyFrom(&one);
  EXPECT_EQ(custom.armor, 7);
  EXPECT_EQ(custom.customArmor, 0);
  EXPECT_FALSE(custom.IsEmpty());
}

class HeroSkinNameTest : public look_test::HeroLookTablesTest {
 protected:
  void SetUp() override { LoadItems(); }
  // The look and equipment are read afresh at each call, so a test can change the hero and simply
  // ask again.
  std::string Name(LookType type) { return HeroLook::GetSkinName(type, hero.look, hero.equip); }
  HeroData hero;
};

TEST_F(HeroSkinNameTest, PortraitNamesAndTheGrayBodyWithoutArmour) {
  hero.look.portrait.race = static_cast<int32_t>(RaceType::Elf);
  hero.look.portrait.face = 3;
  hero.look.portrait.tone = 2;
  hero.look.portrait.hair.no = 12;
  hero.look.portrait.hair.color = 4;
  hero.look.portrait.hair.facial = 1;
  struct Case {
    LookType type;
    const char* name;
  };
  // Numbers are padded to two digits. The head is named by face then tone (03, 02), hair by number
  // then colour (12, 04), facial hair by its number and the hair colour (01, 04), and the arms by
  // tone alone.
  const Case cases[] = {
      {LookType::Body, "body/body_gray"},
      {LookType::Head, "elf_head/elf_head_03/elf_head_03_02"},
      {LookType::HandLeft, "L_arm/elf_L_arm_skin_02"},
      {LookType::HandRight, "R_arm/elf_R_arm_skin_02"},
      {LookType::Hair, "elf_hair/elf_hair_12/elf_hair_12_04"},
      {LookType::FacialHair, "elf_facial/elf_facial_01/elf_facial_01_04"},
      {LookType::Hat, ""},
      {LookType::Cloth, ""},
      {LookType::WeaponMain, ""},
      {LookType::WeaponSub, ""},
      {static_cast<LookType>(42), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(c.type), c.name) << static_cast<int>(c.type);

  hero.look.portrait.hair.no = 0;
  hero.look.portrait.hair.facial = 0;
  EXPECT_EQ(Name(LookType::Hair), "") << "bald";
  EXPECT_EQ(Name(LookType::FacialHair), "");
}

TEST_F(HeroSkinNameTest, ArmourGivesBodyColourHatAndClothAndItsHatHidesTheHair) {
  Wear(hero, EquipSlot::Armor, 110);
  EXPECT_EQ(Name(LookType::Body), "body/body_red");
  EXPECT_EQ(Name(LookType::Hat), "leather_01");
  EXPECT_EQ(Name(LookType::Cloth), "cloth_leather_09");
  EXPECT_EQ(Name(LookType::Hair), "");
  // Item 111 has no hat image, so the hair shows again, under the default portrait's race, number
  // and colour.
  Wear(hero, EquipSlot::Armor, 111);
  EXPECT_EQ(Name(LookType::Body), "body/body_blue");
  EXPECT_EQ(Name(LookType::Hat), "");
  EXPECT_EQ(Name(LookType::Cloth), "");
  EXPECT_EQ(Name(LookType::Hair), "human_hair/human_hair_01/human_hair_01_01");
}

TEST_F(HeroSkinNameTest, ACostumeReplacesBodyHatAndClothAndItsHatHidesTheHair) {
  Wear(hero, EquipSlot::Armor, 111);
  // The costume refers to the same armour rows as the equipment, so 110 over a worn 111 must give
  // the red body, hat and cloth of 110.
  hero.look.costume.armor = 110;  // a hat image
  EXPECT_EQ(Name(LookType::Body), "body/body_red");
  EXPECT_EQ(Name(LookType::Hat), "leather_01");
  EXPECT_EQ(Name(LookType::Cloth), "cloth_leather_09");
  EXPECT_EQ(Name(LookType::Hair), "") << "the costume's hat hides the hair though the armour has none";

  Wear(hero, EquipSlot::Armor, 110);
  hero.look.costume.armor = 111;  // no hat image
  EXPECT_EQ(Name(LookType::Hat), "") << "the costume removes the armour's hat";
  EXPECT_EQ(Name(LookType::Hair), "") << "then the armour's hat rule holds";

  hero.look.costume.armor = 0;
  // The worn armour is still 110, and its hat is the one that shows, since row 111 has no hat
  // image. The body does not fall back to the armour's red, because the costume counts as present.
  hero.look.costume.costumeArmor = 111;
  EXPECT_EQ(Name(LookType::Body), "body/body_gray") << "only the costume number: not empty, gray body";
  EXPECT_EQ(Name(LookType::Hat), "leather_01");
}

TEST_F(HeroSkinNameTest, SkinDataCarriesTheItemAndAMissingWeaponRowGivesNone) {
  Wear(hero, EquipSlot::Weapon, 100, 4);
  std::optional<HeroLook::SkinData> skin;
  ASSERT_TRUE(HeroLook::TryGetSkinData(LookType::WeaponMain, &hero, hero.look, hero.equip, skin));
  EXPECT_EQ(skin->spriteName, "sword_a");
  // Grade and step come from the item's weapon row (Rare, 2), while the upgrade of 4 belongs to
  // the hero's own copy of the item.
  EXPECT_EQ(skin->grade, ItemGrade::Rare);
  EXPECT_EQ(skin->itemStep, 2);
  EXPECT_EQ(skin->itemSubType, SubType::Sword);
  EXPECT_EQ(skin->upgrade, 4);
  // The same optional is reused on purpose: nothing of the sword may remain when a part without an
  // item is asked for.
  ASSERT_TRUE(HeroLook::TryGetSkinData(LookType::Head, &hero, hero.look, hero.equip, skin));
  EXPECT_EQ(skin->grade, ItemGrade::None);
  EXPECT_EQ(skin->itemSubType, SubType::None);

  // For a number without an item row, Wear adds no item and just writes the number into the slot.
  Wear(hero, EquipSlot::Weapon, 199);  // no row
  EXPECT_FALSE(HeroLook::TryGetSkinData(LookType::WeaponMain, &hero, hero.look, hero.equip, skin));
  // It held the head's data a moment ago, so a failed lookup must also empty it.
  EXPECT_FALSE(skin.has_value());

  EXPECT_EQ(HeroLook::GetEquipItemSlot(LookType::Cloth), EquipSlot::Armor);
  EXPECT_EQ(HeroLook::GetEquipItemSlot(LookType::WeaponSub), EquipSlot::SubWeapon);
  EXPECT_EQ(HeroLook::GetEquipItemSlot(LookType::Hair), EquipSlot::None);
  EXPECT_EQ(HeroLook::GetEquipItemSlot(static_cast<LookType>(-1)), EquipSlot::None);
}

TEST_F(HeroSkinNameTest, SkinSnapshotsDifferByUpgradeAndLoadBack) {
  HeroData other;
  // Each hero gets an item object of its own, so equality has to come from the contents.
  for (HeroData* h : {&hero, &other}) {
    h->look.portrait.face = 4;
    Wear(*h, EquipSlot::Weapon, 100, 1);
    Wear(*h, EquipSlot::Armor, 110);
  }
  HeroSkinData mine, theirs;
  mine.CopyFrom(hero);
  theirs.CopyFrom(other);
  EXPECT_TRUE(mine.EqualsSkins(&theirs));
  // The item number and sprite stay the same; the upgrade step alone sets the two snapshots apart.
  other.GetEquipItem(static_cast<int>(EquipSlot::Weapon))->upgrade = 2;
  theirs.CopyFrom(other);
  EXPECT_FALSE(mine.EqualsSkins(&theirs)) << "one item at another upgrade step";

  HeroEquipData equip;
  // An item in a slot the snapshot has empty: loading must overwrite it with 0, not merge the two
  // sets.
  equip.Set(EquipSlot::Boot, 5);
  mine.LoadEquipData(equip);
  EXPECT_EQ(equip.Get(EquipSlot::Weapon), 100);
  EXPECT_EQ(equip.Get(EquipSlot::Armor), 110);
  EXPECT_EQ(equip.Get(EquipSlot::Boot), 0);
  HeroLookData look;
  look.costume.armor = 9;
  mine.LoadLookData(look);
  EXPECT_EQ(look.portrait.face, 4);
  EXPECT_EQ(look.costume.armor, 9) << "the costume is not loaded";
}

}  // namespace
