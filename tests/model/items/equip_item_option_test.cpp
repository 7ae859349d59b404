/*
 * Checks the option values of equipment, from stat rows to display text. A value is the base of
 * the row plus a gain for every level, where the gain depends on the upgrade step the level falls
 * in. The sums are kept as whole numbers in fixed point, with single-precision products, so the
 * exact cut and rounding matter to the results. The same values then fill a cache that an item
 * keeps for its row and level, and a separate helper turns values into text.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <string>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_data.h"
#include "model/items/item_option_data_cache.h"
#include "model/items/item_option_extension.h"

namespace {

using platform::LogLevel;

// Builds 30 columns: id and speed, nine pairs for the base options and five pairs for the gains
// per level. StatRow must write its pairs in the same order and number.
std::string StatHeader() {
  std::string header = "id,speed";
  for (int i = 1; i <= 9; ++i) header += ",stat" + std::to_string(i) + ",stat" + std::to_string(i) + "_value";
  for (int i = 1; i <= 5; ++i) header += ",up_stat" + std::to_string(i) + ",up_stat" + std::to_string(i) + "_value";
  return header + "\n";
}

// A stat row line: id, speed, the base options and the per-level options, the rest empty.
std::string StatRow(int id, float speed, const std::vector<std::pair<std::string, std::string>>& base,
                    const std::vector<std::pair<std::string, std::string>>& up) {
  std::string line = std::to_string(id) + "," + std::to_string(speed);
  // Unused pairs are written as None and 0 so that the later columns keep their places. Pairs
  // beyond the ninth, or beyond the fifth gain, would be dropped silently.
  for (size_t i = 0; i < 9; ++i) line += i < base.size() ? "," + base[i].first + "," + base[i].second : ",None,0";
  for (size_t i = 0; i < 5; ++i) line += i < up.size() ? "," + up[i].first + "," + up[i].second : ",None,0";
  return line + "\n";
}

// The tests here vary just the last column, stat_bonus, which is added to 1 to give the factor on
// a level's gain.
const char* kUpgradeHeader =
    "upgrade_count,prob,normal,superior,magic,rare,unique,legend,legend2,effect,use_sub,use_sub_per,use_sub_max,"
    "use_up_me,stat_bonus\n";

// Normal items reach level 20 in two steps of ten levels. Weapon steps add 10% and 50% to the
// per-level increase, equipment steps nothing.
class EquipItemOptionTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    AddConstants();
    AddItems("30001,Weapon,Sword,s,n,i,i,0,0\n30002,Weapon,Sword,s,n,i,i,0,0\n40001,SubWeapon,Shield,s,n,i,i,0,0\n"
             "60001,Armor,Leather,s,n,i,i,0,0\n60002,Armor,Leather,s,n,i,i,0,0\n20001,Usable,Posion,p,n,i,i,0,0\n"
             "30003,Weapon,Sword,s,n,i,i,0,0\n60003,Armor,Leather,s,n,i,i,0,0\n");
    AddWeapons("30001,Normal,1,true,,Melee,s\n30002,Normal,2,true,,Melee,s\n30003,Normal,3,true,,Melee,s\n");
    content.AddTable("SubWeaponItemTable", "SubWeaponItemTableInAsset",
                     "id,grade,rank,show,projectile,category,sound\n40001,Normal,1,true,,Melee,s\n");
    AddArmors("60001,Normal,1,true,brown,\n60002,Rare,1,true,brown,\n60003,Normal,1,true,brown,\n");
    // The first row mixes a plain option, Range, a percent option and a gain too small to survive
    // the cut. The second lists one option twice, and the third holds decimals that binary floats
    // cannot store exactly.
    content.AddTable("WeaponItemStatTable", "WeaponItemStatTableInAsset",
                     StatHeader() +
                         StatRow(30001, 1.5f, {{"PhysicalDamage", "5"}, {"Range", "250"}, {"AttackSpeed", "0.123456"}},
                                 {{"PhysicalDamage", "2"}, {"Range", "10"}, {"MaxHP", "0.0005"}}) +
                         StatRow(30002, 0, {{"MaxHP", "12.3456"}, {"MaxHP", "10"}}, {{"SpellDamage", "0.3333"}}) +
                         StatRow(30003, 0, {{"PhysicalDamage", "0.29"}}, {{"SpellDamage", "0.45"}}));
    content.AddTable("SubWeaponItemStatTable", "SubWeaponItemStatTableInAsset",
                     StatHeader() + StatRow(40001, 0, {{"Range", "100"}}, {{"Range", "1"}}));
    content.AddTable("ArmorItemStatTable", "ArmorItemStatTableInAsset",
                     StatHeader() +
                         StatRow(60001, 0, {{"Range", "50"}, {"PhysicalDefence", "3"}},
                                 {{"PhysicalDefence", "1"}, {"StrengthMul", "0.01"}}) +
                         StatRow(60003, 0, {{"MaxHP", "13423.5"}}, {{"PhysicalDefence", "0.29"}}));
    content.AddTable("WeaponUpgradeGemDataTable", "WeaponUpgradeGemDataTableAsset",
                     std::string(kUpgradeHeader) + "0,9000,1,1,1,1,1,1,1,0,0,0,0,0,0.1\n1,8000,1,1,1,1,1,1,1,0,0,0,0,0,0.5\n");
    content.AddTable("EquipUpgradeGemDataTable", "EquipUpgradeGemDataTableAsset",
                     std::string(kUpgradeHeader) + "0,9000,1,1,1,1,1,1,1,0,0,0,0,0,0\n1,8000,1,1,1,1,1,1,1,0,0,0,0,0,0\n");
    LoadToEnd();
  }

  // Sets the item's own level, which matters to the tests that go through the item's cache.
  // GetValue takes its level as an argument, so many callers pass 0 here.
  static Item::ItemData Owned(int no, int level) {
    Item::ItemData item(no, 1, false);
    item.level = level;
    return item;
  }
};

TEST_F(EquipItemOptionTest, ValuesAtALevelInFixedPoint) {
  const Item::ItemData sword = Owned(30001, 0);
  struct Case {
    ItemOption option;
    int level;
    float value;
  };
  // Levels 1 to 10 use step 0 with factor 1.1, and levels 11 to 20 use step 1 with factor 1.5. For
  // a gain of 2 that is 2.2 and then 3 a level, so level 11 gives 5 + 10 x 2.2 + 3 = 30 and level
  // 20 gives 57.
  const Case cases[] = {
      {ItemOption::PhysicalDamage, 0, 5.0f},           // the base only
      {ItemOption::PhysicalDamage, 1, 5.0f + 2.2f},    // + up x (1 + the bonus of step 0)
      {ItemOption::PhysicalDamage, 10, 5.0f + 22.0f},
      {ItemOption::PhysicalDamage, 11, 5.0f + 22.0f + 3.0f},  // level 11 is of step 1
      {ItemOption::PhysicalDamage, 20, 5.0f + 22.0f + 30.0f},  // the top level
      {ItemOption::AttackSpeed, 0, 0.12345f},          // a percent option keeps five decimals
      {ItemOption::AttackSpeed, 20, 0.12345f},
      {ItemOption::MaxHP, 20, 0.0f},                   // 0.00055 a level is cut to 0 at every level
      {ItemOption::Range, 2, 250.0f + 22.0f},          // plain: Range is not a percent stat
      {ItemOption::Luck, 20, 0.0f},                    // not in the row
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(sword, c.option, c.level), c.value)
        << platform::EnumToString(c.option) << " at " << c.level;

  const Item::ItemData twice = Owned(30002, 0);
  // The two entries come to 22.3456, but a plain option keeps three decimals and drops the rest
  // without rounding.
  EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(twice, ItemOption::MaxHP, 0), 22.345f) << "a listed twice option sums";
  EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(twice, ItemOption::SpellDamage, 3), 3 * 0.366f)
      << "no base, the levels alone: trunc(1000 x 1.1 x 0.3333) = 366 a level";
  const Item::ItemData armor = Owned(60001, 0);
  // The equipment steps have a bonus of 0, so seven levels give 7 x 0.01.
  EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(armor, ItemOption::StrengthMul, 7), 0.07f) << "a multiply option";
  EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(Owned(20001, 0), ItemOption::MaxHP, 3), 0.0f) << "no stat row";
  EXPECT_FLOAT_EQ(EquipItemStatInfo::GetValue(Owned(99999, 0), ItemOption::MaxHP, 3), 0.0f) << "no item row";
}

// Each product, and the scaling back, is in single precision. Done in double, each case below
// lands elsewhere: the first three by a thousandth, the last by an ulp, so the values are compared
// exactly (290 thousandths scale back to 0.290000021f, one ulp above 0.29f).
TEST_F(EquipItemOptionTest, EveryStepOfAValueIsInSinglePrecision) {
  struct Case {
    int item;
    ItemOption option;
    int level;
    float value;
    const char* step;
  };
  // The float nearest to 0.29 lies slightly below it. Its product with 1000 rounds up to 290 in
  // single precision, but stays at 289.99999 in double and would be cut to 289.
  const Case cases[] = {
      {30003, ItemOption::PhysicalDamage, 0, 0.290000021f, "trunc(1000 x base 0.29f): 290, 289 in double"},
      {60003, ItemOption::PhysicalDefence, 1, 0.290000021f,
       "trunc(1000 x (factor 1 x up 0.29f)) a level: 290, 289 in double"},
      {30003, ItemOption::SpellDamage, 1, 0.495000035f,
       "factor 1.1f x up 0.45f: 0.495000005, 0.494999997 in double, so 495 a level, not 494"},
      {60003, ItemOption::MaxHP, 0, 13423.501953125f,
       "the sum 134235000 becomes 134235008 before x 0.1 x 0.001; 13423.5 or 13423.501 in double"},
  };
  // Exact equality is intended: a tolerant comparison would accept the last case's neighbour and
  // hide a change of precision.
  for (const Case& c : cases) {
    const float value = EquipItemStatInfo::GetValue(Owned(c.item, 0), c.option, c.level);
    // Nine significant digits are enough to tell any two floats apart, so the message shows
    // exactly which value came out.
    EXPECT_EQ(value, c.value) << c.step << " (got " << std::setprecision(9) << value << ")";
  }
}

TEST_F(EquipItemOptionTest, TheCacheHoldsBaseAndGrowingOptionsWithTheNextLevelsGain) {
  const Item::ItemData sword = Owned(30001, 10);
  std::unique_ptr<ItemOptionDataCache> cache;
  // The pointer starts out null and the call creates the cache; later calls with the same pointer
  // refill that object.
  EquipItemStatInfo::GetEquiopOptions(&sword, cache, 10);
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->ID, 30001);
  EXPECT_EQ(cache->Level, 10);
  std::vector<ItemOption> order;
  for (const auto& [option, info] : *cache) order.push_back(option);
  // The speed entry comes first, then the base options in row order, then options that have a gain
  // but no base, such as MaxHP.
  EXPECT_EQ(order, (std::vector<ItemOption>{ItemOption::AttackSpeedWeapon, ItemOption::PhysicalDamage,
                                            ItemOption::RangeRight, ItemOption::AttackSpeed, ItemOption::MaxHP}))
      << "a weapon's Range shows under RangeRight, in its place";
  const ItemOptionDataCacheInfo& damage = cache->at(ItemOption::PhysicalDamage);
  EXPECT_EQ(damage.optionType, ItemOption::PhysicalDamage);
  EXPECT_FLOAT_EQ(damage.currValue, 27.0f);
  // The gain is the value at the next level minus the value at this one: 30 at level 11 less 27 at
  // level 10.
  EXPECT_FLOAT_EQ(damage.upValue, 3.0f) << "level 11 belongs to step 1";
  EXPECT_FLOAT_EQ(cache->at(ItemOption::AttackSpeedWeapon).currValue, 1.5f) << "the weapon's speed";
  EXPECT_FLOAT_EQ(cache->at(ItemOption::AttackSpeed).upValue, 0.0f) << "a base-only option does not grow";
  EXPECT_EQ(cache->at(ItemOption::RangeRight).optionType, ItemOption::RangeRight);
  // 250 + 10 levels x 10 x 1.1 = 360.
  EXPECT_FLOAT_EQ(cache->at(ItemOption::RangeRight).currValue, 360.0f);
  EXPECT_FALSE(cache->contains(ItemOption::Range));

  // At the top level nothing more grows; the cache is refilled in place.
  ItemOptionDataCache* same = cache.get();
  // The item itself still says level 10, so the result for 20 shows that the level argument
  // decides.
  EquipItemStatInfo::GetEquiopOptions(&sword, cache, 20);
  EXPECT_EQ(cache.get(), same);
  EXPECT_FLOAT_EQ(cache->at(ItemOption::PhysicalDamage).upValue, 0.0f);
  EXPECT_FLOAT_EQ(cache->at(ItemOption::PhysicalDamage).currValue, 57.0f);

  const Item::ItemData shield = Owned(40001, 0);
  EquipItemStatInfo::GetEquiopOptions(&shield, cache, 0);
  // A sub weapon's Range goes under RangeLeft, which keeps it apart from the RangeRight of the
  // main weapon.
  EXPECT_TRUE(cache->contains(ItemOption::RangeLeft));
  EXPECT_FALSE(cache->contains(ItemOption::Range));
  EXPECT_FALSE(cache->contains(ItemOption::AttackSpeedSubWeapon)) << "speed 0 adds no entry";
  // The gain is 101.1 - 100. Floats near 100 are about 0.000008 apart, so the difference misses
  // 1.1 by more than a float comparison would allow, and a fixed tolerance is used.
  EXPECT_NEAR(cache->at(ItemOption::RangeLeft).upValue, 1.1f, 1e-5f) << "a difference of two single-precision values";

  const Item::ItemData armor = Owned(60001, 3);
  EquipItemStatInfo::GetEquiopOptions(&armor, cache, 3);
  EXPECT_TRUE(cache->contains(ItemOption::Range)) << "armour keeps Range";
  // Base 3 plus three levels of 1, with no bonus from the equipment steps.
  EXPECT_FLOAT_EQ(cache->at(ItemOption::PhysicalDefence).currValue, 6.0f);

  // No stat row: emptied, the old row and level kept.
  const Item::ItemData potion = Owned(20001, 1);
  EquipItemStatInfo::GetEquiopOptions(&potion, cache, 1);
  EXPECT_TRUE(cache->empty());
  // ID and Level still name the armour after its entries are gone, so these two fields alone do
  // not tell what the cache holds.
  EXPECT_EQ(cache->ID, 60001);
  EXPECT_EQ(cache->Level, 3);
  EquipItemStatInfo::GetEquiopOptions(nullptr, cache, 1);
  EXPECT_TRUE(cache->empty());
}

TEST_F(EquipItemOptionTest, AnItemRebuildsItsCacheWhenItsLevelChangesAndCopiesCarryIt) {
  Item::ItemData sword = Owned(30001, 1);
  const ItemOptionDataCache* first = &sword.EquipOption();
  EXPECT_FLOAT_EQ(first->at(ItemOption::PhysicalDamage).currValue, 7.2f);
  // With the level unchanged, the second call returns the same cache object.
  EXPECT_EQ(&sword.EquipOption(), first);
  // Nothing is told about the change; the next EquipOption call has to notice that the cached
  // level 1 no longer matches 11.
  sword.level = 11;
  EXPECT_FLOAT_EQ(sword.EquipOption().at(ItemOption::PhysicalDamage).currValue, 30.0f);

  const Item::ItemData copy = sword;
  EXPECT_TRUE(ItemOptionDataCache::IsValid(&copy.EquipOption(), 11, 30001));
  // The copy owns a cache of its own, already valid for level 11, so a later rebuild on one item
  // does not touch the other.
  EXPECT_NE(&copy.EquipOption(), &sword.EquipOption());

  std::unique_ptr<ItemOptionDataCache> target;
  sword.EquipOption().CopyTo(target);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->size(), sword.EquipOption().size());
  // The -1 is a marker: it survives if CopyTo skips the work and disappears if the entries are
  // written again.
  target->at(ItemOption::PhysicalDamage).currValue = -1;
  sword.EquipOption().CopyTo(target);
  EXPECT_FLOAT_EQ(target->at(ItemOption::PhysicalDamage).currValue, -1) << "same row and level: left alone";
  // A different level makes the target stale, so the next copy must overwrite the marker and bring
  // back level 11.
  target->Level = 3;
  sword.EquipOption().CopyTo(target);
  EXPECT_FLOAT_EQ(target->at(ItemOption::PhysicalDamage).currValue, 30.0f);
  EXPECT_EQ(target->Level, 11);
  EXPECT_FALSE(ItemOptionDataCache::IsValid(nullptr, 11, 30001));
  EXPECT_FALSE(ItemOptionDataCache::IsValid(target.get(), 12, 30001));
}

TEST(EquipItemFixedPointTest, LongAndFloatFormsOfAValue) {
  // Plain values keep three decimals and count in ten-thousandths: 12.3456 is cut to 12.345 and
  // becomes 123450. Percent values keep five decimals and count in millionths, so 0.123456 becomes
  // 123450 as well.
  EXPECT_EQ(EquipItemStatInfo::ToLongValue(false, 12.3456f), 123450);
  EXPECT_EQ(EquipItemStatInfo::ToLongValue(true, 0.123456f), 123450);
  // The cut goes toward zero, so -1.0009 becomes -1.000 and not -1.001.
  EXPECT_EQ(EquipItemStatInfo::ToLongValue(false, -1.0009f), -10000);
  // The same whole number means 12.345 or 0.12345 depending on the flag, so both directions must
  // be given the same one.
  EXPECT_FLOAT_EQ(EquipItemStatInfo::ToFloatValue(false, 123450), 12.345f);
  EXPECT_FLOAT_EQ(EquipItemStatInfo::ToFloatValue(true, 123450), 0.12345f);
  // Out of range values are held, never undefined.
  EXPECT_EQ(EquipItemStatInfo::ToLongValue(false, 1e30f), INT64_MAX);
  // Not a number has no nearest bound to be held at, so it becomes 0.
  EXPECT_EQ(EquipItemStatInfo::ToLongValue(false, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ItemOptionTextTest, DisplayTextsByKindOfStat) {
  struct Case {
    ItemOption option;
    double value;
    bool useDecimalPoint, exceptSign;
    const char* text;
  };
  // Percent options are multiplied by 100 and rounded to three decimals at most. Distances are
  // divided by 50 and shown with two decimals, so 250 gives 5.00M. Other options lose their
  // decimals without rounding, 1234.9 giving 1,234, unless the decimal point is asked for, which
  // rounds to two.
  const Case cases[] = {
      {ItemOption::AttackSpeed, 0.25, false, false, "25%"},
      {ItemOption::AttackSpeed, 0.123456, false, false, "12.346%"},
      {ItemOption::StrengthMul, 0.05, false, false, "5%"},    // a multiply option is a percentage
      {ItemOption::Range, 250, false, false, "5.00M"},
      {ItemOption::Knockback, 10, true, true, "0.20M"},
      {ItemOption::MaxHP, 1234.9, false, false, "+1,234"},
      {ItemOption::MaxHP, 1234.9, false, true, "1,234"},
      {ItemOption::MaxHP, 1234.567, true, false, "+1,234.57"},
      {ItemOption::Strength, 12.5, true, true, "12.5"},
      {ItemOption::Strength, -3.9, false, false, "+-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemOptionExtension::GetStringValue(c.option, c.value, c.useDecimalPoint, c.exceptSign, false), c.text)
        << platform::EnumToString(c.option) << " " << c.value;
    // The float overload must print the same text as the double one, although values such as
    // 0.123456 differ slightly between the types.
    EXPECT_EQ(ItemOptionExtension::GetStringValue(c.option, static_cast<float>(c.value), c.useDecimalPoint,
                                                  c.exceptSign, false),
              c.text);
  }
  // An empty optional is shown as zero, sign included.
  EXPECT_EQ(ItemOptionExtension::GetStringValue(ItemOption::MaxHP, std::optional<float>(), false, false), "+0");
  // The flag after the stat picks its multiply option, so 0.5 prints as a percentage even though
  // plain MaxHP would not.
  EXPECT_EQ(ItemOptionExtension::GetStringValue(StatType::MaxHP, true, 0.5f, false, false, false), "50%");
}

TEST(ItemOptionStatTest, OptionsOfAStat) {
  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::Strength, true), ItemOption::StrengthMul);
  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::Strength, false), ItemOption::Strength);
  platform::LogCapture capture;
  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::RecoveryHP, true), ItemOption::None);
  // Asked a second time on purpose: the answer stays None, but the capture below must hold a
  // single message.
  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::RecoveryHP, true), ItemOption::None);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"Not find multiplyOption! statType: RecoveryHP"});
}

}  // namespace
