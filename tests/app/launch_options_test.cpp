/*
 * Feeds argument lists to the launch option parser and checks the fields it fills or its refusal.
 * A parse returns a result whose options are empty when any argument is bad, with an error text
 * beside them. The cases are pure calls with no shared state, so they can run in any order.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ReadsEveryFlag) {
  auto r = app::ParseLaunchOptions({"--headless", "--data-dir", "/tmp/d", "--content", "c", "--seed", "7",
                                    "--minutes", "1.5", "--speed", "2", "--frames", "30"});
  // Stops the test here on a refused parse, because the lines below dereference the optional.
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
  // Neither the test scene nor the overlay switches developer mode on; that takes its own flag.
  EXPECT_FALSE(developer.options->developer);
  // The developer switch, and console commands gathered from every --dev.
  auto console = app::ParseLaunchOptions({"--developer", "--dev", "ItemKey=Gem", "--dev", "GetItemMillion"});
  ASSERT_TRUE(console.options);
  EXPECT_TRUE(console.options->developer);
  // The two --dev values are joined in the order given, with a semicolon between them and none at
  // the end.
  EXPECT_EQ(console.options->developerCommands, "ItemKey=Gem;GetItemMillion");
  auto rooms = app::ParseLaunchOptions({"--room-server", "127.0.0.1:4100"});
  ASSERT_TRUE(rooms.options);
  EXPECT_EQ(rooms.options->roomServer, "127.0.0.1:4100");
}

TEST(LaunchOptions, RejectsBadFlagsAndValues) {
  // Each row breaks one rule: an unknown flag, a missing value, or a value of the wrong form or
  // range. "nan" needs a row of its own because it compares false with everything, so a plain
  // "less than zero" test lets it through. Port 70000 is above the 16-bit limit of 65535, and
  // "12x" starts as a number but has a tail.
  const std::vector<std::vector<std::string>> bad = {
      {"--nope"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "x"}, {"--minutes", "-2"},
      {"--minutes", "nan"}, {"--frames", "1.5"}, {"--speed", "0"}, {"--data-dir"}, {"--dev"},
      {"--room-server", "localhost"}, {"--room-server", "localhost:0"}, {"--room-server", ":4000"},
      {"--room-server", "h:70000"}, {"--room-server", "h:12x"}};
  for (const auto& args : bad) {
    auto r = app::ParseLaunchOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(LaunchOptions, ReadsTheWindowFlags) {
  // With no arguments at all the run is headless; --window turns that off.
  auto headless = app::ParseLaunchOptions({});
  ASSERT_TRUE(headless.options);
  EXPECT_TRUE(headless.options->headless);
  EXPECT_FALSE(headless.options->window);
  auto r = app::ParseLaunchOptions({"--window", "--window-size", "800x600", "--mute", "--screenshot", "s.bmp", "--minutes", "1"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->window);
  EXPECT_FALSE(r.options->headless);
  EXPECT_EQ(r.options->windowWidth, 800);
  EXPECT_EQ(r.options->windowHeight, 600);
  EXPECT_TRUE(r.options->mute);
  EXPECT_EQ(r.options->screenshot, "s.bmp");
  EXPECT_TRUE(r.options->minutesGiven);
  auto plain = app::ParseLaunchOptions({"--window"});
  ASSERT_TRUE(plain.options);
  EXPECT_EQ(plain.options->windowWidth, 1280);
  EXPECT_EQ(plain.options->windowHeight, 720);
  EXPECT_FALSE(plain.options->minutesGiven);
  // A size needs exactly two numbers and a minimum extent, so 10x10 fails although well formed.
  // The screenshot flag, accepted above beside --window and --minutes, is refused alone.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--window", "--window-size", "800"}, {"--window", "--window-size", "800x600x3"}, {"--window", "--window-size", "10x10"},
           {"--window-size"}, {"--screenshot", "s.bmp"}}) {
    EXPECT_FALSE(app::ParseLaunchOptions(bad).options) << bad.back();
  }
}

TEST(LaunchOptions, ReadsTheDeviceUtcStartAsSecondsOrAUtcDateAndTheBuildSettings) {
  // 1798761600 is midnight UTC on 2027-01-01, so 01:00 gives 3600 more, and the closing Z may be
  // left out. February 29 exists in 2024 but not in 2023. Hour 24, a bare date and trailing text
  // give no value.
  const struct {
    const char* text;
    std::optional<int64_t> seconds;
  } cases[] = {
      {"1798761600", 1798761600},          {"2027-01-01T00:00:00Z", 1798761600}, {"2027-01-01T01:00:00", 1798765200},
      {"2024-02-29T23:59:59Z", 1709251199}, {"2023-02-29T00:00:00Z", std::nullopt}, {"2027-01-01T24:00:00Z", std::nullopt},
      {"2027-01-01", std::nullopt},         {"2027-01-01T00:00:00Zx", std::nullopt}, {"soon", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::ParseUtcSeconds(c.text), c.seconds) << c.text;
    auto r = app::ParseLaunchOptions({"--utc", c.text});
    // The flag must accept exactly the texts the parser function accepts.
    EXPECT_EQ(r.options.has_value(), c.seconds.has_value()) << c.text;
    if (r.options) {
      EXPECT_EQ(r.options->utcStartSeconds, c.seconds) << c.text;
    }
  }
  auto r = app::ParseLaunchOptions({"--download-rate", "4096", "--version-code", "12", "--release-package", "com.x",
                                    "--store-link", "market://x"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->downloadBytesPerFrame, 4096);
  EXPECT_EQ(r.options->versionCode, 12);
  EXPECT_EQ(r.options->releasePackage, "com.x");
  EXPECT_EQ(r.options->storeLink, "market://x");
  for (const char* rate : {"0", "-5", "fast"}) EXPECT_FALSE(app::ParseLaunchOptions({"--download-rate", rate}).options) << rate;
}

}  // namespace
