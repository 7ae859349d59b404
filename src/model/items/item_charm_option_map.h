#pragma once
// The charm rows of one sub type and grade, by option in table order: what the table manager hands
// out, nameable without the charm table's header.
#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"

namespace Item {
class ItemCharmInfo;
}

using ItemCharmOptionMap = core::OrderedDictionary<ItemOption, const Item::ItemCharmInfo*,
                                                   core::EnumComparerHash<ItemOptionComparer>,
                                                   core::EnumComparerEqual<ItemOptionComparer>>;
