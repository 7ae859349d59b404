/*
 * Covers UTF-8 decoding and encoding, upper-casing, white space, and a search and replace that
 * ignore case. Malformed input does not make decoding fail: each bad byte becomes U+FFFD. Matching
 * goes by whole characters, while the position found is a byte offset, so it can be used on the
 * string itself.
 */
#include "core/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::IndexOfIgnoreCase;
using core::ReplaceIgnoreCase;

TEST(UnicodeTextTest, DecodesWellFormedTextAndReplacesEachBadByte) {
  EXPECT_EQ(core::ToCodePoints("a가😀"), (std::u32string{U'a', U'가', U'😀'}));
  EXPECT_EQ(core::CodePointCount("한국어 ok"), 6u);
  // Overlong "/", a lone continuation, a surrogate, a cut sequence.
  EXPECT_EQ(core::ToCodePoints("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
  EXPECT_EQ(core::ToCodePoints("\x80z"), (std::u32string{0xFFFD, U'z'}));
  EXPECT_EQ(core::ToCodePoints("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
  // A sequence cut short gives one replacement per byte, not one for the whole.
  EXPECT_EQ(core::ToCodePoints("\xE2\x82"), (std::u32string{0xFFFD, 0xFFFD}));
  std::string out;
  // 0xD800 is a surrogate and has no valid UTF-8 form, so U+FFFD is written for it.
  for (char32_t c : std::u32string{U'a', U'가', U'😀', 0xD800}) core::AppendUtf8(out, c);
  EXPECT_EQ(out, "a가😀\xEF\xBF\xBD");
}

TEST(UnicodeTextTest, UpperCaseMapsLettersThatHaveCaseAndLeavesTheRest) {
  EXPECT_EQ(core::ToUpperInvariant(U'a'), U'A');
  EXPECT_EQ(core::ToUpperInvariant(U'é'), U'É');
  // The capital is U+0178, so the distance of 32 that holds for é does not work here.
  EXPECT_EQ(core::ToUpperInvariant(U'ÿ'), U'Ÿ');
  EXPECT_EQ(core::ToUpperInvariant(U'ł'), U'Ł');
  EXPECT_EQ(core::ToUpperInvariant(U'ž'), U'Ž');
  EXPECT_EQ(core::ToUpperInvariant(U'ς'), U'Σ');
  EXPECT_EQ(core::ToUpperInvariant(U'ж'), U'Ж');
  EXPECT_EQ(core::ToUpperInvariant(U'ё'), U'Ё');
  EXPECT_EQ(core::ToUpperInvariant(U'ạ'), U'Ạ');
  EXPECT_EQ(core::ToUpperInvariant(U'ｂ'), U'Ｂ');
  for (char32_t same : {U'A', U'1', U'가', U'カ', U'中', U'÷', U'😀'}) EXPECT_EQ(core::ToUpperInvariant(same), same);
}

TEST(UnicodeTextTest, WhiteSpaceIsTheSpaceAndSeparatorClasses) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', char32_t{0x85}, char32_t{0xA0}, char32_t{0x2003}, char32_t{0x3000}})
    EXPECT_TRUE(core::IsWhiteSpace(c)) << static_cast<uint32_t>(c);
  for (char32_t c : {U'a', U'_', char32_t{0x200B}, char32_t{0x1F}}) EXPECT_FALSE(core::IsWhiteSpace(c));
}

TEST(UnicodeTextTest, FindingIgnoresCaseOnWholeCharacters) {
  EXPECT_EQ(IndexOfIgnoreCase("xxABCx", "abc"), 2u);
  // Two syllables of three bytes each come first, hence 6 and not 2.
  EXPECT_EQ(IndexOfIgnoreCase("가나ÉCOLE", "école"), 6u);
  EXPECT_EQ(IndexOfIgnoreCase("abc", "abcd"), std::string::npos);
  EXPECT_EQ(IndexOfIgnoreCase("abc", ""), 0u);
  EXPECT_EQ(IndexOfIgnoreCase("abab", "AB", 1), 2u);
  // "가" (EA B0 80) and "개" (EA B0 9C) share their first two bytes; no byte-level match.
  EXPECT_EQ(IndexOfIgnoreCase("개", "\xEA\xB0"), std::string::npos);
  EXPECT_TRUE(core::ContainsIgnoreCase("Hello WORLD", "o w"));
  EXPECT_FALSE(core::ContainsIgnoreCase("Hello", "hellO!"));
}

TEST(UnicodeTextTest, ReplacingTakesEveryOccurrenceLeftToRight) {
  EXPECT_EQ(ReplaceIgnoreCase("xABCx abc", "abc", "***"), "x***x ***");
  // The search goes on after the replaced pair, so the single a left over stays.
  EXPECT_EQ(ReplaceIgnoreCase("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceIgnoreCase("바보Bab바보", "바보", "**"), "**Bab**");
  EXPECT_EQ(ReplaceIgnoreCase("same", "", "x"), "same");
  // Both small sigmas have the same capital, so the final ς matches too.
  EXPECT_EQ(ReplaceIgnoreCase("ΣΊΣΥΦΟΣ", "σίσυφος", "ok"), "ok");
}

}  // namespace
