/*
 * Sorts stats into whole-number ones and the rest with a fixed switch, and fetches a stat's label
 * text through its string key.
 */
#include "model/items/stats/stat_extension.h"

#include "core/enum_helper.h"
#include "core/string_manager.h"

bool StatExtension::IsIntegerType(StatType t) {
  switch (t) {
    case StatType::Strength:
    case StatType::Constitution:
    case StatType::Wisdom:
    case StatType::Dexterity:
    case StatType::Will:
    case StatType::Luck:
    case StatType::MaxHP:
    case StatType::HP:
    case StatType::RecoveryHP:
    case StatType::MaxMP:
    case StatType::RecoveryMP:
    case StatType::MP:
    case StatType::PhysicalDefence:
    case StatType::PhysicalDamage:
    case StatType::SpellDamage:
    case StatType::SpellDefence:
    case StatType::MoveSpeed:
    case StatType::MPBarrier:
      return true;
    // A stat not listed above falls here, so a new whole-number stat has to be added to the cases.
    default:
      return false;
  }
}

std::optional<std::string> StatExtension::ToLabelName(StatType t) {
  // Answers before the string manager is asked, so None causes no text lookup.
  if (t == StatType::None) return std::nullopt;
  return StringManager::Instance()->GetText(EnumHelper<StatType>::GetStringKey(t));
}
