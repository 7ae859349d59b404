/*
 * Checks how ItemExtension turns items, grades and texts into colours, alphas and options, with
 * attention to what it answers when a lookup fails. The fixture loads a few weapon and armor rows,
 * some deliberately incomplete, and the tests look them up by number, through worn equipment or as
 * a row pointer. The text tests need no tables and use a plain TEST.
 */
#include "model/items/item_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/item_info.h"
#include "model/player/hero_equip_data.h"

namespace {

using BodyColor = HeroPortraitData::BodyColor;
using platform::Color;
using platform::LogCapture;
using platform::LogLevel;

class ItemExtensionTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    // The rows must be added before LoadToEnd below. 2002 has an empty image column, which the hat
    // check relies on.
    AddItems(
        "1001,Weapon,Sword,sw,item_name_1001,sword_01,icon_sword_01,0,0\n"
        "1002,Weapon,Sword,sw2,item_name_1002,sword_02,icon_sword_02,0,0\n"
        "2001,Armor,Metal,ar,item_name_2001,helm_01,icon_armor_01,0,0\n"
        "2002,Armor,Metal,ar2,item_name_2002,,icon_armor_02,0,0\n"
        "2003,Armor,Metal,ar3,item_name_2003,helm_03,icon_armor_03,0,0\n");
    // Rare and Superior stand on either side of Magic, the grade from which a drop light is given.
    AddWeapons("1001,Rare,3,true,,Melee,s\n1002,Superior,1,true,,Melee,s\n");
    // 2003 has an item row but no kind row.
    AddArmors("2001,Unique,2,true,gold,cloth_01\n2002,Normal,1,true,none,\n");
    content.AddTable("MaxStatTable", "MaxStatTableAsset", "stat,maxValue\nAvoid,0.5\n");
    LoadToEnd();
  }
  const Item::ItemInfo* Row(int32_t no) { return tables()->Get<Item::ItemInfo>(no); }
};

TEST_F(ItemExtensionTest, TheBodyColourIsTheWornArmoursOrGray) {
  EXPECT_EQ(ItemExtension::GetBodyColor(2001), BodyColor::gold);
  // Gray covers different misses: no item row (0, -1, 9999), the colour none (2002), no armor row
  // (2003) and a weapon (1001).
  for (const int32_t id : {0, -1, 2002, 2003, 1001, 9999}) EXPECT_EQ(ItemExtension::GetBodyColor(id), BodyColor::gray) << id;

  HeroEquipData equip;
  EXPECT_EQ(ItemExtension::GetBodyColor(nullptr), BodyColor::gray);
  EXPECT_EQ(ItemExtension::GetBodyColor(&equip), BodyColor::gray) << "no armour";
  EXPECT_FALSE(ItemExtension::IsWearHat(&equip));
  equip.Set(EquipSlot::Armor, 2001);
  EXPECT_EQ(ItemExtension::GetBodyColor(&equip), BodyColor::gold);
  EXPECT_TRUE(ItemExtension::IsWearHat(&equip));
  equip.Set(EquipSlot::Armor, 2002);
  EXPECT_FALSE(ItemExtension::IsWearHat(&equip)) << "no image";
}

TEST_F(ItemExtensionTest, GradeLightsAndAlphas) {
  struct Case {
    ItemGrade grade;
    uint32_t code;
    float alpha;
  };
  // Alpha rises by 0.2 a grade up to Unique and stays at 1; both Legend grades share one colour.
  for (const Case& c : {Case{ItemGrade::Normal, 0xB8B8B8, 0.2f}, Case{ItemGrade::Superior, 0x00DA1A, 0.4f},
                        Case{ItemGrade::Magic, 0xFFFFFF, 0.6f}, Case{ItemGrade::Rare, 0xDA7500, 0.8f},
                        Case{ItemGrade::Unique, 0xDA0000, 1.0f}, Case{ItemGrade::Legend, 0xE200FF, 1.0f},
                        Case{ItemGrade::Legend2, 0xE200FF, 1.0f}, Case{ItemGrade::None, 0x000000, 0.1f}}) {
    EXPECT_EQ(ItemExtension::GetLightColorCodeFromGrade(c.grade), c.code);
    EXPECT_EQ(ItemExtension::ItemGradeToAlpha(c.grade), c.alpha);
  }
  // Widening to double pins the exact float: 0.2f is not the double 0.2.
  EXPECT_EQ(static_cast<double>(ItemExtension::ItemGradeToAlpha(ItemGrade::Normal)), 0.20000000298023224);
  // 0xDA7500 splits into DA = 218, 75 = 117 and 00. The light is opaque and does not take Rare's
  // alpha of 0.8.
  EXPECT_EQ(ItemExtension::GetItemLightFromGrade(ItemGrade::Rare), Color(218 / 255.0f, 117 / 255.0f, 0.0f, 1.0f));

  EXPECT_EQ(ItemExtension::GetDropLightColor(Row(1001)), ItemExtension::GetItemLightFromGrade(ItemGrade::Rare));
  EXPECT_FALSE(ItemExtension::GetDropLightColor(Row(1002)).has_value()) << "Superior is below Magic";
  EXPECT_FALSE(ItemExtension::GetDropLightColor(nullptr).has_value());
  // Unlike the drop light, the halo has no lower grade limit at Magic, and a null row gives opaque
  // black.
  EXPECT_EQ(ItemExtension::GetDropHaloColor(Row(1002)), ItemExtension::GetItemLightFromGrade(ItemGrade::Superior));
  EXPECT_EQ(ItemExtension::GetDropHaloColor(nullptr), Color(0, 0, 0, 1));
}

TEST(ItemExtensionTextTest, ColourCodesNeedThePrefixAndEightCharacters) {
  // Half transparent, unlike the opaque colours parsed below, so a returned fallback cannot be
  // mistaken for one.
  const Color fallback(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(ItemExtension::ColorCodeToColor("0xFF8000", fallback), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(ItemExtension::ColorCodeToColor("0xff8000", fallback), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  // Length alone is not enough: 00FF8000 has eight characters but no prefix, and 0x-F8000 has both
  // but carries a sign, which some number parsers would accept.
  for (const char* text : {"FF8000", "00FF8000", "0xFF800", "0xFF80001", "", "0xGG8000", "0x-F8000"})
    EXPECT_EQ(ItemExtension::ColorCodeToColor(text, fallback), fallback) << text;
}

TEST(ItemExtensionTextTest, OptionNamesParseOrLogAndGiveNone) {
  EXPECT_EQ(ItemExtension::NameToItemOption("PhysicalDamage"), ItemOption::PhysicalDamage);
  // Must exist before the failing lookup so that its error is captured.
  LogCapture capture;
  EXPECT_EQ(ItemExtension::NameToItemOption("Sparkle"), ItemOption::None);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "itemOptionName:Sparkle정의 되지 않은 아이템 옵션입니다."));
}

}  // namespace
