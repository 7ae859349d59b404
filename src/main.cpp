// The executable: reads the flags and runs the game headless.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "data/table_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "ui/framework/ui_manager.h"

namespace {

// Headless runs step a fixed 1/60 s of simulated time per frame, as fast as the machine allows.
constexpr float kFrameStep = 1.0f / 60.0f;

int64_t FramesToRun(const app::LaunchOptions& options) {
  if (options.frames) return *options.frames;
  return static_cast<int64_t>(std::llround(options.minutes * 60.0 * 60.0));
}

// Runs the start-up routines.
class StartUp : public platform::Component {};

// The data build writes the content beside the executable.
std::string DefaultContentFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("content") : (exe.parent_path() / "content").string();
}

void ReportTables() {
  const TableSet& tables = TableManager::Instance()->GetTableSet();
  std::printf("tables=%zu rows=%zu check_key_failures=%zu\n", tables.TableCount(), tables.RowCount(),
              tables.FailedCheckKeyCount());
  // What the player would see of a failed load.
  if (const auto& notice = UIManager::noticePopup(); notice && notice->open)
    std::printf("notice: %s / %s\n", notice->title.c_str(), notice->desc.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "rpg";
  app::ParseResult parsed = app::ParseLaunchOptions(args);
  if (!parsed.options) {
    if (parsed.helpAsked) {
      std::fputs(app::Usage(program).c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app::Usage(program).c_str());
    return 2;
  }
  const app::LaunchOptions& options = *parsed.options;
  if (options.seedGiven) platform::Random::InitState(options.seed);

  const auto wallStart = std::chrono::steady_clock::now();
  platform::Engine engine(std::make_unique<platform::SystemClock>());
  platform::Assets::SetContentFolder(options.content.empty() ? DefaultContentFolder() : options.content);
  StartUp* startUp = engine.CreateNode("StartUp")->AddComponent<StartUp>();
  platform::RoutineHandle tableLoad = startUp->StartRoutine(TableManager::Instance()->Initialize());
  bool tablesReported = false;
  const int64_t frames = FramesToRun(options);
  for (int64_t i = 0; i < frames; ++i) {
    engine.RunFrame(kFrameStep);
    if (!tablesReported && !tableLoad.IsRunning()) {
      ReportTables();
      tablesReported = true;
    }
  }
  if (!tablesReported) std::printf("the table load had not ended after %lld frames\n", static_cast<long long>(frames));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  std::printf("frames=%lld simulated=%.3fs wall=%.3fs\n", static_cast<long long>(engine.clock().frameCount()),
              engine.clock().timeAsDouble(), wall);
  return 0;
}
