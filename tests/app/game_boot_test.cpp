// The game booted in-process with a window under Xvfb, on the real clock: it draws, nothing plays
// but the player (the download question, the terms and the sign-in wait for clicks), and the
// download's percentage changes on the screen. The clicks are SDL mouse events at the middle of
// each widget as it is laid out on the screen.
#include "app/game_boot.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/title_window.h"
#include "app/window_run.h"
#include "game_server/game_server.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/render/sdl_window.h"
#include "platform/services/application.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "platform_server/platform_server.h"
#include "support/xvfb_fixture.h"
#include "test_paths.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_terms_popup.h"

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

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// A left click as SDL reports it, at the middle of the node's rectangle on the screen (SDL counts
// pixels from the top-left corner).
void Click(const platform::SdlWindow& window, platform::SceneNode* node) {
  ASSERT_NE(node, nullptr);
  const auto* rect = node->GetComponent<platform::RectTransform>();
  ASSERT_NE(rect, nullptr) << node->name();
  const platform::Rect screen = platform::DrawList::ScreenRect(*rect);
  ASSERT_GT(screen.width * screen.height, 0.0f) << node->name();
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = static_cast<int>(screen.x + screen.width / 2.0f);
  down.button.y = window.height() - static_cast<int>(screen.y + screen.height / 2.0f);
  ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
}

TEST_F(GameBootTest, InAWindowTheBootWaitsForThePlayersClicksAndItsLoadingPercentChangesOnTheScreen) {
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

  int64_t frames = 0;
  const auto step = [&] {
    if (frames++ == 0) __lsan_disable();
    boot.pump().Step();
    if (frames == 1) __lsan_enable();
  };
  using Clock = std::chrono::steady_clock;
  // Frames for up to that many seconds of the real clock, until `done`; whether it came.
  const auto stepUntil = [&](int seconds, const std::function<bool()>& done) {
    for (const auto until = Clock::now() + std::chrono::seconds(seconds); Clock::now() < until;) {
      if (done()) return true;
      step();
    }
    return done();
  };
  const auto stepFor = [&](int seconds) { stepUntil(seconds, [] { return false; }); };
  const auto mainScene = [] {
    return GameSceneManager::HasInstance() ? dynamic_cast<MainScene*>(GameSceneManager::Instance()->CurrentScene()) : nullptr;
  };
  const auto titleWindow = []() -> TitleWindow* {
    return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
  };

  // The splash and the logos take their seconds of the real clock before the download question.
  ZELRA::UI::TitleScene* title = nullptr;
  const auto asked = [&] {
    title = platform::FindObjectOfType<ZELRA::UI::TitleScene>(true);
    platform::SceneNode* ok = title != nullptr && title->popupAssetDownloadConfirm != nullptr
                                  ? title->popupAssetDownloadConfirm->node()->Find("Popup/BtnOk")
                                  : nullptr;
    return Shown(ok) && window.drawList().FindByNode(ok) != nullptr;
  };
  ASSERT_TRUE(stepUntil(30, asked)) << "no download question was drawn in " << frames << " frames; title "
                                    << (title != nullptr) << " popup "
                                    << (title != nullptr && title->popupAssetDownloadConfirm != nullptr &&
                                        Shown(title->popupAssetDownloadConfirm->node()))
                                    << " text " << (title != nullptr && title->txtLoading != nullptr ? title->txtLoading->text() : "");
  // Nobody answers for the player.
  stepFor(2);
  ASSERT_TRUE(asked()) << "the question was answered without a click";
  EXPECT_EQ(PercentText(window.drawList()), nullptr);
  EXPECT_EQ(platform::ContentNetwork::BytesDownloaded(), 0);
  Click(window, title->popupAssetDownloadConfirm->node()->Find("Popup/BtnOk"));

  // From the click on, the download shows its percentage; from there, about three seconds more.
  std::vector<uint32_t> early, later;
  platform::Rect percentRect;
  std::string earlyText, laterText;
  ASSERT_TRUE(stepUntil(30, [&] {
    const platform::DrawItem* percent = PercentText(window.drawList());
    if (percent == nullptr) return false;
    percentRect = percent->rect;
    earlyText = percent->text;
    early = window.ReadPixels();
    return true;
  })) << "no percentage was drawn after the click";
  stepFor(3);
  if (const platform::DrawItem* percent = PercentText(window.drawList())) laterText = percent->text;
  later = window.ReadPixels();
  ASSERT_EQ(later.size(), static_cast<size_t>(window.width() * window.height()));
  EXPECT_GT(std::set<uint32_t>(later.begin(), later.end()).size(), 1u);
  EXPECT_GT(percentRect.width * percentRect.height, 0.0f);
  EXPECT_NE(Cut(early, window.width(), window.height(), percentRect), Cut(later, window.width(), window.height(), percentRect))
      << earlyText << " / " << laterText;

  // The terms wait for the player's two ticks and the confirm button.
  UITermsPopup* terms = nullptr;
  const auto termsShown = [&] {
    MainScene* scene = mainScene();
    terms = scene != nullptr ? scene->termsPopup : nullptr;
    return terms != nullptr && terms->IsShown();
  };
  ASSERT_TRUE(stepUntil(60, termsShown)) << "the terms did not show";
  stepFor(2);
  ASSERT_TRUE(termsShown()) << "the terms were accepted without a click";
  for (platform::Toggle* toggle : {terms->TermsToggle(), terms->PrivacyToggle()}) {
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn());
    Click(window, toggle->node());
    EXPECT_TRUE(stepUntil(5, [&] { return toggle->isOn(); })) << toggle->node()->name();
  }
  ASSERT_TRUE(Shown(terms->EnabledButton()));
  Click(window, terms->EnabledButton());
  EXPECT_TRUE(stepUntil(5, [&] { return !terms->IsShown(); })) << "the confirm button closed the terms";

  // The login panel waits for the guest button, then its warning for the player's OK.
  const auto panelShown = [&] {
    TitleWindow* shown = titleWindow();
    return shown != nullptr && shown->IsReady() && Shown(shown->accountButtons_google) && shown->btnGuest_google != nullptr &&
           Shown(shown->btnGuest_google->node());
  };
  ASSERT_TRUE(stepUntil(30, panelShown)) << "the login panel did not show";
  stepFor(2);
  ASSERT_TRUE(panelShown());
  ASSERT_TRUE(ZELRA::SignInManager::Instance()->UserId().empty()) << "signed in without a tap";
  Click(window, titleWindow()->btnGuest_google->node());
  UISystemNoticePopup* warning = nullptr;
  ASSERT_TRUE(stepUntil(10, [&] {
    TitleWindow* shown = titleWindow();
    warning = shown != nullptr ? shown->GuestWarning() : nullptr;
    return warning != nullptr && warning->OkButton() != nullptr && Shown(warning->OkButton()->node());
  })) << "the guest warning did not show";
  stepFor(1);
  ASSERT_TRUE(ZELRA::SignInManager::Instance()->UserId().empty()) << "the warning was confirmed without a tap";
  Click(window, warning->OkButton()->node());
  EXPECT_TRUE(stepUntil(60, [] {
    return GameSceneManager::HasInstance() && GameSceneManager::Instance()->CurrentScene() != nullptr &&
           GameSceneManager::Instance()->CurrentScene()->Type() == GameScene::SceneType::Battle;
  })) << "the player's clicks did not reach the battle scene";
  EXPECT_FALSE(ZELRA::SignInManager::Instance()->UserId().empty());
  EXPECT_EQ(boot.EndWindowedRun(), 0);
}

}  // namespace
