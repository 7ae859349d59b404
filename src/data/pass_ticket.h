#pragma once
// What the current hero bought of a pass ticket's shop row.
#include <cstdint>

#include "data/shop_type.h"

namespace pass_ticket {

// The current hero's purchase count of the shop row; 0 while no hero is loaded.
int32_t CurrentHeroPurchaseCount(ShopType shopType, int32_t shopId);

}  // namespace pass_ticket
