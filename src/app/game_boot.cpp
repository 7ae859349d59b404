#include "app/game_boot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "app/game_services.h"
#include "resources/addressable_loader.h"
#include "app/scenes/game_scenes.h"
#include "model/player/zelra_statics.h"
#include "app/window_run.h"
#include "core/log_util.h"
#include "net/ads_settings.h"
#include "net/analytics_manager.h"
#include "net/data_request.h"
#include "net/developer_options.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "net/qd_https_object.h"
#include "net/qd_request_post.h"
#include "platform/asset.h"
#include "platform/clock.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/overlay.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/random.h"
#include "platform/services/application.h"
#include "platform/services/build_settings.h"
#include "platform/services/developer_console.h"
#include "platform/services/device.h"
#include "platform/ticks.h"

namespace app {

namespace {

// Frames a headless run goes on past those asked for, at the most, while the last answers come.
constexpr int64_t kAnswerFrames = 30 * 60;

// A headless run has no display to keep pace with: its device clock follows the simulated frames,
// so the fixed steps' wall-clock budget reads the same time on any machine and a seeded run
// repeats. A run with a window reads the real clock.
std::unique_ptr<platform::Clock> MakeClock(const LaunchOptions& options) {
  if (options.headless) {
    std::unique_ptr<platform::ManualClock> clock = platform::ManualClock::StartingAtDeviceTime();
    const std::optional<int64_t> start =
        options.utcStartSeconds ? options.utcStartSeconds
                                : (options.seedGiven ? std::optional<int64_t>(kSeededUtcStartSeconds) : std::nullopt);
    if (start) clock->SetUtcNow(platform::ticks::kUnixEpoch + *start * platform::ticks::kPerSecond);
    return clock;
  }
  return std::make_unique<platform::SystemClock>();
}

// The developer console's switch, the ad providers' stand-ins (both start loading long before the
// first video is asked for) and the analytics, started with the app.
void StartAdsAndAnalytics(bool developer) {
  platform::DeveloperConsole::SetEnabled(developer);
  if (developer) {
    LogUtil::LogWarning("developer options on: the console can grant goods, undying and double damage to the playing account");
    DeveloperOptions::Current();
  }
  AdsSettings::ConfigureStandIns(AdsSettings::Current());
  if (MovieAdsManager* ads = MovieAdsManager::Instance()) ads->Touch();
  if (platform::Engine* engine = platform::Engine::Current()) {
    platform::SceneNode* node = engine->CreateNode(AnalyticsManager::ClassName);
    engine->DontDestroyOnLoad(node);
    node->AddComponent<AnalyticsManager>();
  }
}

void OpenPreferences(const LaunchOptions& options) {
  const std::filesystem::path dir = DataDir(options);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    platform::Log::Error("data folder " + dir.string() + " cannot be made: " + ec.message());
    return;
  }
  platform::Preferences::SetCurrent(std::make_unique<platform::FilePreferenceStore>(dir));
  platform::ProtectedPreferences::SetCurrent(platform::ProtectedPreferences::OpenInDataFolder(dir));
  platform::Device::SetDataFolder(dir);
}

// The built content is also the content network: its download labels go into the data folder's
// cache, and their assets are read from there.
void OpenContentNetwork(const LaunchOptions& options) {
  const std::filesystem::path cache = DataDir(options) / "asset_cache";
  platform::ContentNetwork::Open(platform::Assets::ContentFolder(), cache.string(),
                                 Mirel::Addressable::AddressableLoader::LIST_DOWNLOAD_ASSET_LABEL);
  if (options.downloadBytesPerFrame) platform::ContentNetwork::SetBytesPerFrame(*options.downloadBytesPerFrame);
  if (options.versionCode) platform::BuildSettings::SetVersionCode(*options.versionCode);
  if (!options.releasePackage.empty()) platform::BuildSettings::SetReleaseIdentifier(options.releasePackage);
  if (!options.storeLink.empty()) ZELRA::ZELRAStatics::SetStoreLink(options.storeLink);
}

}  // namespace

int64_t FramesToRun(const LaunchOptions& options) {
  if (options.frames) return *options.frames;
  // A window without --minutes plays until it is closed.
  if (options.window && !options.minutesGiven) return INT64_MAX;
  return static_cast<int64_t>(std::llround(options.minutes * 60.0 * 60.0));
}

std::filesystem::path DataDir(const LaunchOptions& options) {
  return options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
}

std::string DefaultContentFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("content") : (exe.parent_path() / "content").string();
}

void WaitForAnswer(platform::Engine& engine, const std::function<bool()>& answered, const std::function<void()>& step) {
  if (engine.dispatcher().lockstep()) {
    for (int64_t i = 0; i < kAnswerFrames && !answered() && !platform::Application::hasQuit(); ++i) step();
    return;
  }
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !answered() && !platform::Application::hasQuit() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step();
  }
}

GameBoot::GameBoot(const LaunchOptions& options) : options_(options) {
  if (options_.seedGiven) {
    platform::Random::InitState(options_.seed);
    platform::Device::SeedIdentifiers(options_.seed);
  }
  OpenPreferences(options_);
  // Made on the first run with this data folder, the same on every run after it.
  std::printf("device_id=%s\n", platform::Device::deviceUniqueIdentifier().c_str());
  engine_ = std::make_unique<platform::Engine>(MakeClock(options_));
  // Headless, what the services and servers answer is handed over at frames fixed by the run, not
  // when another thread happens to finish: a run repeats on any machine.
  if (options_.headless) engine_->dispatcher().SetLockstep(true);
  platform::Assets::SetContentFolder(options_.content.empty() ? DefaultContentFolder() : options_.content);
  OpenContentNetwork(options_);
  GameScenes::Register(*engine_);
  platform::Overlay::Instance().SetEnabled(options_.statOverlay);
  // Every frame of the run, whichever part of it steps, goes through this one pump.
  pump_ = std::make_unique<platform::FramePump>(*engine_, kFrameStep);
}

GameBoot::~GameBoot() {
  services_.reset();
  window_.reset();
  pump_.reset();
  engine_.reset();
  // What the boot opened for the whole process goes back to a fresh process's state: the content
  // network closed, the preferences in memory, no data folder.
  platform::ContentNetwork::Close();
  platform::Preferences::SetCurrent(nullptr);
  platform::ProtectedPreferences::SetCurrent(nullptr);
  platform::Device::SetDataFolder({});
}

bool GameBoot::OpenWindow() {
  if (window_) return true;
  window_ = WindowRun::Open(options_, *engine_, *pump_, options_.content.empty() ? DefaultContentFolder() : options_.content);
  return window_ != nullptr;
}

void GameBoot::UseServers(const std::string& gameApiUrl, const std::string& gatewayUrl, const std::string& platformUrl) {
  if (NetworkManager* network = NetworkManager::Instance()) {
    network->gameApiUrl = gameApiUrl;
    network->gatewayUrl = gatewayUrl;
  }
  if (QdHttpsObject* client = QdHttpsObject::Instance())
    client->setMirelService(platformUrl, client->serviceName(), PayloadKeys::PlatformKey());
  if (QDRequestPost* post = QDRequestPost::Instance()) post->reqUrl = platformUrl;
  if (NetworkManager* network = NetworkManager::Instance()) DataRequest::InstallBackupSave(*network);
}

void GameBoot::StartServices() {
  services_ = std::make_unique<GameServices>(*engine_, DataDir(options_));
  // Started with the app, as a device's are: the title window asks the sign-in client whether a
  // session is cached as soon as it opens.
  services_->Start();
  StartAdsAndAnalytics(options_.developer);
  // The sign-in client's store is open before the first frame, as a device's is long before the
  // title window asks whether a session is cached; headless frames would outrun its first opening.
  const auto opened = services_->authentication().InitializeAsync();
  WaitForAnswer(*engine_, [&] { return opened.isDone(); }, [&] { engine_->dispatcher().Drain(); });
}

void GameBoot::LoadTitle() { engine_->LoadSceneAsync(GameScenes::TITLE); }

int GameBoot::EndWindowedRun() {
  if (!options_.screenshot.empty() && window_ && !window_->SaveScreenshot(options_.screenshot)) return 1;
  platform::Preferences::Save();
  std::printf("frames=%lld played=%.3fs\n", static_cast<long long>(engine_->clock().frameCount()),
              engine_->clock().timeAsDouble());
  return 0;
}

}  // namespace app
