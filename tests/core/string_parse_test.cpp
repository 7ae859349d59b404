/*
 * Tests two parsers: one reads a bracketed number list over a list of defaults, the other turns a
 * name or number into an enum member or throws.
 */
#include "core/string_parse.h"

#include <gtest/gtest.h>

#include "model/items/item_grade.h"

namespace {

TEST(StringParse, StringToArrayFillsPositionsOverTheDefaults) {
  using V = std::vector<int32_t>;
  EXPECT_EQ(core::StringToArray("[1,x,3]", V{9, 9, 9, 9}), (V{1, 9, 3, 9}));
  EXPECT_EQ(core::StringToArray("[]", V{5, 6}), (V{5, 6}));
  EXPECT_EQ(core::StringToArray("", V{5, 6}), (V{5, 6}));
  EXPECT_EQ(core::StringToArray("1,2,3,4", V{0, 0}), (V{1, 2}));
  // Brackets are ignored even when doubled, and the empty second field keeps its default 1.
  EXPECT_EQ(core::StringToArray("[[7],,-8]", V{0, 1, 2}), (V{7, 1, -8}));
  // 2147483648 is one above the int32_t maximum, so it counts as unreadable and the default 3
  // stays.
  EXPECT_EQ(core::StringToArray("[2147483648,1]", V{3, 3}), (V{3, 1}));
  EXPECT_TRUE(core::StringToArray("[1,2]", V{}).empty());
}

TEST(StringParse, StringToArrayReadsSixtyFourBitValues) {
  using V = std::vector<int64_t>;
  EXPECT_EQ(core::StringToArray("[9000000000,x]", V{1, 2}), (V{9000000000LL, 2}));
}

TEST(StringParse, ConvertStringToTypeTakesExactNamesAndMemberNumbers) {
  EXPECT_EQ(core::ConvertStringToType<ItemGrade>("Rare"), ItemGrade::Rare);
  EXPECT_EQ(core::ConvertStringToType<ItemGrade>("Legend2"), ItemGrade::Legend2);
  EXPECT_EQ(core::ConvertStringToType<ItemGrade>("3"), ItemGrade::Magic);
  for (const char* bad : {"rare", " Rare", "8", "-1", "", "Rare,Magic", "03"})
    EXPECT_THROW(core::ConvertStringToType<ItemGrade>(bad), std::invalid_argument) << bad;
}

}  // namespace
