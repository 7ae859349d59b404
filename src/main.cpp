// The executable: reads the flags and runs the game headless.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace {

// Headless runs step a fixed 1/60 s of simulated time per frame, as fast as the machine allows.
constexpr float kFrameStep = 1.0f / 60.0f;

int64_t FramesToRun(const app::LaunchOptions& options) {
  if (options.frames) return *options.frames;
  return static_cast<int64_t>(std::llround(options.minutes * 60.0 * 60.0));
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
  const int64_t frames = FramesToRun(options);
  for (int64_t i = 0; i < frames; ++i) engine.RunFrame(kFrameStep);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  std::printf("frames=%lld simulated=%.3fs wall=%.3fs\n", static_cast<long long>(engine.clock().frameCount()),
              engine.clock().timeAsDouble(), wall);
  return 0;
}
