/*
 * Installs a small English table and checks that a stat's label is the text found under its key,
 * or under its name when it has none.
 */
#include <gtest/gtest.h>

#include "core/localized_text_fixture.h"
#include "model/stats/stat_extension.h"

namespace {

class StatLabelTest : public core_test::LocalizedTextTest {};

TEST_F(StatLabelTest, LabelsAreTheTextsOfTheStatKeys) {
  InstallLocalization({{"en", {{"str", "STR"}, {"p_cri_r", "Critical Rate"}, {"RangeLeft", "Left Range"}}}});
  SelectLocale("en");
  EXPECT_EQ(StatExtension::ToLabelName(StatType::Strength), "STR");
  EXPECT_EQ(StatExtension::ToLabelName(StatType::PhysicalCriticalRate), "Critical Rate");
  // A stat without a string key is looked up by its name.
  EXPECT_EQ(StatExtension::ToLabelName(StatType::RangeLeft), "Left Range");
  // None yields no label at all, so callers must handle an absent value.
  EXPECT_EQ(StatExtension::ToLabelName(StatType::None), std::nullopt);
}

}  // namespace
