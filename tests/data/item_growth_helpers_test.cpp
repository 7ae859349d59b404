/*
 * Checks the cost, rate, bonus and switch price lookups that TableManager answers for an item. The
 * fixture loads the sample content before a test body runs; the body builds an item with a chosen
 * level and step and compares the outputs. Output variables are often seeded with values the call
 * must overwrite, so a failed lookup is seen to reset them. A log capture gathers lines in call
 * order, so quiet cases are checked before those that log. Two tests work on a switch row and a
 * switch asset directly, without loaded tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_switch_info.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using platform::LogLevel;

// Sample items: a Rare sword, a Rare leather armour, a Rare boot, Rare / Unique / Legend stones, a
// Legend2 sword, a usable, a goods row, a pet, a title and a costume.
constexpr int kSword = 30513, kArmor = 60013, kBoot = 70013, kRareStone = 80004, kUniqueStone = 80005,
              kLegendStone = 80006, kLegend2Sword = 30525, kPotion = 20001, kGold = 10001, kPet = 90001,
              kTitle = 95001, kCostume = 96001;

// The constructor loads the sample content into the TableManager singleton, so a test body starts
// with the tables ready. A test that needs other content has to change the folder and call
// LoadToEnd again.
class ItemGrowthHelpersTest : public table_test::TableLoadTest {
 protected:
  ItemGrowthHelpersTest() {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
  }
  // Naming the function Item does not hide the namespace: lookup of a name to the left of :: skips
  // functions, so Item::ItemData is still the type.
  static Item::ItemData Item(int no, int level = 0, int upgrade = 0) {
    Item::ItemData item(no, 1, false);
    item.level = level;
    item.upgrade = upgrade;
    return item;
  }
  TableManager& tables() { return *TableManager::Instance(); }

  // A vector of pairs lets EXPECT_EQ compare the whole price, so a leftover entry fails the test
  // too. The pairs follow the map's own iteration order, and the expected lists must be written in
  // that order.
  static std::vector<std::pair<GoodsType, int64_t>> Entries(const GoodsPriceMap& map) {
    return {map.begin(), map.end()};
  }
};

TEST_F(ItemGrowthHelpersTest, LevelUpCostsByItemTypeAndGrade) {
  struct Case {
    int no, level;
    bool ok;
    GoodsType type;
    int64_t value;
  };
  const Case cases[] = {
      {kSword, 6, true, GoodsType::Gold, 1080},  // weapon table, Rare column
      {kArmor, 6, true, GoodsType::Gold, 880},   // equipment table
      {kBoot, 6, true, GoodsType::Gold, 880},
      {kRareStone, 3, true, GoodsType::StonePiece, 16},
      {kUniqueStone, 3, true, GoodsType::StonePiece, 24},
      {kSword, 100, false, GoodsType::None, 0},  // no row for the top level
  };
  for (const Case& c : cases) {
    // Dice and -1 are values that no case expects, so the last case shows that a failed lookup
    // writes None and 0 and does not just leave the arguments alone.
    GoodsType type = GoodsType::Dice;
    int64_t value = -1;
    const Item::ItemData item = Item(c.no, c.level);
    EXPECT_EQ(tables().TryGetLevelUpCost(item, type, value), c.ok) << c.no;
    EXPECT_EQ(type, c.type) << c.no;
    EXPECT_EQ(value, c.value) << c.no;
  }
  platform::LogCapture capture;
  // These kinds fail without a log line. That is checked before the costume and the Legend stone
  // are tried, because those do log and the capture keeps what it has gathered.
  for (int no : {kPotion, kGold, kPet, kTitle}) {
    GoodsType type = GoodsType::Dice;
    int64_t value = -1;
    EXPECT_FALSE(tables().TryGetLevelUpCost(Item(no, 1), type, value)) << no;
    EXPECT_EQ(type, GoodsType::None);
    EXPECT_EQ(value, 0);
  }
  EXPECT_TRUE(capture.Lines().empty());
  GoodsType type = GoodsType::None;
  int64_t value = 0;
  EXPECT_FALSE(tables().TryGetLevelUpCost(Item(kCostume, 1), type, value));
  EXPECT_FALSE(tables().TryGetLevelUpCost(Item(kLegendStone, 1), type, value));
  // The lines come in call order, costume first. An unsupported kind and a stone grade without a
  // price have separate messages.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"this item type is not defined level up![Costume]",
                                                                      "not defined [Legend] grade stone price"}));
}

TEST_F(ItemGrowthHelpersTest, UpgradeCostsAreGemsOfTheVariantOrStonesOfTheSameNumber) {
  // These variables carry over from call to call. The start values false and -1 show that the
  // sword call wrote isGoods and typeNo.
  bool isGoods = false;
  GoodsType type = GoodsType::None;
  int32_t typeNo = -1;
  int64_t value = -1;
  EXPECT_TRUE(tables().TryGetUpgradeCost(Item(kSword, 1, 2), isGoods, type, typeNo, value));
  EXPECT_TRUE(isGoods);
  EXPECT_EQ(type, GoodsType::UpgradeGem);
  EXPECT_EQ(typeNo, 0);
  EXPECT_EQ(value, 72);
  EXPECT_TRUE(tables().TryGetUpgradeCost(Item(kArmor, 1, 2), isGoods, type, typeNo, value));
  EXPECT_EQ(type, GoodsType::EquipUpgradeGem);
  EXPECT_EQ(value, 60);
  // A stone is paid for in stones of its own number: isGoods turns false and typeNo becomes 80005,
  // where the sword's gems gave 0.
  EXPECT_TRUE(tables().TryGetUpgradeCost(Item(kUniqueStone, 1, 1), isGoods, type, typeNo, value));
  EXPECT_FALSE(isGoods);
  EXPECT_EQ(typeNo, kUniqueStone);
  EXPECT_EQ(value, 3);

  EXPECT_FALSE(tables().TryGetUpgradeCost(Item(kSword, 1, 30), isGoods, type, typeNo, value)) << "no such step";
  // isGoods was false after the stone, so true here shows that a failed call resets it along with
  // type and value.
  EXPECT_TRUE(isGoods);
  EXPECT_EQ(type, GoodsType::None);
  EXPECT_EQ(value, 0);
  platform::LogCapture capture;
  EXPECT_FALSE(tables().TryGetUpgradeCost(Item(kLegendStone, 1, 1), isGoods, type, typeNo, value));
  EXPECT_FALSE(tables().TryGetUpgradeCost(Item(kPotion), isGoods, type, typeNo, value));
  EXPECT_FALSE(tables().TryGetUpgradeCost(Item(kCostume), isGoods, type, typeNo, value));
  // Three failed calls leave two lines, because the potion fails quietly. The costume's line has
  // the same text as in the level-up cost test.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not defined [Legend] grade stone upgrade price",
                                                                      "this item type is not defined level up![Costume]"}));
}

TEST_F(ItemGrowthHelpersTest, StatBonusOfTheStepThatALevelBelongsTo) {
  const ::Item::ItemInfo* sword = tables().Get<::Item::ItemInfo>(kSword);
  const ::Item::ItemInfo* stone = tables().Get<::Item::ItemInfo>(kRareStone);
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(stone, nullptr);
  float bonus = -1;
  EXPECT_TRUE(tables().TryItemUpgradeStatBonus(*sword, 25, bonus));  // (25 - 1) / 10 = step 2
  EXPECT_FLOAT_EQ(bonus, 0.1f);
  // (1 - 1) / 10 = step 0, whose bonus is 0. The call still returns true, which tells a found
  // bonus of 0 from no bonus at all.
  EXPECT_TRUE(tables().TryItemUpgradeStatBonus(*sword, 1, bonus));
  EXPECT_FLOAT_EQ(bonus, 0.0f);
  // (21 - 1) / 10 = step 2 like the sword above, but a stone reads its own value, 0.2 against 0.1.
  EXPECT_TRUE(tables().TryItemUpgradeStatBonus(*stone, 21, bonus));
  EXPECT_FLOAT_EQ(bonus, 0.2f);
  // The subtraction keeps level 50 in its step: (50 - 1) / 10 = 4, where 50 / 10 would give 5.
  EXPECT_TRUE(tables().TryItemUpgradeStatBonus(*tables().Get<::Item::ItemInfo>(kArmor), 50, bonus));
  EXPECT_FLOAT_EQ(bonus, 0.2f);
  platform::LogCapture capture;
  // Level 0: kinds without levels have a maximum of 0, and a level above it is logged as overflow.
  EXPECT_FALSE(tables().TryItemUpgradeStatBonus(*tables().Get<::Item::ItemInfo>(kPotion), 0, bonus));
  // bonus held 0.2 from the armour, so 0 shows that the failed call cleared it.
  EXPECT_FLOAT_EQ(bonus, 0.0f);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_FALSE(tables().TryItemUpgradeStatBonus(*tables().Get<::Item::ItemInfo>(kCostume), 0, bonus));
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"this item type is not defined upgrade![Costume]"});
}

TEST_F(ItemGrowthHelpersTest, UpgradeRatesSubGemsAndTheFailureGauge) {
  // Rare items reach level 50: step 4 is their last.
  EXPECT_EQ(tables().GetUpgradeRate(nullptr, 5), 0);
  const Item::ItemData sword2 = Item(kSword, 1, 2);
  // Step 2 of the sword has a rate of 8200 by itself. Five sub gems add 5 * 300 = 1500. Fifty
  // would add 15000 but are held to 2000, and the sum is allowed to pass 10000.
  EXPECT_EQ(tables().GetUpgradeRate(&sword2, 0), 8200);
  EXPECT_EQ(tables().GetUpgradeRate(&sword2, 5), 9700);
  EXPECT_EQ(tables().GetUpgradeRate(&sword2, 50), 10200) << "the sub gems' share stops at its own cap";
  const Item::ItemData armor3 = Item(kArmor, 1, 3);
  EXPECT_EQ(tables().GetUpgradeRate(&armor3, 1), 7600);
  const Item::ItemData lastStep = Item(kSword, 1, 4);
  EXPECT_TRUE(lastStep.isMaxUpgrade());
  EXPECT_EQ(tables().GetUpgradeRate(&lastStep, 5), 0);
  // Same number and step as sword2, so the rate of 0 comes from userHave alone.
  Item::ItemData notOwned = Item(kSword, 1, 2);
  notOwned.userHave = false;
  EXPECT_EQ(tables().GetUpgradeRate(&notOwned, 5), 0);
  const Item::ItemData stone = Item(kRareStone, 1, 1);
  EXPECT_EQ(tables().GetUpgradeRate(&stone, 5), 8500) << "stones take no sub gems";

  EXPECT_FALSE(tables().AvailableUpgradeGemSub(nullptr));
  EXPECT_FALSE(tables().AvailableUpgradeGemSub(&notOwned));
  // A sword is refused at step 1 and accepted at step 2, so the step matters as well as the kind.
  // The refusal of the stone agrees with its rate above, which ignores the five gems.
  const Item::ItemData sword1 = Item(kSword, 1, 1);
  EXPECT_FALSE(tables().AvailableUpgradeGemSub(&sword1));
  EXPECT_TRUE(tables().AvailableUpgradeGemSub(&sword2));
  EXPECT_TRUE(tables().AvailableUpgradeGemSub(&armor3));
  EXPECT_FALSE(tables().AvailableUpgradeGemSub(&stone));

  // The sword is refused at step 2 and accepted at 5, while the stone is refused at 0 and accepted
  // at 1, so the two kinds begin at different steps.
  const Item::ItemData sword5 = Item(kSword, 1, 5);
  const Item::ItemData stone0 = Item(kRareStone, 1, 0);
  EXPECT_FALSE(tables().AvailableEnhanceMemory(&sword2));
  EXPECT_TRUE(tables().AvailableEnhanceMemory(&sword5));
  EXPECT_FALSE(tables().AvailableEnhanceMemory(&stone0));
  EXPECT_TRUE(tables().AvailableEnhanceMemory(&stone));
  EXPECT_FALSE(tables().AvailableEnhanceMemory(&notOwned));

  platform::LogCapture capture;
  const Item::ItemData potion = Item(kPotion);
  EXPECT_FALSE(tables().AvailableEnhanceMemory(&potion));
  EXPECT_FALSE(tables().AvailableUpgradeGemSub(&potion));
  EXPECT_TRUE(capture.Lines().empty());
  const Item::ItemData costume = Item(kCostume);
  EXPECT_FALSE(tables().AvailableEnhanceMemory(&costume));
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"this item type is not defined level up![Costume]"});
}

TEST_F(ItemGrowthHelpersTest, SwitchPricesInFullOrTheSwitchBookAlone) {
  GoodsPriceMap price;
  // Gold is planted as a leftover. It is missing from the expected list below, so the call must
  // replace the map's content and not add to it.
  price[GoodsType::Gold] = 99;
  EXPECT_TRUE(tables().TryGetItemSwitchPrice(Item(kSword, 1, 3), ItemGrade::Unique, false, price));
  EXPECT_EQ(Entries(price), (std::vector<std::pair<GoodsType, int64_t>>{
                                {GoodsType::UpgradeGem, 160}, {GoodsType::SGem, 8}, {GoodsType::SwitchBook, 1}}));
  // With the flag set, the same row gives just its switch book; the gems of the full price drop
  // out.
  EXPECT_TRUE(tables().TryGetItemSwitchPrice(Item(kSword, 1, 3), ItemGrade::Unique, true, price));
  EXPECT_EQ(Entries(price), (std::vector<std::pair<GoodsType, int64_t>>{{GoodsType::SwitchBook, 1}}));
  EXPECT_TRUE(tables().TryGetItemSwitchPrice(Item(kArmor, 1, 6), ItemGrade::Unique, false, price));
  EXPECT_EQ(Entries(price), (std::vector<std::pair<GoodsType, int64_t>>{{GoodsType::EquipUpgradeGem, 140},
                                                                        {GoodsType::SGem, 14},
                                                                        {GoodsType::ExchangeBook, 1},
                                                                        {GoodsType::SwitchBook, 1}}));
  // The switch-only row: the book is the whole price.
  EXPECT_TRUE(tables().TryGetItemSwitchPrice(Item(kLegend2Sword), ItemGrade::Legend2, false, price));
  EXPECT_EQ(Entries(price), (std::vector<std::pair<GoodsType, int64_t>>{{GoodsType::SwitchBook, 3}}));

  platform::LogCapture capture;
  // Gold is planted again before the failing calls, because an already empty map could not show
  // that failure clears it.
  price[GoodsType::Gold] = 1;
  EXPECT_FALSE(tables().TryGetItemSwitchPrice(Item(kSword, 1, 3), ItemGrade::Legend, false, price)) << "no row";
  EXPECT_TRUE(price.empty());
  EXPECT_TRUE(capture.Lines().empty());
  price[GoodsType::Gold] = 1;
  // A switch that is not usable ends like a missing one, with false and an empty price. It logs no
  // error either, as the single line checked at the end shows.
  EXPECT_FALSE(tables().TryGetItemSwitchPrice(Item(30509), ItemGrade::Rare, false, price)) << "not usable";
  EXPECT_TRUE(price.empty());

  price[GoodsType::Gold] = 1;
  // Asking the equipment table directly skips the manager's choice of table by item type, so a
  // sword reaches a table that is not for it. The call is refused with an error saying that the
  // table type and the item type do not match.
  const EquipSwitchTable* equip = tables().GetTable<EquipSwitchTable>();
  ASSERT_NE(equip, nullptr);
  EXPECT_FALSE(equip->TryGetPrice(Item(kSword, 1, 3), ItemGrade::Unique, false, price));
  EXPECT_TRUE(price.empty());
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"테이블 타입과 아이템 타입이 일치하지 않습니다."});
}

TEST(ItemSwitchInfoTest, PricesAreBuiltOnceFromTheCountsAboveZero) {
  EquipSwitchInfo row;
  row.usable = true;
  // Counts left untouched add no entry, so these two give a price of exactly two goods.
  row.ugemCount = 5;
  row.bookCount = 2;
  GoodsPriceMap price;
  EXPECT_TRUE(row.TryGetPrice(false, price));
  EXPECT_EQ(price.size(), 2u);
  EXPECT_EQ(price.at(GoodsType::EquipUpgradeGem), 5);
  EXPECT_EQ(price.at(GoodsType::ExchangeBook), 2);
  // The full price is still there, but without a switch book the book-only question has no answer,
  // so the call fails and clears the map.
  EXPECT_FALSE(row.TryGetPrice(true, price)) << "no switch book in the price";
  EXPECT_TRUE(price.empty());
  // This comes too late to matter: the first TryGetPrice call fixed the price, so counts must be
  // set before it. The usable flag differs, as setting it to false below takes effect at once.
  row.switchCount = 4;
  EXPECT_FALSE(row.SwitchPrice().contains(GoodsType::SwitchBook)) << "the price is built on first use only";
  row.usable = false;
  price[GoodsType::Gem] = 1;
  EXPECT_FALSE(row.TryGetPrice(false, price));
  EXPECT_TRUE(price.empty());
  // The two row types differ in the upgrade gem they charge: the equipment row above gave
  // EquipUpgradeGem.
  EXPECT_EQ(WeaponSwitchInfo().UGemType(), GoodsType::UpgradeGem);
}

TEST(ItemSwitchAssetTest, AssetKeysNameTheSwitchAndCheckStringsLeaveTheGradeOut) {
  WeaponSwitchTableAsset asset;
  platform::TextAsset text{"WeaponSwitchTable.csv",
                           "id,upgrade_count,grade,usable,target_grade,ugem_count,sgem_count,book_count,switch_count\n"
                           "a,10,Legend,TRUE,Legend2,1,2,3,4\nb,10,Rare,TRUE,Legend2,1,2,3,4\n"};
  TableImporters::Import(asset, &text);
  ASSERT_EQ(asset.list.size(), 2u);
  // The entry's n is built from grade, step and target grade, not from the id column.
  EXPECT_EQ(asset.list[0].n, "Legend_10_to_Legend2");
  OriginItemSwitchInfo<WeaponSwitchInfo> checker;
  EXPECT_EQ(checker.GetDataCheckString(*asset.list[0].d), "a,10,True,Legend2,1,2,3,4");
  // Giving the second row the first one's id leaves the grade as the sole difference. Its check
  // key is then recomputed, because c was filled at import from the old id.
  asset.list[1].d->id = "a";
  EXPECT_EQ(asset.list[1].c.size(), 32u);
  EXPECT_EQ(asset.MakeCheckKey(*asset.list[1].d), asset.list[0].c) << "rows apart only in grade share a check key";
  // The lookup key, unlike n, is the hash of the id column.
  EXPECT_EQ(asset.GetKey(*asset.list[0].d), TableIDGenerator::GetStringHash("a"));
}

TEST_F(ItemGrowthHelpersTest, ASecondSwitchRowOfOneKeyIsLoggedAndTheFirstServes) {
  // Both rows come to the key Rare,3,Unique and differ in gem count, 1 against 2, so the price
  // read later tells which row was kept.
  content.AddTable("WeaponSwitchTable", "WeaponSwitchTableAsset",
                   "id,upgrade_count,grade,usable,target_grade,ugem_count,sgem_count,book_count,switch_count\n"
                   "a,3,Rare,TRUE,Unique,1,0,0,0\nb,3,Rare,TRUE,Unique,2,0,0,0\n");
  content.AddTable("ItemTable", "ItemTableInAsset",
                   "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n30513,Weapon,Sword,s,n,i,i,0,0\n");
  content.AddTable("WeaponItemTable", "WeaponItemTableInAsset",
                   "id,grade,rank,show,projectile,category,sound\n30513,Rare,1,true,,Melee,s\n");
  // The fixture has already loaded the sample content. Pointing at the test's own folder and
  // loading again leaves the three tables added here, of which the two item tables make 30513 a
  // Rare weapon.
  platform::Assets::SetContentFolder(content.path());
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"duplicated key : Rare,3,Unique"});
  GoodsPriceMap price;
  EXPECT_TRUE(tables().TryGetItemSwitchPrice(Item(kSword, 1, 3), ItemGrade::Unique, false, price));
  // 1 is the count of row a; row b would give 2.
  EXPECT_EQ(price.at(GoodsType::UpgradeGem), 1);
  // Without the equipment table an armour's price is simply not there.
  price[GoodsType::Gold] = 1;
  EXPECT_FALSE(tables().TryGetItemSwitchPrice(Item(kArmor), ItemGrade::Unique, false, price));
  EXPECT_TRUE(price.empty());
}

}  // namespace
