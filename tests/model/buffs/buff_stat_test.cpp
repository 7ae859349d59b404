/*
 * Checks the counted stores behind running buffs: lent stat values, shared flags and immunities.
 * Each hands out an id when something is added, and the holder must give that id back to undo its
 * own part without touching the others'. Ids count from 1 and start over after a reset or clear,
 * so an id from before must not be used again. The stat sums are then folded into a
 * CharacterRuntimeStat, flat values first and multipliers after, while barrier values are spent
 * directly by damage.
 */
#include "model/buffs/buff_stat.h"

#include <gtest/gtest.h>

#include "model/stats/character_runtime_stat.h"
#include "platform/log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Ids are counted separately for each option: Strength hands out 1 and 2, and Luck later begins at
// 1 again. Taking back the first id leaves the second value in place, so the sum falls from 15 to
// 5.
TEST(BuffStatTest, LentValuesSumAndAreTakenBackByTheirIds) {
  BuffStat buffs;
  const int first = buffs.AddStat(ItemOption::Strength, 10);
  const int second = buffs.AddStat(ItemOption::Strength, 5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(buffs.GetApplyedValueAll(ItemOption::Strength), 15.0f);
  EXPECT_EQ(buffs.GetApplyedStatValue(ItemOption::Strength, second), 5.0f);
  EXPECT_TRUE(buffs.RemoveStat(ItemOption::Strength, first));
  EXPECT_EQ(buffs.GetApplyedValueAll(ItemOption::Strength), 5.0f);

  // Misuse is logged and answered with false or 0, not with a crash. Removing an id twice and
  // removing from an option that never had one give different messages.
  LogCapture capture;
  EXPECT_FALSE(buffs.RemoveStat(ItemOption::Strength, first));
  EXPECT_FALSE(buffs.RemoveStat(ItemOption::Luck, 1));
  EXPECT_EQ(buffs.GetApplyedStatValue(ItemOption::Strength, first), 0.0f);
  // A value of zero is logged as an error but still gets an id.
  EXPECT_EQ(buffs.AddStat(ItemOption::Luck, 0), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "해당 스텟 아이디에 적용된 수치가 없습니다. statType:[Strength] id:[1]"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "해당 스텟에 적용된 수치가 없습니다. statType:[Luck]"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "i don't find ref id value! [Strength][1]"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "value is zero!!!! [Luck]"));

  buffs.Reset();
  EXPECT_EQ(buffs.GetApplyedValueAll(ItemOption::Strength), 0.0f);
  // Ids start again from 1 after a reset.
  EXPECT_EQ(buffs.AddStat(ItemOption::Strength, 3), 1);
  EXPECT_EQ(buffs.GetApplyedValueAll(ItemOption::Strength), 3.0f);
}

TEST(BuffStatTest, TheBarrierIsSpentInIdOrder) {
  struct Case {
    std::vector<float> entries;
    int64_t damage, left, reduced;
    std::vector<float> after;
    float sum;
  };
  // Worked through for the first case: 120 damage takes all 100 of the first entry, the other 20
  // come from the second and leave 30. In the last case the 0.5 entry holds no whole point, so it
  // is passed over and kept, and 30 - 10 + 0.5 = 20.5 remains.
  const Case cases[] = {
      {{100, 50}, 120, 0, 120, {0, 30}, 30},
      {{40}, 100, 60, 40, {0}, 0},
      {{100}, 100, 0, 100, {0}, 0},
      {{0.5f, 30}, 10, 0, 10, {0.5f, 20}, 20.5f},
  };
  for (const Case& c : cases) {
    BuffStat buffs;
    std::vector<int> ids;
    for (float value : c.entries) ids.push_back(buffs.AddStat(ItemOption::MPBarrier, value));
    // The start value of -1 shows that the call always writes the out value, which the check
    // without a barrier below needs too.
    int64_t reduced = -1;
    EXPECT_EQ(buffs.ReduceStat(ItemOption::MPBarrier, c.damage, reduced), c.left);
    EXPECT_EQ(reduced, c.reduced);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(buffs.GetApplyedStatValue(ItemOption::MPBarrier, ids[i]), c.after[i]);
    EXPECT_EQ(buffs.GetApplyedValueAll(ItemOption::MPBarrier), c.sum);
  }
  BuffStat none;
  int64_t reduced = -1;
  // With no entry the full damage comes back.
  EXPECT_EQ(none.ReduceStat(ItemOption::MPBarrier, 70, reduced), 70);
  EXPECT_EQ(reduced, 0);
  LogCapture capture;
  none.AddStat(ItemOption::Strength, 50);
  // Another option is logged as an error, yet the reduction still runs: 50 covers the 20, so 0 is
  // left.
  EXPECT_EQ(none.ReduceStat(ItemOption::Strength, 20, reduced), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "it't only use mpBarrier! Strength"));
}

TEST(BuffStatTest, SumsFoldIntoTheRuntimeStats) {
  CharacterRuntimeStat stat;
  BuffStat buffs;
  // (100 + 20) x 1.1 gives 132; multiplying first would give 130.
  stat.Set(StatType::Strength, 100);
  buffs.AddStat(ItemOption::Strength, 20);
  buffs.AddStat(ItemOption::StrengthMul, 0.1f);
  buffs.ApplyBasicStat(stat, StatType::Strength);
  // 120 x 1.10000002384..., kept whole by the store.
  EXPECT_EQ(stat.Get(StatType::Strength), 132.0);


  stat.Set(StatType::MoveSpeed, 100);
  stat.Set(StatType::RangeRight, 50);
  stat.Set(StatType::RangeLeft, 40);
  // MoveSpeed gets its multiplier first and its flat value second, Range the other way round. Both
  // must come out as sum before product: (100 + 20) x 1.5 = 180 and (50 + 10) x 2 = 120. One Range
  // option serves both the right and the left range.
  buffs.AddStat(ItemOption::MoveSpeedMul, 0.5f);
  buffs.AddStat(ItemOption::MoveSpeed, 20);
  buffs.AddStat(ItemOption::Range, 10);
  buffs.AddStat(ItemOption::RangeMul, 1.0f);
  // Luck is lent and taken back before the fold, so no trace of the 7 may reach the stat.
  const int luck = buffs.AddStat(ItemOption::Luck, 7);
  buffs.RemoveStat(ItemOption::Luck, luck);
  stat.Set(StatType::Luck, 3);
  stat.Set(StatType::PhysicalDamage, 100);
  buffs.AddStat(ItemOption::PhysicalDamageMul, 0.1f);
  buffs.ApplyExpendStat(stat);
  // (sum + 1) is formed in single precision.
  EXPECT_EQ(stat.Get(StatType::PhysicalDamage), 100.0 * static_cast<double>(0.1f + 1.0f));
  // Guards the single precision: 0.1f + 1.0f is slightly above 1.1, and forming the factor in
  // double would change the result.
  EXPECT_NE(stat.Get(StatType::PhysicalDamage), 100.0 * 1.1);
  // The flat sums before the multipliers, whatever order the options were lent in.
  EXPECT_EQ(stat.Get(StatType::MoveSpeed), 180.0);
  EXPECT_EQ(stat.Get(StatType::RangeRight), 120.0);
  EXPECT_EQ(stat.Get(StatType::RangeLeft), 100.0);
  // Basic stats are ApplyBasicStat's.
  EXPECT_EQ(stat.Get(StatType::Strength), 132.0);
  EXPECT_EQ(stat.Get(StatType::Luck), 3.0);
}

TEST(BuffFlagTest, AFlagStaysSetUntilEveryHolderLetsGo) {
  BuffFlag flags;
  bool isNew = false;
  const int first = flags.AddFlag(BuffFlag::FlagType::Purify, isNew);
  EXPECT_TRUE(isNew);
  // isNew is true only for the holder that turns the flag on, so the second holder gets false
  // along with its own id.
  const int second = flags.AddFlag(BuffFlag::FlagType::Purify, isNew);
  EXPECT_FALSE(isNew);
  EXPECT_TRUE(flags[BuffFlag::FlagType::Purify]);
  EXPECT_FALSE(flags[BuffFlag::FlagType::Invincibility]);
  EXPECT_TRUE(flags.RemoveFlag(BuffFlag::FlagType::Purify, first));
  EXPECT_TRUE(flags[BuffFlag::FlagType::Purify]);
  // An id counts once. Were a repeated removal accepted, it could clear the flag while the second
  // holder still needs it.
  EXPECT_FALSE(flags.RemoveFlag(BuffFlag::FlagType::Purify, first));
  EXPECT_FALSE(flags.RemoveFlag(BuffFlag::FlagType::BossPass, 1));
  EXPECT_TRUE(flags.RemoveFlag(BuffFlag::FlagType::Purify, second));
  EXPECT_FALSE(flags[BuffFlag::FlagType::Purify]);

  flags.AddFlag(BuffFlag::FlagType::BossPass, isNew);
  // The list is reached through a static call, so it belongs to no single BuffFlag. Reset has to
  // empty it as well, or entries would carry over to the next user.
  BuffFlag::list().push_back(3);
  flags.Reset();
  EXPECT_FALSE(flags[BuffFlag::FlagType::BossPass]);
  EXPECT_TRUE(BuffFlag::list().empty());
  EXPECT_EQ(flags.AddFlag(BuffFlag::FlagType::BossPass, isNew), 1);
  EXPECT_TRUE(isNew);
}

TEST(CharacterImmuneTest, ImmunitiesAreCountedPerType) {
  CharacterImmune immune;
  const int a = immune.Immune(ImmuneType::Debuff);
  const int b = immune.Immune(ImmuneType::Debuff);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(immune[ImmuneType::Debuff]);
  EXPECT_FALSE(immune[ImmuneType::Damage]);
  EXPECT_TRUE(immune.UnImmune(ImmuneType::Debuff, a));
  EXPECT_TRUE(immune[ImmuneType::Debuff]);
  // An id is valid only for the type it was given for.
  EXPECT_FALSE(immune.UnImmune(ImmuneType::Knockback, a));
  immune.Clear();
  EXPECT_FALSE(immune[ImmuneType::Debuff]);
  // Clear makes outstanding ids worthless: b was never returned, but returning it now fails.
  EXPECT_FALSE(immune.UnImmune(ImmuneType::Debuff, b));
  EXPECT_EQ(immune.Immune(ImmuneType::Debuff), 1);
}

}  // namespace
