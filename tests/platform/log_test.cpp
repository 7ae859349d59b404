/*
 * Checks that LogCapture takes the lines logged while it lives and gives the former sink back when
 * it goes.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureSeesExactTextsByLevelAndRestoresTheSink) {
  std::vector<std::string> outer;
  auto previous = platform::Log::SetSink([&](platform::LogLevel, std::string_view t) { outer.emplace_back(t); });
  {
    platform::LogCapture capture;
    // The braces must come through as written, since the text is not treated as a format.
    platform::Log::Info("안녕 {0}");
    platform::Log::Warning("w");
    platform::Log::Error("e");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "안녕 {0}"));
    EXPECT_FALSE(capture.Contains(platform::LogLevel::Warning, "e"));
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(capture.Lines().size(), 3u);
  }
  platform::Log::Info("after");
  // The outer sink writes to a local vector, so it has to be replaced before the test returns.
  platform::Log::SetSink(std::move(previous));
  EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

}  // namespace
