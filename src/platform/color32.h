/*
 * Stores a colour as four bytes, all zero by default, compares it by value, and names its channels
 * for the data asset code.
 */
#pragma once
// RGBA colour with one byte per channel.
#include <cstdint>
#include <tuple>

#include "platform/data_asset.h"

namespace platform {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  constexpr bool operator==(const Color32&) const = default;

  // As a template, the body names the members only when it is instantiated.
  template <class Self = Color32>
  static constexpr auto AssetFields() {
    return std::make_tuple(Field("r", &Self::r), Field("g", &Self::g), Field("b", &Self::b),
                           Field("a", &Self::a));
  }
};

}  // namespace platform
