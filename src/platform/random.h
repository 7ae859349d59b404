#pragma once
// The engine's one shared uniform source. Seedable so tests and the demo repeat.
#include <cstdint>
#include <random>

#include "platform/math_types.h"

namespace platform {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float Value();
  // Uniform point inside the unit circle (its edge included).
  static Vector2 InsideUnitCircle();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace platform
