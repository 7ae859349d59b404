/*
 * Draws a uniform integer, giving ranges within int to the shared random source directly and
 * building wider ones from random bits with rejection.
 */
#include "core/wide_range.h"

#include <limits>

#include "platform/random.h"

namespace core {

int64_t WideRange(int64_t minInclusive, int64_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  constexpr int64_t kIntMin = std::numeric_limits<int>::min();
  constexpr int64_t kIntMax = std::numeric_limits<int>::max();
  if (minInclusive >= kIntMin && maxExclusive <= kIntMax)
    return platform::Random::Range(static_cast<int>(minInclusive), static_cast<int>(maxExclusive));
  // 64 random bits from three draws (30 + 30 + 4); the lowest 2^64 mod width values are rejected
  // so that every result is equally likely.
  const uint64_t width = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
  // Unsigned 0 - width is 2^64 - width, which has the same remainder as 2^64. For a width of 2^33
  // reject is 0, so no draw repeats.
  const uint64_t reject = (0 - width) % width;
  for (;;) {
    const uint64_t a = static_cast<uint64_t>(platform::Random::Range(0, 1 << 30));
    const uint64_t b = static_cast<uint64_t>(platform::Random::Range(0, 1 << 30));
    const uint64_t c = static_cast<uint64_t>(platform::Random::Range(0, 1 << 4));
    const uint64_t bits = (a << 34) | (b << 4) | c;
    // Added as unsigned, so a negative minInclusive wraps to the right result without signed
    // overflow.
    if (bits >= reject) return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + bits % width);
  }
}

}  // namespace core
