/*
 * Checks number conversion, clamping and weighted picking against hand-worked tables. Conversions
 * and clamping are plain input-to-output checks. The weighted pick is tested first with a draw
 * passed in, which pins down the boundary rule, and then with the helper's own draw, where the
 * tests seed the shared platform::Random state so that results repeat.
 */
#include "core/math_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/random.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

TEST(MathHelper, TruncationAndRoundingOfDoubles) {
  struct Case {
    double v;
    int64_t floor;
    int64_t round;
  };
  // 4503599627370495.5 is the largest double that still has a fraction, since from 2^52 on the
  // spacing is at least 1. 9223372036854775808.0 is 2^63, one more than kLongMax, and must
  // saturate, while its negative is exactly kLongMin.
  const Case cases[] = {
      {2.9, 2, 3},          {-2.9, -2, -2},      {-0.5, 0, 0},           {0.5, 0, 1},
      {2.5, 2, 3},          {2.49, 2, 2},        {-2.5, -2, -2},         {-2.7, -2, -2},
      {1.4999, 1, 1},       {0.0, 0, 0},         {4503599627370495.5, 4503599627370495, 4503599627370496},
      {kNaN, 0, 0},         {kInf, kLongMax, kLongMax},                  {-kInf, kLongMin, kLongMin},
      {1e19, kLongMax, kLongMax},                {-1e19, kLongMin, kLongMin},
      {9223372036854775808.0, kLongMax, kLongMax}, {-9223372036854775808.0, kLongMin, kLongMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathHelper::FloorToLong(c.v), c.floor) << c.v;
    EXPECT_EQ(MathHelper::RoundToLong(c.v), c.round) << c.v;
  }
  EXPECT_EQ(MathHelper::FloorToLong(2.9f), 2);
  EXPECT_EQ(MathHelper::FloorToLong(-2.9f), -2);
  EXPECT_EQ(MathHelper::FloorToLong(std::numeric_limits<float>::infinity()), kLongMax);
}

// Doubles outside the int range wrap instead of saturating: 3000000000 - 4294967296 = -1294967296.
// Rounding 2147483647.5 gives 2147483648 as a long, whose low 32 bits read as -2147483648.
TEST(MathHelper, IntResultsKeepTheLowBitsOfTheLongOne) {
  struct Case {
    double v;
    int32_t floor;
    int32_t round;
  };
  const Case cases[] = {
      {2.9, 2, 3},
      {-2.9, -2, -2},
      {2147483647.5, 2147483647, -2147483648},
      {3000000000.0, -1294967296, -1294967296},
      {-2147483649.0, 2147483647, 2147483647},
      {kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathHelper::FloorToInt(c.v), c.floor) << c.v;
    EXPECT_EQ(MathHelper::RoundToInt(c.v), c.round) << c.v;
  }
}

TEST(MathHelper, BigIntegerConversionsGoThroughTheNearestDouble) {
  const mpz_class twoTo53Plus1("9007199254740993");
  EXPECT_EQ(MathHelper::FloorToLong(twoTo53Plus1), 9007199254740992);
  EXPECT_EQ(MathHelper::RoundToLong(twoTo53Plus1), 9007199254740992);
  EXPECT_EQ(MathHelper::FloorToLong(CustomBigInteger(mpz_class("-12345"))), -12345);
  EXPECT_EQ(MathHelper::RoundToLong(CustomBigInteger(-7)), -7);
  EXPECT_EQ(MathHelper::FloorToLong(mpz_class(1) << 200), kLongMax);
  EXPECT_EQ(MathHelper::FloorToFloat(mpz_class("16777217")), 16777216.0f);
  EXPECT_EQ(MathHelper::FloorToFloat(CustomBigInteger(3)), 3.0f);
  EXPECT_EQ(MathHelper::FloorToFloat(mpz_class(1) << 200), std::numeric_limits<float>::max());

  // CustomBigInteger saturates at the int limits, unlike a double, for which the same 3000000000
  // wraps to a negative number.
  EXPECT_EQ(MathHelper::FloorToInt(CustomBigInteger(-2147483647 - 1)), -2147483647 - 1);
  EXPECT_EQ(MathHelper::FloorToInt(CustomBigInteger(3000000000.0)), 2147483647);
  EXPECT_EQ(MathHelper::FloorToInt(CustomBigInteger(-3000000000.0)), -2147483647 - 1);
}

TEST(MathHelper, FloorToFloatIsTheNearestFloat) {
  EXPECT_EQ(MathHelper::FloorToFloat(2.9999999), 3.0f);
  EXPECT_EQ(MathHelper::FloorToFloat(-2.9999999), -3.0f);
  EXPECT_EQ(MathHelper::FloorToFloat(0.1), 0.1f);
  EXPECT_EQ(MathHelper::FloorToFloat(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(MathHelper::FloorToFloat(-1e300), std::numeric_limits<float>::lowest());
  EXPECT_TRUE(std::isinf(MathHelper::FloorToFloat(kInf)));
  EXPECT_TRUE(std::isnan(MathHelper::FloorToFloat(kNaN)));
}

TEST(MathHelper, ClampTestsMinFirst) {
  struct Case {
    double v, min, max, expected;
  };
  // The order of the two tests shows only when min is above max: with min 3 and max 1, the value 2
  // is below min and gives 3, while 5 passes the min test and is then cut to 1.
  const Case cases[] = {{5, 1, 3, 3}, {0, 1, 3, 1}, {2, 1, 3, 2}, {2, 3, 1, 3}, {0, 3, 1, 3}, {5, 3, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(MathHelper::Clamp(c.v, c.min, c.max), c.expected) << c.v << " " << c.min << " " << c.max;
    EXPECT_EQ(MathHelper::Clamp(mpz_class(c.v), mpz_class(c.min), mpz_class(c.max)), mpz_class(c.expected));
    EXPECT_EQ(MathHelper::Clamp(CustomBigInteger(c.v), CustomBigInteger(c.min), CustomBigInteger(c.max)),
              mpz_class(c.expected));
  }
  EXPECT_EQ(MathHelper::Clamp(mpz_class("100000000000000000000000"), mpz_class(0), mpz_class("99999999999999999999")),
            mpz_class("99999999999999999999"));
}

TEST(MathHelper, GivenDrawFallsToTheLowerIndexAtABoundary) {
  // The pick is the first index whose running sum reaches the draw. The sums are 10 and 20, so
  // draw 10 stops at index 0, 11 moves on to index 1, and 21 passes both and gives -1. A negative
  // draw stops at the first entry.
  const std::vector<int> rates{10, 10};
  struct Case {
    int draw;
    int index;
  };
  const Case cases[] = {{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, -1}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(MathHelper::GetRandomIndex(rates, 20, c.draw), c.index) << c.draw;
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 5}, 5, 0), 0);
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 5}, 5, 1), 1);
  // rateSum is only tested against 0.
  EXPECT_EQ(MathHelper::GetRandomIndex(rates, 0, 5), -1);
  EXPECT_EQ(MathHelper::GetRandomIndex(rates, 1, 15), 1);
  EXPECT_EQ(MathHelper::GetRandomIndex({}, 20, 0), -1);
  // Running sums do not overflow.
  const std::vector<int> wide{2147483647, 2147483647};
  EXPECT_EQ(MathHelper::GetRandomIndex(wide, 1, 2147483647), 0);
}

// The one-shot pick draws Range(0, S): replaying each seed's raw draw shows which index it gives.
TEST(MathHelper, OneShotPickDrawsBelowTheTotal) {
  const std::vector<int> rates{10, 10};
  std::vector<int> hits(20, 0);
  // Seeding twice with the same value makes the helper's internal draw equal the one taken here.
  // Draws 0 to 10 go to index 0 and 11 to 19 to index 1, so equal rates split 11 to 9.
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    platform::Random::InitState(seed);
    const int draw = platform::Random::Range(0, 20);
    platform::Random::InitState(seed);
    const int index = MathHelper::GetRandomIndex(rates);
    ASSERT_EQ(index, draw <= 10 ? 0 : 1) << "draw " << draw;
    ++hits[static_cast<size_t>(draw)];
  }
  for (int d = 0; d < 20; ++d) EXPECT_GT(hits[static_cast<size_t>(d)], 0) << "draw " << d << " never seen";

  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{}), -1);
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 0}), -1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{7}), 0);
}

TEST(MathHelper, OneShotPickOverTotalsBeyondInt) {
  // The total, 6442450941, does not fit an int. Equal rates should give about 100 of the 300 picks
  // each, so the limit of 50 leaves a wide margin.
  const std::vector<int> rates{2147483647, 2147483647, 2147483647};
  int seen[3] = {0, 0, 0};
  platform::Random::InitState(5);
  for (int i = 0; i < 300; ++i) {
    const int index = MathHelper::GetRandomIndex(rates);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 2);
    ++seen[index];
  }
  for (int n : seen) EXPECT_GT(n, 50);
}

}  // namespace
