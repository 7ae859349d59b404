/*
 * Declares the enums that skill data is written in and the text tables that name their values. The
 * DescribeEnum overloads are told apart by the enum type of an unnamed parameter whose value is
 * not used, so a caller picks a table by type alone. SkillValueTypeComparer supplies the integer
 * form of a value kind to the shared comparer base.
 */
#pragma once
// The vocabulary of skill rows: kinds, targets, animation families, reach shapes, damage kinds and
// the level-scaled value kinds, each with its name table.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

// There is no None here: a value-initialised variable already means Target.
enum class ActiveSkillType : int32_t { Target = 0, NonTarget = 1 };

// The text is written apart from the enumerator, so a kind added to the enum needs its own pair
// here, and renaming an enumerator does not change its text.
template <class = void>
constexpr auto DescribeEnum(ActiveSkillType) {
  using enum ActiveSkillType;
  return platform::MakeEnumTable<ActiveSkillType>("ActiveSkillType", {{"Target", Target}, {"NonTarget", NonTarget}});
}

// Zero is Enemy, a real target kind, so a zeroed field cannot be told from one that was set to
// Enemy.
enum class TargetType : int32_t { Enemy = 0, Party = 1, Target = 2, Self = 3 };

template <class = void>
constexpr auto DescribeEnum(TargetType) {
  using enum TargetType;
  return platform::MakeEnumTable<TargetType>("TargetType",
                                             {{"Enemy", Enemy}, {"Party", Party}, {"Target", Target}, {"Self", Self}});
}

enum class SkillActionType : int32_t {
  None = 0,
  Weapon = 1,
  Magic = 2,
  Axe = 3,
  Sword = 4,
  // The numbered skill animations follow from 6 on, so Skill1 to Skill4 are their number plus 5.
  Dash = 5,
  Skill1 = 6,
  Skill2 = 7,
  Skill3 = 8,
  Skill4 = 9,
};

template <class = void>
constexpr auto DescribeEnum(SkillActionType) {
  using enum SkillActionType;
  return platform::MakeEnumTable<SkillActionType>(
      "SkillActionType", {{"None", None}, {"Weapon", Weapon}, {"Magic", Magic}, {"Axe", Axe}, {"Sword", Sword},
                          {"Dash", Dash}, {"Skill1", Skill1}, {"Skill2", Skill2}, {"Skill3", Skill3},
                          {"Skill4", Skill4}});
}

enum class RangeType : int32_t { None = 0, Distance = 1, Weapon = 2, Torpedo = 3, Sector = 4 };

template <class = void>
constexpr auto DescribeEnum(RangeType) {
  using enum RangeType;
  return platform::MakeEnumTable<RangeType>(
      "RangeType", {{"None", None}, {"Distance", Distance}, {"Weapon", Weapon}, {"Torpedo", Torpedo}, {"Sector", Sector}});
}

// Zero means PhysicalDamage; the enum has no value for a skill without damage.
enum class SkillDamageType : int32_t { PhysicalDamage = 0, SpellDamage = 1, Weapon = 2 };

template <class = void>
constexpr auto DescribeEnum(SkillDamageType) {
  using enum SkillDamageType;
  return platform::MakeEnumTable<SkillDamageType>(
      "SkillDamageType", {{"PhysicalDamage", PhysicalDamage}, {"SpellDamage", SpellDamage}, {"Weapon", Weapon}});
}

// Values of a skill that grow with its level. Damage values are rates (1.0 = 100 %).
enum class SkillValueType : int32_t {
  // The numbers are written out, so a kind inserted in the middle does not shift the later ones.
  None = 0,
  PhysicalDamage = 1,
  SpellDamage = 2,
  TargetHpDamage = 3,
  MinRange = 4,
  Count = 5,
  BounceCount = 6,
  SummonNo = 7,
  SummonBaseStat = 8,
  SummonCount = 9,
  Alter = 10,
  SummonMapMonster = 11,
  AbsorbHPVolumeByDamage = 12,
  CountRadius = 13,
};

template <class = void>
constexpr auto DescribeEnum(SkillValueType) {
  using enum SkillValueType;
  return platform::MakeEnumTable<SkillValueType>(
      "SkillValueType",
      {{"None", None}, {"PhysicalDamage", PhysicalDamage}, {"SpellDamage", SpellDamage},
       {"TargetHpDamage", TargetHpDamage}, {"MinRange", MinRange}, {"Count", Count}, {"BounceCount", BounceCount},
       {"SummonNo", SummonNo}, {"SummonBaseStat", SummonBaseStat}, {"SummonCount", SummonCount}, {"Alter", Alter},
       {"SummonMapMonster", SummonMapMonster}, {"AbsorbHPVolumeByDamage", AbsorbHPVolumeByDamage},
       {"CountRadius", CountRadius}});
}

class SkillValueTypeComparer final : public EnumEquilityComparer<SkillValueType, SkillValueTypeComparer> {
 public:
  // The plain enum number, 5 for Count.
  int32_t ToInt(SkillValueType x) const override { return static_cast<int32_t>(x); }
};

// Text names of value kinds; no rule of the model reads them.
struct SkillValueStrnig {
  // These spellings differ from the enum's table, "count" here against "Count" there, so the two
  // are not interchangeable as keys.
  static constexpr const char* TARGET_HP_DAMAGE = "target_HP_Damage";
  static constexpr const char* COUNT = "count";
  static constexpr const char* COUNT_RADIOUS = "count_radius";
  static constexpr const char* MIN_RANGE = "min_range";
  static constexpr const char* SUMMON_COUNT = "summon_count";
  static constexpr const char* BOUNCE_COUNT = "bounce_count";
  static constexpr const char* SUMMON_NO = "summon_no";
  static constexpr const char* SUMMON_BASE_STAT = "summon_base_stat";
  static constexpr const char* SUMMON_MAP_MONSTER = "summon_map_monster";
  static constexpr const char* ALTER = "alter";
  // This and COOLTIME have no counterpart in SkillValueType.
  static constexpr const char* USE_MP = "use_mp";
  static constexpr const char* COOLTIME = "ctm";
};

// Zero is Unknown, so a value-initialised field does not pass for a real kind.
enum class OfferingType : int32_t { Unknown = 0, Passive = 1, Item = 2, Gold = 3 };
