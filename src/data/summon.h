#pragma once
// The price of a summon and the goods it is paid in. The count-1 price row of a summon type is
// its ticket row: its goods is the ticket, its price the price of one summon in tickets.
#include <cstdint>

#include "model/items/goods_type.h"
#include "model/items/item_type.h"

class Wealth;

class Summon {
 public:
  Summon() = delete;

  // The ticket goods of the type; None (logged) without a usable ticket row.
  static GoodsType SummonTypeToTicketType(ItemType summonType);
  // The smallest offered count of the type; 0 when it offers none.
  static int32_t SmallestSummonCount(ItemType summonType);
  // The price of a summon of that count for the holder of wealth, and in goodsType the goods that
  // pay it: tickets when enough are held (or at least one for the smallest count), else the
  // count's own price row; 0 of None when neither is usable.
  static int32_t GetSummonCost(ItemType summonType, const Wealth& wealth, int32_t summonCount, GoodsType& goodsType);
};
