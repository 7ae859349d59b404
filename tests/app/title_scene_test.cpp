// The launch of the title scene over the sample content as a content network with a cache of the
// test's own: the logos, the download question and progress, its failures, the restart notice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "resources/addressable_loader.h"
#include "app/scenes/game_scenes.h"
#include "app/scenes/logo_progress.h"
#include "app/scenes/title_scene.h"
#include "model/player/zelra_statics.h"
#include "core/language_manager.h"
#include "app_fixture.h"
#include "core/composite_format.h"
#include "platform/asset_catalog.h"
#include "platform/content_network.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/services/application.h"
#include "platform/services/build_settings.h"
#include "platform/ticks.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"
#include "support/content_folder.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_parts.h"

namespace {

namespace fs = std::filesystem;
using platform::ContentNetwork;
using ZELRA::UI::TitleScene;

constexpr int64_t kStartUtcSeconds = 1'800'000'000;

class TitleSceneTest : public app_test::AppTest {
 protected:
  TitleSceneTest()
      : built(test_support::BuiltContentFolder()),
        cache(fs::temp_directory_path() / ("rpg_title_cache_" + std::to_string(::getpid()))) {
    platform::Assets::SetContentFolder(built);
    fs::remove_all(cache);
    ContentNetwork::Open(built, cache.string(), Mirel::Addressable::AddressableLoader::LIST_DOWNLOAD_ASSET_LABEL);
    ContentNetwork::SetBytesPerFrame(256 * 1024);
    platform::ProtectedPreferences::SetCurrent(nullptr);
    clock->SetUtcNow(platform::ticks::kUnixEpoch + kStartUtcSeconds * platform::ticks::kPerSecond);
    GameScenes::Register(*engine);
  }
  ~TitleSceneTest() override {
    ContentNetwork::Close();
    platform::Application::SetIdentifier(platform::Application::kDefaultIdentifier);
    std::error_code ignored;
    fs::remove_all(cache, ignored);
  }

  // The cache as a finished download leaves it.
  void FillCache() { fs::copy(built, cache, fs::copy_options::recursive | fs::copy_options::overwrite_existing); }

  TitleScene* Launch() {
    engine->LoadSceneAsync(GameScenes::TITLE);
    for (int i = 0; i < 10; ++i) {
      Frames(1);
      if (auto* title = engine->FindObjectOfType<TitleScene>(true)) return title;
    }
    ADD_FAILURE() << "no title scene";
    return nullptr;
  }

  // What the launch showed, frame by frame.
  struct Frame {
    std::string text;
    float bar = 0.0f;
    bool barShown = false;
    bool asked = false;
    float logoAlpha = 0.0f;
  };
  // Frames until the launch ends or stops; `answer` answers the download question.
  std::vector<Frame> Run(TitleScene* title, std::function<bool()> answer = [] { return true; }, int limit = 1200) {
    std::vector<Frame> frames;
    for (int i = 0; i < limit && !title->launchEnded() && !title->launchStopped(); ++i) {
      Frames(1);
      Frame f;
      f.text = title->txtLoading->text();
      f.bar = title->imgProgressBar->fillAmount();
      f.barShown = title->objLoadingBar->activeSelf();
      f.logoAlpha = title->mirelLogo->alpha();
      UIAssetDownloadConfirmPopup* popup = title->popupAssetDownloadConfirm;
      f.asked = popup->node()->activeSelf();
      if (f.asked) {
        lastQuestion = popup->MessageLabel()->text();
        if (answer()) popup->OnClickOk();
        else popup->OnClickCancel();
      }
      frames.push_back(f);
    }
    return frames;
  }
  static int Count(const std::vector<Frame>& frames, const std::function<bool(const Frame&)>& pick) {
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), pick));
  }
  static bool Shown(const std::vector<Frame>& frames, const std::string& text) {
    return Count(frames, [&](const Frame& f) { return f.text == text; }) > 0;
  }
  void ExpectStoppedOnTheFailNotice(TitleScene* title) {
    ASSERT_TRUE(title->launchStopped());
    ASSERT_NE(title->noticePopup, nullptr);
    EXPECT_EQ(title->noticePopup->TitleLabel()->text(), "Asset download fail");
    EXPECT_EQ(title->noticePopup->MessageLabel()->text(), "Restart please");
    EXPECT_FALSE(title->noticePopup->OkButton()->node()->activeSelf());
    EXPECT_FALSE(title->noticePopup->CancelButton()->node()->activeSelf());
    Frames(30);
    EXPECT_EQ(engine->FindLoadedScene(GameScenes::LOADING), nullptr);
  }
  int64_t StoredAssetTime() const {
    return platform::ProtectedPreferences::GetLong(TitleScene::ASSET_UPDATE_TIME_KEY, -1);
  }

  std::string built;
  fs::path cache;
  std::string lastQuestion;
};

TEST_F(TitleSceneTest, AFreshCacheAsksDownloadsEachLabelWithProgressAndStartsTheGame) {
  ASSERT_FALSE(built.empty());
  TitleScene* title = Launch();
  ASSERT_NE(title, nullptr);
  // The release build shows the splash.
  EXPECT_TRUE(title->logoProgress->node()->activeSelf());
  const std::vector<Frame> frames = Run(title);
  ASSERT_TRUE(title->launchEnded());

  // The company logo: fully shown through the catalogue and 2 s, then one alpha a second.
  const int full = Count(frames, [](const Frame& f) { return f.logoAlpha >= 1.0f; });
  const int fading = Count(frames, [](const Frame& f) { return f.logoAlpha > 0.0f && f.logoAlpha < 1.0f; });
  EXPECT_GE(full, 115);
  EXPECT_LE(full, 130);
  EXPECT_GE(fading, 58);
  EXPECT_LE(fading, 61);
  EXPECT_TRUE(title->logoProgress->IsFinished);

  // The question names the whole size; each label then shows its own size and share.
  const int64_t total = title->downloadTotal();
  ASSERT_GT(total, 0);
  EXPECT_EQ(lastQuestion, UIAssetDownloadConfirmPopup::Message(total));
  ASSERT_FALSE(title->downloadSizes().empty());
  const std::string head = core::Format("Download Size : {0:0.##}mb\n", static_cast<float>(total) * std::ldexp(1.0f, -20));
  for (const auto& [label, bytes] : title->downloadSizes()) {
    const std::string size = core::Format("{0:0.##}mb [", static_cast<float>(bytes) * std::ldexp(1.0f, -20));
    EXPECT_GT(Count(frames, [&](const Frame& f) { return f.text.starts_with(head + size); }), 0) << label;
  }
  EXPECT_TRUE(Shown(frames, "100%"));
  // "Asset download complete" with a full bar for half a second, then the bar goes.
  EXPECT_GE(Count(frames, [](const Frame& f) { return f.text == "Asset download complete" && f.bar == 1.0f; }), 29);
  EXPECT_FALSE(title->objLoadingBar->activeSelf());
  EXPECT_EQ(title->txtLoading->text(), "0%");

  // Before any login the device's clock stands in for the server clock.
  const int64_t stored = StoredAssetTime();
  EXPECT_GE(stored, kStartUtcSeconds + 2);
  EXPECT_LE(stored, kStartUtcSeconds + 20);
  EXPECT_FALSE(platform::Preferences::HasKey(TitleScene::ASSET_UPDATE_TIME_KEY));
  // The texts came with the download and are loaded for the selected locale.
  const platform::Locale* locale = platform::LocalizationSettings::Instance().selectedLocale();
  ASSERT_NE(locale, nullptr);
  EXPECT_TRUE(platform::LocalizationSettings::Instance().IsTableLoaded(TitleScene::GAME_TEXT_TABLE, locale));
  Frames(2);
  EXPECT_NE(engine->FindLoadedScene(GameScenes::LOADING), nullptr);
  // Nothing is left to download.
  Mirel::Addressable::DownloadInfo left;
  bool measured = false;
  int64_t leftTotal = -1;
  Mirel::Addressable::AddressableLoader::instance()->initialize(
      [&](bool ok, int64_t bytes, const Mirel::Addressable::DownloadInfo& sizes) {
        measured = ok;
        leftTotal = bytes;
        left = sizes;
      });
  Frames(20);
  EXPECT_TRUE(measured);
  EXPECT_EQ(leftTotal, 0);
}

// The logo's mark and the loading rings are pictures of the atlas shipped with the app: drawn
// before anything is downloaded, also in the built-in server-wait window.
TEST_F(TitleSceneTest, TheTitlesPicturesComeFromTheBuiltInAtlasBeforeAnyDownload) {
  TitleScene* title = Launch();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(ContentNetwork::BytesDownloaded(), 0);
  const platform::SceneNode* waitWindow = ResourceManager::GetBuiltInPrefab("prefab/window/system/server_wait");
  ASSERT_NE(waitWindow, nullptr);
  const std::pair<const platform::SceneNode*, const char*> images[] = {
      {title->node()->Find("Canvas/MirelLogo/Mark"), "title_mark"},
      {title->objAutoLoadingAni, "loading_ring"},
      {waitWindow->Find("Visible/Spinner"), "loading_ring"}};
  for (const auto& [node, sprite] : images) {
    ASSERT_NE(node, nullptr) << sprite;
    const platform::Image* image = node->GetComponent<platform::Image>();
    ASSERT_NE(image, nullptr) << sprite;
    ASSERT_NE(image->sprite(), nullptr) << node->name();
    EXPECT_EQ(image->sprite()->name, sprite);
    EXPECT_FALSE(image->sprite()->texture.empty()) << sprite << " is painted";
  }
  // An image made later that names the built-in atlas gets its sprite when it wakes.
  platform::SceneNode* later = engine->CreateNode("LaterSpinner");
  later->SetActive(false);
  auto* image = later->AddComponent<platform::Image>();
  image->SetSpriteName("ui_title", "loading_ring");
  later->SetActive(true);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "loading_ring");
}

TEST_F(TitleSceneTest, NothingToDownloadAsksNothingYetStoresTheTimeAndShowsTheCompleteText) {
  ASSERT_FALSE(built.empty());
  FillCache();
  // Another package identifier: no splash, the company logo all the same.
  platform::Application::SetIdentifier("com.example.rpg.dev");
  TitleScene* title = Launch();
  ASSERT_NE(title, nullptr);
  const std::vector<Frame> frames = Run(title);
  ASSERT_TRUE(title->launchEnded());
  EXPECT_FALSE(title->logoProgress->node()->activeSelf());
  EXPECT_GT(Count(frames, [](const Frame& f) { return f.logoAlpha > 0.0f && f.logoAlpha < 1.0f; }), 50);
  EXPECT_EQ(title->downloadTotal(), 0);
  EXPECT_EQ(Count(frames, [](const Frame& f) { return f.asked; }), 0);
  EXPECT_FALSE(Shown(frames, "100%"));
  const int complete = Count(frames, [](const Frame& f) { return f.text == "Asset download complete"; });
  EXPECT_GE(complete, 29);
  EXPECT_LE(complete, 32);
  EXPECT_GE(StoredAssetTime(), kStartUtcSeconds);
  EXPECT_EQ(ContentNetwork::BytesDownloaded(), 0);
  // The launch screen's version label and the title music, looping at the default volume.
  const auto* version = UI::FindPart<platform::Label>(title->node(), "Canvas/CoverCanvas/Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), ZELRA::ZELRAStatics::GetAppVersion());
  ASSERT_NE(title->audioSource, nullptr);
  EXPECT_TRUE(title->audioSource->isPlaying());
  EXPECT_TRUE(title->audioSource->loop);
  EXPECT_FLOAT_EQ(title->audioSource->volume, 0.5f);
  ASSERT_NE(title->audioSource->clip(), nullptr);
  EXPECT_EQ(title->audioSource->clip()->name(), "sound/bgm/title");

  // The language manager woke with the installed texts and is kept across loads: a language the
  // player picks (or the options load) switches the locale, with no error.
  LanguageManager* language = LanguageManager::Instance();
  ASSERT_NE(language, nullptr);
  EXPECT_TRUE(language->node()->IsKeptAcrossLoads());
  platform::LogCapture logs;
  const auto localeAfterFrames = [&](int index) {
    LanguageManager::SetLanguageForUi(index);
    const platform::Locale* locale = nullptr;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      locale = platform::LocalizationSettings::Instance().selectedLocale();
    }
    return locale != nullptr ? locale->code : std::string("none");
  };
  EXPECT_EQ(localeAfterFrames(1), "ko");
  // The picked locale's text table loads with it (the language manager waits for it).
  EXPECT_TRUE(platform::LocalizationSettings::Instance().IsTableLoaded(
      TitleScene::GAME_TEXT_TABLE, platform::LocalizationSettings::Instance().selectedLocale()));
  EXPECT_EQ(localeAfterFrames(0), "en");
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0u) << logs.Texts(platform::LogLevel::Error).front();
}

TEST_F(TitleSceneTest, ARefusalAFailingSizeQueryAndALabelFailingHalfwayEachStopOnTheFailNotice) {
  ASSERT_FALSE(built.empty());
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool answer;
    bool asked;
  };
  const Case cases[] = {
      {"refused", [] {}, false, true},
      {"size query fails", [] { ContentNetwork::FailSizeQuery("DownloadAsset/prefab"); }, true, false},
      {"label fails halfway", [] { ContentNetwork::FailDownloadAfter("DataTable", 1000); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentNetwork::ClearFailures();
    c.arrange();
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    GameScenes::Register(*engine);
    TitleScene* title = Launch();
    ASSERT_NE(title, nullptr);
    const bool answer = c.answer;
    const std::vector<Frame> frames = Run(title, [answer] { return answer; });
    EXPECT_EQ(Count(frames, [](const Frame& f) { return f.asked; }) > 0, c.asked);
    ExpectStoppedOnTheFailNotice(title);
    EXPECT_EQ(StoredAssetTime(), -1);
    EXPECT_FALSE(Shown(frames, "Asset download complete"));
  }
  // The broken download leaves its text and an empty bar.
  EXPECT_EQ(engine->FindObjectOfType<TitleScene>(true)->txtLoading->text(), "Asset download fail");
  EXPECT_EQ(engine->FindObjectOfType<TitleScene>(true)->imgProgressBar->fillAmount(), 0.0f);
}

TEST_F(TitleSceneTest, TheProgressBarIsTheLabelsShareClampedToZeroAndOne) {
  ASSERT_FALSE(built.empty());
  TitleScene* title = Launch();
  ASSERT_NE(title, nullptr);
  struct Case {
    float fraction;
    float bar;
    const char* tail;
  };
  const Case cases[] = {{0.5f, 0.5f, "[50%]"}, {1.7f, 1.0f, "[170%]"}, {-0.25f, 0.0f, "[-25%]"}};
  for (const Case& c : cases) {
    title->ShowDownloadProgress(3 << 20, 1 << 19, c.fraction);
    EXPECT_EQ(title->imgProgressBar->fillAmount(), c.bar) << c.fraction;
    EXPECT_EQ(title->txtLoading->text(), std::string("Download Size : 3mb\n0.5mb ") + c.tail) << c.fraction;
  }
}

// In a child process: nothing clears a stored restart reason.
TEST_F(TitleSceneTest, APendingRestartReasonStopsTheLaunchOnItsNoticeAfterThePreload) {
  ASSERT_FALSE(built.empty());
  FillCache();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ZELRA::ZELRAStatics::SetRestartInfo({"Ban", "Your account is banned"});
        TitleScene* title = Launch();
        const std::vector<Frame> frames = Run(title);
        Frames(30);
        const bool ok = title->launchStopped() && title->noticePopup != nullptr &&
                        title->noticePopup->TitleLabel()->text() == "Ban" &&
                        title->noticePopup->MessageLabel()->text() == "Your account is banned" &&
                        !title->noticePopup->OkButton()->node()->activeSelf() &&
                        Shown(frames, "Asset download complete") &&
                        engine->FindLoadedScene(GameScenes::LOADING) == nullptr;
        // The child leaves through exit, past the fixture's clean-up: its cache goes here.
        ContentNetwork::Close();
        std::error_code ignored;
        fs::remove_all(cache, ignored);
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
