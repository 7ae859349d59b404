#pragma once
// The hero's portrait record. The body colour is also the colour an armour row gives the body.
#include <cstdint>

#include "platform/enum_names.h"

class HeroPortraitData {
 public:
  enum class BodyColor : int32_t {
    none = 0,
    black = 1,
    blue = 2,
    brown = 3,
    gold = 4,
    green = 5,
    gray = 6,
    metal = 7,
    orange = 8,
    pink = 9,
    purple = 10,
    red = 11,
    yellow = 12,
  };

  friend constexpr auto DescribeEnum(BodyColor) {
    using enum BodyColor;
    return platform::MakeEnumTable<BodyColor>("BodyColor", {
        {"none", none}, {"black", black}, {"blue", blue}, {"brown", brown}, {"gold", gold},
        {"green", green}, {"gray", gray}, {"metal", metal}, {"orange", orange}, {"pink", pink},
        {"purple", purple}, {"red", red}, {"yellow", yellow},
    });
  }
};
