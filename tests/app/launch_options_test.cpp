#include "app/launch_options.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ReadsEveryFlag) {
  auto r = app::ParseLaunchOptions({"--headless", "--data-dir", "/tmp/d", "--content", "c", "--seed", "7",
                                    "--minutes", "1.5", "--speed", "2", "--frames", "30"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->dataDir, "/tmp/d");
  EXPECT_EQ(r.options->content, "c");
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_TRUE(r.options->seedGiven);
  EXPECT_DOUBLE_EQ(r.options->minutes, 1.5);
  EXPECT_DOUBLE_EQ(r.options->speed, 2.0);
  EXPECT_EQ(r.options->frames, 30);
  EXPECT_FALSE(r.options->uiTestScene);
  EXPECT_FALSE(r.options->statOverlay);
  auto developer = app::ParseLaunchOptions({"--ui-test-scene", "--stat-overlay"});
  ASSERT_TRUE(developer.options);
  EXPECT_TRUE(developer.options->uiTestScene);
  EXPECT_TRUE(developer.options->statOverlay);
}

TEST(LaunchOptions, RejectsBadFlagsAndValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--nope"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "x"}, {"--minutes", "-2"},
      {"--minutes", "nan"}, {"--frames", "1.5"}, {"--speed", "0"}, {"--data-dir"}};
  for (const auto& args : bad) {
    auto r = app::ParseLaunchOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

}  // namespace
