/*
 * Defines three enums with fixed numbers and, for each, a DescribeEnum overload that pairs the
 * values with their names. The overloads are told apart by the type of their parameter, whose
 * value is not read. The tables are written by hand, so a new enumerator needs a second entry in
 * its table, or it will have no name there.
 */
#pragma once
// The buff vocabulary: the four kinds of buff by how their time runs, the condition kinds and the
// sub types that tell a condition what it works on.
#include <cstdint>

#include "platform/enum_names.h"

// The kind decides how BuffStatus treats an entry: Item buffs are saved and logged, Online ones
// are rebuilt from a list, and Unknown is the answer for a number without a table row.
enum class BuffType : int32_t { Item = 0, Skill = 1, Online = 2, Unknown = 3 };

// The defaulted template parameter lets the function be called without template arguments, while
// its body is instantiated only where it is used.
template <class = void>
constexpr auto DescribeEnum(BuffType) {
  using enum BuffType;
  return platform::MakeEnumTable<BuffType>("BuffType",
                                           {{"Item", Item}, {"Skill", Skill}, {"Online", Online}, {"Unknown", Unknown}});
}

// Some names recur in BuffConditionSubType with other numbers: Purify is 6 here and 1 there, so a
// value must not be cast from one enum to the other.
enum class BuffConditionType : int32_t {
  None = 0, StatBonus = 1, SetFlag = 2, DOT = 3, HOT = 4, Stun = 5, Purify = 6, MPBarrier = 7, Spread = 8, Provoke = 9,
};

// The using enum stays inside the function, so names such as None and Purify, which two enums
// share, do not meet in one scope.
template <class = void>
constexpr auto DescribeEnum(BuffConditionType) {
  using enum BuffConditionType;
  return platform::MakeEnumTable<BuffConditionType>(
      "BuffConditionType", {{"None", None}, {"StatBonus", StatBonus}, {"SetFlag", SetFlag}, {"DOT", DOT}, {"HOT", HOT},
                            {"Stun", Stun}, {"Purify", Purify}, {"MPBarrier", MPBarrier}, {"Spread", Spread},
                            {"Provoke", Provoke}});
}

// Purify and Invincibility have the same numbers as in BuffFlag::FlagType, but 0 differs: None
// here, BossPass there.
enum class BuffConditionSubType : int32_t {
  None = 0, Purify = 1, Invincibility = 2, LostHP = 3, LostMP = 4, Strength = 5, Health = 6, Wisdom = 7,
  // The Mul values do not follow the order of the plain stats, so no fixed offset links them:
  // Strength 5 and StrengthMul 11 are 6 apart, but Wisdom 7 plus 6 is LuckMul, while WisdomMul is
  // 15. The partner of Health is named ConstitutionMul.
  Dexterity = 8, Will = 9, Luck = 10, StrengthMul = 11, ConstitutionMul = 12, LuckMul = 13, DexterityMul = 14,
  WisdomMul = 15, WillMul = 16, AttackSpeed = 17, AttackSpeedMul = 18, MaxHP = 19, MaxHPMul = 20, HP = 21,
  MaxMP = 22, MP = 23, MaxMPMul = 24, RecoveryHP = 25, RecoveryHPMul = 26, RecoveryMP = 27, RecoveryMPMul = 28,
  AbsorbHP = 29, AbsorbMP = 30, Avoid = 31, AvoidRate = 32, Range = 33, RangeLeft = 34, RangeRight = 35,
  MoveSpeed = 36, MoveSpeedMul = 37, DropRate = 38, ItemSpeed = 39, ItemSpeedCount = 40, UseMP = 41, Splash = 42,
  Penetration = 43, CriticalRateBase = 44, ReflectDamage = 45, ReduceCooltime = 46, Knockback = 47, ExpBonus = 48,
  ReduceDamage = 49, ReduceDamageMul = 50, GoldBonus = 51, BoxDropRate = 52,
  // From here the numbers leave the dense 0 to 52 run, so the enum cannot serve as an array index
  // or be walked by counting. They still fit the signed 32-bit base type.
  PhysicalDamage = 0x64000000, PhysicalDamageMul = 0x64000001, PhysicalCritical = 0x64000002,
  PhysicalCriticalRate = 0x64000003, PhysicalDefence = 0x64000004, PhysicalDefenceMul = 0x64000005,
  // This second block is not spell values alone: the absorb volume, boss damage and RangeMul
  // entries continue its count.
  SpellDamage = 0x68000000, SpellDamageMul = 0x68000001, SpellCritical = 0x68000002, SpellCriticalRate = 0x68000003,
  SpellDefence = 0x68000004, SpellDefenceMul = 0x68000005, AbsorbHPVolumeByDamage = 0x68000006,
  AbsorbHPVolumeByDamageMul = 0x68000007, BossDamage = 0x68000008, BossDamageMul = 0x68000009,
  RangeMul = 0x6800000A,
};

template <class = void>
constexpr auto DescribeEnum(BuffConditionSubType) {
  using enum BuffConditionSubType;
  // The table lists the enumerators of both the dense run and the two high blocks, under exactly
  // their code names.
  return platform::MakeEnumTable<BuffConditionSubType>(
      "BuffConditionSubType",
      {{"None", None}, {"Purify", Purify}, {"Invincibility", Invincibility}, {"LostHP", LostHP}, {"LostMP", LostMP},
       {"Strength", Strength}, {"Health", Health}, {"Wisdom", Wisdom}, {"Dexterity", Dexterity}, {"Will", Will},
       {"Luck", Luck}, {"StrengthMul", StrengthMul}, {"ConstitutionMul", ConstitutionMul}, {"LuckMul", LuckMul},
       {"DexterityMul", DexterityMul}, {"WisdomMul", WisdomMul}, {"WillMul", WillMul}, {"AttackSpeed", AttackSpeed},
       {"AttackSpeedMul", AttackSpeedMul}, {"MaxHP", MaxHP}, {"MaxHPMul", MaxHPMul}, {"HP", HP}, {"MaxMP", MaxMP},
       {"MP", MP}, {"MaxMPMul", MaxMPMul}, {"RecoveryHP", RecoveryHP}, {"RecoveryHPMul", RecoveryHPMul},
       {"RecoveryMP", RecoveryMP}, {"RecoveryMPMul", RecoveryMPMul}, {"AbsorbHP", AbsorbHP}, {"AbsorbMP", AbsorbMP},
       {"Avoid", Avoid}, {"AvoidRate", AvoidRate}, {"Range", Range}, {"RangeLeft", RangeLeft},
       {"RangeRight", RangeRight}, {"MoveSpeed", MoveSpeed}, {"MoveSpeedMul", MoveSpeedMul}, {"DropRate", DropRate},
       {"ItemSpeed", ItemSpeed}, {"ItemSpeedCount", ItemSpeedCount}, {"UseMP", UseMP}, {"Splash", Splash},
       {"Penetration", Penetration}, {"CriticalRateBase", CriticalRateBase}, {"ReflectDamage", ReflectDamage},
       {"ReduceCooltime", ReduceCooltime}, {"Knockback", Knockback}, {"ExpBonus", ExpBonus},
       {"ReduceDamage", ReduceDamage}, {"ReduceDamageMul", ReduceDamageMul}, {"GoldBonus", GoldBonus},
       {"BoxDropRate", BoxDropRate}, {"PhysicalDamage", PhysicalDamage}, {"PhysicalDamageMul", PhysicalDamageMul},
       {"PhysicalCritical", PhysicalCritical}, {"PhysicalCriticalRate", PhysicalCriticalRate},
       {"PhysicalDefence", PhysicalDefence}, {"PhysicalDefenceMul", PhysicalDefenceMul}, {"SpellDamage", SpellDamage},
       {"SpellDamageMul", SpellDamageMul}, {"SpellCritical", SpellCritical}, {"SpellCriticalRate", SpellCriticalRate},
       {"SpellDefence", SpellDefence}, {"SpellDefenceMul", SpellDefenceMul},
       {"AbsorbHPVolumeByDamage", AbsorbHPVolumeByDamage}, {"AbsorbHPVolumeByDamageMul", AbsorbHPVolumeByDamageMul},
       {"BossDamage", BossDamage}, {"BossDamageMul", BossDamageMul}, {"RangeMul", RangeMul}});
}
