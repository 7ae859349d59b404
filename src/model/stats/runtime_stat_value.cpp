/*
 * Holds stat values by code and remembers which codes were written and in what order. Get and Set
 * pass every code but the known expended ones to GetOther and SetOther, which use the slot when
 * there is one and fall back to lookups by code otherwise. Add, Multiply and CopyTo walk the list
 * of set codes, so that list and the set flags must always change together.
 */
#include "model/stats/runtime_stat_value.h"

#include <string>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "platform/enum_names.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "model/items/item_option_extension.h"
#include "model/stats/stat_type_mask.h"

int32_t RuntimeStatInt::operator[](StatType t) const { return MathHelper::FloorToInt(stat->Get(t)); }

float RuntimeStatFloat::operator[](StatType t) const { return MathHelper::FloorToFloat(stat->Get(t)); }

int64_t RuntimeStatLong::operator[](StatType t) const { return MathHelper::FloorToLong(stat->Get(t)); }


// The views only store the pointer here and read through it later. The reserve covers all 56 known
// codes, so listing them does not grow the vector.
RuntimeStatValue::RuntimeStatValue() : IntValue(this), FloatValue(this) { settingStats.reserve(kSlotCount); }
RuntimeStatValue::~RuntimeStatValue() = default;

bool RuntimeStatValue::IsSet(StatType t) const {
  const int slot = SlotOf(t);
  if (slot >= 0) return settingSlots[static_cast<size_t>(slot)];
  return settingOthers.contains(static_cast<int32_t>(t));
}

DamageStat* RuntimeStatValue::FindDamage(DamageType type) {
  const auto it = damage.find(type);
  return it == damage.end() ? nullptr : &it->second;
}

const DamageStat* RuntimeStatValue::FindDamage(DamageType type) const {
  const auto it = damage.find(type);
  return it == damage.end() ? nullptr : &it->second;
}

// A negative slot means a code outside the known ones, which takes the lookups in the second half.
double RuntimeStatValue::GetOther(StatType t, int slot) const {
  if (slot >= 0) {
    if (!settingSlots[static_cast<size_t>(slot)]) return 0;
    if (slot < kFirstExpendedSlot) return GetBasicStat(t);
    if (slot < kFirstDamageSlot) return expendedValues[static_cast<size_t>(slot - kFirstExpendedSlot)];
    // Five slots per damage type: slot 53 gives (53 - 46) / 5 = 1, the spell entry, and the code
    // itself then picks the sub-stat. The entry is null until its type is first written through a
    // slot.
    const DamageStat* stat = knownDamage[static_cast<size_t>((slot - kFirstDamageSlot) / kDamageSubCount)];
    return stat ? stat->Get(t) : 0;
  }
  if (!IsSet(t)) return 0;
  if (StatTypeMask::IsBasic(t)) return GetBasicStat(t);
  if (!StatTypeMask::IsDamage(t)) {
    const int32_t n = static_cast<int32_t>(t) - StatTypeMask::EXPENDED;
    if (n >= 1 && n <= static_cast<int32_t>(kExpendedCount)) return expendedValues[static_cast<size_t>(n - 1)];
    const auto it = valueTable.find(t);
    return it == valueTable.end() ? 0 : it->second;
  }
  const DamageStat* stat = FindDamage(StatTypeMask::GetDamageType(t));
  return stat ? stat->Get(t) : 0;
}

void RuntimeStatValue::SetOther(StatType t, int slot, double value) {
  if (slot >= 0) {
    MarkSet(t, slot);
    if (slot < kFirstExpendedSlot) {
      // The cut is made on each write, so fractions do not build up: adding 0.6 twice to a
      // strength of 1 leaves 1. A store of multipliers keeps the fraction.
      SetBasicStat(t, wholeBasicStats ? MathHelper::FloorToInt(value) : value);
    } else if (slot < kFirstDamageSlot) {
      expendedValues[static_cast<size_t>(slot - kFirstExpendedSlot)] = value;
    } else {
      DamageStat*& stat = knownDamage[static_cast<size_t>((slot - kFirstDamageSlot) / kDamageSubCount)];
      // The map keeps its nodes, so the pointer stays good; emplace finds a type made elsewhere.
      if (!stat) stat = &damage.emplace(StatTypeMask::GetDamageType(t), DamageStat{}).first->second;
      stat->Set(t, value);
    }
    return;
  }
  // A code is listed on its first write only, so the loops over the set stats meet it once.
  if (!IsSet(t)) {
    const int slot = SlotOf(t);
    if (slot >= 0) settingSlots[static_cast<size_t>(slot)] = true;
    else settingOthers.insert(static_cast<int32_t>(t));
    settingStats.push_back(t);
  }
  if (StatTypeMask::IsBasic(t)) {
    SetBasicStat(t, wholeBasicStats ? MathHelper::FloorToInt(value) : value);
    return;
  }
  if (!StatTypeMask::IsDamage(t)) {
    const int32_t n = static_cast<int32_t>(t) - StatTypeMask::EXPENDED;
    if (n >= 1 && n <= static_cast<int32_t>(kExpendedCount)) expendedValues[static_cast<size_t>(n - 1)] = value;
    else valueTable[t] = value;
    return;
  }
  const DamageType type = StatTypeMask::GetDamageType(t);
  DamageStat* stat = FindDamage(type);
  if (!stat) stat = &damage.emplace(type, DamageStat{}).first->second;
  stat->Set(t, value);
}

void RuntimeStatValue::Reset() {
  CharacterStat::Reset();
  expendedValues.fill(0);
  valueTable.clear();
  // The entries are zeroed rather than erased because knownDamage points into this map and is not
  // cleared here.
  for (auto& [type, stat] : damage) stat.Reset();
  settingStats.clear();
  // Must go with the clearing of the list: a flag left true would make MarkSet skip the code, and
  // Add, Multiply and CopyTo would then miss its value.
  settingSlots.fill(false);
  settingOthers.clear();
}

void RuntimeStatValue::Add(ItemOption option, float value) {
  switch (option) {
    case ItemOption::Range:
      // Each side gets the full value, not half: a Range of 2 is passed on as 2 for the right and
      // 2 for the left.
      Add(ItemOption::RangeRight, value);
      Add(ItemOption::RangeLeft, value);
      return;
    case ItemOption::AttackSpeed:
      Add(ItemOption::AttackSpeedWeapon, value);
      Add(ItemOption::AttackSpeedSubWeapon, value);
      return;
    case ItemOption::AttackSpeedMul:
      Add(ItemOption::AttackSpeedWeaponMul, value);
      Add(ItemOption::AttackSpeedSubWeaponMul, value);
      return;
    case ItemOption::RangeMul:
      return;
    default:
      break;
  }
  // Codes from UseOption to RandomItem, both ends included, leave before the stat lookup and its
  // error log.
  const int32_t code = static_cast<int32_t>(option);
  if (code >= static_cast<int32_t>(ItemOption::UseOption) && code <= static_cast<int32_t>(ItemOption::RandomItem))
    return;
  const StatType stat = ItemOptionExtension::GetApplyStat(option);
  // Splash leaves silently, while an option without any stat is logged.
  if (stat == StatType::Splash) return;
  if (stat == StatType::None) {
    LogUtil::LogError(core::Format("적절한 StatType을 찾을 수 없습니다. [{0}]", platform::EnumToString(option)));
    return;
  }
  AddValue(stat, static_cast<double>(value));
}

// Each value is read before it is written, so adding a store to itself doubles its non-zero stats.
void RuntimeStatValue::Add(const RuntimeStatValue& other) {
  // By index: when other is this store, adding to a set stat never appends to the list.
  const std::vector<StatType>& codes = other.settingStats;
  for (size_t i = 0; i < codes.size(); ++i) {
    const StatType code = codes[i];
    const double value = other.Get(code);
    if (value != 0) AddValue(code, value);
  }
}

void RuntimeStatValue::Add(const StatFloatMap* map) {
  if (!map || map->empty()) return;
  for (const auto& [stat, value] : *map) AddValue(stat, static_cast<double>(value));
}

// The values in mulStat are bonuses, not factors. On a stat of 200, a bonus of 0.25 gives 1.25 *
// 200 = 250, and -0.95 gives 0.05, which is raised to 0.1 and leaves 20.
void RuntimeStatValue::Multiply(const RuntimeStatValue& mulStat) {
  const std::vector<StatType>& codes = mulStat.settingStats;
  for (size_t i = 0; i < codes.size(); ++i) {
    const StatType code = codes[i];
    double factor = mulStat.Get(code) + 1;
    if (factor < 0.1) factor = 0.1;
    if (factor != 1) Set(code, factor * Get(code));
  }
}

void RuntimeStatValue::CopyTo(RuntimeStatValue& target) const {
  // Without this check the Reset below would empty the store before it is read.
  if (&target == this) return;
  target.Reset();
  // Writing through Set keeps the order of the list, and the target applies its own rule for basic
  // stats: a strength of 0.5 from a multiplier store becomes 0 in a store of whole numbers.
  for (const StatType code : settingStats) target.Set(code, Get(code));
}

// StatExtension::IsIntegerType starts from this list, so a stat added here is rounded by the
// pipeline as well.
bool RuntimeStatValue::IsIntValueStat(StatType t) {
  switch (t) {
    case StatType::Strength:
    case StatType::Constitution:
    case StatType::Wisdom:
    case StatType::Dexterity:
    case StatType::Will:
    case StatType::Luck:
    case StatType::MaxHP:
    case StatType::MaxMP:
    case StatType::PhysicalDamage:
    case StatType::SpellDamage:
    case StatType::RecoveryHP:
    case StatType::RecoveryMP:
      return true;
    default:
      return false;
  }
}

// Callers can tell the two cases apart: empty text is a valid None, while unknown text gives no
// value at all.
std::optional<StatType> RuntimeStatValue::StringToStatType(std::string_view text) {
  // None's string key is the empty text.
  if (text.empty()) return StatType::None;
  StatType stat = StatType::None;
  if (EnumHelper<StatType>::TryParse(text, stat)) return stat;
  LogUtil::LogError("해당 스트링에 대한 스텟 정보가 없습니다. [" + std::string(text) + "]");
  return std::nullopt;
}
