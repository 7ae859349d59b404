// Whole Dragon and Dokkebe runs of the engine (fixed frames of 1/60 s): the battle scene loaded
// through the scene manager over the built sample content, and the sample saved player's hero
// fighting in auto battle: the Dragon lair's 125 s (the 5 s countdown and the 120 s of play) and the
// first Dokkebe floor's 95 s (the countdown and 90 s), with the finish, its pay-out, save and game
// log wherever it falls. The load is not measured. The counter "x_real_time" is simulated seconds
// per second of wall time; "finished_at" the seconds from the countdown to the finish. A run that
// has not finished within its time fails the benchmark. A third benchmark times one scoring hit on
// the dragon as the battle scene hands it to the lair.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/game_scenes.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/monster.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "data/register_table_types.h"
#include "model/buffs/buff_controller.h"
#include "model/player/dokkebe_mode_clear_data.h"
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
using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dragon::DragonDungeon;

constexpr float kStep = bench_support::kModeStep;
// The countdown and the run of each mode, and a frame for the time-out to be handled.
constexpr int kDragonSteps = (DragonDungeon::START_COUNTDOWN + ZELRA::Dragon::DragonMapInfo::LIMIT_TIME) * 60 + 1;
constexpr int kDokkebeSteps = (DokkebeDungeon::START_COUNTDOWN + DokkebeDungeon::LIMIT_TIME) * 60 + 1;
constexpr int kDokkebeFloor = 1;

struct Mode : bench_support::ModeBench {
  using ModeBench::ModeBench;

  // A fresh run of the map, loaded and waiting in its countdown; none when it did not load.
  template <class TWorld>
  TWorld* Enter(MapType type, int mapId, GoodsType ticket) {
    // Enough tickets for every run the benchmark makes.
    hero->wealth.Add(ticket, 1);
    hero->RuntimeStat.RecoveryAll();
    BattleScene::loadMapType = type;
    BattleScene::loadMapId = mapId;
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    for (int i = 0; i < 600; ++i) {
      TWorld* world = Loaded<TWorld>();
      if (world != nullptr && !world->IsFinish() && world->CurrentStatus() == World::Status::Countdown) return world;
      engine.RunFrame(kStep);
    }
    return nullptr;
  }

};

// A run's frames; the frame at which it finished (steps when it did not). Kept out of line so that a
// profiler can select the measured part alone.
template <class TWorld>
[[gnu::noinline]] int PlayRun(Mode& game, TWorld& world, int steps) {
  int finishedAt = steps;
  for (int i = 0; i < steps; ++i) {
    game.engine.RunFrame(kStep);
    if (finishedAt == steps && world.IsFinish()) finishedAt = i + 1;
  }
  return finishedAt;
}

template <class TWorld>
void WholeRuns(benchmark::State& state, MapType type, int mapId, GoodsType ticket, int steps,
               const std::function<std::string(Mode&, TWorld&)>& perRun) {
  Mode game(state);
  if (!game.ready) return;
  int64_t finishedAt = 0;
  int unfinished = 0;
  std::string last;
  for (auto _ : state) {
    state.PauseTiming();
    TWorld* world = game.Enter<TWorld>(type, mapId, ticket);
    if (world == nullptr) {
      state.SkipWithError("the mode did not load");
      return;
    }
    state.ResumeTiming();
    finishedAt += PlayRun(game, *world, steps);
    if (!world->IsFinish()) ++unfinished;
    last = perRun(game, *world);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = benchmark::Counter(runs * steps / 60.0, benchmark::Counter::kIsRate);
  state.counters["finished_at"] = static_cast<double>(finishedAt) / 60.0 / runs;
  state.SetLabel(last);
  if (unfinished > 0) state.SkipWithError("a run did not finish within its time");
}

void BM_DragonWholeRun(benchmark::State& state) {
  WholeRuns<DragonDungeon>(state, MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID, GoodsType::Dragon,
                           kDragonSteps, [](Mode&, DragonDungeon& lair) {
                             return "score " + lair.Score().ToString() + ", phase " +
                                    std::to_string(lair.CurrentPhase());
                           });
}
BENCHMARK(BM_DragonWholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DokkebeWholeRun(benchmark::State& state) {
  WholeRuns<DokkebeDungeon>(state, MapType::Dokkebe, kDokkebeFloor, GoodsType::Dokkebe, kDokkebeSteps,
                            [](Mode& game, DokkebeDungeon&) {
                              auto* record = dynamic_cast<ZELRA::Dokkebe::DokkebeModeClearData*>(
                                  game.hero->modeProgress.GetClearData(MapType::Dokkebe));
                              return "kills " + std::to_string(record != nullptr ? record->killCount : 0);
                            });
}
BENCHMARK(BM_DokkebeWholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One damaging hit on the dragon while the lair plays: the base hit handling, the rate, the points,
// the score and the history.
void BM_DragonScoringHit(benchmark::State& state) {
  Mode game(state);
  if (!game.ready) return;
  DragonDungeon* lair = game.Enter<DragonDungeon>(MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID,
                                                  GoodsType::Dragon);
  if (lair == nullptr || lair->DragonMonster() == nullptr) {
    state.SkipWithError("the lair did not load with its dragon");
    return;
  }
  for (int i = 0; i < 10 * 60 && lair->CurrentStatus() != World::Status::Playing; ++i) game.engine.RunFrame(kStep);
  ProjectileHitData hit;
  hit.targetID = lair->DragonMonster()->RuntimeID();
  hit.result = ProjectileHitData::HitResult{};
  hit.result->isHit = true;
  int64_t hits = 0;
  for (auto _ : state) {
    // Damage that varies a little, so the history keeps a handful of groups as a run does.
    hit.result->damage = 1000 + (hits & 7);
    ++hits;
    lair->OnHitMonster(hit);
  }
  benchmark::DoNotOptimize(lair->Score());
  state.SetLabel(std::to_string(lair->GetScoreHistory().size()) + " groups");
}
BENCHMARK(BM_DragonScoringHit);

}  // namespace

BENCHMARK_MAIN();
