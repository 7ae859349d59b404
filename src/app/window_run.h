#pragma once
// A run with a window: the draw list shown after every frame, frames timed by the monotonic clock
// (at most 0.25 s each) and paced by the display's refresh, or to 60 a second without vsync; the
// window's keys, mouse, close button and focus go to the engine between frames; the playing sounds
// go to the audio device once a frame, unless muted or there is none.
#include <chrono>
#include <memory>
#include <string>

#include "app/launch_options.h"

namespace platform {
class Engine;
class FramePump;
class SdlAudioOutput;
class SdlWindow;
}  // namespace platform

namespace app {

// The main camera a window's run sees the world through, kept across loads and placed at the live
// virtual camera, for a screen of that width over height.
void AddMainCamera(platform::Engine& engine, float aspect);

class WindowRun {
 public:
  // nullptr, with the reason printed, when the window cannot be opened.
  static std::unique_ptr<WindowRun> Open(const LaunchOptions& options, platform::Engine& engine, platform::FramePump& pump,
                                         const std::string& contentFolder);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  bool SaveScreenshot(const std::string& path);
  platform::SdlWindow& window() { return *window_; }
  // The sound device; null when muted or when none opened.
  platform::SdlAudioOutput* audio() { return audio_.get(); }

 private:
  using Steady = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kPace{16666667};

  WindowRun(std::unique_ptr<platform::SdlWindow> window, std::unique_ptr<platform::SdlAudioOutput> audio,
            platform::Engine& engine, platform::FramePump& pump);

  std::unique_ptr<platform::SdlWindow> window_;
  std::unique_ptr<platform::SdlAudioOutput> audio_;
  platform::FramePump& pump_;
  Steady::time_point last_;
  Steady::time_point next_ = Steady::now();
};

}  // namespace app
