#pragma once
// The map from every item option to the stat it changes, and back. The tables are built once for
// the whole program; the caches grow as options and stats are asked for.
#include <optional>
#include <string>

#include "model/items/item_option.h"
#include "model/stats/stat_type.h"

class ItemOptionExtension {
 public:
  ItemOptionExtension() = delete;

  // The stat an option changes, and whether it multiplies that stat. A stat-stone option changes
  // the stat its name ends with (StatSton_p_dam: PhysicalDamage). An option without a stat of its
  // name logs once and gives None.
  static StatType GetApplyStat(ItemOption option, bool& isMultiply);
  static StatType GetApplyStat(ItemOption option) {
    bool isMultiply = false;
    return GetApplyStat(option, isMultiply);
  }

  static bool TryApplyStatForSlotOption(ItemOption option, StatType& stat);
  static bool IsSlotOption(ItemOption option);
  static bool IsMultiplyOption(ItemOption option);
  // The option itself when it multiplies, else the multiply option of its stat.
  static ItemOption GetMultiplyOption(ItemOption option);
  // The plain option of its stat when the option multiplies, else the option itself.
  static ItemOption GetNormalOption(ItemOption option);
  // The option that adds to (false) or multiplies (true) a stat; None when there is none.
  static ItemOption GetItemOption(StatType stat, bool isMultiply);

  // Stats shown and computed as fractions.
  static bool IsPercentOption(StatType stat);
  // Stats shown in metres.
  static bool IsDistanceOption(StatType stat);

  // Display text of a value: percent stats and multiply options as a percentage with up to three
  // decimals; distance stats in metres (50 units to the metre) with two; otherwise with up to two
  // decimals when useDecimalPoint, else the whole number with thousands commas (with a unit word
  // when displayUnit). Numbers of the last two kinds get a leading "+" unless exceptSign.
  static std::string GetStringValue(StatType stat, bool isMultiply, float value, bool useDecimalPoint, bool exceptSign,
                                    bool displayUnit);
  static std::string GetStringValue(StatType stat, bool isMultiply, double value, bool useDecimalPoint,
                                    bool exceptSign, bool displayUnit);
  // The same for an option, by the stat it changes.
  static std::string GetStringValue(ItemOption option, float value, bool useDecimalPoint, bool exceptSign,
                                    bool displayUnit);
  static std::string GetStringValue(ItemOption option, double value, bool useDecimalPoint, bool exceptSign,
                                    bool displayUnit);
  // An absent value shows as 0; no unit words.
  static std::string GetStringValue(ItemOption option, std::optional<float> value, bool useDecimalPoint,
                                    bool exceptSign);
};
