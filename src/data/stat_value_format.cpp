/*
 * Resolves an option to its stat and a multiply flag; either of the two can select the percent
 * pattern.
 */
#include "data/stat_value_format.h"

#include "model/items/item_option_extension.h"

namespace stat_value_format {

std::string Of(ItemOption itemOption) {
  bool isMultiply = false;
  const StatType stat = ItemOptionExtension::GetApplyStat(itemOption, isMultiply);
  return ItemOptionExtension::IsPercentOption(stat) || isMultiply ? "{0:0.#%}" : "{0:0.##}";
}

}  // namespace stat_value_format
