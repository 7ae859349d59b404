#pragma once
// Stat classifications used by the stat pipeline.
#include <optional>
#include <string>

#include "model/items/stats/stat_type.h"

class StatExtension {
 public:
  StatExtension() = delete;

  // Whether the pipeline keeps the stat as a whole number (IntegerTypeSet): the six basic stats,
  // MaxHP, HP, RecoveryHP, MaxMP, RecoveryMP, MP, both damages and defences, MoveSpeed, MPBarrier.
  static bool IsIntegerType(StatType t);
  // The label of a stat: the text of its string key (its member name when it has none); no text for
  // None, whose key is empty.
  static std::optional<std::string> ToLabelName(StatType t);
};
