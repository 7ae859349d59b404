// One whole Gold Cave run of the engine (fixed frames of 1/60 s): the battle scene loaded through
// the scene manager over the built sample content on the third floor, the wave of 20 and the gold
// boss, and the sample saved player's hero fighting them in auto battle over the run's 95 s (the
// 5 s countdown and the 90 s of play), with the finish, its pay-out, save and game log wherever it
// falls in them. The load is not measured. The counter "x_real_time" is simulated seconds per
// second of wall time; "finished_at" the seconds from the countdown to the finish. A run that has
// not finished within its 95 s fails the benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/characters/character_manager.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "data/register_table_types.h"
#include "model/buffs/buff_controller.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_node.h"
#include "mode_bench.h"
#include "sample_tables.h"

namespace {

using json = nlohmann::ordered_json;
using ZELRA::GoldCave::GoldCaveDungeon;

constexpr float kStep = bench_support::kModeStep;
// The countdown and the run, and a frame for the time-out to be handled.
constexpr int kRunSteps = (GoldCaveDungeon::START_COUNTDOWN + 90) * 60 + 1;
constexpr int kFloor3 = 50003;

struct Cave : bench_support::ModeBench {
  using ModeBench::ModeBench;

  // A fresh run of the floor, loaded and waiting in its countdown; none when it did not load.
  GoldCaveDungeon* Enter() {
    // Enough entries for every run the benchmark makes.
    hero->wealth.Add(GoodsType::GoldCave, 1);
    hero->RuntimeStat.RecoveryAll();
    BattleScene::loadMapType = MapType::GoldCave;
    BattleScene::loadMapId = kFloor3;
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    for (int i = 0; i < 600; ++i) {
      GoldCaveDungeon* cave = Loaded<GoldCaveDungeon>();
      if (cave != nullptr && !cave->IsFinish() && cave->CurrentStatus() == World::Status::Countdown) return cave;
      engine.RunFrame(kStep);
    }
    return nullptr;
  }

};

// The run's 95 s; the frame at which it finished (kRunSteps when it did not). Kept out of line so
// that a profiler can select the measured part alone.
[[gnu::noinline]] int PlayRun(Cave& cave, GoldCaveDungeon& world) {
  int finishedAt = kRunSteps;
  for (int i = 0; i < kRunSteps; ++i) {
    cave.engine.RunFrame(kStep);
    if (finishedAt == kRunSteps && world.IsFinish()) finishedAt = i + 1;
  }
  return finishedAt;
}

void BM_GoldCaveWholeRun(benchmark::State& state) {
  Cave cave(state);
  if (!cave.ready) return;
  int64_t finishedAt = 0;
  int64_t kills = 0;
  int unfinished = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GoldCaveDungeon* world = cave.Enter();
    if (world == nullptr) {
      state.SkipWithError("the Gold Cave did not load");
      return;
    }
    auto* record = dynamic_cast<ZELRA::GoldCave::GoldCaveClearData*>(
        cave.hero->modeProgress.GetClearData(MapType::GoldCave));
    state.ResumeTiming();
    finishedAt += PlayRun(cave, *world);
    if (!world->IsFinish()) ++unfinished;
    if (record != nullptr) kills += record->killCount;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = benchmark::Counter(runs * kRunSteps / 60.0, benchmark::Counter::kIsRate);
  state.counters["finished_at"] = static_cast<double>(finishedAt) / 60.0 / runs;
  state.counters["kills_per_run"] = static_cast<double>(kills) / runs;
  if (unfinished > 0) state.SkipWithError("a run did not finish within its time");
}
BENCHMARK(BM_GoldCaveWholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
