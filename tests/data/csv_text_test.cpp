#include "data/table/csv_text.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string_view>;

TEST(CsvText, LineEndsInTheirOrderOfPreference) {
  EXPECT_EQ(csv_text::SplitLines("a\r\nb\nc\rd"), (Parts{"a", "b", "c", "d"}));
  EXPECT_EQ(csv_text::SplitLines("a\n\rb"), (Parts{"a", "b"}));          // LF CR is one line end
  EXPECT_EQ(csv_text::SplitLines("a\r\n\r\nb"), (Parts{"a", "", "b"}));  // an empty line between
  EXPECT_EQ(csv_text::SplitLines("a\n\n\rb"), (Parts{"a", "", "b"}));
  EXPECT_EQ(csv_text::SplitLines("h\n"), (Parts{"h", ""}));
  EXPECT_EQ(csv_text::SplitLines("h"), (Parts{"h"}));
}

TEST(CsvText, CommasSplitOnlyOutsideQuotes) {
  EXPECT_EQ(csv_text::SplitCells("1,a,,b"), (Parts{"1", "a", "", "b"}));
  EXPECT_EQ(csv_text::SplitCells("1,\"x,y\",2"), (Parts{"1", "\"x,y\"", "2"}));
  EXPECT_EQ(csv_text::SplitCells("1,\"{\"\"a\"\":1,\"\"b\"\":2}\""), (Parts{"1", "\"{\"\"a\"\":1,\"\"b\"\":2}\""}));
  // One unmatched quote: the commas before it are followed by an odd count and do not split.
  EXPECT_EQ(csv_text::SplitCells("a,b,\"c,d"), (Parts{"a,b,\"c", "d"}));
  EXPECT_EQ(csv_text::SplitCells(""), (Parts{""}));
  EXPECT_EQ(csv_text::SplitCells(","), (Parts{"", ""}));
}

TEST(CsvText, UnquoteStripsEveryOuterQuoteAndUndoublesInnerOnes) {
  EXPECT_EQ(csv_text::Unquote("\"\"\"a\"\"\""), "a");
  EXPECT_EQ(csv_text::Unquote("a\"\"b"), "a\"b");
  EXPECT_EQ(csv_text::Unquote("\"{\"\"k\"\":1}\""), "{\"k\":1}");
  EXPECT_EQ(csv_text::Unquote("\"\""), "");
  EXPECT_EQ(csv_text::Unquote("plain"), "plain");
}

}  // namespace
