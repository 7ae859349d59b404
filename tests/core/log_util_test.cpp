/*
 * Checks that the logging helpers pass text on at the right level and that the formatting one
 * fills numbered placeholders first. A LogCapture created before the calls collects the lines for
 * comparison.
 */
#include "core/log_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::LogLevel;

TEST(LogUtil, ForwardsEachTextUnchangedAtItsLevel) {
  platform::LogCapture capture;
  LogUtil::Log("정보 {0}");
  LogUtil::LogWarning(" warn ");
  LogUtil::LogError("");
  LogUtil::LogException(std::runtime_error("boom"));
  const std::vector<platform::LogLine> expected = {
      {LogLevel::Info, "정보 {0}"}, {LogLevel::Warning, " warn "}, {LogLevel::Error, ""}, {LogLevel::Exception, "boom"}};
  // Stops on a size mismatch, since the loop indexes both lists.
  ASSERT_EQ(capture.Lines().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.Lines()[i].level, expected[i].level) << i;
    EXPECT_EQ(capture.Lines()[i].text, expected[i].text) << i;
  }
}

TEST(LogUtil, LogFormatFillsPlaceholdersAndRejectsABadFormat) {
  platform::LogCapture capture;
  LogUtil::LogFormat("Not exist GuideQuestData id : {0}", 42);
  LogUtil::LogFormat("{0:#,0} / {1}", 1234567, "x");
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"Not exist GuideQuestData id : 42", "1,234,567 / x"}));
  // {1} asks for a second argument and only one is given. The throw comes before anything is
  // logged, so the count stays at 2.
  EXPECT_THROW(LogUtil::LogFormat("{1}", 1), core::FormatError);
  EXPECT_EQ(capture.Lines().size(), 2u);
}

}  // namespace
