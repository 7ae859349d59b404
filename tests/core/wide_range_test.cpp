/*
 * Checks the 64-bit random draw against the plain one on narrow ranges, and its bounds and spread
 * on wide ones.
 */
#include "core/wide_range.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/random.h"

namespace {

TEST(WideRange, NarrowRangesTakeThePlainDraw) {
  platform::Random::InitState(3);
  const int plain = platform::Random::Range(-5, 70);
  platform::Random::InitState(3);
  EXPECT_EQ(core::WideRange(-5, 70), plain);
  EXPECT_EQ(core::WideRange(9, 9), 9);
  // A maximum below the minimum gives the minimum.
  EXPECT_EQ(core::WideRange(9, -1), 9);
}

TEST(WideRange, WideRangesStayWithinBoundsAndReachBothHalves) {
  platform::Random::InitState(4);
  struct Bounds {
    int64_t min, max;
  };
  const Bounds cases[] = {{0, int64_t{1} << 40},
                          {-(int64_t{1} << 35), 3},
                          {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}};
  for (const auto& b : cases) {
    // Each bound is halved before adding, since max - min would overflow for the full range.
    const int64_t middle = b.min / 2 + b.max / 2;
    int low = 0, high = 0;
    for (int i = 0; i < 400; ++i) {
      const int64_t v = core::WideRange(b.min, b.max);
      ASSERT_GE(v, b.min);
      ASSERT_LT(v, b.max);
      (v < middle ? low : high)++;
    }
    // About 200 of 400 draws are expected per half.
    EXPECT_GT(low, 100);
    EXPECT_GT(high, 100);
  }
}

}  // namespace
