#pragma once
// One row of a stat name and value for one display type of stat, and the group of the six basic
// stats. The display types carry the stat codes, plus four codes of their own.
//
// The row's part: "Label" (label), or a label on its own node. The group's parts: the twelve
// labels named "text_stat_name_..." and "text_stat_value_...".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/stats/stat_type.h"
#include "platform/component.h"
#include "platform/enum_names.h"

class CharacterData;
class CharacterRuntimeStat;
class CharacterStat;
namespace platform {
class Label;
}

class UIStatDescription : public platform::Component {
 public:
  enum class StatDisplayType : int32_t {
    RecoveryHP = 0x40000001,
    RecoveryMP = 0x40000002,
    MaxHP = 0x40000003,
    HP = 0x40000004,
    MaxMP = 0x40000005,
    AbsorbHPRate = 0x40000007,
    AbsorbMPRate = 0x40000008,
    AbsorbHP = 0x40000009,
    AbsorbMP = 0x4000000A,
    AvoidRate = 0x4000000B,
    Block = 0x4000000C,
    BlockRate = 0x4000000D,
    Penetration = 0x4000000E,
    KnockbackRate = 0x40000010,
    Range = 0x40000011,
    ReduceCooltime = 0x40000014,
    MoveSpeed = 0x40000016,
    AttackSpeedWeapon = 0x40000017,
    AttackSpeedSubWeapon = 0x40000019,
    ReflectDamage = 0x4000001B,
    ReflectDamageRate = 0x4000001C,
    DropRate = 0x4000001D,
    ExpBonus = 0x4000001E,
    GoldBonus = 0x4000001F,
    BoxDropRate = 0x40000020,
    EgemDropRate = 0x40000021,
    BossDamage = 0x40000025,
    PhysicalDamage = 0x64000000,
    PhysicalCritical = 0x64000001,
    PhysicalCriticalRate = 0x64000002,
    PhysicalDefence = 0x64000003,
    SpellDamage = 0x68000000,
    SpellCritical = 0x68000001,
    SpellCriticalRate = 0x68000002,
    SpellDefence = 0x68000003,
    Combat = 0x68000005,
    Viability = 0x68000006,
    TotalDamage = 0x68000007,
    TotalDefence = 0x68000008,
  };

  // The row writes unit words for the large figures.
  static bool DisplayUnit(StatDisplayType type);

  UIStatDescription() = default;
  UIStatDescription(const UIStatDescription& other) : platform::Component(other), statType(other.statType) {}

  virtual void Refresh(CharacterData* virtualData);
  // Then coloured by how the current stats compare with the virtual ones.
  void Refresh(CharacterData* virtualData, const CharacterRuntimeStat& currentStat);
  // The text of the key, ":" and the value with up to four decimals.
  void SetDoubleValue(std::string_view textKey, double value);

  StatDisplayType statType = StatDisplayType::MaxHP;
  platform::Label* label = nullptr;

 protected:
  void Awake() override;

 private:
  void SetText(const std::string& text);
  std::string ValueRow(StatType stat, double value) const;
};

template <class = void>
constexpr auto DescribeEnum(UIStatDescription::StatDisplayType) {
  using enum UIStatDescription::StatDisplayType;
  return platform::MakeEnumTable<UIStatDescription::StatDisplayType>(
      "StatDisplayType",
      {{"RecoveryHP", RecoveryHP},
       {"RecoveryMP", RecoveryMP},
       {"MaxHP", MaxHP},
       {"HP", HP},
       {"MaxMP", MaxMP},
       {"AbsorbHPRate", AbsorbHPRate},
       {"AbsorbMPRate", AbsorbMPRate},
       {"AbsorbHP", AbsorbHP},
       {"AbsorbMP", AbsorbMP},
       {"AvoidRate", AvoidRate},
       {"Block", Block},
       {"BlockRate", BlockRate},
       {"Penetration", Penetration},
       {"KnockbackRate", KnockbackRate},
       {"Range", Range},
       {"ReduceCooltime", ReduceCooltime},
       {"MoveSpeed", MoveSpeed},
       {"AttackSpeedWeapon", AttackSpeedWeapon},
       {"AttackSpeedSubWeapon", AttackSpeedSubWeapon},
       {"ReflectDamage", ReflectDamage},
       {"ReflectDamageRate", ReflectDamageRate},
       {"DropRate", DropRate},
       {"ExpBonus", ExpBonus},
       {"GoldBonus", GoldBonus},
       {"BoxDropRate", BoxDropRate},
       {"EgemDropRate", EgemDropRate},
       {"BossDamage", BossDamage},
       {"PhysicalDamage", PhysicalDamage},
       {"PhysicalCritical", PhysicalCritical},
       {"PhysicalCriticalRate", PhysicalCriticalRate},
       {"PhysicalDefence", PhysicalDefence},
       {"SpellDamage", SpellDamage},
       {"SpellCritical", SpellCritical},
       {"SpellCriticalRate", SpellCriticalRate},
       {"SpellDefence", SpellDefence},
       {"Combat", Combat},
       {"Viability", Viability},
       {"TotalDamage", TotalDamage},
       {"TotalDefence", TotalDefence}});
}

class UIStatGroup : public platform::Component {
 public:
  UIStatGroup() = default;
  UIStatGroup(const UIStatGroup& other) : platform::Component(other) {}

  // The names of the keys "str", "con", "wis", "dex", "wil", "luc" and the six values.
  void Refresh(const CharacterStat& stat);

  platform::Label* text_stat_name_strength = nullptr;
  platform::Label* text_stat_name_health = nullptr;
  platform::Label* text_stat_name_intelligence = nullptr;
  platform::Label* text_stat_name_dexterity = nullptr;
  platform::Label* text_stat_name_will = nullptr;
  platform::Label* text_stat_name_lucky = nullptr;
  platform::Label* text_stat_value_strength = nullptr;
  platform::Label* text_stat_value_health = nullptr;
  platform::Label* text_stat_value_intelligence = nullptr;
  platform::Label* text_stat_value_dexterity = nullptr;
  platform::Label* text_stat_value_will = nullptr;
  platform::Label* text_stat_value_lucky = nullptr;

 protected:
  void Awake() override;
};
