// One whole Chaos tower run and one whole Cow ranch run of the engine (fixed frames of 1/60 s): the
// battle scene loaded through the scene manager over the built sample content, and the sample
// saved player's hero fighting in auto battle. The Chaos run is the first Nightmare floor's 65 s
// (the 5 s countdown and 60 s of play: ten monsters, the boss they call, the clear with its rewards,
// save, game log and slow motion wherever it falls); the Cow run the second floor's 95 s (a hundred
// monsters in waves, paid at the time-out). The load is not measured. The counter "x_real_time" is
// simulated seconds per second of wall time; "kills_per_run" the kills the hero made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/characters/character_manager.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "data/register_table_types.h"
#include "model/buffs/buff_controller.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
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

constexpr float kStep = bench_support::kModeStep;
constexpr int kChaosSteps = (ChaosDungeon::START_COUNTDOWN + 60) * 60 + 1;
constexpr int kCowSteps = (CowDungeon::START_COUNTDOWN + 90) * 60 + 1;
constexpr int kChaosNightmare1 = 20201;
constexpr int kCowFloor2 = 30002;

struct Mode : bench_support::ModeBench {
  using ModeBench::ModeBench;

  // A fresh run of the floor, loaded and waiting in its countdown; none when it did not load.
  template <class TWorld>
  TWorld* Enter(MapType type, int mapId) {
    // Enough tickets for every run the benchmark makes.
    hero->wealth.Add(type == MapType::Chaos ? ChaosDungeon::TICKET_TYPE : CowDungeon::TICKET_TYPE, 1);
    hero->RuntimeStat.RecoveryAll();
    BattleScene::loadMapType = type;
    BattleScene::loadMapId = mapId;
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    for (int i = 0; i < 600; ++i) {
      TWorld* world = Loaded<TWorld>();
      if (world != nullptr && world->CurrentStatus() == World::Status::Countdown) return world;
      engine.RunFrame(kStep);
    }
    return nullptr;
  }
  int32_t Kills(MapType type) const {
    const ModeClearData* record = hero->modeProgress.GetClearData(type);
    return record != nullptr ? record->killCount : 0;
  }

};

// The run's frames. Kept out of line so that a profiler can select the measured part alone.
[[gnu::noinline]] void PlayRun(Mode& game, int steps) {
  for (int i = 0; i < steps; ++i) game.engine.RunFrame(kStep);
}

template <class TWorld>
void WholeRun(benchmark::State& state, MapType type, int mapId, int steps) {
  Mode game(state);
  if (!game.ready) return;
  int64_t kills = 0;
  int unfinished = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TWorld* world = game.Enter<TWorld>(type, mapId);
    if (world == nullptr) {
      state.SkipWithError("the mode did not load");
      return;
    }
    state.ResumeTiming();
    PlayRun(game, steps);
    if (world->CurrentStatus() != World::Status::Finish && world->CurrentStatus() != World::Status::Clear) ++unfinished;
    kills += game.Kills(type);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = benchmark::Counter(runs * steps / 60.0, benchmark::Counter::kIsRate);
  state.counters["kills_per_run"] = static_cast<double>(kills) / runs;
  if (unfinished > 0) state.SkipWithError("a run did not end within its time");
}

void BM_ChaosWholeRun(benchmark::State& state) {
  WholeRun<ChaosDungeon>(state, MapType::Chaos, kChaosNightmare1, kChaosSteps);
}
void BM_CowWholeRun(benchmark::State& state) { WholeRun<CowDungeon>(state, MapType::Cow, kCowFloor2, kCowSteps); }
BENCHMARK(BM_ChaosWholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CowWholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
