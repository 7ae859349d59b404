#pragma once
// Integer draws from the shared random source with 64-bit bounds, for totals beyond int.
#include <cstdint>

namespace core {

// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty. A range that fits
// in int takes exactly one platform::Random::Range draw, so seeded sequences match the plain draw.
int64_t WideRange(int64_t minInclusive, int64_t maxExclusive);

}  // namespace core
