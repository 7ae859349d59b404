// The scene's fixed-step loop: steps per second with an empty update chain and with 1,000
// registered managers, and one frame of the scene manager driving a scene that runs four steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "app/scenes/plain_game_scene.h"
#include "model/player/user_data.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"

namespace {

// Drives the step loop in two ways: RunSteps sets up a bare scene and calls its update directly,
// while the scene manager benchmark boots the title scene and lets the engine's frame do the
// driving. CountingManager is the load in the first, where its sum keeps the work observable, and
// the step counter in the second.
constexpr float kStep = GameScene::MAXIMUM_UPDATE_TIME;
// Frames of one second: 60 steps each, all inside the budget on the manual clock.
constexpr float kLongFrame = 1.0f;

class CountingManager : public IManager {
 public:
  void Play() override {}
  void Pause() override {}
  void OnUpdate(float deltaTime) override {
    elapsed += deltaTime;
    ++calls;
  }
  float elapsed = 0.0f;
  int64_t calls = 0;
};

void RunSteps(benchmark::State& state, int managers) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  UserData user;
  auto* scene = engine.CreateNode("Scene")->AddComponent<PlainGameScene>(GameScene::SceneType::Main);
  // The scene is given raw pointers to these elements, so the vector has its full size from the
  // start and is not resized afterwards.
  std::vector<CountingManager> list(static_cast<size_t>(managers));
  for (CountingManager& manager : list) scene->AddManager(&manager);
  scene->OnLoadingStart(&user);
  scene->OnLoadingComplete();
  int64_t steps = 0;
  for (auto _ : state) {
    engine.RunFrame(kLongFrame);
    const float stepped = scene->OnUpdate();
    // The update returns the time it stepped through. Adding one half rounds to the nearest step,
    // so a float sum that gives 59.999 still counts as 60 and not 59.
    steps += static_cast<int64_t>(stepped / kStep + 0.5f);
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  // An empty chain has no last element, and back() on an empty vector is undefined.
  if (!list.empty()) benchmark::DoNotOptimize(list.back().elapsed);
}

void BM_FixedStepEmptyChain(benchmark::State& state) { RunSteps(state, 0); }
BENCHMARK(BM_FixedStepEmptyChain);

void BM_FixedStepManagers(benchmark::State& state) { RunSteps(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_FixedStepManagers)->Arg(1000);

// The built content sits beside the executable.
std::string ContentFolder() {
  // The link names the running executable, so the folder does not depend on the working directory.
  // If it cannot be read, the error code takes the place of an exception and a relative path is
  // used.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("content") : (exe.parent_path() / "content").string();
}

void BM_SceneManagerFrameOfFourSteps(benchmark::State& state) {
  platform::Assets::SetContentFolder(ContentFolder());
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  GameScenes::Register(engine);
  engine.LoadSceneAsync(GameScenes::TITLE);
  GameSceneManager* manager = nullptr;
  // Gives the boot at most 600 frames, and asks for the manager only once an instance exists.
  for (int i = 0; i < 600 && (manager == nullptr || manager->CurrentScene() == nullptr); ++i) {
    engine.RunFrame(kStep);
    if (GameSceneManager::HasInstance()) manager = GameSceneManager::Instance();
  }
  if (manager == nullptr || manager->CurrentScene() == nullptr) {
    state.SkipWithError("the boot did not reach the main scene");
    return;
  }
  CountingManager counting;
  // Added after the boot, so that its frames are not counted: 1,000 measured frames of four steps
  // give 4,000 calls and a counter of 4.
  manager->CurrentScene()->AddManager(&counting);
  for (auto _ : state) engine.RunFrame(4 * kStep);
  state.counters["steps_per_frame"] =
      static_cast<double>(counting.calls) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  benchmark::DoNotOptimize(counting.elapsed);
}
BENCHMARK(BM_SceneManagerFrameOfFourSteps);

}  // namespace

BENCHMARK_MAIN();
