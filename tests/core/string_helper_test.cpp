/*
 * Exercises a text builder that borrows its buffer from a shared pool. A StringHelper takes a
 * builder when constructed, its append calls write into that builder, and Dispose or the
 * destructor gives it back. The pool is static and outlives each test, so tests that follow its
 * size compare with the idle count read at their start. Positions and lengths are counted in
 * characters, although the strings passed in are UTF-8.
 */
#include "core/string_helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/string_builder_pool.h"
#include "platform/log.h"

namespace {

using core::FormatArg;
using core::StringBuilderPool;
using core::StringHelper;
using platform::LogCapture;
using platform::LogLevel;

constexpr const char* kPoolWarning = "풀에 여유 오브젝트가 없어서 추가로 생성합니다..(StringBuilder)";

std::string Text(const std::function<void(StringHelper&)>& build) {
  StringHelper helper;
  build(helper);
  // ToString makes its copy before the helper's destructor returns the builder to the pool.
  return helper.ToString();
}

TEST(StringBuilderPool, StartsWithFiveBuildersOfThousandCharacters) {
  StringHelper helper;
  EXPECT_GE(helper.Builder()->capacity(), static_cast<size_t>(StringBuilderPool::LENGTH));
  // The pool only grows, so its first size shows only in a fresh process (ctest runs each test
  // in its own); a shuffled run of the whole binary may have grown it already.
  if (StringBuilderPool::Count() + StringBuilderPool::ActiveCount() > StringBuilderPool::POOL_COUNT)
    GTEST_SKIP() << "the pool grew earlier in this process";
  EXPECT_EQ(StringBuilderPool::Count() + StringBuilderPool::ActiveCount(), StringBuilderPool::POOL_COUNT);
}

TEST(StringBuilderPool, OneMoreThanIdleLogsOnceThenThePoolKeepsTheExtraBuilder) {
  const int idle = StringBuilderPool::Count();
  LogCapture capture;
  {
    std::vector<std::unique_ptr<StringHelper>> helpers;
    for (int i = 0; i < idle; ++i) helpers.push_back(std::make_unique<StringHelper>());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    // All idle builders are on loan here, so this one has to be created, which logs the warning.
    helpers.push_back(std::make_unique<StringHelper>());
    EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{kPoolWarning});
    EXPECT_EQ(StringBuilderPool::Count(), 0);
  }
  EXPECT_EQ(StringBuilderPool::Count(), idle + 1);
  capture.Clear();
  {
    std::vector<std::unique_ptr<StringHelper>> helpers;
    // One more helper than the first round found idle, yet nothing is logged, because the extra
    // builder stayed in the pool.
    for (int i = 0; i < idle + 1; ++i) helpers.push_back(std::make_unique<StringHelper>());
  }
  EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST(StringBuilderPool, PushEmptiesTheBuilderAndRefusesOneNotOnLoan) {
  const int idle = StringBuilderPool::Count();
  core::StringBuilder* builder = StringBuilderPool::Pop();
  *builder = "left over";
  EXPECT_EQ(StringBuilderPool::GetStringNPush(builder), "left over");
  EXPECT_EQ(StringBuilderPool::Count(), idle);

  LogCapture capture;
  // Pooling the same address twice would let two borrowers write into one builder.
  StringBuilderPool::Push(builder);  // already returned
  core::StringBuilder stranger = "not pooled";
  // A builder on the stack must not enter the pool, which would keep its address after the test
  // ends.
  StringBuilderPool::Push(&stranger);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_EQ(StringBuilderPool::Count(), idle);

  core::StringBuilder* again = StringBuilderPool::Pop();
  EXPECT_TRUE(again->empty());
  StringBuilderPool::Push(again);
}

TEST(StringHelper, DisposeTwiceReturnsTheBuilderOnceAndTheDestructorDisposes) {
  const int idle = StringBuilderPool::Count();
  {
    StringHelper helper;
    EXPECT_EQ(StringBuilderPool::Count(), idle - 1);
    helper.Append("x");
    helper.Dispose();
    // The second call must do nothing, and so must the destructor, which disposes once more at the
    // end of the scope.
    helper.Dispose();
    EXPECT_EQ(helper.Builder(), nullptr);
    EXPECT_EQ(StringBuilderPool::Count(), idle);
    EXPECT_THROW(helper.Append(1), std::logic_error);
  }
  EXPECT_EQ(StringBuilderPool::Count(), idle);

  try {
    StringHelper helper;
    helper.Append("about to fail");
    throw std::runtime_error("scope left by an exception");
  } catch (const std::runtime_error&) {
  }
  // Unwinding ran the destructor, so the builder is back although Dispose was not called.
  EXPECT_EQ(StringBuilderPool::Count(), idle);
  EXPECT_EQ(StringBuilderPool::ActiveCount(), 0);
  StringHelper next;
  EXPECT_EQ(next.ToString(), "");
}

TEST(StringHelper, AppendIntWritesTheStandardDigits) {
  // INT_MIN has no positive counterpart in int, so its digits cannot be produced by simply
  // negating the value.
  for (int value : {-45, 0, 7, 10, INT_MIN, INT_MAX, -1}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Text([&](StringHelper& h) { h.Append(value); }), std::to_string(value));
  }
}

TEST(StringHelper, AppendWithZeroPadsWithoutCutting) {
  struct Case {
    int value;
    int length;
    const char* expected;
  };
  // The length counts digits without the sign, so -5 at 3 gives -005. It is a minimum: 123 at 2
  // stays whole. Zero at length 0 gives no digits at all, while 5 still gives its one digit.
  for (const Case& c : {Case{7, 2, "07"}, Case{123, 2, "123"}, Case{0, 2, "00"}, Case{0, 0, ""}, Case{5, 0, "5"},
                        Case{42, 25, "0000000000000000000000042"}, Case{-5, 3, "-005"},
                        Case{INT_MIN, 2, "-2147483648"}}) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Text([&](StringHelper& h) { h.AppendWithZero(c.value, c.length); }), c.expected);
  }
}

TEST(StringHelper, AppendOverloadsChainWithTheirStandardText) {
  enum class Grade { Rare = 3 };
  std::string text = Text([](StringHelper& h) {
    // The 8-bit values come out as numbers, not characters, and the enum comes out as its number
    // 3.
    h.Append('-', 3).Append(true).Append(' ').Append(static_cast<int8_t>(-8)).Append(' ')
        .Append(static_cast<uint8_t>(200)).Append(' ').Append(static_cast<int16_t>(-300)).Append(' ')
        .Append(static_cast<uint16_t>(60000)).Append(' ').Append(4000000000u).Append(' ')
        .Append(std::numeric_limits<int64_t>::min()).Append(' ').Append(std::numeric_limits<uint64_t>::max())
        .Append(' ').Append(0.1f).Append(' ').Append(1e20).Append(' ').Append(FormatArg(Grade::Rare))
        .Append(U'가').Append(U'!', 2);
  });
  EXPECT_EQ(text, "---True -8 200 -300 60000 4000000000 -9223372036854775808 18446744073709551615 0.1 1E+20 3가!!");
}

TEST(StringHelper, RangesCountCharactersNotBytes) {
  const std::string builderText = "레벨 업!";
  const char32_t chars[] = {U'공', U'격', U'력'};
  std::string text = Text([&](StringHelper& h) {
    // Start 3 and count 2 in the builder text skip two syllables and the space and take the last
    // two characters. Taken as bytes, the same numbers would cut a three-byte syllable. Null
    // appends nothing.
    h.Append(std::string_view("체력 회복"), 0, 2)
        .Append("|")
        .Append(builderText, 3, 2)
        .Append("|")
        .Append(std::span<const char32_t>(chars))
        .Append(std::span<const char32_t>(chars), 1, 2)
        .Append(nullptr);
  });
  EXPECT_EQ(text, "체력|업!|공격력격력");

  StringHelper helper;
  helper.Append("가나다");
  EXPECT_EQ(helper.Length(), 3);
  // Start 1 plus count 2 passes the end of a two-character text. None of the refused calls may
  // leave part of its text behind, as the last line of the test shows.
  EXPECT_THROW(helper.Append(std::string_view("가나"), 1, 2), std::out_of_range);
  EXPECT_THROW(helper.Append(std::string_view("가나"), -1, 1), std::out_of_range);
  EXPECT_THROW(helper.Append(std::span<const char32_t>(chars), 2, 2), std::out_of_range);
  EXPECT_THROW(helper.Append('x', -1), std::out_of_range);
  EXPECT_EQ(helper.ToString(), "가나다");
}

TEST(StringHelper, AppendFormatWithAndWithoutProvider) {
  const auto& invariant = core::FormatProvider::InvariantCulture();
  const FormatArg four[] = {1, 2, 3, 4};
  std::string text = Text([&](StringHelper& h) {
    h.AppendFormat("{0:#,0}", 1234567)
        .AppendFormat(" {0}/{1}", 3, 10)
        .AppendFormat(" {0}{1}{2}", "a", 'b', 2.5)
        .AppendFormat(" {3}{2}{1}{0}", four)
        .AppendFormat(invariant, " {0:P1}", 0.256)
        .AppendFormat(invariant, " {0:00}:{1:00}", 5, 7)
        .AppendFormat(invariant, " {0}{1}{2}", 1, 2, 3)
        .AppendFormat(invariant, " {0}", four);
  });
  EXPECT_EQ(text, "1,234,567 3/10 ab2.5 4321 25.6 % 05:07 123 1");

  StringHelper helper;
  helper.Append("kept");
  EXPECT_THROW(helper.AppendFormat("{0} {1}", 1), core::FormatError);
  // {0} could have been filled, but a failing format leaves none of its text behind.
  EXPECT_EQ(helper.ToString(), "kept");
}

TEST(StringHelper, AppendJoinOverEverySequenceKind) {
  const std::vector<std::string> names = {"검", "방패", "활"};
  const FormatArg objects[] = {1, "two", 3.5};
  const std::list<int> numbers = {10, 20, 30};
  std::string text = Text([&](StringHelper& h) {
    h.AppendJoin(", ", std::span<const std::string>(names))
        .Append('|')
        .AppendJoin("; ", std::span<const FormatArg>(objects))
        .Append('|')
        .AppendJoin(" + ", numbers)
        .Append('|')
        .AppendJoin('/', std::span<const std::string>(names))
        .Append('|')
        .AppendJoin(',', std::span<const FormatArg>(objects))
        .Append('|')
        .AppendJoin('-', numbers)
        .Append('|')
        .AppendJoin(',', std::vector<int>{});
  });
  // The empty sequence adds neither items nor a separator, so the text ends at the last bar.
  EXPECT_EQ(text, "검, 방패, 활|1; two; 3.5|10 + 20 + 30|검/방패/활|1,two,3.5|10-20-30|");
}

TEST(StringHelper, LinesCopyClearAndToString) {
  StringHelper helper;
  helper.AppendLine("첫 줄").AppendLine().Append("끝");
  EXPECT_EQ(helper.ToString(), "첫 줄\n\n끝");
  EXPECT_EQ(helper.Length(), 6);

  char32_t out[5] = {U'.', U'.', U'.', U'.', U'.'};
  // Copies characters 1 to 3 (space, 줄, line break) to out[1] to out[3]; the dots at both ends
  // must survive.
  helper.CopyTo(1, out, 1, 3);
  EXPECT_EQ(std::u32string(out, 5), U". 줄\n.");
  EXPECT_THROW(helper.CopyTo(4, out, 0, 3), std::out_of_range);
  // Here the source has enough characters, but 3 + 3 passes the five places of out.
  EXPECT_THROW(helper.CopyTo(0, out, 3, 3), std::out_of_range);

  core::StringBuilder* builder = helper.Builder();
  EXPECT_EQ(helper.ToString(), "첫 줄\n\n끝");  // ToString keeps the builder
  EXPECT_EQ(&helper.Clear(), &helper);
  EXPECT_EQ(helper.Length(), 0);
  EXPECT_EQ(helper.Builder(), builder);
}

}  // namespace
