#pragma once
// Goods amounts by goods type, in the order the goods were added: the price lists of switches,
// shops and costs.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/goods_type.h"

using GoodsPriceMap = core::OrderedDictionary<GoodsType, int64_t, core::EnumComparerHash<GoodsTypeComparer>,
                                              core::EnumComparerEqual<GoodsTypeComparer>>;
