#pragma once
// The number format in which an option's stat value is shown.
#include <string>

#include "model/items/item_option.h"

namespace stat_value_format {

// "{0:0.#%}" for a stat shown as a fraction or an option that multiplies, else "{0:0.##}".
std::string Of(ItemOption itemOption);

}  // namespace stat_value_format
