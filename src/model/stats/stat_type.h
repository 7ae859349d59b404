/*
 * Gives stats integer codes whose bits tell their family, a table tying the codes to names and
 * string keys, and a comparer that lets the codes serve as map keys. With this layout a family can
 * be tested with a mask instead of a list of members. The families lie far apart in value, so code
 * must not count from None up to Max or use a stat code as an array index.
 */
#pragma once
// Stat codes. Bit 30 marks an expended (derived) stat; bits 30 and 29 together a damage stat, whose
// bits 26 and 27 name the damage type and whose low five bits name the sub-stat.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

enum class StatType : int32_t {
  // Codes with bit 30 clear are the basic stats; None falls among them, because its value is 0 and
  // sets no bit.
  None = 0,
  Strength = 1,
  Constitution = 2,
  Wisdom = 3,
  Dexterity = 4,
  Will = 5,
  Luck = 6,

  // Derived stats count up from 1 under bit 30 and run past 31: EgemDropRate is 0x40000021, whose
  // low five bits are 1, the same as RecoveryHP's. Cutting one of these codes down to five bits
  // therefore loses which stat it is.
  RecoveryHP = 0x40000001,
  RecoveryMP = 0x40000002,
  MaxHP = 0x40000003,
  HP = 0x40000004,
  MaxMP = 0x40000005,
  MP = 0x40000006,
  AbsorbHP = 0x40000007,
  AbsorbMP = 0x40000008,
  AbsorbHPVolume = 0x40000009,
  AbsorbMPVolume = 0x4000000A,
  Avoid = 0x4000000B,
  Block = 0x4000000C,
  BlockRate = 0x4000000D,
  Penetration = 0x4000000E,
  Knockback = 0x4000000F,
  KnockbackRate = 0x40000010,
  Range = 0x40000011,
  RangeLeft = 0x40000012,
  RangeRight = 0x40000013,
  ReduceCooltime = 0x40000014,
  Splash = 0x40000015,
  MoveSpeed = 0x40000016,
  AttackSpeedWeapon = 0x40000017,
  AttackWeaponCooltime = 0x40000018,
  AttackSpeedSubWeapon = 0x40000019,
  AttackSubWeaponCooltime = 0x4000001A,
  ReflectDamage = 0x4000001B,
  ReflectDamageRate = 0x4000001C,
  DropRate = 0x4000001D,
  ExpBonus = 0x4000001E,
  GoldBonus = 0x4000001F,
  BoxDropRate = 0x40000020,
  EgemDropRate = 0x40000021,
  AttackSpeed = 0x40000022,
  MPBarrier = 0x40000023,
  AbsorbHPVolumeByDamage = 0x40000024,
  BossDamage = 0x40000025,
  ReduceDamage = 0x40000026,
  TargetMaxHpDamage = 0x40000027,

  // Both damage types use the same sub-stat numbers, 0 to 3, so PhysicalDefence and SpellDefence
  // differ only in bits 26 and 27.
  PhysicalDamage = 0x64000000,
  PhysicalCritical = 0x64000001,
  PhysicalCriticalRate = 0x64000002,
  PhysicalDefence = 0x64000003,
  SpellDamage = 0x68000000,
  SpellCritical = 0x68000001,
  SpellCriticalRate = 0x68000002,
  SpellDefence = 0x68000003,

  // One past SpellDefence and the largest value here. It still carries the damage bits, so a mask
  // test takes it for a damage stat.
  Max = 0x68000004,
};

// None's string key is the empty text, which the name table cannot hold; StringToStatType and
// ToLabelName treat it themselves.
template <class = void>
constexpr auto DescribeEnum(StatType) {
  using enum StatType;
  // Each row holds the member's name, its code and, where there is one, its string key; Knockback
  // and Splash, for example, have none. Keys follow no single spelling (dropRate beside box_dr),
  // so they cannot be worked out from the names.
  return platform::MakeEnumTable<StatType>("StatType", {
      {"None", None},
      {"Strength", Strength, "str"},
      {"Constitution", Constitution, "con"},
      {"Wisdom", Wisdom, "wis"},
      {"Dexterity", Dexterity, "dex"},
      {"Will", Will, "wil"},
      {"Luck", Luck, "luc"},
      {"RecoveryHP", RecoveryHP, "rec_hp"},
      {"RecoveryMP", RecoveryMP, "rec_mp"},
      {"MaxHP", MaxHP, "maxhp"},
      {"HP", HP, "hp"},
      {"MaxMP", MaxMP, "maxmp"},
      {"MP", MP, "mp"},
      {"AbsorbHP", AbsorbHP, "ab_hp"},
      {"AbsorbMP", AbsorbMP, "ab_mp"},
      {"AbsorbHPVolume", AbsorbHPVolume, "ab_hpv"},
      {"AbsorbMPVolume", AbsorbMPVolume, "ab_mpv"},
      {"Avoid", Avoid, "avoid"},
      {"Block", Block, "block"},
      {"BlockRate", BlockRate, "block_rate"},
      {"Penetration", Penetration, "penetration"},
      {"Knockback", Knockback},
      {"KnockbackRate", KnockbackRate, "knockback_rate"},
      {"Range", Range, "range"},
      {"RangeLeft", RangeLeft},
      {"RangeRight", RangeRight},
      {"ReduceCooltime", ReduceCooltime, "re_ctm"},
      {"Splash", Splash},
      {"MoveSpeed", MoveSpeed, "m_spd"},
      {"AttackSpeedWeapon", AttackSpeedWeapon, "a_spd_w"},
      {"AttackWeaponCooltime", AttackWeaponCooltime},
      {"AttackSpeedSubWeapon", AttackSpeedSubWeapon, "a_spd_s"},
      {"AttackSubWeaponCooltime", AttackSubWeaponCooltime},
      {"ReflectDamage", ReflectDamage, "rdamage"},
      {"ReflectDamageRate", ReflectDamageRate, "rdamage_r"},
      {"DropRate", DropRate, "dropRate"},
      {"ExpBonus", ExpBonus, "exp_up"},
      {"GoldBonus", GoldBonus, "gold_up"},
      {"BoxDropRate", BoxDropRate, "box_dr"},
      {"EgemDropRate", EgemDropRate, "egem_dr"},
      {"AttackSpeed", AttackSpeed, "a_spd"},
      {"MPBarrier", MPBarrier},
      {"AbsorbHPVolumeByDamage", AbsorbHPVolumeByDamage, "ab_hpv_dam"},
      {"BossDamage", BossDamage, "b_dam"},
      {"ReduceDamage", ReduceDamage, "dam_reduce"},
      {"TargetMaxHpDamage", TargetMaxHpDamage, "target_max_hp_dam"},
      {"PhysicalDamage", PhysicalDamage, "p_dam"},
      {"PhysicalCritical", PhysicalCritical, "p_cri"},
      {"PhysicalCriticalRate", PhysicalCriticalRate, "p_cri_r"},
      {"PhysicalDefence", PhysicalDefence, "p_def"},
      {"SpellDamage", SpellDamage, "s_dam"},
      {"SpellCritical", SpellCritical, "s_cri"},
      {"SpellCriticalRate", SpellCriticalRate, "s_cri_r"},
      {"SpellDefence", SpellDefence, "s_def"},
      {"Max", Max},
  });
}

// By-value comparer of stat keys: the stores' maps and the integer-type set use it.
class StatTypeComparer final : public EnumEquilityComparer<StatType, StatTypeComparer> {
 public:
  // The code itself is the integer, so distinct stats stay distinct; PhysicalDamage gives
  // 1677721600.
  int32_t ToInt(StatType x) const override { return static_cast<int32_t>(x); }
};
