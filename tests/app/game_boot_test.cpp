// The game booted in-process with a window under Xvfb, on the real clock: it draws, and the
// download's percentage changes on the screen.
#include "app/game_boot.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/window_run.h"
#include "game_server/game_server.h"
#include "platform/content_network.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/render/sdl_window.h"
#include "platform/services/application.h"
#include "platform_server/platform_server.h"
#include "support/xvfb_fixture.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// The screen pixels inside a rectangle of the draw list (from the bottom-left corner).
std::vector<uint32_t> Cut(const std::vector<uint32_t>& pixels, int width, int height, const platform::Rect& rect) {
  std::vector<uint32_t> out;
  const int x0 = std::max(0, static_cast<int>(rect.x)), x1 = std::min(width, static_cast<int>(rect.x + rect.width));
  const int top = std::max(0, static_cast<int>(height - (rect.y + rect.height)));
  const int bottom = std::min(height, static_cast<int>(height - rect.y));
  for (int y = top; y < bottom; ++y)
    for (int x = x0; x < x1; ++x) out.push_back(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
  return out;
}

// The first text of the list that shows a percentage.
const platform::DrawItem* PercentText(const platform::DrawList& list) {
  for (const platform::DrawItem& item : list.items())
    if (item.kind == platform::DrawItem::Kind::Text && item.target == nullptr && item.text.find('%') != std::string::npos)
      return &item;
  return nullptr;
}

class GameBootTest : public xvfb_test::XvfbTest {
 protected:
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
    unsetenv("SDL_AUDIODRIVER");
    platform::Application::ResetLifecycle();
    // A boot that left the content network open made the scene tests after it in this process
    // download what they read from the content folder; its preference stores kept writing into
    // the removed data folder.
    EXPECT_FALSE(platform::ContentNetwork::IsOpen());
    EXPECT_EQ(dynamic_cast<platform::FilePreferenceStore*>(&platform::Preferences::Current()), nullptr);
    EXPECT_EQ(dynamic_cast<platform::FilePreferenceStore*>(&platform::ProtectedPreferences::Current()), nullptr);
  }
  fs::path dir;
};

TEST_F(GameBootTest, TheBootPlaysInAWindowAndItsLoadingPercentChangesOnTheScreen) {
  dir = fs::temp_directory_path() / ("rpg_game_boot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A device that opens on any machine: the windowed boot plays its sounds into it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string content = test_paths::BuildDir() + "/content";
  app::ParseResult parsed =
      app::ParseLaunchOptions({"--window", "--seed", "11", "--data-dir", dir.string(), "--content", content});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const std::unique_ptr<servers::GameServer> gameServer =
      servers::GameServer::StartLoopback(servers::GameServer::Options::InDataFolder(dir));
  ASSERT_NE(gameServer, nullptr);
  const std::unique_ptr<servers::PlatformServer> platformServer =
      servers::PlatformServer::StartLoopback(servers::PlatformServer::Options::InDataFolder(dir));
  ASSERT_NE(platformServer, nullptr);

  app::GameBoot boot(*parsed.options);
  // What SDL's video and font start-up allocate in the X, font and system-bus libraries stays
  // theirs until the process ends, and cannot be told apart by its (unloaded) frames.
  __lsan_disable();
  const bool opened = boot.OpenWindow();
  __lsan_enable();
  ASSERT_TRUE(opened);
  ASSERT_NE(boot.window()->audio(), nullptr);
  boot.UseServers(gameServer->Address(), gameServer->GatewayAddress(), platformServer->Address());
  boot.StartServices();
  const platform::FramePump::Subscription launchPlay = boot.LoadTitle();
  platform::SdlWindow& window = boot.window()->window();

  std::vector<uint32_t> early, later;
  platform::Rect percentRect;
  std::string earlyText, laterText;
  int64_t frames = 0;
  const auto step = [&] {
    if (frames++ == 0) __lsan_disable();
    boot.pump().Step();
    if (frames == 1) __lsan_enable();
  };
  // The splash and the logos take their seconds of the real clock before the download shows its
  // percentage; from there, about three seconds more.
  using Clock = std::chrono::steady_clock;
  for (const auto until = Clock::now() + std::chrono::seconds(30); early.empty() && Clock::now() < until;) {
    step();
    if (const platform::DrawItem* percent = PercentText(window.drawList())) {
      percentRect = percent->rect;
      earlyText = percent->text;
      early = window.ReadPixels();
    }
  }
  for (const auto until = Clock::now() + std::chrono::seconds(3); !early.empty() && Clock::now() < until;) step();
  ASSERT_FALSE(early.empty()) << "no percentage was drawn in " << frames << " frames";
  if (const platform::DrawItem* percent = PercentText(window.drawList())) laterText = percent->text;
  later = window.ReadPixels();
  ASSERT_EQ(later.size(), static_cast<size_t>(window.width() * window.height()));
  EXPECT_GT(std::set<uint32_t>(later.begin(), later.end()).size(), 1u);
  EXPECT_GT(percentRect.width * percentRect.height, 0.0f);
  EXPECT_NE(Cut(early, window.width(), window.height(), percentRect), Cut(later, window.width(), window.height(), percentRect))
      << earlyText << " / " << laterText;
  EXPECT_EQ(boot.EndWindowedRun(), 0);
}

}  // namespace
