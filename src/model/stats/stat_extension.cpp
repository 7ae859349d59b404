/*
 * Tells which stats the pipeline rounds to whole numbers and looks up the display label of a stat.
 */
#include "model/stats/stat_extension.h"

#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "model/stats/runtime_stat_value.h"

bool StatExtension::IsIntegerType(StatType t) {
  // The IntValue stats come from the store's own list; the switch adds only those that are rounded
  // but read in other ways.
  if (RuntimeStatValue::IsIntValueStat(t)) return true;
  switch (t) {
    case StatType::HP:
    case StatType::MP:
    case StatType::MPBarrier:
    case StatType::PhysicalDefence:
    case StatType::SpellDefence:
    case StatType::MoveSpeed:
      return true;
    default:
      return false;
  }
}

std::optional<std::string> StatExtension::ToLabelName(StatType t) {
  if (t == StatType::None) return std::nullopt;
  return StringManager::Instance()->GetText(EnumHelper<StatType>::GetStringKey(t));
}
