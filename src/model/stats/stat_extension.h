#pragma once
// Stat classifications used by the stat pipeline.
#include <optional>
#include <string>

#include "model/stats/stat_type.h"

class StatExtension {
 public:
  StatExtension() = delete;

  // Whether the stat pipeline rounds the stat to a whole number: the IntValue stats
  // (RuntimeStatValue::IsIntValueStat), the pools HP, MP and MPBarrier, both defences and MoveSpeed.
  static bool IsIntegerType(StatType t);
  // The label of a stat: the text of its string key (its member name when it has none); no text for
  // None, whose key is empty.
  static std::optional<std::string> ToLabelName(StatType t);
};
