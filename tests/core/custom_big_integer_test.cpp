/*
 * Covers an integer of unlimited size built on GMP's mpz_class: its asset text, its conversions
 * from and to built-in types, its arithmetic, comparison and hash. Sums and products are exact,
 * and floating input is cut toward zero before it takes part in anything. On the way out, an int
 * that does not fit throws, while float and double round to nearest and turn into infinity when
 * the value is too large.
 */
#include "core/custom_big_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace {

// Values beyond 64 bits cannot be written as C++ literals, so they come in as decimal text.
CustomBigInteger Big(const char* digits) { return CustomBigInteger(mpz_class(digits)); }

TEST(CustomBigInteger, TwentyFiveDigitsRoundTripThroughTheAssetText) {
  CustomBigInteger a = Big("-1234567890123456789012345");
  const std::string text = platform::WriteDataAsset(a);
  EXPECT_EQ(text, R"({"sVal":"-1234567890123456789012345"})");
  EXPECT_EQ(a.SVal(), "-1234567890123456789012345");

  CustomBigInteger b;
  // A default value has empty text, not "0", until something is read into it.
  EXPECT_EQ(b.SVal(), "");
  platform::ReadDataAsset("big", text, b);
  EXPECT_EQ(b, a);
  EXPECT_EQ(b.ToString(), "-1234567890123456789012345");

  CustomBigInteger c;
  // A leading plus and leading zeros are accepted on reading, so different texts can give equal
  // values.
  platform::ReadDataAsset("big", R"({"sVal":"+00042"})", c);
  EXPECT_EQ(c, CustomBigInteger(42));
}

TEST(CustomBigInteger, RejectsTextThatIsNoDecimalInteger) {
  for (const char* bad : {"", "-", "+", "12a", " 12", "1 2", "0x10", "1.5", "--1"}) {
    // Starts at 9 rather than 0, so a read that cleared the value before it failed would be
    // noticed.
    CustomBigInteger v(9);
    EXPECT_THROW(platform::FromAssetJson(platform::AssetJson{{"sVal", bad}}, v), std::invalid_argument) << bad;
    EXPECT_EQ(v, CustomBigInteger(9)) << "a failed read keeps the value";
  }
}

TEST(CustomBigInteger, FloatingInputLosesItsFraction) {
  // Cutting goes toward zero on both sides: -2.7 becomes -2, where rounding down would give -3.
  // NaN and the infinities have no integer part to keep and throw.
  EXPECT_EQ(CustomBigInteger(-2.7), CustomBigInteger(-2));
  EXPECT_EQ(CustomBigInteger(2.7), CustomBigInteger(2));
  EXPECT_EQ(CustomBigInteger(-0.5f), CustomBigInteger(0));
  EXPECT_EQ(CustomBigInteger(1e20).ToString(), "100000000000000000000");
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    EXPECT_THROW(CustomBigInteger{bad}, std::overflow_error);
  EXPECT_THROW(CustomBigInteger{std::numeric_limits<float>::quiet_NaN()}, std::overflow_error);
}

TEST(CustomBigInteger, ConversionsOut) {
  const CustomBigInteger threeBillion(3000000000.0);
  EXPECT_THROW((void)static_cast<int>(threeBillion), std::overflow_error);
  EXPECT_EQ(static_cast<double>(threeBillion), 3000000000.0);
  // The lowest int still converts and the value one below it throws, so the range check must allow
  // for the negative side reaching one further than the positive.
  EXPECT_EQ(static_cast<int>(Big("-2147483648")), std::numeric_limits<int>::min());
  EXPECT_THROW((void)static_cast<int>(Big("-2147483649")), std::overflow_error);

  // Nearest, not truncated: 2^53 + 1 lies halfway and goes to even, 2^53 + 3 rounds up.
  EXPECT_EQ(static_cast<double>(Big("9007199254740993")), 9007199254740992.0);
  EXPECT_EQ(static_cast<double>(Big("9007199254740995")), 9007199254740996.0);
  EXPECT_EQ(static_cast<float>(Big("16777217")), 16777216.0f);
  EXPECT_EQ(static_cast<float>(Big("16777219")), 16777220.0f);
  // This value lies exactly halfway between the largest finite float and 2^128. The tie goes to
  // even, which is infinity. The shift by 1100 below is past the range of double, so both
  // conversions overflow without throwing.
  EXPECT_EQ(static_cast<float>(Big("-340282356779733661637539395458142568448")), -std::numeric_limits<float>::infinity());
  const CustomBigInteger huge(mpz_class(1) << 1100);
  EXPECT_EQ(static_cast<double>(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(static_cast<float>(huge), std::numeric_limits<float>::infinity());
}

TEST(CustomBigInteger, ArithmeticIsExact) {
  EXPECT_EQ(CustomBigInteger(6) * CustomBigInteger(7), CustomBigInteger(42));
  EXPECT_EQ(CustomBigInteger(6) + CustomBigInteger(7), CustomBigInteger(13));
  EXPECT_EQ(CustomBigInteger(6) - CustomBigInteger(7), CustomBigInteger(-1));
  EXPECT_EQ((Big("99999999999999999999") + CustomBigInteger(1)).ToString(), "100000000000000000000");
  // The factor loses its fraction before the product is taken: 0.99f becomes 0 and 2.9 becomes 2,
  // so 10 * 2.9 is 20 and not 29. Scaling by a ratio this way gives a coarse result.
  EXPECT_EQ((CustomBigInteger(10) * 0.99f), CustomBigInteger(0));
  EXPECT_EQ((CustomBigInteger(10) * 2.9), CustomBigInteger(20));
  EXPECT_EQ((CustomBigInteger(10) * -2.9), CustomBigInteger(-20));
  EXPECT_EQ((CustomBigInteger(3) * std::numeric_limits<int64_t>::max()).ToString(), "27670116110564327421");
  EXPECT_EQ((CustomBigInteger(-3) * -4), CustomBigInteger(12));
  EXPECT_THROW(CustomBigInteger(1) * std::nan(""), std::overflow_error);
  // The running total adds 64-bit values of either sign in place, past the 64-bit range.
  CustomBigInteger total = Big("9223372036854775807");
  // The sum first doubles the int64_t maximum to 18446744073709551614. Adding the minimum, whose
  // positive counterpart does not fit in 64 bits, leaves 9223372036854775806, and -5 ends at
  // ...801.
  total += std::numeric_limits<int64_t>::max();
  EXPECT_EQ(total.ToString(), "18446744073709551614");
  total += std::numeric_limits<int64_t>::min();
  total += -5;
  EXPECT_EQ(total.ToString(), "9223372036854775801");
}

TEST(CustomBigInteger, ComparisonAndHash) {
  const CustomBigInteger minusOne(-1), one(1);
  EXPECT_TRUE(minusOne < one);
  EXPECT_TRUE(one >= minusOne);
  EXPECT_FALSE(one <= minusOne);
  EXPECT_EQ(minusOne.CompareTo(one), -1);
  EXPECT_EQ(one.CompareTo(minusOne), 1);
  EXPECT_EQ(one.CompareTo(mpz_class(1)), 0);
  EXPECT_EQ(one.CompareTo(int64_t{1}), 0);
  // The 64-bit extremes need a real comparison: 1 minus the int64_t minimum would overflow, and
  // 2^63 in the next line is just one above the maximum.
  EXPECT_EQ(one.CompareTo(std::numeric_limits<int64_t>::min()), 1);
  EXPECT_EQ(Big("9223372036854775808").CompareTo(std::numeric_limits<int64_t>::max()), 1);
  EXPECT_EQ(minusOne.CompareTo(int64_t{0}), -1);
  EXPECT_TRUE(one != minusOne);
  EXPECT_TRUE(Big("123456789012345678901").Equals(Big("123456789012345678901")));

  EXPECT_EQ(Big("123456789012345678901").GetHashCode(), Big("123456789012345678901").GetHashCode());
  EXPECT_NE(one.GetHashCode(), minusOne.GetHashCode());
  // 1.9 is cut to 1 and equals the first element, so three inserts leave two members. This needs
  // equal values to have equal hashes.
  std::unordered_set<CustomBigInteger> set{one, minusOne, CustomBigInteger(1.9)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(CustomBigInteger, CopiesAreIndependent) {
  CustomBigInteger a(5);
  CustomBigInteger b = a;
  b = b * 2;
  EXPECT_EQ(a, CustomBigInteger(5));
  EXPECT_EQ(b, CustomBigInteger(10));
}

}  // namespace
