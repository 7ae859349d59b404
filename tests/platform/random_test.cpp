/*
 * Pins down the range rules of the seeded generator: integers exclude the upper bound, floats may
 * reach it, and one seed repeats one sequence.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(Random, IntegerUpperBoundIsExcluded) {
  platform::Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(platform::Random::Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(platform::Random::Range(5, 5), 5);
  // An empty or reversed range gives the lower bound.
  EXPECT_EQ(platform::Random::Range(5, 4), 5);
  // The width of this range, 4294967295, does not fit in an int.
  const int wide = platform::Random::Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(Random, FloatStaysWithinBothBounds) {
  platform::Random::InitState(2);
  for (int i = 0; i < 5000; ++i) {
    const float f = platform::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(platform::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedRepeats) {
  platform::Random::InitState(42);
  std::vector<int> a;
  for (int i = 0; i < 10; ++i) a.push_back(platform::Random::Range(0, 1000));
  platform::Random::InitState(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(platform::Random::Range(0, 1000), a[i]);
}

}  // namespace
