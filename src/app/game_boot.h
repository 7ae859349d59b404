#pragma once
// The start of a run, as the executable boots the game and as a test boots it in-process: the
// seed, the data folder's preferences (the device id printed), the engine on its clock (a manual
// one headless, the system's with a window), the content and its network, the scenes, the one frame
// pump, the window with its sound, the client's servers and services, and the title scene's load.
// The loopback servers are the executable's (or the test's): the boot is told their addresses.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/launch_options.h"
#include "platform/frame_pump.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

class GameServices;
class WindowRun;

// Headless runs step a fixed 1/60 s of simulated time per frame, as fast as the machine allows.
inline constexpr float kFrameStep = 1.0f / 60.0f;
// A seeded headless run's device clock starts here (2027-01-01T00:00:00Z) unless --utc says
// otherwise, so that its times repeat too.
inline constexpr int64_t kSeededUtcStartSeconds = 1798761600;

// The frames the options ask for; a window without --minutes or --frames plays until it is closed.
int64_t FramesToRun(const LaunchOptions& options);
// Local preferences live in the data folder; without a usable folder they stay in memory.
std::filesystem::path DataDir(const LaunchOptions& options);
// The built content beside the executable.
std::string DefaultContentFolder();
// Steps until `answered`: headless, for a bounded count of frames, since the answers come at
// frames the run fixes; with a window, for up to 30 s of the real clock, since they come from
// other threads whenever those finish.
void WaitForAnswer(platform::Engine& engine, const std::function<bool()>& answered, const std::function<void()>& step);

class GameBoot {
 public:
  // Up to the frame pump; prints the device id.
  explicit GameBoot(const LaunchOptions& options);
  // Closes the content network and the preference stores the boot opened.
  ~GameBoot();
  GameBoot(const GameBoot&) = delete;
  GameBoot& operator=(const GameBoot&) = delete;

  // The window of --window, and its sound unless muted; false, with the reason printed, when it
  // cannot be opened.
  bool OpenWindow();
  // Where the client's requests go: the game server's API and gateway, and the platform server,
  // which the backup save goes to from now on.
  void UseServers(const std::string& gameApiUrl, const std::string& gatewayUrl, const std::string& platformUrl);
  // The services (started with the app, as a device's are), ads and analytics, and the sign-in
  // client's store opened before the first frame. The rooms are the in-process hub's unless the
  // executable has named a room server before.
  void StartServices();
  // Starts loading the title scene; its download question waits for an answer (the player's, or
  // the headless demo's launch play).
  void LoadTitle();
  // The end of a windowed run: the screenshot asked for, the preferences saved and the run's
  // frames printed. The exit code: 1 when the screenshot could not be written.
  int EndWindowedRun();

  const LaunchOptions& options() const { return options_; }
  platform::Engine& engine() { return *engine_; }
  platform::FramePump& pump() { return *pump_; }
  // Null without a window.
  WindowRun* window() { return window_.get(); }

 private:
  LaunchOptions options_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::FramePump> pump_;
  std::unique_ptr<WindowRun> window_;
  // After the engine, so the services' workers are gone before its dispatcher.
  std::unique_ptr<GameServices> services_;
};

}  // namespace app
