/*
 * Pins down the text that the formatting functions give for numbers, booleans, characters and
 * strings. Most tests are tables of value, spec and expected text that ExpectAll runs through
 * FormatValue; the last ones parse whole format strings with indexed items, alignment and doubled
 * braces. Two rounding rules live side by side: standard formats such as F2 round the exact binary
 * value, while custom patterns such as 0.00 first cut the value to 15 digits, or 7 for a float.
 * Specs that cannot be used on a number throw FormatError.
 */
#include "core/composite_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::FormatArg;
using core::FormatError;
using core::FormatValue;

// The C++ type of the literal is part of the case, because FormatArg keeps it: 0.1f and 0.1 have
// different exact digits, and -1 as an int16_t has fewer hex digits than as an int.
struct Case {
  FormatArg value;
  const char* spec;
  const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A failure is reported at the one comparison below, so the trace is what tells which row of
    // the table broke.
    SCOPED_TRACE(std::string("spec \"") + c.spec + "\" expecting \"" + c.expected + "\"");
    EXPECT_EQ(FormatValue(c.value, c.spec), c.expected);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The extremes of int64_t and uint64_t guard against a detour through double or a signed type. NaN
// and the infinities print their names whatever the spec says, so "0.00" and "P2" have no effect
// on them.
TEST(CompositeFormat, DefaultTextOfEveryKind) {
  ExpectAll({
      {0, "", "0"},
      {-45, "", "-45"},
      {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
      {std::numeric_limits<uint64_t>::max(), "", "18446744073709551615"},
      {true, "", "True"},
      {false, "", "False"},
      {'x', "", "x"},
      {"텍스트", "", "텍스트"},
      // Shortest round trip of the value's own type.
      {0.1f, "", "0.1"},
      {0.1, "", "0.1"},
      {1.0f / 3.0f, "", "0.33333334"},
      {1.0 / 3.0, "", "0.3333333333333333"},
      {-60.0, "", "-60"},
      {2.5, "", "2.5"},
      {-0.0, "", "0"},
      // Exponent form from 1e15 (a double) or 1e7 (a float) up, and below 1e-4.
      {1e14, "", "100000000000000"},
      {1e15, "", "1E+15"},
      {1e20, "", "1E+20"},
      {123456789012345.6, "", "123456789012345.6"},
      {1e7f, "", "1E+07"},
      {16777216.0f, "", "16777216"},
      {1234567.0f, "", "1234567"},
      {0.0001, "", "0.0001"},
      {0.00012, "", "0.00012"},
      {1e-5, "", "1E-05"},
      {1.5e-7, "", "1.5E-07"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
      {kNaN, "", "NaN"},
      {kInf, "", "Infinity"},
      {-kInf, "", "-Infinity"},
      {-kInf, "0.00", "-Infinity"},
      {kNaN, "P2", "NaN"},
  });
}

// Ties are judged on the stored binary value: 0.125 is exact, so F2 gives 0.13, while 2.675 is
// stored slightly lower and gives 2.67. Without a precision, F, N, P and C use two decimals and E
// uses six. P multiplies by 100 before rounding, so 0.125 with P0 is 12.5 and becomes 13 %. The
// case of the letter carries over to the exponent sign, as in e4.
TEST(CompositeFormat, StandardFormatsRoundTheExactValue) {
  ExpectAll({
      {1234.5678, "F2", "1234.57"},
      {1234.5678, "F", "1234.57"},
      {1234.5678, "F0", "1235"},
      {1234.5678, "f3", "1234.568"},
      {2.675, "F2", "2.67"},   // the double is 2.67499999...
      {1.005, "F2", "1.00"},   // 1.00499999...
      {0.125, "F2", "0.13"},   // an exact tie goes away from zero
      {0.375, "F2", "0.38"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {-0.001, "F2", "0.00"},  // no minus on a rounded zero
      {0.0, "F2", "0.00"},
      {0.1f, "F10", "0.1000000015"},
      {1234567.891, "N", "1,234,567.89"},
      {1234567.891, "N0", "1,234,568"},
      {-1234.5, "N1", "-1,234.5"},
      {999.995, "N2", "1,000.00"},  // carry through the group
      {0.5, "N0", "1"},
      {0.1234, "P2", "12.34 %"},
      {0.1234, "P", "12.34 %"},
      {0.5, "P0", "50 %"},
      {-0.1234, "P1", "-12.3 %"},
      {12.345, "P2", "1,234.50 %"},
      {0.125, "P0", "13 %"},
      {12345.6789, "E", "1.234568E+004"},
      {12345.6789, "E10", "1.2345678900E+004"},
      {12345.6789, "e4", "1.2346e+004"},
      {12345.6789, "E0", "1E+004"},
      {0.0, "E2", "0.00E+000"},
      {-0.00012, "E1", "-1.2E-004"},
      {12345.6789, "G", "12345.6789"},
      {12345.6789, "G7", "12345.68"},
      {123456789.0, "G7", "1.234568E+08"},
      {0.0001234, "G2", "0.00012"},
      {0.00001234, "g3", "1.23e-05"},
      {1.0 / 3.0, "R", "0.3333333333333333"},
      {1e20, "r", "1e+20"},
      {1234.567, "C", "\xC2\xA4" "1,234.57"},
      {-5.0, "C0", "(\xC2\xA4" "5)"},
  });
}

// The exact digits are worked out two ways, by the binary places a value has: both give every digit.
TEST(CompositeFormat, ExactDigitsOnEitherSideOfTheShortExpansion) {
  // 2^-27 and 2^-28 need 27 and 28 binary places, and 2^64 and 2^65 do the same job for large
  // values. The third row is 2^26 - 2^-27 written out in full, and its negative with F3 must carry
  // all the way up to -67108864.000.
  ExpectAll({
      {std::ldexp(1.0, -27), "F30", "0.000000007450580596923828125000"},
      {std::ldexp(1.0, -28), "F30", "0.000000003725290298461914062500"},
      {std::ldexp(9007199254740991.0, -27), "F27", "67108863.999999992549419403076171875"},
      {-std::ldexp(9007199254740991.0, -27), "F3", "-67108864.000"},
      {std::ldexp(1.0, 64), "N0", "18,446,744,073,709,551,616"},
      {std::ldexp(1.0, 65), "N0", "36,893,488,147,419,103,232"},
      {2.675f, "0.00", "2.68"},
      {0.125f, "0.00", "0.13"},
  });
}

TEST(CompositeFormat, StandardFormatsOnIntegersStayExact) {
  // Hex digits of a negative follow the width of the type: -1 gives 8 digits as an int, 16 as an
  // int64_t and 4 as an int16_t. The precision of D is a minimum digit count without the sign, so
  // -5 with D3 is -005. The int64_t maximum ends in 807 only if it never passes through a double,
  // which would round it to 808.
  ExpectAll({
      {5, "D2", "05"},
      {-5, "D3", "-005"},
      {123, "D", "123"},
      {123, "D1", "123"},
      {std::numeric_limits<uint64_t>::max(), "D", "18446744073709551615"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
      {int16_t{-1}, "X", "FFFF"},
      {1234, "N0", "1,234"},
      {1234, "F2", "1234.00"},
      {1234, "P0", "123,400 %"},
      {12345, "E2", "1.23E+004"},
      {12355, "E2", "1.24E+004"},
      {123456, "G3", "1.23E+05"},
      {123456, "G", "123456"},
      {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
      {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<int64_t>::max(), "F0", "9223372036854775807"},
  });
}

TEST(CompositeFormat, CustomFormatsSeenInTheGame) {
  // A 0 in the pattern forces a digit and a # shows one only when it is significant, so zero with
  // "#,###" leaves an empty string. With two sections zero takes the first, hence "+0". The
  // percent sign scales by 100 before rounding: 0.12345 with two decimals is 12.345 and becomes
  // 12.35%.
  ExpectAll({
      {7, "00", "07"},
      {123, "00", "123"},
      {0, "00", "00"},
      {-7, "00", "-07"},
      {3.14159, "0.00", "3.14"},
      {3.14159, "0.0", "3.1"},
      {3.14159, "0.000", "3.142"},
      {3.14159, "0.####", "3.1416"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {0.456, "0.##", "0.46"},
      {0.001, "0.##", "0"},
      {1234567, "#,0", "1,234,567"},
      {0, "#,0", "0"},
      {-1234, "#,0", "-1,234"},
      {std::numeric_limits<int64_t>::max(), "#,0", "9,223,372,036,854,775,807"},
      {std::numeric_limits<uint64_t>::max(), "#,0", "18,446,744,073,709,551,615"},
      {1234567.891, "#,##0.##", "1,234,567.89"},
      {0.5, "#,##0.##", "0.5"},
      {12, "#,##0.##", "12"},
      {1234, "#,###", "1,234"},
      {12, "#,###", "12"},
      {0, "#,###", ""},
      {0.12345, "0.###%", "12.345%"},
      {0.1, "0.###%", "10%"},
      {0.123, "0.#%", "12.3%"},
      {0.12345, "#,##0.##%", "12.35%"},
      {123.456, "#,##0.##%", "12,345.6%"},
      {5, "+0;-#", "+5"},
      {-5, "+0;-#", "-5"},
      {0, "+0;-#", "+0"},
      {1234.5f, "F0", "1235"},
      {1234.5, "N0", "1,235"},
  });
}

TEST(CompositeFormat, CustomFormatsRoundFifteenThenHalfAwayFromZero) {
  // The order of the two steps decides the result. 1234567.8f is first cut to 7 digits, 1234568,
  // and only then gets its two decimals, so the fraction is gone. A carry may add an integer
  // digit, as when 9.99 becomes 10.0.
  ExpectAll({
      {2.675, "0.00", "2.68"},    // 15 digits give 2.675, then the 5 rounds up
      {1.005, "0.00", "1.01"},
      {0.125f, "0.00", "0.13"},
      {1234567.8f, "0.00", "1234568.00"},  // a float keeps 7 digits
      {0.1f, "0.0000000000", "0.1000000000"},
      {123456789.123456789, "0.000000", "123456789.123457"},
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-0.001, "0.00", "0.00"},   // a rounded zero shows no minus
      {-0.0, "0.00", "0.00"},
      {999.999, "#,##0.00", "1,000.00"},
      {9.99, "0.0", "10.0"},
  });
}

TEST(CompositeFormat, CustomFormatScalingSectionsExponentsAndLiterals) {
  // "0," turns 1234567 into 1234.567 and prints 1235, while a comma between digit places only
  // groups, so 5 with "0,000" is 0,005. A section is chosen again after rounding: -0.001 with
  // "0.00" in the negative section rounds to zero and moves to the zero section, or to the first
  // if there are two. An empty negative section falls back to the first with a minus. Surplus
  // digits go to the leftmost place, so "00-00" splits 12345 as 123-45.
  ExpectAll({
      // Commas right before the point divide by a thousand each.
      {1234567, "0,", "1235"},
      {1234567, "#,##0,,", "1"},
      {1500, "0,", "2"},
      {499, "0,", "0"},
      {500, "0,", "1"},
      {5, "0,000", "0,005"},
      {0.0123, "0.00\xE2\x80\xB0", "12.30\xE2\x80\xB0"},
      // Exponents.
      {12345, "0.00E+00", "1.23E+04"},
      {0.000123, "0.0e0", "1.2e-4"},
      {12345, "0E-0", "1E4"},
      {0, "0.0E+0", "0.0E+0"},
      {-12345, "0.0E+0", "-1.2E+4"},
      // Sections: positive;negative;zero.
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-0.001, "0.00;(0.00);zero", "zero"},
      {-0.001, "+0.00;-0.00", "+0.00"},
      {-5, "0;;zero", "-5"},
      {0.001, "0.0;-0.0;zero", "zero"},
      // Literals: escapes, quotes, anything else as it is.
      {5, "\\#0", "#5"},
      {5, "'#'0", "#5"},
      {5, "\"x;y\"0", "x;y5"},
      {5, "0\\;x", "5;x"},
      {5, "0개", "5개"},
      {5, "Lv\\.0", "Lv.5"},
      {5, "Lv.0", "Lv5.0"},  // an unescaped '.' is the decimal point
      {12345, "00-00", "123-45"},
      {12.5, ".00", "12.50"},
      {5, "abc", "abc"},
      {-5, "abc", "-abc"},
  });
}

TEST(CompositeFormat, FormatsThatDoNotApplyAreIgnoredOrRejected) {
  // Strings, booleans and characters drop a numeric spec without an error; the throwing cases
  // below are all numbers.
  ExpectAll({
      {"abc", "0.00", "abc"},
      {true, "F2", "True"},
      {'c', "D2", "c"},
  });
  // D2 and X are valid for integers only, so a double must refuse them. Y and Z3 are no known
  // formats, and F1000000000 is a known one whose precision is too large.
  for (const char* spec : {"D2", "X", "Y", "Z3", "F1000000000"}) {
    SCOPED_TRACE(spec);
    EXPECT_THROW(FormatValue(1.5, spec), FormatError);
  }
  // R works in the other direction: doubles accept it and integers do not.
  EXPECT_THROW(FormatValue(5, "R"), FormatError);
  EXPECT_THROW(FormatValue(5, "Y"), FormatError);
}

TEST(CompositeFormat, CompositeItemsEscapesAndAlignment) {
  // The number after the comma is a minimum width, positive to align right and negative to align
  // left, and longer text is never cut: 12345 in width 2 stays whole. Triple braces read from the
  // left as an escaped brace followed by an item, so "{{{0}}}" with 7 gives {7}.
  EXPECT_EQ(core::Format("{0,5}|", 42), "   42|");
  EXPECT_EQ(core::Format("{0,-5}|", 42), "42   |");
  EXPECT_EQ(core::Format("{0,6:0.0}", 3.14159), "   3.1");
  EXPECT_EQ(core::Format("{0, 4}", 42), "  42");
  EXPECT_EQ(core::Format("{0 }", 42), "42");
  EXPECT_EQ(core::Format("{0,2}", 12345), "12345");
  EXPECT_EQ(core::Format("{0,3}|", "가"), "  가|");  // pads by characters, not bytes
  EXPECT_EQ(core::Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(core::Format("a}}b{{"), "a}b{");
  EXPECT_EQ(core::Format("{1} {0} {1}", "a", "b"), "b a b");
  EXPECT_EQ(core::Format("Lv.{0} {1:P1} {2:#,0}G", 12, 0.256, 1234567), "Lv.12 25.6 % 1,234,567G");
  EXPECT_EQ(core::Format("no items"), "no items");
}

TEST(CompositeFormat, MalformedCompositeFormatsThrow) {
  // One argument is passed, so "{1}" and "{1000000}" fail on an index beyond it and the others on
  // their syntax. In "x{0}}" the item itself is fine and the brace left over is the error.
  for (const char* format : {"{1}", "{", "}", "{0", "{a}", "{-1}", "{0,}", "{0,x}", "{0:0{}", "{0 x}", "x{0}}",
                             "{1000000}"}) {
    SCOPED_TRACE(format);
    EXPECT_THROW(core::Format(format, 1), FormatError);
  }
  EXPECT_THROW(core::Format("{0}"), FormatError);
}

TEST(CompositeFormat, AppendVariantsAddToExistingText) {
  // The text already in the string must survive both calls, since callers build one line piece by
  // piece. AppendComposite takes its arguments as an array instead of separate parameters.
  std::string out = "HP ";
  core::AppendFormatted(out, 1234, "#,0");
  const FormatArg args[] = {FormatArg(5), FormatArg(10)};
  core::AppendComposite(out, " ({0}/{1})", args);
  EXPECT_EQ(out, "HP 1,234 (5/10)");
  EXPECT_EQ(core::ToText(FormatArg(0.1f)), "0.1");
}

}  // namespace
