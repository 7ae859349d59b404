/*
 * Translates between item options and the stats they change, and turns option values into display
 * text. GetApplyStat tries the multiply table, then the stone table, then a cache filled by
 * matching the option's name to a stat name; GetItemOption goes the other way with caches of its
 * own. The slot table stands apart and serves just the slot queries. The GetStringValue overloads
 * end in StringValueOf, and those given an option first resolve it through GetApplyStat. The
 * caches are plain maps without a lock, so calls that can fill them must not overlap between
 * threads.
 */
#include "model/items/item_option_extension.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "platform/enum_names.h"
#include "core/log_util.h"
#include "core/string_manager.h"

namespace {

using OptionStat = std::pair<ItemOption, StatType>;

// In table order: GetItemOption(stat, true) takes the first row of a stat.
constexpr std::array<OptionStat, 39> kMultiplyStatTable{{
    {ItemOption::StrengthMul, StatType::Strength},
    {ItemOption::ConstitutionMul, StatType::Constitution},
    {ItemOption::WisdomMul, StatType::Wisdom},
    {ItemOption::DexterityMul, StatType::Dexterity},
    {ItemOption::WillMul, StatType::Will},
    {ItemOption::LuckMul, StatType::Luck},
    {ItemOption::MaxHPMul, StatType::MaxHP},
    {ItemOption::MaxMPMul, StatType::MaxMP},
    {ItemOption::AttackSpeedWeaponMul, StatType::AttackSpeedWeapon},
    {ItemOption::AttackSpeedSubWeaponMul, StatType::AttackSpeedSubWeapon},
    {ItemOption::AttackSpeedMul, StatType::AttackSpeed},
    {ItemOption::MoveSpeedMul, StatType::MoveSpeed},
    {ItemOption::PenetrationMul, StatType::Penetration},
    {ItemOption::PhysicalDamageMul, StatType::PhysicalDamage},
    {ItemOption::PhysicalDefenceMul, StatType::PhysicalDefence},
    {ItemOption::SpellDamageMul, StatType::SpellDamage},
    {ItemOption::SpellDefenceMul, StatType::SpellDefence},
    {ItemOption::AbsorbHPMul, StatType::AbsorbHP},
    {ItemOption::AbsorbMPMul, StatType::AbsorbMP},
    {ItemOption::BlockMul, StatType::Block},
    {ItemOption::BlockRateMul, StatType::BlockRate},
    {ItemOption::AbsorbHPVolumeMul, StatType::AbsorbHPVolume},
    {ItemOption::AbsorbMPVolumeMul, StatType::AbsorbMPVolume},
    {ItemOption::RangeMul, StatType::Range},
    {ItemOption::ReduceCooltimeMul, StatType::ReduceCooltime},
    {ItemOption::ReflectDamageMul, StatType::ReflectDamage},
    {ItemOption::ReflectDamageRateMul, StatType::ReflectDamageRate},
    {ItemOption::DropRateMul, StatType::DropRate},
    {ItemOption::ExpBonusMul, StatType::ExpBonus},
    {ItemOption::GoldBonusMul, StatType::GoldBonus},
    {ItemOption::BoxDropRateMul, StatType::BoxDropRate},
    {ItemOption::EgemDropRateMul, StatType::EgemDropRate},
    {ItemOption::AvoidMul, StatType::Avoid},
    {ItemOption::KnockbackMul, StatType::Knockback},
    {ItemOption::KnockbackRateMul, StatType::KnockbackRate},
    {ItemOption::AbsorbHPVolumeByDamageMul, StatType::AbsorbHPVolumeByDamage},
    {ItemOption::BossDamageMul, StatType::BossDamage},
    {ItemOption::ReduceDamageMul, StatType::ReduceDamage},
    {ItemOption::RecoveryMPMul, StatType::RecoveryMP},
}};

// GetApplyStat does not consult this table, so a slot option is resolved through
// TryApplyStatForSlotOption. The rows are written out because the option names shorten the stat:
// SlotOption_p_dam stands for PhysicalDamage.
constexpr std::array<OptionStat, 24> kSlotStatTable{{
    {ItemOption::SlotOption_p_dam, StatType::PhysicalDamage},
    {ItemOption::SlotOption_s_dam, StatType::SpellDamage},
    {ItemOption::SlotOption_p_cri, StatType::PhysicalCritical},
    {ItemOption::SlotOption_s_cri, StatType::SpellCritical},
    {ItemOption::SlotOption_penetration, StatType::Penetration},
    {ItemOption::SlotOption_knockback_rate, StatType::KnockbackRate},
    {ItemOption::SlotOption_gold_up, StatType::GoldBonus},
    {ItemOption::SlotOption_exp_up, StatType::ExpBonus},
    {ItemOption::SlotOption_p_def, StatType::PhysicalDefence},
    {ItemOption::SlotOption_s_def, StatType::SpellDefence},
    {ItemOption::SlotOption_block, StatType::Block},
    {ItemOption::SlotOption_block_rate, StatType::BlockRate},
    {ItemOption::SlotOption_Rdamage_r, StatType::ReflectDamageRate},
    {ItemOption::SlotOption_RDamage, StatType::ReflectDamage},
    {ItemOption::SlotOption_re_ctm, StatType::ReduceCooltime},
    {ItemOption::SlotOption_a_spd, StatType::AttackSpeed},
    {ItemOption::SlotOption_m_spd, StatType::MoveSpeed},
    {ItemOption::SlotOption_b_dam, StatType::BossDamage},
    {ItemOption::SlotOption_str, StatType::Strength},
    {ItemOption::SlotOption_wis, StatType::Wisdom},
    {ItemOption::SlotOption_con, StatType::Constitution},
    {ItemOption::SlotOption_wil, StatType::Will},
    {ItemOption::SlotOption_dex, StatType::Dexterity},
    {ItemOption::SlotOption_luc, StatType::Luck},
}};

// A stat-stone option has no stat of its own name; it raises the stat its name ends with. Without
// this every worn stone would be worthless and its values cut in the wrong fixed point.
constexpr std::array<OptionStat, 15> kStoneStatTable{{
    {ItemOption::StatSton_str, StatType::Strength},
    {ItemOption::StatSton_con, StatType::Constitution},
    {ItemOption::StatSton_wis, StatType::Wisdom},
    {ItemOption::StatSton_wil, StatType::Will},
    {ItemOption::StatSton_dex, StatType::Dexterity},
    {ItemOption::StatSton_luc, StatType::Luck},
    {ItemOption::StatSton_p_dam, StatType::PhysicalDamage},
    {ItemOption::StatSton_s_dam, StatType::SpellDamage},
    {ItemOption::StatSton_p_def, StatType::PhysicalDefence},
    {ItemOption::StatSton_s_def, StatType::SpellDefence},
    {ItemOption::StatSton_p_cri, StatType::PhysicalCritical},
    {ItemOption::StatSton_s_cri, StatType::SpellCritical},
    {ItemOption::StatSton_b_dam, StatType::BossDamage},
    {ItemOption::StatSton_exp_up, StatType::ExpBonus},
    {ItemOption::StatSton_gold_up, StatType::GoldBonus},
}};

using OptionMap = std::unordered_map<ItemOption, StatType, core::EnumComparerHash<ItemOptionComparer>,
                                     core::EnumComparerEqual<ItemOptionComparer>>;
using StatMap = std::unordered_map<StatType, ItemOption, core::EnumComparerHash<StatTypeComparer>,
                                   core::EnumComparerEqual<StatTypeComparer>>;

// Turns a table into a lookup by option, with room for N rows from the start. emplace keeps the
// first row when an option appears twice, so a second row for it would have no effect.
template <size_t N>
OptionMap MakeIndex(const std::array<OptionStat, N>& rows) {
  OptionMap map(N);
  for (const auto& [option, stat] : rows) map.emplace(option, stat);
  return map;
}

// Built on the first call. The language runs the initialization of a function static once even
// when threads arrive together, and the finished map is const, so later reads need no lock.
const OptionMap& MultiplyStatTable() {
  static const OptionMap table = MakeIndex(kMultiplyStatTable);
  return table;
}

const OptionMap& SlotStatTable() {
  static const OptionMap table = MakeIndex(kSlotStatTable);
  return table;
}

const OptionMap& StoneStatTable() {
  static const OptionMap table = MakeIndex(kStoneStatTable);
  return table;
}

// Holds just the options that GetApplyStat had to match by name; those found in the multiply or
// stone table return before they reach it.
OptionMap& OptionToStatTypeTable() {
  static OptionMap table;
  return table;
}

// [0] plain options, [1] multiply options.
StatMap& StatTypeToOptionTable(bool isMultiply) {
  // The two directions need separate maps because one stat can have an answer in both:
  // PhysicalDamage gives PhysicalDamageMul in [1], while [0] holds the option spelled like the
  // stat.
  static std::array<StatMap, 2> tables;
  return tables[isMultiply ? 1 : 0];
}

// Only declared members have a name; the name text of any other value is its digits, which the
// name parse would take as a number.
template <class E>
bool IsDeclared(E value) {
  // A linear scan over the declared members. The functions that call it cache their result, so a
  // given key pays for it once.
  for (const auto& member : platform::kEnumTable<E>.members)
    if (member.value == value) return true;
  return false;
}

}  // namespace

// isMultiply is written on every path, so the caller's starting value does not matter. StrengthMul
// gives Strength with true; StatSton_str gives Strength with false.
StatType ItemOptionExtension::GetApplyStat(ItemOption option, bool& isMultiply) {
  const OptionMap& multiply = MultiplyStatTable();
  if (const auto it = multiply.find(option); it != multiply.end()) {
    isMultiply = true;
    return it->second;
  }
  isMultiply = false;
  const OptionMap& stones = StoneStatTable();
  if (const auto it = stones.find(option); it != stones.end()) return it->second;
  OptionMap& cache = OptionToStatTypeTable();
  if (const auto it = cache.find(option); it != cache.end()) return it->second;
  StatType stat = StatType::None;
  // A plain option shares its spelling with its stat, so its name text is parsed as a StatType.
  // The declared check must stay first: it short-circuits the parse, which could otherwise turn an
  // undeclared option 999 into a stat numbered 999.
  if (!IsDeclared(option) || !EnumHelper<StatType>::TryParse(platform::EnumToString(option), stat)) {
    // Clears whatever the failed parse left behind, so that None is what gets cached and returned.
    stat = StatType::None;
    LogUtil::LogError(core::Format("ItemOption to StatType error! ItemOption : {0}", platform::EnumToString(option)));
  }
  // Failures are stored too. The next call for the same option finds None in the cache and returns
  // before the parse and the log.
  cache.emplace(option, stat);
  return stat;
}

// stat is written on both paths and a miss is not logged, so this can be asked about options that
// may not be slot options.
bool ItemOptionExtension::TryApplyStatForSlotOption(ItemOption option, StatType& stat) {
  const OptionMap& slot = SlotStatTable();
  if (const auto it = slot.find(option); it != slot.end()) {
    stat = it->second;
    return true;
  }
  stat = StatType::None;
  return false;
}

bool ItemOptionExtension::IsSlotOption(ItemOption option) { return SlotStatTable().contains(option); }

// The table alone decides, not the "Mul" in the name. A new multiply option needs a row in
// kMultiplyStatTable, or it counts as a plain one here and in GetApplyStat.
bool ItemOptionExtension::IsMultiplyOption(ItemOption option) { return MultiplyStatTable().contains(option); }

// Goes from option to stat and back to an option: StatSton_p_dam gives PhysicalDamage, then
// PhysicalDamageMul. The result is None when the stat is None or has no multiply row, as with
// StatSton_p_cri, whose stat PhysicalCritical is not in that table.
ItemOption ItemOptionExtension::GetMultiplyOption(ItemOption option) {
  bool isMultiply = false;
  const StatType stat = GetApplyStat(option, isMultiply);
  return isMultiply ? option : GetItemOption(stat, true);
}

// A stone option does not multiply, so it comes back unchanged and is not turned into the plain
// option of its stat.
ItemOption ItemOptionExtension::GetNormalOption(ItemOption option) {
  bool isMultiply = false;
  const StatType stat = GetApplyStat(option, isMultiply);
  return isMultiply ? GetItemOption(stat, false) : option;
}

// Stat None returns ahead of the cache and without a log. The stone and slot tables are not
// searched here, so going from a stone option to its stat and back does not lead to the stone
// again.
ItemOption ItemOptionExtension::GetItemOption(StatType stat, bool isMultiply) {
  if (stat == StatType::None) return ItemOption::None;
  StatMap& cache = StatTypeToOptionTable(isMultiply);
  if (const auto it = cache.find(stat); it != cache.end()) return it->second;
  ItemOption option = ItemOption::None;
  if (!isMultiply) {
    // The reverse of the name match in GetApplyStat. A stat without an option of its name gives
    // None silently, while the multiply branch logs its miss.
    if (!IsDeclared(stat) || !EnumHelper<ItemOption>::TryParse(platform::EnumToString(stat), option))
      option = ItemOption::None;
  } else {
    bool found = false;
    // Walks the array and not the MultiplyStatTable map: the map is keyed by option and its
    // iteration order is unspecified, so it could not promise that the first row wins.
    for (const auto& [multiplyOption, multiplied] : kMultiplyStatTable) {
      if (multiplied != stat) continue;
      option = multiplyOption;
      found = true;
      break;
    }
    if (!found) LogUtil::LogError(core::Format("Not find multiplyOption! statType: {0}", platform::EnumToString(stat)));
  }
  // None is cached as well, so a stat without a multiply row is scanned for and logged once.
  cache.emplace(stat, option);
  return option;
}

// These stats hold fractions, where 0.05 means 5%. A fractional stat missing from the list would
// fall through to the number formats, and 0.05 would be cut to 0 when useDecimalPoint is false.
bool ItemOptionExtension::IsPercentOption(StatType stat) {
  switch (stat) {
    case StatType::AbsorbHP:
    case StatType::AbsorbMP:
    case StatType::AbsorbHPVolume:
    case StatType::AbsorbMPVolume:
    case StatType::Avoid:
    case StatType::Block:
    case StatType::BlockRate:
    case StatType::Penetration:
    case StatType::KnockbackRate:
    case StatType::ReduceCooltime:
    case StatType::AttackSpeedWeapon:
    case StatType::AttackSpeedSubWeapon:
    case StatType::ReflectDamage:
    case StatType::ReflectDamageRate:
    case StatType::DropRate:
    case StatType::ExpBonus:
    case StatType::GoldBonus:
    case StatType::BoxDropRate:
    case StatType::EgemDropRate:
    case StatType::AttackSpeed:
    case StatType::AbsorbHPVolumeByDamage:
    case StatType::BossDamage:
    case StatType::ReduceDamage:
    case StatType::PhysicalCritical:
    case StatType::PhysicalCriticalRate:
    case StatType::SpellCritical:
    case StatType::SpellCriticalRate:
      return true;
    default:
      return false;
  }
}

// Knockback is a length, but KnockbackRate is a percent stat. StringValueOf tests the percent list
// first, so a stat in both lists would print as a percentage.
bool ItemOptionExtension::IsDistanceOption(StatType stat) {
  switch (stat) {
    case StatType::Knockback:
    case StatType::Range:
    case StatType::RangeLeft:
    case StatType::RangeRight:
    case StatType::Splash:
      return true;
    default:
      return false;
  }
}

namespace {

// Truncated toward zero; values beyond 64 bits are held at its ends and NaN reads as 0.
int64_t WholePart(double value) {
  // NaN fails both range comparisons below and would reach the cast, where converting it to an
  // integer is undefined.
  if (std::isnan(value)) return 0;
  // This is 2^63, one above INT64_MAX, which a double cannot hold exactly. The test needs >=
  // because 2^63 itself is already out of range for the cast.
  if (value >= 9.2233720368547758e18) return INT64_MAX;
  if (value <= -9.2233720368547758e18) return INT64_MIN;
  return static_cast<int64_t>(value);
}

// One metre is 50 units: the single-precision 0.02, widened.
constexpr double kUnitsToMetres = static_cast<double>(0.02f);

// The first format that fits wins: percentage, distance, decimals, whole number. A multiply value
// is a percentage whatever its stat, so RangeMul at 0.1 shows "10%" and not metres. The flags
// matter just for the last two formats.
template <class T>
std::string StringValueOf(StatType stat, bool isMultiply, T value, bool useDecimalPoint, bool exceptSign,
                          bool displayUnit) {
  if (ItemOptionExtension::IsPercentOption(stat) || isMultiply) return core::Format("{0:0.###%}", value);
  // For example, 75 units * 0.02 = 1.5, shown as "1.50M".
  if (ItemOptionExtension::IsDistanceOption(stat))
    return core::Format("{0:0.00}M", static_cast<double>(value) * kUnitsToMetres);
  if (useDecimalPoint) return core::Format(exceptSign ? "{0:#,##0.##}" : "+{0:#,##0.##}", value);
  // The fraction is dropped, not rounded: 12.9 shows as 12.
  const int64_t whole = WholePart(static_cast<double>(value));
  StringManager* strings = StringManager::Instance();
  // Without a StringManager the digits are still shown, but with no commas, and displayUnit has no
  // effect.
  const std::string digits =
      strings == nullptr ? std::to_string(whole)
                         : (displayUnit ? strings->GetDigitStringWithUnit(whole, 2) : strings->GetDigtStringWithComma(whole));
  return core::Format(exceptSign ? "{0}" : "+{0}", digits);
}

}  // namespace

std::string ItemOptionExtension::GetStringValue(StatType stat, bool isMultiply, float value, bool useDecimalPoint,
                                                bool exceptSign, bool displayUnit) {
  return StringValueOf(stat, isMultiply, value, useDecimalPoint, exceptSign, displayUnit);
}

// Keeps large values exact: a float holds every whole number only up to 16,777,216, so passing a
// double through the float overload could change its digits.
std::string ItemOptionExtension::GetStringValue(StatType stat, bool isMultiply, double value, bool useDecimalPoint,
                                                bool exceptSign, bool displayUnit) {
  return StringValueOf(stat, isMultiply, value, useDecimalPoint, exceptSign, displayUnit);
}

// An option that resolves to None still gives text: None is neither a percent nor a distance stat,
// so the value prints as a plain number.
std::string ItemOptionExtension::GetStringValue(ItemOption option, float value, bool useDecimalPoint, bool exceptSign,
                                                bool displayUnit) {
  bool isMultiply = false;
  const StatType stat = GetApplyStat(option, isMultiply);
  return GetStringValue(stat, isMultiply, value, useDecimalPoint, exceptSign, displayUnit);
}

std::string ItemOptionExtension::GetStringValue(ItemOption option, double value, bool useDecimalPoint, bool exceptSign,
                                                bool displayUnit) {
  bool isMultiply = false;
  const StatType stat = GetApplyStat(option, isMultiply);
  return GetStringValue(stat, isMultiply, value, useDecimalPoint, exceptSign, displayUnit);
}

// The zero is filled in before the format is chosen, so an absent value still takes the form of
// its stat: "0%" for a percent stat, "0.00M" for a distance.
std::string ItemOptionExtension::GetStringValue(ItemOption option, std::optional<float> value, bool useDecimalPoint,
                                                bool exceptSign) {
  return GetStringValue(option, value.value_or(0.0f), useDecimalPoint, exceptSign, false);
}
