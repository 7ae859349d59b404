#pragma once
// Float to 32-bit conversions of the recycling lists' floor and ceiling: the float operation, then
// a conversion that saturates (NaN gives 0) where a bare cast would be undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace UI::ScrollMath {

inline int32_t ToInt32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
inline int32_t FloorToInt(float value) { return ToInt32(std::floor(value)); }
inline int32_t CeilToInt(float value) { return ToInt32(std::ceil(value)); }

}  // namespace UI::ScrollMath
