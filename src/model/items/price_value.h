#pragma once
// A price: which goods pay and how many.
#include <cstdint>

#include "model/items/goods_type.h"

struct PriceValue {
  PriceValue() = default;
  PriceValue(GoodsType type, int32_t price) : type(static_cast<int32_t>(type)), price(price) {}

  GoodsType Type() const { return static_cast<GoodsType>(type); }

  int32_t type = 0;
  int32_t price = 0;
};
