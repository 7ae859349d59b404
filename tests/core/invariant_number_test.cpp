/*
 * Checks the parsers that turn text into an optional number: a value when the whole text, apart
 * from surrounding spaces, is a number, and nullopt otherwise. The integer and float tests differ
 * in what they accept, notably for group commas and overflow.
 */
#include "core/invariant_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(InvariantNumber, Integers) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // A sign must touch its digits, so "- 1" is refused, while "+5" and "007" pass. 2147483648 is
  // one above the int32_t maximum and gives nullopt instead of wrapping.
  const Case cases[] = {
      {"0", 0},           {"42", 42},       {" -7 ", -7},     {"+5", 5},     {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()}, {"2147483648", std::nullopt}, {"", std::nullopt},
      {"x", std::nullopt}, {"1.5", std::nullopt}, {"1,000", std::nullopt}, {"- 1", std::nullopt}, {"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(core::ParseInvariantInteger<int32_t>(c.text), c.value) << c.text;
  EXPECT_EQ(core::ParseInvariantInteger<int16_t>("40000"), std::nullopt);
  EXPECT_EQ(core::ParseInvariantInteger<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(core::ParseInvariantInteger<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(core::ParseInvariantInteger<uint64_t>("-1"), std::nullopt);
}

TEST(InvariantNumber, Floats) {
  EXPECT_EQ(core::ParseInvariantFloat("8"), 8.0f);
  EXPECT_EQ(core::ParseInvariantFloat(" -0.25 "), -0.25f);
  EXPECT_EQ(core::ParseInvariantFloat("1,000.5"), 1000.5f);
  EXPECT_EQ(core::ParseInvariantFloat("1e3"), 1000.0f);
  EXPECT_EQ(core::ParseInvariantFloat(".5"), 0.5f);
  EXPECT_EQ(core::ParseInvariantFloat("0.1"), 0.1f);
  EXPECT_EQ(core::ParseInvariantDouble("0.1"), 0.1);
  // 1e40 exceeds the largest float, about 3.4e38, and becomes infinity, where an integer out of
  // range gives nullopt.
  EXPECT_EQ(core::ParseInvariantFloat("1e40"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(core::ParseInvariantFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so isnan has to do the comparison.
  EXPECT_TRUE(std::isnan(*core::ParseInvariantFloat("NaN")));
  for (const char* bad : {"", "x", "1e", ",5", "1.2.3", "0x10", "1 2"})
    EXPECT_EQ(core::ParseInvariantFloat(bad), std::nullopt) << bad;
}

}  // namespace
