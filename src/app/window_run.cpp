/*
 * Opens the window and the sound device, then hooks them into the frame pump through two
 * callbacks. One callback measures the time since the last frame; the other updates the sound,
 * shows the picture, waits if there is no vsync and reads the window's events. A window that fails
 * to open ends the attempt, while missing sound does not. Both callbacks hold the run's address,
 * so the run clears them when it is destroyed, and the pump must outlive it.
 */
#include "app/window_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/audio/sdl_audio_output.h"
#include "platform/camera_rig.h"
#include "platform/engine.h"
#include "platform/frame_pump.h"
#include "platform/render/sdl_window.h"
#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"

namespace app {

namespace {

// The setting naming the fallback font file (the window's Debian default without it).
constexpr const char* kFallbackFontVariable = "RPG_FALLBACK_FONT";

}  // namespace

std::unique_ptr<WindowRun> WindowRun::Open(const LaunchOptions& options, platform::Engine& engine, platform::FramePump& pump,
                                           const std::string& contentFolder) {
  platform::Screen::SetResolution(options.windowWidth, options.windowHeight);
  platform::SdlWindow::Options windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.contentFolder = contentFolder;
  std::error_code ec;
  const std::filesystem::path font = std::filesystem::path(contentFolder) / "fonts" / "dejavu_sans.ttf";
  // The error code overload returns false for a missing folder or file instead of throwing, and
  // the window's own default font setting then stays.
  if (std::filesystem::is_regular_file(font, ec)) windowOptions.defaultFontFile = font.string();
  // The font of the characters the content's fonts lack (Hangul); set empty for none.
  if (const char* fallback = std::getenv(kFallbackFontVariable)) windowOptions.fallbackFontFile = fallback;
  std::string error;
  std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::Open(windowOptions, engine.keyboard(), &error);
  if (!window) {
    std::fprintf(stderr, "no window could be opened: %s\n", error.c_str());
    return nullptr;
  }
  // Without a device the run goes on silent.
  std::unique_ptr<platform::SdlAudioOutput> audio;
  if (!options.mute) {
    audio = platform::SdlAudioOutput::Open(&error);
    if (!audio) std::fprintf(stderr, "no sound: %s\n", error.c_str());
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<WindowRun>(new WindowRun(std::move(window), std::move(audio), engine, pump));
}

void AddMainCamera(platform::Engine& engine, float aspect) {
  platform::SceneNode* node = engine.CreateNode("Main Camera");
  engine.DontDestroyOnLoad(node);
  node->AddComponent<platform::Camera>()->isMain = true;
  node->AddComponent<platform::CameraBrain>()->aspect = aspect;
}

WindowRun::WindowRun(std::unique_ptr<platform::SdlWindow> window, std::unique_ptr<platform::SdlAudioOutput> audio,
                     platform::Engine& engine, platform::FramePump& pump)
    : window_(std::move(window)), audio_(std::move(audio)), pump_(pump) {
  AddMainCamera(engine, static_cast<float>(window_->width()) / static_cast<float>(window_->height()));
  // The mouse reaches the UI and the field through the pointer routing, which needs its event system.
  if (platform::EventSystem::current() == nullptr) {
    platform::SceneNode* events = engine.CreateNode("EventSystem");
    engine.DontDestroyOnLoad(events);
    events->AddComponent<platform::EventSystem>();
  }
  // Set before the first measurement; otherwise the first frame would be timed from the clock's
  // epoch.
  last_ = Steady::now();
  pump.SetFrameTimeSource([this] {
    const Steady::time_point now = Steady::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // A stall of 2 s counts as 0.25 s, so game time does not leap after a pause.
    return std::clamp(seconds, 0.0f, 0.25f);
  });
  pump.SetPresenter([this](const platform::Engine& e) {
    if (audio_) audio_->Update();
    window_->Present(e);
    if (!window_->vsync()) {
      // The deadline moves on by one period, so small sleep errors do not add up. After a frame
      // 100 ms late it becomes one period before now: the sleep returns at once, and at most one
      // period of delay is carried over instead of a burst of frames to catch up.
      next_ = std::max(next_ + kPace, Steady::now() - kPace);
      std::this_thread::sleep_until(next_);
    }
    window_->PumpEvents();
  });
}

WindowRun::~WindowRun() {
  // Cleared before the members go, since both callbacks capture this and the pump would otherwise
  // call into a destroyed run.
  pump_.SetPresenter({});
  pump_.SetFrameTimeSource({});
}

bool WindowRun::SaveScreenshot(const std::string& path) { return window_->SaveScreenshot(path); }

}  // namespace app
