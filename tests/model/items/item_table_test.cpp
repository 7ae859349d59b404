/*
 * Loads item, goods, weapon, stat and cap tables through the shared fixture and checks how their
 * rows link to one another. The tests get their rows in one of two ways: from the built sample
 * content, or from short comma-separated rows that are added first and then read in by LoadToEnd.
 * After the load, lookups go through TableManager, and from an item row on to its kind row and
 * stat row. Warnings and errors count as results too, so a log capture has to be open before the
 * call whose messages are checked. The last test loads nothing and computes check texts from rows
 * filled by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/category_type.h"
#include "model/items/drop_table.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_sub_info.h"
#include "model/items/item_table.h"
#include "model/items/monster_drop_info.h"
#include "model/items/reward_item_data.h"
#include "model/stats/max_stat_info.h"

namespace {

// Shared rows, groups and maps are handed out read-only: no caller can change them for every other
// user of the row.
template <class T>
constexpr bool kReadOnly = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<T>>>;
// The helper strips a reference and then one pointer level before asking for const, so it judges
// `const T&` and `const T*` results alike. The expressions sit inside decltype and are never run,
// so these checks need no loaded table.
static_assert(kReadOnly<decltype(std::declval<const EquipItemStatInfo&>().Stats())>);
static_assert(kReadOnly<decltype(std::declval<const EquipItemStatInfo&>().UpStats())>);
static_assert(kReadOnly<decltype(ItemTable::GetGoodsTypeItemInfo(GoodsType::Gold))>);
static_assert(kReadOnly<decltype(std::declval<const Item::ItemInfo&>().CharmInfo())>);
static_assert(kReadOnly<decltype(std::declval<TableManager&>().GetDropGroup(1))>);
static_assert(kReadOnly<decltype(Game::Drop::DropGroup::Empty())>);
static_assert(kReadOnly<decltype(Game::Drop::MonsterDropInfo::Empty())>);
static_assert(kReadOnly<decltype(std::declval<const Game::Drop::MonsterDropInfo&>().GetDroupGroup(0, std::declval<bool&>(),
                                                                                               std::declval<int32_t&>()))>);

using item_test::ItemTablesTest;
using Item::ItemInfo;
using platform::LogLevel;

TEST_F(ItemTablesTest, SampleContentHoldsTheStartingItemsWithTheirKinds) {
  LoadSampleContent();
  const ItemTable* items = tables()->GetTable<ItemTable>();
  ASSERT_NE(items, nullptr);
  // One or more first-rank items of each equipment kind. The loop asks the same questions of them
  // all, so a new starting item only needs a line here.
  const std::pair<int, ItemType> starting[] = {
      {30501, ItemType::Weapon}, {31001, ItemType::Weapon}, {40001, ItemType::SubWeapon},
      {40501, ItemType::SubWeapon}, {60001, ItemType::Armor}, {60401, ItemType::Armor},
      {70001, ItemType::Boot}, {50001, ItemType::Accessory}};
  for (const auto& [id, type] : starting) {
    const ItemInfo* row = items->GetData(id);
    // ASSERT leaves the test at once, which the lines below rely on because they dereference the
    // row. The id is streamed into each message, since the line number alone would not tell which
    // item failed.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->itemType, type) << id;
    EXPECT_EQ(row->Grade(), ItemGrade::Normal) << id;
    EXPECT_EQ(row->Rank(), 1) << id;
    ASSERT_NE(row->GetSubInfo(), nullptr) << id;
    EXPECT_NE(row->GetSubInfo()->GetEquipStatInfo(), nullptr) << id;
    EXPECT_NE(row->CharmInfo(), nullptr) << id;
  }
  EXPECT_EQ(items->GetData(30501)->IsWeapon, true);
  EXPECT_EQ(items->GetData(60001)->IsWeapon, false);

  // Every grade of a family: the next number is the next rank, four ranks a grade.
  EXPECT_EQ(items->GetData(30504)->Rank(), 4);
  // Counting from 30501 as rank 1 of Normal, 30505 is the fifth number and so opens the second
  // grade. 30528 is 27 steps on, and 27 / 4 = 6 full grades, which lands in the seventh, Legend2.
  EXPECT_EQ(items->GetData(30505)->Grade(), ItemGrade::Superior);
  EXPECT_EQ(items->GetData(30528)->Grade(), ItemGrade::Legend2);
  std::vector<const ItemInfo*> list;
  EXPECT_EQ(items->GetItemList(list, ItemType::Weapon, SubType::Bow), 28);
  // Bows and swords of seven grades, and axes of four.
  EXPECT_EQ(items->GetItemList(list, ItemType::Weapon, SubType::None), 72);
  // ItemType::None matches nothing, even with a sub type that has rows. The list still held 72
  // entries from the call before, so finding it empty shows that a search without hits clears it
  // too.
  EXPECT_EQ(items->GetItemList(list, ItemType::None, SubType::Bow), 0);
  EXPECT_TRUE(list.empty());

  // A sword is thrown as its own image; a bow shoots arrows.
  EXPECT_EQ(items->GetFromWeaponFx("sword_01"), items->GetData(30501));
  // The bow row names a projectile, and rows like that are kept out of the lookup by image.
  EXPECT_EQ(items->GetFromWeaponFx("bow_01"), nullptr);
  EXPECT_EQ(items->GetData(31001)->GetProjectileName(), "arrow");
  EXPECT_EQ(items->GetData(30501)->GetProjectileName(), std::nullopt);
  EXPECT_EQ(items->GetData(31001)->Category(), CategoryType::Ranged);
  EXPECT_EQ(items->GetData(60001)->Category(), CategoryType::None);

  // A weapon's stat map starts with its speed; a bow's range is an option like any other.
  const EquipItemStatInfo* bow = items->GetData(31001)->GetSubInfo()->GetEquipStatInfo();
  ASSERT_NE(bow, nullptr);
  std::vector<ItemOption> options;
  // Copying the keys in iteration order makes the order part of the check. A map that sorted or
  // hashed its keys differently would fail here even with the right values.
  for (const auto& [option, value] : bow->Stats()) options.push_back(option);
  EXPECT_EQ(options, (std::vector<ItemOption>{ItemOption::AttackSpeedWeapon, ItemOption::PhysicalDamage, ItemOption::Range}));
  EXPECT_EQ(bow->Stats().at(ItemOption::AttackSpeedWeapon), 1.2f);
  EXPECT_EQ(bow->GetMainOptions(), (std::vector<ItemOption>{ItemOption::PhysicalDamage}));

  // Goods rows by goods type, and the caps by stat code.
  EXPECT_EQ(ItemTable::GetGoodsTypeItemInfo(GoodsType::Gold), items->GetData(10001));
  EXPECT_EQ(ItemTable::GetGoodsNameKey(GoodsType::SwitchBook), "equip_switch_book");
  EXPECT_EQ(ItemTable::GetGoodsIconName(GoodsType::Gem), "icon_goods_gem");
  // AD has no goods row to take texts from. The name key then comes back as an empty string and
  // the icon as no value, so callers have to test the two results differently.
  EXPECT_EQ(ItemTable::GetGoodsNameKey(GoodsType::AD), "");
  EXPECT_EQ(ItemTable::GetGoodsIconName(GoodsType::AD), std::nullopt);
  // Caps are keyed by the number behind the StatType value, hence the cast to the table's integer
  // key.
  const MaxStatInfo* cap = tables()->Get<MaxStatInfo>(static_cast<int32_t>(StatType::ReduceCooltime));
  ASSERT_NE(cap, nullptr);
  // 0.5 has an exact binary form, so plain equality holds here whether the field is a float or a
  // double.
  EXPECT_EQ(cap->maxValue, 0.5);
}

TEST_F(ItemTablesTest, UsableRowsKnowTheirFunction) {
  LoadSampleContent();
  struct Case {
    int id;
    UseableFunctionType type;
    UseableFunctionSubType subType;
    BagCategoryType bag;
  };
  // Three answers are expected per row, all worked out from the item itself. Both kinds of box
  // share one bag, while scrolls go to the Normal bag and have none of their own.
  const Case cases[] = {
      {20001, UseableFunctionType::Potion, UseableFunctionSubType::HPPotion, BagCategoryType::Potion},
      {20002, UseableFunctionType::Potion, UseableFunctionSubType::HPPotion, BagCategoryType::Potion},
      {20011, UseableFunctionType::Potion, UseableFunctionSubType::MPPotion, BagCategoryType::Potion},
      {20101, UseableFunctionType::Potion, UseableFunctionSubType::BuffPotion, BagCategoryType::Potion},
      {20201, UseableFunctionType::Scroll, UseableFunctionSubType::SkillResetScroll, BagCategoryType::Normal},
      {20202, UseableFunctionType::Scroll, UseableFunctionSubType::StatResetScroll, BagCategoryType::Normal},
      {21001, UseableFunctionType::Scroll, UseableFunctionSubType::LevelUpScroll, BagCategoryType::Normal},
      {22001, UseableFunctionType::Box, UseableFunctionSubType::RandomBox, BagCategoryType::Box},
      {22101, UseableFunctionType::Box, UseableFunctionSubType::SelectBox, BagCategoryType::Box},
      // A chest is a clear reward box whatever its option.
      {22201, UseableFunctionType::Box, UseableFunctionSubType::ClearRewardBox, BagCategoryType::Box},
  };
  for (const Case& c : cases) {
    const ItemInfo* row = tables()->Get<ItemInfo>(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    // The outputs start at None, a value no case expects, so a match can only come from the call
    // having written it.
    UseableFunctionType type = UseableFunctionType::None;
    UseableFunctionSubType subType = UseableFunctionSubType::None;
    BagCategoryType bag = BagCategoryType::None;
    EXPECT_TRUE(row->TryUseableFunctionType(type)) << c.id;
    EXPECT_EQ(type, c.type) << c.id;
    EXPECT_TRUE(row->TryUseableFunctionSubType(subType)) << c.id;
    EXPECT_EQ(subType, c.subType) << c.id;
    EXPECT_TRUE(row->TryBagCategoryType(bag)) << c.id;
    EXPECT_EQ(bag, c.bag) << c.id;
  }
  // A usable row's stat row is its one effect.
  const EquipItemStatInfo* potion = tables()->Get<ItemInfo>(20001)->GetSubInfo()->GetEquipStatInfo();
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->Stats().at(ItemOption::HPUp), 100.0f);

  const ItemInfo* sword = tables()->Get<ItemInfo>(30501);
  // Here the outputs start at real values instead. A call that returned false without touching
  // them would leave Box or SelectBox behind, and the None checks below would catch it.
  UseableFunctionType type = UseableFunctionType::Box;
  UseableFunctionSubType subType = UseableFunctionSubType::SelectBox;
  BagCategoryType bag = BagCategoryType::Box;
  EXPECT_FALSE(sword->TryUseableFunctionType(type));
  EXPECT_FALSE(sword->TryUseableFunctionSubType(subType));
  EXPECT_FALSE(sword->TryBagCategoryType(bag));
  EXPECT_EQ(type, UseableFunctionType::None);
  EXPECT_EQ(subType, UseableFunctionSubType::None);
  EXPECT_EQ(bag, BagCategoryType::None);
}

// Covers what the load does with awkward rows: a hidden kind row, a missing one, two items sharing
// an image, two goods rows of one type and codes that name no goods type.
TEST_F(ItemTablesTest, LoadDropsHiddenRowsAndLinksGoodsAndWeapons) {
  AddConstants();
  AddItems(
      "1,Weapon,Sword,sw,n1,blade,i1,0,0\n"
      "2,Weapon,Sword,sw_hidden,n2,blade,i2,0,0\n"
      "3,Weapon,Bow,bw,n3,longbow,i3,0,0\n"
      "4,Weapon,Axe,ax,n4,blade,i4,0,0\n"
      "10,Goods,Goods,Gold,gold_a,g,icon_gold_a,0,0\n"
      "11,Goods,Goods,Gold,gold_b,g,icon_gold_b,0,0\n"
      "12,Goods,Goods,NotAGoods,x,g,i,0,0\n"
      "13,Goods,Goods,ad_free,ad,g,i,0,0\n"
      "20,Pet,None,1,pet,p,ip,0,0\n"
      "30,Armor,Leather,ar,n30,a,ia,0,0\n"
      "31,Weapon,Sword,sw5,n31,blade5,i31,0,0\n");
  // Row 2 is the one with show set to false. Items 1, 2 and 4 all use the image "blade", so the
  // lookup has to pass over the hidden 2 and prefer 1 to 4. Row 3 carries a projectile, and item
  // 30 gets no armor row at all.
  AddWeapons(
      "1,Normal,1,true,,Melee,s\n"
      "2,Normal,2,false,,Melee,s\n"
      "3,Rare,3,true,arrow,Ranged,s\n"
      "4,Superior,1,true,,Melee,s\n"
      "31,Normal,1,true,,Melee,s\n");
  // Opened before the load, because the messages checked further down are written while the tables
  // are being linked.
  platform::LogCapture capture;
  LoadToEnd();
  const ItemTable* items = tables()->GetTable<ItemTable>();
  ASSERT_NE(items, nullptr);

  EXPECT_EQ(items->TryGetValue(2), nullptr);  // its kind row is hidden
  EXPECT_NE(items->TryGetValue(20), nullptr);  // a pet has no kind row and stays
  EXPECT_NE(items->TryGetValue(30), nullptr);  // a kind row that is missing does not hide the item
  // Eleven item rows went in and only number 2 was dropped.
  EXPECT_EQ(items->Count(), 10u);
  // The first weapon named by an image wins; a bow with a projectile is not linked.
  EXPECT_EQ(items->GetFromWeaponFx("blade"), items->TryGetValue(1));
  EXPECT_EQ(items->GetFromWeaponFx("longbow"), nullptr);
  // Two goods rows of one type: the later one.
  EXPECT_EQ(ItemTable::GetGoodsTypeItemInfo(GoodsType::Gold), items->TryGetValue(11));

  // Codes that name no goods type were logged once each, at load.
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            (std::vector<std::string>{"not find item sub info data ! id : [30] itemType : [Armor]",
                                      "itemCode to GoodsType parse error! itemCode : NotAGoods",
                                      "itemCode to GoodsType parse error! itemCode : ad_free"}));
  // Drops the load messages, so the zero counted below speaks only for the TryGoodsType calls that
  // follow.
  capture.Clear();
  GoodsType goods = GoodsType::Gem;
  // The output held Gem before the call and must read None after it: a failed call overwrites the
  // caller's value.
  EXPECT_FALSE(items->TryGetValue(12)->TryGoodsType(goods));
  EXPECT_EQ(goods, GoodsType::None);
  EXPECT_FALSE(items->TryGetValue(12)->TryGoodsType(goods));
  EXPECT_TRUE(items->TryGetValue(10)->TryGoodsType(goods));
  EXPECT_EQ(goods, GoodsType::Gold);
  // A weapon is simply not goods. The answer is false, and it causes no warning either.
  EXPECT_FALSE(items->TryGetValue(1)->TryGoodsType(goods));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);

  // An item without its kind row: no grade, no rank, asked again (and logged) each time.
  const ItemInfo* armor = items->TryGetValue(30);
  EXPECT_EQ(armor->Grade(), ItemGrade::None);
  EXPECT_EQ(armor->Rank(), 0);
  // One warning from Grade() and one from Rank(): the miss is not remembered, so each call looks
  // for the kind row again.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);

  capture.Clear();
  // A miss in GetData returns null and also logs an error with the id.
  EXPECT_EQ(items->GetData(999), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Not exist itemId : 999"));
}

// Upgrade steps depend on two constants, the level cap of the item's grade and the ten levels per
// step, so AddConstants has to come before the load.
TEST_F(ItemTablesTest, UpgradeStepOfALevelAndIconTilt) {
  AddConstants();
  AddItems(
      "1,Weapon,Sword,sw,n1,blade,i1,0,0\n"
      "2,SubWeapon,Shield,sh,n2,shield,i2,0,0\n"
      "3,SubWeapon,Wand,wd,n3,wand,i3,0,0\n"
      "4,Armor,Leather,ar,n4,a,i4,0,0\n");
  AddWeapons("1,Superior,1,true,,Melee,s\n");
  content.AddTable("SubWeaponItemTable", "SubWeaponItemTableInAsset",
                   "id,grade,rank,show,projectile,category,sound\n2,Normal,1,true,,Melee,s\n3,Normal,1,true,bolt,Magic,s\n");
  AddArmors("4,Normal,1,true,gray,\n");
  LoadToEnd();
  const ItemInfo* sword = tables()->Get<ItemInfo>(1);
  ASSERT_NE(sword, nullptr);
  // The expected values follow (level - 1) / 10 in whole numbers, with level 0 held at step 0.
  // Level 10 gives 9 / 10 = 0, level 11 gives 10 / 10 = 1 and level 30 gives 29 / 10 = 2.
  EXPECT_EQ(sword->GetMinimumUpgrade(0), 0);
  EXPECT_EQ(sword->GetMinimumUpgrade(1), 0);
  EXPECT_EQ(sword->GetMinimumUpgrade(10), 0);
  EXPECT_EQ(sword->GetMinimumUpgrade(11), 1);
  EXPECT_EQ(sword->GetMinimumUpgrade(30), 2);
  platform::LogCapture capture;
  // Without the cap, level 45 would give 44 / 10 = 4. It is counted as level 30 instead, and the
  // overflow is logged as an error.
  EXPECT_EQ(sword->GetMinimumUpgrade(45), 2);  // capped at the Superior maximum, 30
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "this item level is overflow!. no: 1"));

  EXPECT_EQ(ItemInfo::GetUIZAngle(sword), -20.0f);
  EXPECT_EQ(ItemInfo::GetUIZAngle(tables()->Get<ItemInfo>(2)), 0.0f);  // a shield is no attack family
  EXPECT_EQ(ItemInfo::GetUIZAngle(tables()->Get<ItemInfo>(3)), -20.0f);
  EXPECT_EQ(ItemInfo::GetUIZAngle(tables()->Get<ItemInfo>(4)), 0.0f);
  // The cast selects the overload that takes a row pointer. A null row gets no tilt, so callers
  // may pass on a failed lookup as it is.
  EXPECT_EQ(ItemInfo::GetUIZAngle(static_cast<const ItemInfo*>(nullptr)), 0.0f);
  Item::RewardItemData reward;
  // The overload for rewards follows what the record holds at that moment: tilted while it stands
  // for the sword, upright once Unknown() has emptied it.
  reward.Refresh<ItemInfo>(1, 1, false);
  EXPECT_EQ(ItemInfo::GetUIZAngle(reward), -20.0f);
  reward.Unknown();
  EXPECT_EQ(ItemInfo::GetUIZAngle(reward), 0.0f);

  EXPECT_EQ(ItemInfo::ItemGradeToIndex(ItemGrade::Normal), 0);
  EXPECT_TRUE(ItemInfo::IsStone(SubType::E_Stone));
  EXPECT_FALSE(ItemInfo::IsStone(SubType::Costume));
  EXPECT_TRUE(ItemInfo::IsRangeAttackType(SubType::Bow));
  EXPECT_FALSE(ItemInfo::IsRangeAttackType(SubType::Scythe));
  // All is answered as one entry and is not split into the categories it covers.
  EXPECT_EQ(ItemEnumExtension::ToArray(CategoryType::All), (std::vector<CategoryType>{CategoryType::All}));
  // Category values are bit flags. 10 is 8 + 2, so two bits are set and two categories come back.
  EXPECT_EQ(ItemEnumExtension::ToArray(static_cast<CategoryType>(10)),
            (std::vector<CategoryType>{CategoryType::Melee, CategoryType::Magic}));
  EXPECT_TRUE(ItemEnumExtension::Contains(CategoryType::All, CategoryType::Supplement));
  EXPECT_FALSE(ItemEnumExtension::Contains(CategoryType::Melee, CategoryType::Ranged));
}

// Each of the three items takes its stats from a different table, and the ring's table is filled
// so that its lookup must fail.
TEST_F(ItemTablesTest, StatRowsOfEveryKind) {
  AddItems(
      "1,Accessory,Ring,r,n,i,i,0,0\n"
      "2,SubWeapon,Quiver,q,n,i,i,0,0\n"
      "3,Armor,Leather,a,n,i,i,0,0\n");
  content.AddTable("AccessoryItemTable", "AccessoryItemTableInAsset", "id,grade,rank,show\n1,Normal,1,true\n");
  content.AddTable("SubWeaponItemTable", "SubWeaponItemTableInAsset",
                   "id,grade,rank,show,projectile,category,sound\n2,Normal,1,true,arrow,Ranged,s\n");
  AddArmors("3,Rare,2,true,metal,cloth_03\n");
  const std::string header =
      "id,speed,stat1,stat1_value,stat2,stat2_value,stat3,stat3_value,up_stat1,up_stat1_value,up_stat2,up_stat2_value\n";
  // The same option twice sums; option None and value 0 add nothing.
  content.AddTable("SubWeaponItemStatTable", "SubWeaponItemStatTableInAsset",
                   header + "2,0.8,PhysicalDamage,5,PhysicalDamage,2.5,None,9,MaxHP,0,Luck,1\n");
  // Only MaxHP carries an option and a value here, so a single entry is expected in the armour's
  // map.
  content.AddTable("ArmorItemStatTable", "ArmorItemStatTableInAsset", header + "3,0,MaxHP,10,None,0,None,0,None,0,None,0\n");
  // The accessory table does have a row, but for id 99. The ring has id 1, so its lookup misses in
  // a table that is loaded and not empty.
  content.AddTable("AccessoryStatTable", "AccessoryStatTableInAsset", header + "99,0,Luck,1,None,0,None,0,None,0,None,0\n");
  LoadToEnd();

  const EquipItemStatInfo* quiver = tables()->Get<Item::ItemInfo>(2)->GetSubInfo()->GetEquipStatInfo();
  ASSERT_NE(quiver, nullptr);
  // Copied into a vector of pairs so that order, options and sums are compared in one go: the
  // speed first, then 5 + 2.5 = 7.5 of damage. The speed of a sub weapon has an option of its own,
  // distinct from that of a weapon.
  std::vector<std::pair<ItemOption, float>> stats(quiver->Stats().begin(), quiver->Stats().end());
  EXPECT_EQ(stats, (std::vector<std::pair<ItemOption, float>>{{ItemOption::AttackSpeedSubWeapon, 0.8f},
                                                               {ItemOption::PhysicalDamage, 7.5f}}));
  // The main options come from the up_stat columns. MaxHP is named there with value 0 and so is
  // left out, which leaves Luck.
  EXPECT_EQ(quiver->GetMainOptions(), (std::vector<ItemOption>{ItemOption::Luck}));

  // Armour keeps no speed entry; its body look comes with the kind row.
  const EquipItemStatInfo* armor = tables()->Get<Item::ItemInfo>(3)->GetSubInfo()->GetEquipStatInfo();
  ASSERT_NE(armor, nullptr);
  EXPECT_EQ(armor->Stats().size(), 1u);
  // GetSubInfo() answers with the common base type, and the body fields exist only on the armour
  // kind. The cast gives null if the item was linked to a row of another kind.
  const auto* armorKind = dynamic_cast<const ArmorItemInfo*>(tables()->Get<Item::ItemInfo>(3)->GetSubInfo());
  ASSERT_NE(armorKind, nullptr);
  EXPECT_EQ(armorKind->body_color, HeroPortraitData::BodyColor::metal);
  EXPECT_EQ(armorKind->body_img, "cloth_03");

  // An accessory without its stat row is logged on every call that misses.
  const ItemSubInfo* ring = tables()->Get<Item::ItemInfo>(1)->GetSubInfo();
  platform::LogCapture capture;
  EXPECT_EQ(ring->GetEquipStatInfo(), nullptr);
  EXPECT_EQ(ring->GetEquipStatInfo(), nullptr);
  const std::string missing = "아이템 옵션 정보를 찾을 수 없습니다. AccessoryStatInfo id : 1";
  // The whole list of errors is compared, so two equal entries prove both that a miss is not
  // remembered and that nothing else was logged.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{missing, missing}));
}

// Check texts are the input of the check keys, so their exact form matters: another field order,
// separator or number format would change the key of every row it touches.
TEST(ItemCheckTextTest, ItemAndWeaponStatRowsHashTheirOwnTexts) {
  ItemTableInAsset items;
  Item::ItemInfo row;
  row.id = 30501;
  row.itemType = ItemType::Weapon;
  row.sub_type = SubType::Sword;
  row.itemCode = "sword_n1";
  row.name = "item_name_30501";
  row.img = "sword_01";
  row.icon = "icon_sword_01";
  row.drop = 0;
  row.post_Id = -7;
  // Fields are joined in column order. Enum values appear as their numbers, here 1 and 1, and a
  // negative post_Id keeps its sign.
  EXPECT_EQ(items.GetDataString(row), "30501||1||1||sword_n1||item_name_30501||sword_01||icon_sword_01||0||-7");

  WeaponItemStatTableInAsset weapons;
  WeaponItemStatInfo stat;
  stat.id = 30501;
  stat.speed = 1.25f;
  stat.stat1 = ItemOption::PhysicalDamage;
  stat.stat1_value = 20;
  stat.stat2 = ItemOption::PhysicalCritical;
  stat.stat2_value = 0.1f;
  // The speed is written twice, once as a field and once as the first entry of the stat list. The
  // unset third stat leaves no entry. Numbers take their short form, 0.1 and 20, not the longer
  // digits a float holds.
  EXPECT_EQ(weapons.GetDataString(stat), "30501||1.25||stats||[81,1.25][1,20][4,0.1]");
  // The check key covers the text, so a changed value no longer matches its stored key.
  const std::string key = weapons.MakeCheckKey(stat);
  WeaponItemStatInfo changed = stat;
  changed.stat1_value = 21;
  EXPECT_NE(weapons.MakeCheckKey(changed), key);
}

}  // namespace
