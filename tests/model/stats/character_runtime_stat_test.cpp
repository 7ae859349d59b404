/*
 * Checks how a character's runtime stats are computed for each kind of character: hero, NPC,
 * monster, pet, alter ego and creature. A refresh runs a base step chosen by the kind, adds the
 * flat bonuses, applies the multipliers, and then rounds and caps. The kinds differ in whether the
 * store is reset first and where the base values come from, and most tests here pin one such
 * difference. Tables have to be loaded before a refresh, and an alter ego or creature also needs a
 * registered master whose own stats are already computed. The last group of tests needs no tables
 * and works on the stat store directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/items/inventory_data.h"
#include "support/idle_hero.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "data/monster_info.h"
#include "data/monster_rows.h"
#include "data/table_test_support.h"
#include "model/buffs/buff_stat.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Says it is a monster but is no monster data.
class WrongKindData : public NPCData {
 public:
  // The object is still NPC data, so the kind it reports leads to the monster step while the data
  // itself is of another class.
  CharacterType Type() const override { return CharacterType::Monster; }
};

// A kind no base step knows.
class UnknownKindData : public NPCData {
 public:
  CharacterType Type() const override { return CharacterType::None; }
};

using TestHero = test_support::IdleHero;

// The pipeline's tables: the attack-speed constant, the caps given and the monsters given.
class RuntimeStatTest : public table_test::TableLoadTest {
 protected:
  // Writes the tables and then runs the load, so anything else a test adds must be added before
  // this call. Caps are lines such as "MoveSpeed,250". The monster table is left out altogether
  // when no rows are given.
  void LoadTables(const std::string& caps = "", const std::string& monsters = "") {
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\na_spd_max_value,float,2.5\n");
    content.AddTable("MaxStatTable", "MaxStatTableAsset", "stat,maxValue\n" + caps);
    if (!monsters.empty())
      content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset", monster_test::Header() + monsters);
    LoadToEnd();
  }

  // A stat store whose set stats are only those given.
  static void Fill(CharacterRuntimeStat& stat, const std::vector<std::pair<StatType, double>>& values) {
    // Overwrites the listed stats and leaves the others as they were; the NPC test counts on this
    // when it fills the same store a second time.
    for (const auto& [code, value] : values) stat.Set(code, value);
  }
};

TEST_F(RuntimeStatTest, AHeroWithoutPointsOrBonusesGetsTheBaseValues) {
  LoadTables();
  HeroData hero;
  // Capturing starts after the load, so only lines logged by the refresh count.
  platform::LogCapture capture;
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const CharacterRuntimeStat& s = hero.RuntimeStat;
  // The two volumes are 0.01 in single precision widened to double, which is why the exact
  // comparison needs the long literal. Current HP and MP come out equal to their maximums, so this
  // refresh also fills the hero up.
  const std::pair<StatType, double> expected[] = {
      {StatType::MaxHP, 100},          {StatType::HP, 100},
      {StatType::MaxMP, 200},          {StatType::MP, 200},
      {StatType::RecoveryHP, 20},      {StatType::RecoveryMP, 3},
      {StatType::PhysicalDamage, 10},  {StatType::SpellDamage, 10},
      {StatType::PhysicalDefence, 3},  {StatType::SpellDefence, 3},
      {StatType::PhysicalCritical, 1}, {StatType::SpellCritical, 1},
      {StatType::PhysicalCriticalRate, 0}, {StatType::SpellCriticalRate, 0},
      {StatType::RangeRight, 50},      {StatType::RangeLeft, 50},
      {StatType::Range, 50},           {StatType::MoveSpeed, 200},
      {StatType::AttackSpeedWeapon, 1}, {StatType::AttackSpeedSubWeapon, 1},
      {StatType::ReflectDamage, 5},    {StatType::ExpBonus, 1},
      {StatType::GoldBonus, 1},        {StatType::BossDamage, 1},
      {StatType::AbsorbHPVolume, 0.009999999776482582}, {StatType::AbsorbMPVolume, 0.009999999776482582},
      {StatType::MPBarrier, 0},        {StatType::Strength, 0},
  };
  for (const auto& [code, value] : expected) EXPECT_EQ(s.Get(code), value) << platform::EnumToString(code);
  EXPECT_TRUE(s.IsSet(StatType::MPBarrier));
  EXPECT_FALSE(s.IsSet(StatType::AbsorbHP));  // multiply-only rows stay unset without a bonus
  // Critical rates 0 make the attack term 0: 100 x 0.2 + (3 + 3) x 0.8 x 1.
  EXPECT_EQ(s.Combat, 24);
  // Both powers are whole numbers: the combat sum above is 20 + 4.8 = 24.8 and is stored as 24.
  EXPECT_EQ(s.Viability, 15);
  EXPECT_EQ(s.MainDamageType, StatType::SpellDamage);  // a tie gives SpellDamage
  // Max HP comes first, move speed second and spell defence last.
  EXPECT_EQ(s.ToRankStat(), "100,200,10,3,10,3");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
}

// Uses the built content instead of test rows, so the expected sums are read from the items
// themselves and hold when an item's numbers change.
TEST_F(RuntimeStatTest, TheHerosChamsEquipmentAndStonesEachAddOnce) {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  HeroData hero;
  hero.inventory.AddItem(30501, 1);
  hero.inventory.AddItem(80001, 1);
  hero.equip.Reset();
  hero.equip.Set(EquipSlot::Weapon, 30501);
  hero.equip.Set(EquipSlot::Stone1, 80001);
  // The charm bonus comes from what the inventory holds, so it is refreshed after both items are
  // in and before it is read.
  hero.inventory.RefreshCharmStats();
  const double charm = hero.inventory.CharmStat().at(ItemOption::PhysicalDamage);
  Item::ItemData* weapon = hero.inventory.Get(30501);
  const double worn = weapon->EquipOption().at(ItemOption::PhysicalDamage).currValue;
  const double critical = weapon->EquipOption().at(ItemOption::PhysicalCritical).currValue;
  ItemOptionDoubleMap stones;
  hero.GetApplyStoneOptions(stones);
  // The equipped stone gives one option, kept under a code of its own, StatSton_p_dam, and it
  // still ends up in physical damage.
  ASSERT_EQ(stones.size(), 1u);
  const double stone = stones.at(ItemOption::StatSton_p_dam);
  EXPECT_GT(charm, 0);
  EXPECT_GT(worn, 0);
  EXPECT_GT(stone, 0);

  platform::LogCapture capture;
  // The second round would show a higher damage if the bonuses of the first were kept, so equal
  // results prove that they are gathered afresh each time.
  for (int i = 0; i < 2; ++i) {
    hero.RuntimeStat.Refresh(&hero, nullptr);
    // The sum of the base 10 and the three bonuses is rounded once. Rounding each part first could
    // give another number, for example 10.4 + 0.4 is 11 but 10 + 0 is 10.
    EXPECT_EQ(hero.RuntimeStat.Get(StatType::PhysicalDamage), std::round(10 + charm + worn + stone));
    // The critical figure is not an integer-type stat and keeps its fraction.
    EXPECT_EQ(hero.RuntimeStat.Get(StatType::PhysicalCritical), 1 + critical);
    EXPECT_EQ(hero.RuntimeStat.stones.size(), 1u);
  }
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

  std::vector<Item::ItemData*> items;
  hero.GetEquipItems(items);
  EXPECT_EQ(items, std::vector<Item::ItemData*>{weapon});
  // The same vector is passed again and must end up with the stone alone: the call replaces what
  // was in it.
  hero.GetEquipStones(items);
  EXPECT_EQ(items, std::vector<Item::ItemData*>{hero.inventory.Get(80001)});
}

TEST_F(RuntimeStatTest, PetUpgradeLevelsBecomeBonusesAndMonsterRowsAreKeptWhileTheirKeyStays) {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  ZELRA::PetRuntimeData pet;
  ItemOptionLevelMap levels;
  levels[ItemOption::MaxHP] = 3;
  // A level of 0 gives no entry at all, which is one reason why the map ends with two.
  levels[ItemOption::PhysicalDamage] = 0;
  levels[ItemOption::ExpBonus] = 20;
  // A leftover from an earlier pet; the refresh has to drop it.
  pet.buffStats[ItemOption::Luck] = 1;
  pet.Refresh(1, levels, 0.3f, 0.4f);
  EXPECT_EQ(pet.buffStats.size(), 2u);
  // Three levels at 100 each.
  EXPECT_EQ(pet.buffStats.at(ItemOption::MaxHP), 300.0f);
  EXPECT_FLOAT_EQ(pet.buffStats.at(ItemOption::ExpBonus), 0.1f);  // 20 levels capped by the row's 10
  EXPECT_EQ(pet.HpPotionRate, 0.3f);
  EXPECT_EQ(pet.id, 1);

  MonsterData monster;
  monster.Refresh(MapType::Field, 10001, {1, 2, 0}, true);
  const MonsterInfo* slime = monster.Info();
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(slime->no, 10001);
  EXPECT_TRUE(monster.IsBoss());
  EXPECT_EQ(monster.name, slime->name);
  monster.Refresh(MapType::Field, 10001, {}, false);
  // The same map type and number give the same row pointer, although the boss flag changed.
  EXPECT_EQ(monster.Info(), slime);
  monster.Refresh(MapType::Field, 10002, {}, false);
  EXPECT_EQ(monster.Info()->no, 10002);
  platform::LogCapture capture;
  // No row has number 999. The old row must not linger: the pointer becomes null, the sub type
  // falls back to Monster and the miss is logged as information.
  monster.Refresh(MapType::Field, 999, {}, false);
  EXPECT_EQ(monster.Info(), nullptr);
  EXPECT_EQ(monster.SubType(), MonsterSubType::Monster);
  EXPECT_EQ(capture.Texts(LogLevel::Info).back(), "not find monster info. maptype : Field no: 999");
}

TEST_F(RuntimeStatTest, BasicStatsDeriveTheirStatsAndRoundInTheCapStep) {
  LoadTables();
  HeroData hero;
  hero.stat.con = 10;
  hero.stat.str = 7;
  hero.stat.dex = 50;
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const CharacterRuntimeStat& s = hero.RuntimeStat;
  // The points add 90 to the base max HP of 100 and 20 to the base recovery of 20.
  EXPECT_EQ(s.Get(StatType::MaxHP), 190);
  EXPECT_EQ(s.Get(StatType::RecoveryHP), 40);
  EXPECT_EQ(s.Get(StatType::PhysicalDefence), 34);  // 34.30000114440918, an integer-type stat
  EXPECT_EQ(s.Get(StatType::PhysicalDamage), 47);   // 7 x 5.26 (s) + 10 = 46.82
  // The factor is a single precision constant widened to double. Writing 0.0001 as a double would
  // miss the exact comparison in the last digits.
  EXPECT_EQ(s.Get(StatType::PhysicalCritical), 7 * static_cast<double>(0.0001f) + 1);
  // The power and its product in single precision.
  const float rate = static_cast<float>(std::pow(50.0, static_cast<double>(0.66f))) * 0.001f;
  // About 0.0132 for 50 points of dex. The same rate goes to physical and spell hits.
  EXPECT_EQ(s.Get(StatType::PhysicalCriticalRate), static_cast<double>(rate));
  EXPECT_EQ(s.Get(StatType::SpellCriticalRate), static_cast<double>(rate));
}

TEST_F(RuntimeStatTest, MultipliersScaleRoundAndNeverGoBelowZero) {
  LoadTables();
  CharacterRuntimeStat s;
  s.Set(StatType::MaxHP, 190);
  // A multiplier is a share added to 1: 190 x (1 + 0.5) = 285. With -2 the factor is -1, and the
  // result of -285 is held at 0.
  s.ApplyMultiply(StatType::MaxHP, 0.5);
  EXPECT_EQ(s.Get(StatType::MaxHP), 285);
  s.ApplyMultiply(StatType::MaxHP, -2);
  EXPECT_EQ(s.Get(StatType::MaxHP), 0);
  s.Set(StatType::PhysicalDefence, 10);
  s.ApplyMultiply(StatType::PhysicalDefence, 0.25);  // 12.5 rounds up: an integer-type stat
  EXPECT_EQ(s.Get(StatType::PhysicalDefence), 13);
  s.Set(StatType::Avoid, 0.1);
  // 0.1 x 1.25 stays a fraction, since Avoid is not an integer-type stat.
  s.ApplyMultiply(StatType::Avoid, 0.25);
  EXPECT_DOUBLE_EQ(s.Get(StatType::Avoid), 0.125);

  // 7 x 1.5 = 10.5, truncated by the store, then rounded.
  CharacterStat own;
  own.str = 7;
  s.mul.Set(StatType::Strength, 0.5);
  // The multiplier is read from the mul store, so it has to be set before this call. Rounding
  // alone would have made 11 out of 10.5.
  s.RefreshBasicStat(StatType::Strength, own, nullptr);
  EXPECT_EQ(s.Get(StatType::Strength), 10);
}

// Add sorts a bonus by its option: plain options go to the add store and Mul options to the mul
// store. Range and attack speed have a right and a left side, and both sides get the full amount
// instead of half each.
TEST_F(RuntimeStatTest, OptionBonusesGoToAddOrMulAndFanOutToBothSides) {
  CharacterRuntimeStat s;
  s.Add(ItemOption::Range, 30);
  s.Add(ItemOption::RangeMul, 0.5);
  s.Add(ItemOption::AttackSpeed, 0.2);
  s.Add(ItemOption::MaxHPMul, 0.1);
  s.Add(ItemOption::MaxHP, 40);
  // This option belongs to no stat, and the counts below show that it left nothing behind.
  s.Add(ItemOption::UseOption, 99);
  EXPECT_EQ(s.add.Get(StatType::RangeRight), 30);
  EXPECT_EQ(s.add.Get(StatType::RangeLeft), 30);
  EXPECT_FALSE(s.add.IsSet(StatType::Range));
  EXPECT_EQ(s.mul.Get(StatType::RangeRight), 0.5);
  EXPECT_EQ(s.mul.Get(StatType::RangeLeft), 0.5);
  EXPECT_EQ(s.add.Get(StatType::AttackSpeedWeapon), 0.2);
  EXPECT_EQ(s.add.Get(StatType::AttackSpeedSubWeapon), 0.2);
  EXPECT_EQ(s.mul.Get(StatType::MaxHP), 0.1);
  EXPECT_EQ(s.add.Get(StatType::MaxHP), 40);
  s.Add(ItemOption::StrengthMul, 0.05);
  EXPECT_EQ(s.mul.Get(StatType::Strength), 0.05);  // a basic-stat multiplier keeps its fraction
  // Five entries: two range sides, two weapon speeds and max HP. The mul store has four: two range
  // sides, max HP and strength.
  EXPECT_EQ(s.add.Count(), 5);
  EXPECT_EQ(s.mul.Count(), 4);
  EXPECT_EQ(s.Count(), 0);  // the final store is untouched until the refresh adds add
}

// Shows the steps shared by every kind, on data whose base step leaves the given values in place.
// That makes it possible to feed in numbers that pass their caps and watch what each step does
// with them.
TEST_F(RuntimeStatTest, AnNpcGetsMaxHpAndKeepsEverythingElseThroughTheCommonSteps) {
  LoadTables("MoveSpeed,250\nPhysicalDefence,30\n");
  NPCData npc;
  CharacterRuntimeStat& s = npc.RuntimeStat;
  Fill(s, {{StatType::RangeRight, 90}, {StatType::RangeLeft, 70}, {StatType::PhysicalDamage, 20},
           {StatType::SpellDamage, 10}, {StatType::MoveSpeed, 300}, {StatType::PhysicalDefence, 34.3},
           {StatType::AttackSpeedWeapon, 3}, {StatType::AttackSpeedSubWeapon, 2}, {StatType::Avoid, 0.2}});
  s.Refresh(&npc, nullptr);
  EXPECT_EQ(s.Get(StatType::MaxHP), 100);
  EXPECT_EQ(s.Get(StatType::HP), 100);
  EXPECT_EQ(s.Get(StatType::Avoid), 0.2);
  // The larger of the right 90 and the left 70 becomes the range.
  EXPECT_EQ(s.Get(StatType::Range), 90);
  EXPECT_EQ(s.MainDamageType, StatType::PhysicalDamage);
  // Caps: the rounded defence 34 passes 30; MoveSpeed 300 passes 250; the weapon speed 1 x 2.5.
  double over = 0;
  EXPECT_EQ(s.Get(StatType::PhysicalDefence), 30);
  EXPECT_TRUE(s.IsMaxStat(StatType::PhysicalDefence, over));
  // The part cut off by a cap is remembered, 34 - 30 = 4, and can be asked for afterwards.
  EXPECT_EQ(over, 4);
  EXPECT_EQ(s.Get(StatType::MoveSpeed), 250);
  EXPECT_TRUE(s.IsMaxStat(StatType::MoveSpeed, over));
  EXPECT_EQ(over, 50);
  EXPECT_EQ(s.Get(StatType::AttackSpeedWeapon), 2.5);
  EXPECT_TRUE(s.IsMaxStat(StatType::AttackSpeedWeapon, over));
  EXPECT_EQ(over, 0.5);
  EXPECT_EQ(s.Get(StatType::AttackSpeedSubWeapon), 2);
  EXPECT_FALSE(s.IsMaxStat(StatType::AttackSpeedSubWeapon, over));
  // Asking about a stat under its cap also writes the output, so the 0.5 of the previous question
  // does not remain.
  EXPECT_EQ(over, 0);
  // 20 + 24 x 2.7 = 84.8, stored as 84. The capped values are used, defence 30 and speed 2.5, so
  // the power is computed after the cap step. No critical rate is set, and the attack term is 0.
  EXPECT_EQ(s.Combat, static_cast<int64_t>((100 * static_cast<double>(0.2f)) +
                                           ((30 + 0) * static_cast<double>(0.8f)) * (0.2 + 2.5)));

  // Equal ranges; equal damages give SpellDamage.
  Fill(s, {{StatType::RangeRight, 80}, {StatType::RangeLeft, 80}, {StatType::SpellDamage, 20}});
  // Physical damage is still 20 from the first round because the NPC step resets nothing; setting
  // spell damage to 20 is what makes the tie.
  s.Refresh(&npc, nullptr);
  EXPECT_EQ(s.Get(StatType::Range), 80);
  EXPECT_EQ(s.MainDamageType, StatType::SpellDamage);
}

TEST_F(RuntimeStatTest, AKindWithoutABaseStepIsLoggedAndGetsMaxHpOnly) {
  LoadTables();
  UnknownKindData unknown;
  unknown.RuntimeStat.Set(StatType::Avoid, 0.3);
  platform::LogCapture capture;
  unknown.RuntimeStat.Refresh(&unknown, nullptr);
  // The text says that the type is not defined, followed by the name of the kind. The refresh goes
  // on after the log, as the max HP below shows.
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"정의 되지 않은 타입입니다. None"});
  EXPECT_EQ(unknown.RuntimeStat.Get(StatType::MaxHP), 100);
  EXPECT_EQ(unknown.RuntimeStat.Get(StatType::Avoid), 0.3);
}

TEST_F(RuntimeStatTest, AStatBuffReachesAnNpcAgainOnEveryRefresh) {
  LoadTables();
  NPCData npc;
  BuffStat buffs;
  buffs.AddStat(ItemOption::PhysicalDamage, 5);
  npc.RuntimeStat.Set(StatType::PhysicalDamage, 10);
  npc.RuntimeStat.Refresh(&npc, &buffs);
  EXPECT_EQ(npc.RuntimeStat.Get(StatType::PhysicalDamage), 15);
  // The NPC keeps its values, so the buff's sum is added once more: as the NPC refresh is given.
  npc.RuntimeStat.Refresh(&npc, &buffs);
  // 15 + 5. Had the add store also kept its first 5, the result would be 25, so only the final
  // store carries over.
  EXPECT_EQ(npc.RuntimeStat.Get(StatType::PhysicalDamage), 20);
}

TEST_F(RuntimeStatTest, AMonsterTakesItsRowAndAZeroSpeedBecomesATenthWithOneLogPerRefresh) {
  // Row 7 has speed 0 to reach the fallback, and row 8 names only HP and speed, so its other stats
  // depend on the reset.
  LoadTables("", monster_test::Line(7, {{"hp", "500"}, {"p_dam", "40.6"}, {"s_dam", "12"}, {"p_def", "8"},
                                        {"s_def", "6"}, {"a_spd", "0"}, {"m_spd", "70"}, {"range", "90"},
                                        {"level", "3"}}) +
                     monster_test::Line(8, {{"hp", "50"}, {"a_spd", "1.5"}}));
  MonsterData monster;
  // Picks the table row. The stat refresh reads that row, so this call has to come first, and
  // again whenever the monster number changes.
  monster.Refresh(MapType::Field, 7, {}, false);
  monster.stat.str = 3;
  EXPECT_EQ(monster.level, 3);
  platform::LogCapture capture;
  for (int i = 0; i < 2; ++i) monster.RuntimeStat.Refresh(&monster, nullptr);
  // Comparing the whole list shows one warning for each of the two refreshes and no other.
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            (std::vector<std::string>(2, "monster attack speed is zero. set value 0.1. monster no : 7")));
  // A reference into the monster, so the checks after the second row's refresh see the new values
  // through it.
  const CharacterRuntimeStat& s = monster.RuntimeStat;
  EXPECT_EQ(s.Get(StatType::AttackSpeedWeapon), static_cast<double>(0.1f));
  EXPECT_EQ(s.Get(StatType::MaxHP), 500);
  EXPECT_EQ(s.Get(StatType::HP), 500);
  EXPECT_EQ(s.Get(StatType::PhysicalDamage), 41);  // integer-type, rounded in the cap step
  EXPECT_EQ(s.Get(StatType::MoveSpeed), 70);
  EXPECT_EQ(s.Get(StatType::Range), 90);
  // The row gives no strength; the 3 comes from the monster's own basic stats.
  EXPECT_EQ(s.Get(StatType::Strength), 3);
  EXPECT_EQ(s.MainDamageType, StatType::PhysicalDamage);

  // A speed of its own is capped by itself times the constant.
  monster.Refresh(MapType::Field, 8, {}, false);
  monster.RuntimeStat.Refresh(&monster, nullptr);
  EXPECT_EQ(s.Get(StatType::AttackSpeedWeapon), 1.5);
  // Row 8 names no physical damage, and the 41 of row 7 is gone: a monster's store is reset before
  // it is filled.
  EXPECT_FALSE(s.IsSet(StatType::PhysicalDamage));

  // Data of another kind reaches the monster base as no data: the store is only reset.
  WrongKindData wrong;
  wrong.RuntimeStat.Set(StatType::PhysicalDamage, 99);
  // Drops the speed warnings collected above, so the empty check at the end speaks for this
  // refresh alone.
  capture.Clear();
  wrong.RuntimeStat.Refresh(&wrong, nullptr);
  EXPECT_FALSE(wrong.RuntimeStat.IsSet(StatType::PhysicalDamage));
  // A stat that is not set reads as 0. Unlike an NPC or an unknown kind, this data does not even
  // get the base max HP.
  EXPECT_EQ(wrong.RuntimeStat.Get(StatType::MaxHP), 0);
  EXPECT_TRUE(capture.Lines().empty());
}

// The speed comes from the pet's own field, while the damage set beforehand survives, so a pet
// refreshed twice builds on its earlier values just as an NPC does.
TEST_F(RuntimeStatTest, APetTakesItsSpeedWithoutAReset) {
  LoadTables();
  ZELRA::PetRuntimeData pet;
  pet.MoveSpeed = 75;
  pet.RuntimeStat.Set(StatType::PhysicalDamage, 9);
  pet.RuntimeStat.Refresh(&pet, nullptr);
  EXPECT_EQ(pet.RuntimeStat.Get(StatType::MaxHP), 100);
  EXPECT_EQ(pet.RuntimeStat.Get(StatType::HP), 100);
  EXPECT_EQ(pet.RuntimeStat.Get(StatType::MoveSpeed), 75);
  EXPECT_EQ(pet.RuntimeStat.Get(StatType::PhysicalDamage), 9);
}

// Sets the scene for characters that draw their stats from a master: a hero registered under id 5
// with 10 con and 20 str, and an alter ego that takes half. The hero's stats are not computed
// here; a test that compares against them refreshes the hero first.
class AlterStatTest : public RuntimeStatTest {
 protected:
  AlterStatTest() {
    content.AddTable("CreatureTable", "CreatureTableInAsset",
                     "no,name,img,mob_img,range,recog,visibility,stat_rate,max_hp_rate,def_rate,stat_rate_level,"
                     "moveSpeed,explain,sound,skill_1,skill_2,scale\n"
                     "1,c1,wolf,icon,80,400,500,0.3,0.5,0.2,0.05,220,e1,snd,0,0,1.5\n");
    // This runs the load, so the creature table has to be in the folder already.
    LoadTables();
    CharacterManager* manager = CharacterManager::Instance();
    manager->Play();
    master = engine->CreateNode("Hero")->AddComponent<TestHero>();
    heroData.stat.con = 10;
    heroData.stat.str = 20;
    // The hero only points at the fixture's data, and a change to heroData in a test is seen by
    // whoever looks up the master.
    master->Data = &heroData;
    manager->Regist(5, master);
    // The update after Regist lets the manager take in the new character before a test looks it
    // up.
    manager->OnUpdate(0);
    alter.MasterID = 5;
    alter.StatRate = 0.5f;
  }
  // The manager is a singleton and outlives the test. Clearing it here, before the members are
  // destroyed, keeps a pointer to this hero from reaching the next test.
  ~AlterStatTest() override { CharacterManager::Instance()->Clear(); }

  HeroData heroData;
  TestHero* master = nullptr;
  ZELRA::AlterData alter;
};

TEST_F(AlterStatTest, AnAlterEgoCopiesItsMasterTimesItsRateButNotTheRanges) {
  // Without a registered master the checks below would fail for the wrong reason, so the test
  // stops here.
  ASSERT_EQ(CharacterManager::Instance()->Get(5), master);
  // The alter ego copies computed stats, so the master's refresh has to run before its own.
  heroData.RuntimeStat.Refresh(&heroData, nullptr);
  alter.stat.str = 4;
  alter.RuntimeStat.Refresh(&alter, nullptr);
  const CharacterRuntimeStat& mine = alter.RuntimeStat;
  const CharacterRuntimeStat& theirs = heroData.RuntimeStat;
  // Current HP follows the halved maximum, not the master's current HP.
  EXPECT_EQ(mine.Get(StatType::MaxHP), theirs.Get(StatType::MaxHP) * 0.5);
  EXPECT_EQ(mine.Get(StatType::HP), mine.Get(StatType::MaxHP));
  EXPECT_EQ(mine.Get(StatType::PhysicalDamage), 58);  // 115 x 0.5 = 57.5, rounded in the cap step
  EXPECT_EQ(mine.Get(StatType::Constitution), 5);
  // The master's 20 halved, then the alter ego's own 4 added.
  EXPECT_EQ(mine.Get(StatType::Strength), 14);
  // Half of the master's 50 would be 25; ranges are copied whole.
  EXPECT_EQ(mine.Get(StatType::RangeRight), 50);
  EXPECT_EQ(mine.Get(StatType::Range), 50);
  EXPECT_EQ(mine.Get(StatType::AttackSpeedWeapon), 0.5);
}

TEST_F(AlterStatTest, WithoutItsMasterAnAlterEgoKeepsItsStats) {
  BuffStat buffs;
  buffs.AddStat(ItemOption::PhysicalDamage, 5);
  // The first refresh still finds the master and takes in the buff, giving the state that the
  // later failing refreshes must leave alone.
  alter.RuntimeStat.Refresh(&alter, &buffs);
  CharacterRuntimeStat before;
  alter.RuntimeStat.CopyTo(before);
  // A marker: a refresh that went through would fill HP up to its maximum again.
  alter.RuntimeStat.Set(StatType::HP, 3);

  // The removal works at once; no update is run before the next refresh.
  CharacterManager::Instance()->Unregist(5);
  platform::LogCapture capture;
  alter.RuntimeStat.Refresh(&alter, &buffs);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"not found master data"});
  // Equal damage also means that the buff's 5 was not added a second time: the whole refresh stops
  // when the master is missing.
  EXPECT_EQ(alter.RuntimeStat.Get(StatType::PhysicalDamage), before.Get(StatType::PhysicalDamage));
  EXPECT_EQ(alter.RuntimeStat.Get(StatType::HP), 3);  // not refilled
  EXPECT_EQ(alter.RuntimeStat.Count(), before.Count());

  // A registered master without data counts as missing too.
  master->Data = nullptr;
  // A new id shows that the lookup succeeds this time and that the empty data is what stops the
  // refresh.
  CharacterManager::Instance()->Regist(6, master);
  CharacterManager::Instance()->OnUpdate(0);
  alter.MasterID = 6;
  alter.RuntimeStat.Refresh(&alter, &buffs);
  EXPECT_EQ(alter.RuntimeStat.Get(StatType::HP), 3);
}

TEST_F(AlterStatTest, ACreatureTakesItsRowsShareOfEachMasterStatAndItsOwnRangeAndSpeed) {
  heroData.RuntimeStat.Refresh(&heroData, nullptr);
  CreatureData creature;
  // Row 1 at level 3, master 5 and a life time of 10 seconds; the copy at the end is checked
  // against these values.
  creature.Refresh(1, 3, 5, 0, 10.0f);
  ASSERT_NE(creature.Info(), nullptr);
  EXPECT_EQ(creature.name, "c1");
  creature.stat.str = 4;
  creature.RuntimeStat.Refresh(&creature, nullptr);
  const CharacterRuntimeStat& mine = creature.RuntimeStat;
  const CharacterRuntimeStat& theirs = heroData.RuntimeStat;
  // Level 3: the base rates plus 2 x 0.05.
  EXPECT_EQ(mine.Get(StatType::MaxHP), std::round(theirs.Get(StatType::MaxHP) * static_cast<double>(0.5f + 0.1f)));
  EXPECT_EQ(mine.Get(StatType::HP), mine.Get(StatType::MaxHP));
  EXPECT_EQ(mine.Get(StatType::PhysicalDamage),
            std::round(theirs.Get(StatType::PhysicalDamage) * static_cast<double>(0.3f + 0.1f)));
  // The master's 20 times the share, truncated, then the creature's own 4.
  EXPECT_EQ(mine.Get(StatType::Strength), 8 + 4);
  // The range of 80 and the speed of 220 come from the creature's row and take no share of the
  // master's 50 and 200.
  EXPECT_EQ(mine.Get(StatType::RangeRight), 80);
  EXPECT_EQ(mine.Get(StatType::RangeLeft), 80);
  EXPECT_EQ(mine.Get(StatType::Range), 80);
  EXPECT_EQ(mine.Get(StatType::MoveSpeed), 220);
  // Speeds take the share too; their caps stay those of weapon speed 1.
  EXPECT_EQ(mine.Get(StatType::AttackSpeedWeapon),
            theirs.Get(StatType::AttackSpeedWeapon) * static_cast<double>(creature.GetStatRate(StatType::AttackSpeed)));

  // Without its master the creature keeps what it had.
  creature.RuntimeStat.Set(StatType::HP, 3);
  // Nobody is registered under 9, which has the same effect as a master that has left.
  creature.MasterID = 9;
  platform::LogCapture capture;
  creature.RuntimeStat.Refresh(&creature, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"not found master data"});
  EXPECT_EQ(creature.RuntimeStat.Get(StatType::HP), 3);

  // Back in the pool it is empty; a copy carries the summon's values and stats.
  CreatureData copy;
  // Copies after the failed refresh, so the marker HP of 3 and the changed master id must arrive
  // too.
  creature.CopyTo(copy);
  EXPECT_EQ(copy.No, 1);
  EXPECT_EQ(copy.level, 3);
  EXPECT_EQ(copy.MasterID, 9);
  EXPECT_EQ(copy.lifeTime, 10.0f);
  EXPECT_EQ(copy.RuntimeStat.Get(StatType::HP), 3);
  // The reset puts back the neutral values: no row, no master as -1 and level 1. The look and
  // scale must then answer without a row, with an empty address and 1.
  creature.Reset();
  EXPECT_EQ(creature.No, 0);
  EXPECT_EQ(creature.MasterID, -1);
  EXPECT_EQ(creature.level, 1);
  EXPECT_EQ(creature.Info(), nullptr);
  EXPECT_EQ(creature.SpineDataAddress(), "");
  EXPECT_EQ(creature.Scale(), 1.0f);
}

// Calls the two power computations directly, without a refresh, so no rounding or cap changes the
// inputs. Exact numbers near a whole value make a changed grouping of the factors visible.
TEST(CombatPowerTest, TheWorkedExamplesInTheirExactGrouping) {
  CharacterRuntimeStat s;
  s.Set(StatType::PhysicalDamage, 100);
  s.Set(StatType::SpellDamage, 10);
  s.Set(StatType::PhysicalCriticalRate, 0.1);
  s.Set(StatType::PhysicalCritical, 1.5);
  s.Set(StatType::SpellCriticalRate, 0.1);
  s.Set(StatType::SpellCritical, 1.5);
  s.Set(StatType::MaxHP, 1000);
  s.Set(StatType::PhysicalDefence, 30);
  s.Set(StatType::SpellDefence, 30);
  s.Set(StatType::Avoid, 0.01);
  s.Set(StatType::Block, 0);
  s.Set(StatType::AttackSpeedWeapon, 1);
  s.ComputeCombatPower();
  EXPECT_EQ(s.Combat, 249);
  // Only the spell rate is cleared, yet the whole attack term goes, although the physical rate is
  // still 0.1. The remaining 248.48 is stored as 248.
  s.Set(StatType::SpellCriticalRate, 0);
  s.ComputeCombatPower();
  EXPECT_EQ(s.Combat, 248);  // 200.00000298 + 48.48000072: the attack term is gone

  s.Set(StatType::PhysicalDefence, 40);
  s.ComputeViability();
  EXPECT_EQ(s.Viability, 152);
  EXPECT_EQ(CharacterRuntimeStat::Min(40, 30), 30);
}

TEST(CombatPowerTest, OnlyTheMainDamageTypeCarriesCriticalFigures) {
  // Damage is cut down to a whole number, 57.9 to 57, and the rate becomes ten-thousandths,
  // 0.12345 to 1234. The final damage and the critical flag start empty.
  const ProjectileHitData::Damage record = CharacterRuntimeStat::GetDamageData(57.9, 1.5, 0.12345);
  EXPECT_EQ(record.finalDamage, 0);
  EXPECT_EQ(record.damageBase, 57);
  EXPECT_EQ(record.criticalDamageRate, 1.5);
  EXPECT_EQ(record.criticalRate, 1234);
  EXPECT_FALSE(record.isCritical);

  CharacterRuntimeStat s;
  s.Set(StatType::PhysicalDamage, 20);
  s.Set(StatType::PhysicalCritical, 1.5);
  s.Set(StatType::PhysicalCriticalRate, 0.2);
  s.Set(StatType::SpellDamage, 30);
  s.Set(StatType::SpellCritical, 2);
  s.Set(StatType::SpellCriticalRate, 0.5);
  // Set by hand because no refresh runs here to choose it from the larger damage.
  s.MainDamageType = StatType::SpellDamage;
  ProjectileHitData hit;
  s.GetDamage(hit.physicalDamage, hit.spellDamage);
  EXPECT_EQ(hit.physicalDamage.damageBase, 20);
  EXPECT_EQ(hit.physicalDamage.criticalDamageRate, 0);
  EXPECT_EQ(hit.physicalDamage.criticalRate, 0);
  EXPECT_EQ(hit.spellDamage.damageBase, 30);
  EXPECT_EQ(hit.spellDamage.criticalDamageRate, 2);
  EXPECT_EQ(hit.spellDamage.criticalRate, 5000);
  s.MainDamageType = StatType::PhysicalDamage;
  // The same records are used again, so the spell side's 5000 has to be written back to 0 when the
  // main type changes.
  s.GetDamage(hit.physicalDamage, hit.spellDamage);
  EXPECT_EQ(hit.physicalDamage.criticalRate, 2000);
  EXPECT_EQ(hit.spellDamage.criticalRate, 0);
}

TEST(CombatPowerTest, RecoveryStopsAtTheMaximumAndNeverHealsTheDead) {
  CharacterRuntimeStat s;
  s.Set(StatType::MaxHP, 1000);
  s.Set(StatType::HP, 980.4);
  // Of the 50 only 19.6 fit below the maximum. The store ends at exactly 1000, while the reported
  // gain is the whole number 20.
  EXPECT_EQ(s.Recovery(StatType::HP, StatType::MaxHP, 50), 20);
  EXPECT_EQ(s.Get(StatType::HP), 1000);
  EXPECT_EQ(s.Recovery(StatType::HP, StatType::MaxHP, 50), 0);  // already full
  s.Set(StatType::HP, 500.5);
  EXPECT_EQ(s.Recovery(StatType::HP, StatType::MaxHP, 0), 0);
  EXPECT_EQ(s.Recovery(StatType::HP, StatType::MaxHP, 30), 30);
  // The stored value keeps its half point; only the reported gain is whole.
  EXPECT_EQ(s.Get(StatType::HP), 530.5);
  // MP of a dead character does not come back either.
  s.Set(StatType::MaxMP, 200);
  s.Set(StatType::MP, 10);
  // HP alone decides whether a character lives, so MP recovery is refused as well, although MP is
  // at 10.
  s.Set(StatType::HP, 0);
  EXPECT_FALSE(s.IsLive());
  EXPECT_EQ(s.Recovery(StatType::HP, StatType::MaxHP, 50), 0);
  EXPECT_EQ(s.Recovery(StatType::MP, StatType::MaxMP, 50), 0);
  // This call ignores the living check and so brings the dead back, with MP full again.
  s.RecoveryAll();
  EXPECT_TRUE(s.IsLive());
  EXPECT_EQ(s.Get(StatType::MP), 200);
}

TEST(CombatPowerTest, RankStatIsTheShortestTextOfEachDouble) {
  CharacterRuntimeStat s;
  s.Set(StatType::MaxHP, 1234.5);
  s.Set(StatType::MoveSpeed, 0.1);
  s.Set(StatType::SpellDefence, -3);
  // Stats that were never set are written as 0, so the text has six fields whatever is set.
  EXPECT_EQ(s.ToRankStat(), "1234.5,0.1,0,0,0,-3");
}

TEST(CombatPowerTest, CopyToCopiesEverythingButTheMainDamageType) {
  CharacterRuntimeStat s;
  s.Set(StatType::MaxHP, 100);
  s.add.Set(StatType::Luck, 2);
  s.mul.Set(StatType::MaxHP, 0.5);
  s.slot[StatType::MaxHP] = 0.25;
  s.stones[ItemOption::MaxHP] = 7;
  s.overStats[StatType::Avoid] = 0.1;
  s.SetMoveDirection({3, 4});
  s.Combat = 9;
  s.Viability = 8;
  s.MainDamageType = StatType::PhysicalDamage;
  CharacterRuntimeStat target;
  // These leftovers show that the copy replaces the target's stores instead of merging into them.
  target.Set(StatType::Avoid, 1);
  target.slot[StatType::Avoid] = 1;
  target.MainDamageType = StatType::SpellDamage;
  s.CopyTo(target);
  EXPECT_EQ(target.Get(StatType::MaxHP), 100);
  EXPECT_FALSE(target.IsSet(StatType::Avoid));
  EXPECT_EQ(target.add.Get(StatType::Luck), 2);
  EXPECT_EQ(target.mul.Get(StatType::MaxHP), 0.5);
  EXPECT_EQ(target.slot.size(), 1u);
  EXPECT_TRUE(target.HasSlotBonus(StatType::MaxHP));
  EXPECT_FALSE(target.HasSlotBonus(StatType::Avoid));
  EXPECT_EQ(target.stones.at(ItemOption::MaxHP), 7);
  double over = 0;
  EXPECT_TRUE(target.IsMaxStat(StatType::Avoid, over));
  EXPECT_EQ(over, 0.1);
  // The direction is stored with length 1: (3, 4) has length 5 and becomes (0.6, 0.8).
  EXPECT_EQ(target.MoveDirection(), (platform::Vector2{0.6f, 0.8f}));
  EXPECT_EQ(target.Combat, 9);
  EXPECT_EQ(target.Viability, 8);
  // The target keeps its own choice even though the source says physical, so code that copies
  // stats and then asks for damage has to set the type itself.
  EXPECT_EQ(target.MainDamageType, StatType::SpellDamage);

  // Too short to scale to length 1, so the direction becomes zero and the earlier one is not kept.
  s.SetMoveDirection({1e-7f, 0});
  EXPECT_EQ(s.MoveDirection(), platform::Vector2::zero());
}

}  // namespace
