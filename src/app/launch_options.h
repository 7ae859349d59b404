#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
  bool headless = true;
  std::string dataDir;   // empty: the default under $XDG_DATA_HOME
  std::string content;   // empty: the built content beside the executable
  uint64_t seed = 0;
  bool seedGiven = false;
  double minutes = 2.0;  // simulated play
  std::optional<int64_t> frames;  // overrides minutes when given
  double speed = 1.0;
  std::string gameServer;
  std::string platformServer;
  // HOST:PORT of a room server; empty: the in-process rooms hub.
  std::string roomServer;
  // Developer runs: the UI test scene of the content's test entries instead of the game; the stat
  // overlay on the battle scene.
  bool uiTestScene = false;
  bool statOverlay = false;
  // The developer switch (off by default): the developer console and its options exist only with
  // it. The console commands to run, "Name=value" sets and action names, separated by ';'.
  bool developer = false;
  std::string developerCommands;
  // The device's UTC at the start of the run, in Unix seconds; the machine's clock when not given.
  std::optional<int64_t> utcStartSeconds;
  // Bytes the content network moves per frame; its default when not given.
  std::optional<int64_t> downloadBytesPerFrame;
  // Settings of the build: the version code, the release package identifier, the store link.
  std::optional<int64_t> versionCode;
  std::string releasePackage;
  std::string storeLink;
  // A window instead of the headless run (--window): its size, which is also the platform screen's;
  // sound silenced; the last frame written as a BMP at exit. --minutes given or not: a windowed run
  // without --minutes or --frames runs until it is closed.
  bool window = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool mute = false;
  std::string screenshot;
  bool minutesGiven = false;
};

// Unix seconds from "--utc": whole seconds, or a UTC date and time "YYYY-MM-DDTHH:MM:SS[Z]".
std::optional<int64_t> ParseUtcSeconds(const std::string& text);

struct ParseResult {
  std::optional<LaunchOptions> options;  // empty on a bad flag or value
  std::string error;                     // why, when options is empty
  bool helpAsked = false;
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string Usage(const std::string& program);
// Folder for preferences, saves and the asset cache when --data-dir is not given.
std::string DefaultDataDir();

}  // namespace app
