/*
 * Checks the stat model from the codes up: the bit masks that sort a stat code, the plain and
 * runtime stores that hold values, and the tables that turn item options into stats. Values go in
 * through Set, Add or Multiply and come out through Get, the typed views or the public basic
 * fields, so the tests compare several ways of reading one write. A written mark is kept apart
 * from the value, which is why many checks ask IsSet or Count as well as Get. Rejected codes show
 * up as log lines, read through a capture opened before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/items/item_option_extension.h"
#include "model/stats/character_stat.h"
#include "model/stats/runtime_stat_value.h"
#include "model/stats/stat_extension.h"
#include "model/stats/stat_type_mask.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// The class comes from the code's bits and not from its name: TargetMaxHpDamage is no damage stat
// for the mask, while SpellDefence is one and has the Spell damage type.
TEST(StatTypeMaskTest, ClassifiesCodesByTheirBits) {
  EXPECT_TRUE(StatTypeMask::IsBasic(StatType::Luck));
  EXPECT_FALSE(StatTypeMask::IsBasic(StatType::MaxHP));
  EXPECT_TRUE(StatTypeMask::IsExpende(StatType::PhysicalDamage));
  EXPECT_FALSE(StatTypeMask::IsDamage(StatType::TargetMaxHpDamage));
  EXPECT_TRUE(StatTypeMask::IsDamage(StatType::SpellDefence));
  EXPECT_TRUE(StatTypeMask::IsPhysicalDamage(StatType::PhysicalCriticalRate));
  EXPECT_FALSE(StatTypeMask::IsPhysicalDamage(StatType::SpellDamage));
  EXPECT_EQ(StatTypeMask::GetDamageType(StatType::PhysicalCriticalRate), DamageType::Physical);
  EXPECT_EQ(StatTypeMask::GetDamageType(StatType::SpellDefence), DamageType::Spell);
  EXPECT_TRUE(StatTypeMask::Mask(StatTypeMask::SPELL_DAMAGE, StatType::Max));
  EXPECT_TRUE(StatExtension::IsIntegerType(StatType::MPBarrier));
  EXPECT_FALSE(StatExtension::IsIntegerType(StatType::AttackSpeed));
  // Names are no guide here either: RecoveryMP counts as an integer stat but HP does not.
  EXPECT_TRUE(RuntimeStatValue::IsIntValueStat(StatType::RecoveryMP));
  EXPECT_FALSE(RuntimeStatValue::IsIntValueStat(StatType::HP));
}

TEST(CharacterStatTest, BasicFieldsOnlyAndTheTotalTruncates) {
  CharacterStat stat;
  stat.SetBasicStat(StatType::Strength, 1.5);
  stat.Set(StatType::Constitution, 1.5);
  // The fractions are summed before the cut to an integer: 1.5 + 1.5 gives 3, while cutting each
  // field first would give 1 + 1 = 2.
  EXPECT_EQ(stat.GetTotalSum(), 3);
  EXPECT_EQ(stat.Get(StatType::Strength), 1.5);  // a plain character stat keeps fractions
  EXPECT_EQ(stat.GetBasicStat(StatType::MaxHP), 0);

  // The capture opens after the MaxHP read above, so the exact list below can hold only what the
  // two rejected writes log.
  platform::LogCapture capture;
  stat.SetBasicStat(StatType::MaxHP, 10);
  // A code without a name is reported by its number, hence type[7] beside type[MaxHP].
  stat.SetBasicStat(static_cast<StatType>(7), 10);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"type[MaxHP] is not defeind basic stat", "type[7] is not defeind basic stat"}));

  CharacterStat copy;
  stat.CopyTo(copy);
  EXPECT_TRUE(copy.Equals(stat));
  // One differing field is enough to break equality, and writing to the copy leaves the source as
  // it was.
  copy.luc = 1;
  EXPECT_FALSE(copy.Equals(stat));
  copy.Reset();
  EXPECT_EQ(copy.GetTotalSum(), 0);
}

TEST(RuntimeStatValueTest, BasicStatsTruncateTowardZeroAndOthersKeepFractions) {
  RuntimeStatValue store;
  store.Set(StatType::Strength, 12.9);
  // A negative value tells truncation from flooring: -3.7 becomes -3, where a floor would give -4.
  store.Set(StatType::Will, -3.7);
  store.Set(StatType::AttackSpeed, 0.25);
  store.Set(StatType::PhysicalCritical, 1.5);
  EXPECT_EQ(store.Get(StatType::Strength), 12);
  // The basic stat and the public field are the same storage, so the field shows the truncated 12
  // and not 12.9.
  EXPECT_EQ(store.str, 12);
  EXPECT_EQ(store.Get(StatType::Will), -3);
  EXPECT_EQ(store.Get(StatType::AttackSpeed), 0.25);
  EXPECT_EQ(store.Get(StatType::PhysicalCritical), 1.5);
  // The damage figures of one type live together; the other type has none yet.
  EXPECT_EQ(store.Get(StatType::PhysicalDamage), 0);
  EXPECT_EQ(store.Get(StatType::SpellCritical), 0);
}

TEST(RuntimeStatValueTest, OnlyWrittenStatsAreSetAndResetClearsEverything) {
  RuntimeStatValue a;
  RuntimeStatValue b;
  // Writing to b must not show in a, which proves that two stores share neither values nor marks.
  b.Set(StatType::MaxHP, 100);
  EXPECT_EQ(a.Get(StatType::MaxHP), 0);
  EXPECT_EQ(a.Count(), 0);

  a.Set(StatType::Avoid, 0);  // a zero write still marks the stat
  a.Set(StatType::SpellDamage, 40);
  a.Set(StatType::Luck, 3);
  a.Set(StatType::Avoid, 0.5);
  EXPECT_EQ(a.Count(), 3);
  // The list keeps the order of the first writes. The second write to Avoid changes its value but
  // neither moves it nor lists it twice.
  EXPECT_EQ(a.GetSettingStatTypes(), (std::vector<StatType>{StatType::Avoid, StatType::SpellDamage, StatType::Luck}));

  // A code with no basic field is marked set all the same, and reads 0.
  platform::LogCapture capture;
  // The value 5 is lost because there is no field to hold it, yet the count rises from 3 to 4. A
  // set mark is therefore no proof that a value was stored.
  a.Set(static_cast<StatType>(9), 5);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(a.Count(), 4);
  EXPECT_EQ(a.Get(static_cast<StatType>(9)), 0);

  // An expended code beyond the named ones is stored as well.
  const auto unnamed = static_cast<StatType>(0x40000030);
  a.Set(unnamed, 2.5);
  EXPECT_EQ(a.Get(unnamed), 2.5);

  a.Reset();
  EXPECT_EQ(a.Count(), 0);
  for (StatType t : {StatType::Avoid, StatType::SpellDamage, StatType::Luck, unnamed}) EXPECT_EQ(a.Get(t), 0);
  // Writing one spell figure brings the group of spell figures back into use, so this is where a
  // stale 40 for SpellDamage would reappear if Reset had cleared only the marks.
  a.Set(StatType::SpellCritical, 2);
  EXPECT_EQ(a.Get(StatType::SpellDamage), 0);  // reset figures are not set again by a sibling write
  EXPECT_EQ(a.Get(StatType::SpellCritical), 2);
}

TEST(RuntimeStatValueTest, AddSkipsZeroValuesAndMultiplyFloorsItsFactor) {
  RuntimeStatValue source;
  source.Set(StatType::MaxHP, 0);
  source.Set(StatType::MoveSpeed, 10);
  RuntimeStatValue target;
  target.Set(StatType::MoveSpeed, 5);
  // MaxHP is set in the source but holds 0, so Add passes it over and the target gets no mark for
  // it. MoveSpeed becomes 5 + 10 = 15.
  target.Add(source);
  EXPECT_EQ(target.Get(StatType::MoveSpeed), 15);
  EXPECT_FALSE(target.IsSet(StatType::MaxHP));

  RuntimeStatValue values;
  values.Set(StatType::MaxHP, 200);
  values.Set(StatType::PhysicalDamage, 50);
  values.Set(StatType::Avoid, 0.5);
  RuntimeStatValue mul;
  mul.Set(StatType::MaxHP, -0.95);        // factor 0.05 is raised to 0.1
  mul.Set(StatType::PhysicalDamage, 0);   // factor 1 leaves the stat alone
  mul.Set(StatType::Avoid, 0.5);
  mul.Set(StatType::BossDamage, 1);       // not in values: becomes set at 0
  // Each stat set in mul scales its counterpart by 1 + m, with 0.1 as the lowest factor. MaxHP
  // gives 200 * 0.1 = 20 and Avoid gives 0.5 * 1.5 = 0.75.
  values.Multiply(mul);
  EXPECT_DOUBLE_EQ(values.Get(StatType::MaxHP), 20);
  EXPECT_EQ(values.Get(StatType::PhysicalDamage), 50);
  EXPECT_EQ(values.Get(StatType::Avoid), 0.75);
  EXPECT_TRUE(values.IsSet(StatType::BossDamage));
  EXPECT_EQ(values.Get(StatType::BossDamage), 0);

  // Adding a store to itself doubles it.
  values.Add(values);
  EXPECT_DOUBLE_EQ(values.Get(StatType::MaxHP), 40);

  // A bonus map adds in its own order; a missing or empty map adds nothing.
  RuntimeStatValue bonuses;
  StatFloatMap map;
  map[StatType::GoldBonus] = 0.25f;
  map[StatType::Luck] = 2.5f;
  bonuses.Add(&map);
  bonuses.Add(&map);
  bonuses.Add(nullptr);
  // Adding the same map twice raises the values but leaves one entry per stat, GoldBonus still
  // first.
  EXPECT_EQ(bonuses.GetSettingStatTypes(), (std::vector<StatType>{StatType::GoldBonus, StatType::Luck}));
  EXPECT_EQ(bonuses.Get(StatType::GoldBonus), 0.5);
  EXPECT_EQ(bonuses.Get(StatType::Luck), 4);  // 2 after the first add, then 2 + 2.5 truncated

  RuntimeStatValue copy;
  copy.Set(StatType::Luck, 9);
  // CopyTo replaces the target instead of merging into it, so the Luck written just before is
  // gone, mark included.
  values.CopyTo(copy);
  EXPECT_EQ(copy.GetSettingStatTypes(), values.GetSettingStatTypes());
  EXPECT_FALSE(copy.IsSet(StatType::Luck));
  // Avoid was 0.75 after Multiply and was doubled when the store was added to itself.
  EXPECT_EQ(copy.Get(StatType::Avoid), 1.5);
}

TEST(RuntimeStatValueTest, ItemOptionsFanOutToBothHandsAndSkipEffects) {
  RuntimeStatValue store;
  // One option raises two stats, one for each hand, and the general Range stat stays unset. Code
  // that reads only Range would miss the bonus.
  store.Add(ItemOption::Range, 30);
  EXPECT_EQ(store.Get(StatType::RangeRight), 30);
  EXPECT_EQ(store.Get(StatType::RangeLeft), 30);
  EXPECT_FALSE(store.IsSet(StatType::Range));

  store.Add(ItemOption::AttackSpeed, 0.25f);
  store.Add(ItemOption::AttackSpeedMul, 0.5f);  // one table: the multiply adds to the same stats
  EXPECT_EQ(store.Get(StatType::AttackSpeedWeapon), 0.75);
  EXPECT_EQ(store.Get(StatType::AttackSpeedSubWeapon), 0.75);
  EXPECT_FALSE(store.IsSet(StatType::AttackSpeed));

  // A Mul option is added like a plain number and does not scale anything. Strength is a basic
  // stat, so each add is truncated as it is stored.
  store.Add(ItemOption::StrengthMul, 2.9f);
  store.Add(ItemOption::Strength, 1);
  EXPECT_EQ(store.Get(StatType::Strength), 3);  // 2.9 truncated, then + 1
  store.Add(ItemOption::PhysicalDefence, 7.5f);
  EXPECT_EQ(store.Get(StatType::PhysicalDefence), 7.5);

  platform::LogCapture capture;
  // The count is taken before the options that have no stat to raise, so an unchanged count proves
  // that none of them left a mark.
  const int before = store.Count();
  store.Add(ItemOption::HPUp, 100);      // a consumable effect
  store.Add(ItemOption::RangeMul, 0.1f);
  store.Add(ItemOption::Splash, 20);
  EXPECT_EQ(store.Count(), before);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

  // Unlike the three options above, which are skipped silently, this one has no known stat and is
  // logged as an error. Both kinds leave the store unchanged.
  store.Add(ItemOption::MagnetRange, 1);
  EXPECT_EQ(store.Count(), before);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "적절한 StatType을 찾을 수 없습니다. [MagnetRange]"));
}

TEST(RuntimeStatValueTest, ViewsConvertWhatTheStoreHolds) {
  RuntimeStatValue store;
  store.Set(StatType::AttackSpeed, -2.75);
  // 3e9 is above the largest 32-bit signed integer, 2147483647, so only the long view can return
  // it whole.
  store.Set(StatType::MaxHP, 3e9);
  // The integer view cuts toward zero, so -2.75 reads as -2 and not -3, while the stored value
  // keeps its fraction for the float view.
  EXPECT_EQ(store.IntValue[StatType::AttackSpeed], -2);
  EXPECT_EQ(store.FloatValue[StatType::AttackSpeed], -2.75f);
  RuntimeStatLong longView(&store);
  EXPECT_EQ(longView[StatType::MaxHP], 3000000000LL);
  store.FloatValue.Set(StatType::Block, 0.2f);
  // The float is widened to double as it stands. 0.2f is not exactly 0.2, so comparing the stored
  // value with the double 0.2 would fail.
  EXPECT_EQ(store.Get(StatType::Block), 0.20000000298023224);
  store.IntValue.Set(StatType::Dexterity, 4);
  EXPECT_EQ(store.dex, 4);
}

TEST(RuntimeStatValueTest, StatTypesParseByKeyOrName) {
  EXPECT_EQ(RuntimeStatValue::StringToStatType("p_cri_r"), StatType::PhysicalCriticalRate);
  // Names match without regard to case. RangeLeft is found by its name, whereas p_cri_r above is a
  // key.
  EXPECT_EQ(RuntimeStatValue::StringToStatType("rangeleft"), StatType::RangeLeft);
  EXPECT_EQ(RuntimeStatValue::StringToStatType("dropRate"), StatType::DropRate);
  EXPECT_EQ(RuntimeStatValue::StringToStatType(""), StatType::None);
  platform::LogCapture capture;
  // An unknown text gives no value at all, which a caller must keep apart from the valid result
  // StatType::None.
  EXPECT_EQ(RuntimeStatValue::StringToStatType("speedy"), std::nullopt);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "해당 스트링에 대한 스텟 정보가 없습니다. [speedy]"));
}

TEST(ItemOptionExtensionTest, OptionsMapToStatsAndBack) {
  // Starts as true so that the false expected after the first call proves GetApplyStat writes the
  // flag on a plain option too.
  bool isMultiply = true;
  EXPECT_EQ(ItemOptionExtension::GetApplyStat(ItemOption::MoveSpeed, isMultiply), StatType::MoveSpeed);
  EXPECT_FALSE(isMultiply);
  EXPECT_EQ(ItemOptionExtension::GetApplyStat(ItemOption::RecoveryMPMul, isMultiply), StatType::RecoveryMP);
  EXPECT_TRUE(isMultiply);

  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::Strength, true), ItemOption::StrengthMul);
  EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::AbsorbHPVolume, false), ItemOption::AbsorbHPVolume);
  EXPECT_EQ(ItemOptionExtension::GetMultiplyOption(ItemOption::Block), ItemOption::BlockMul);
  EXPECT_EQ(ItemOptionExtension::GetNormalOption(ItemOption::BlockMul), ItemOption::Block);
  // Asking for the normal form of an option that is already normal returns it unchanged, so
  // callers need not check first.
  EXPECT_EQ(ItemOptionExtension::GetNormalOption(ItemOption::Block), ItemOption::Block);

  StatType slotStat = StatType::None;
  EXPECT_TRUE(ItemOptionExtension::TryApplyStatForSlotOption(ItemOption::SlotOption_Rdamage_r, slotStat));
  EXPECT_EQ(slotStat, StatType::ReflectDamageRate);
  // A failed lookup overwrites the output with None. The ReflectDamageRate from the call before
  // does not survive, so a caller cannot keep a default in that variable.
  EXPECT_FALSE(ItemOptionExtension::TryApplyStatForSlotOption(ItemOption::Block, slotStat));
  EXPECT_EQ(slotStat, StatType::None);

  EXPECT_TRUE(ItemOptionExtension::IsPercentOption(StatType::SpellCriticalRate));
  EXPECT_FALSE(ItemOptionExtension::IsPercentOption(StatType::Luck));
  EXPECT_TRUE(ItemOptionExtension::IsDistanceOption(StatType::RangeRight));

  // Misses are cached: each is logged once. Stat-stone options are no misses: each raises the stat
  // its name ends with, so a stone's percent option is cut in the percent fixed point.
  platform::LogCapture capture;
  const std::pair<ItemOption, StatType> stones[] = {{ItemOption::StatSton_p_dam, StatType::PhysicalDamage},
                                                    {ItemOption::StatSton_s_dam, StatType::SpellDamage},
                                                    {ItemOption::StatSton_exp_up, StatType::ExpBonus},
                                                    {ItemOption::StatSton_str, StatType::Strength},
                                                    {ItemOption::StatSton_gold_up, StatType::GoldBonus}};
  for (const auto& [option, stat] : stones) {
    EXPECT_EQ(ItemOptionExtension::GetApplyStat(option, isMultiply), stat) << platform::EnumToString(option);
    EXPECT_FALSE(isMultiply);
  }
  // The second round gets the same answers from the cache without logging again, so four lookups
  // leave two lines. An earlier lookup of either miss would use up its line and break the exact
  // list below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ItemOptionExtension::GetItemOption(StatType::RecoveryHP, true), ItemOption::None);
    EXPECT_EQ(ItemOptionExtension::GetApplyStat(ItemOption::Novice), StatType::None);
  }
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"Not find multiplyOption! statType: RecoveryHP",
                                      "ItemOption to StatType error! ItemOption : Novice"}));
}

}  // namespace
