// The field spawner over ten simulated minutes of fixed 1/60 s steps on a map of 15 spawn points and
// 15 monsters at most: each step advances the points, refills, and the world spawns one queued
// monster; every monster dies 3 s after it came. Reported per ten-minute run.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "app/scenes/game_scene_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_monster_spawn_behaviour.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/monster_data.h"
#include "platform/clock.h"
#include "platform/data_asset.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"

namespace {

// Plays the part of the field world for one spawner. Game time moves first, the spawner's update
// tells whether a record waits, and that record is popped, reported as spawned and later given
// back as dead. The map, its row and the world are shared by every iteration, while game time,
// spawner and pending deaths start anew in each.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kSteps = 10 * 60 * 60;

// The start point opens the children array, so each spawn point can lead with a comma, and the
// return closes what is still open. The points form five columns and three rows: i = 7 lands at x
// = 120 * 2 = 240, y = 150 * 1 = 150.
std::string MapJson() {
  std::string json = R"({"name": "bench_map", "components": [{"type": "Map", "startPos": "s"}],
    "children": [{"name": "s", "position": [0, 0, 0]})";
  for (int i = 0; i < 15; ++i)
    json += R"(, {"name": "p)" + std::to_string(i) + R"(", "position": [)" + std::to_string(120 * (i % 5)) + ", " +
            std::to_string(150 * (i / 5)) + R"(, 0], "components": [{"type": "MonsterSpawnPosition"}]})";
  return json + "]}";
}

void BM_FieldSpawnerTenMinutes(benchmark::State& state) {
  bench_support::LoadSampleTables();
  RegisterMapComponentTypes();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  const std::unique_ptr<platform::SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(MapJson()));
  platform::SceneNode* units = engine.CreateNode("units");
  FieldMapInfo row;
  row.no = 101;
  row.type = MapType::Field;
  row.monster_max = 15;
  row.mob1 = 10001;
  row.mob2 = 10002;
  MonsterSpawnWorld world;
  world.mapData = &row;
  world.map = engine.Instantiate(*tmpl)->GetComponent<Map>();
  int64_t spawned = 0;
  for (auto _ : state) {
    GameSceneManager::ResetGameTime();
    FieldMonsterSpawnBehaviour spawner([] { return std::map<int, int32_t>{}; });
    spawner.Refresh(world, units);
    std::deque<std::pair<float, MonsterSpawnBehaviour::Record>> dying;
    for (int step = 0; step < kSteps; ++step) {
      GameSceneManager::AdvanceGameTime(kStep);
      const float now = GameSceneManager::GameTime();
      if (spawner.OnUpdate(kStep)) {
        MonsterSpawnBehaviour::Record record = spawner.PopNewSpawnMonster();
        spawner.OnSpawnMonster(record);
        // Game time only grows within a run and the delay is constant, so the queue stays in order
        // of death and checking its front is enough. The record is moved only after OnSpawnMonster
        // has used it.
        dying.emplace_back(now + 3.0f, std::move(record));
        ++spawned;
      }
      while (!dying.empty() && dying.front().first <= now) {
        spawner.OnDeath(dying.front().second);
        dying.pop_front();
      }
    }
    spawner.Clear();
  }
  // The count runs on through all iterations, so the division gives one run's share.
  state.counters["spawned_per_run"] = benchmark::Counter(static_cast<double>(spawned) / static_cast<double>(state.iterations()));
  if (spawned == 0) state.SkipWithError("nothing spawned: the tables did not load");
}
BENCHMARK(BM_FieldSpawnerTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
