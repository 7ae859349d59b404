#pragma once
// RGBA colour, each channel in [0, 1].
#include <string_view>
#include <tuple>

namespace platform {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr bool operator==(const Color&) const = default;

  // Data assets store a colour as {"r": .., "g": .., "b": .., "a": ..} (platform/data_asset.h).
  struct Channel {
    std::string_view name;
    float Color::*member;
  };
  template <class Self = Color>
  static constexpr auto AssetFields() {
    return std::make_tuple(Channel{"r", &Self::r}, Channel{"g", &Self::g}, Channel{"b", &Self::b},
                           Channel{"a", &Self::a});
  }
};

}  // namespace platform
