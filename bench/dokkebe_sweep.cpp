// A Dokkebe cave sweep of count 10 on a floor of 30 kills: the best floor's drop preview, the 300
// weighted draws, the grant to the sample player and the records to log, on the lobby built from
// its sample template. The save and the game log of the command are left out: they leave the
// process.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/scenes/plain_game_scene.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "mode_bench.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "net/log_goods_data.h"
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"

namespace {

constexpr int32_t kFloor = 4;
constexpr int32_t kCount = 10;

void BM_DokkebeSweepTenAtThirtyKills(benchmark::State& state) {
  bench_support::ModeBench bench(state);
  if (!bench.ready) return;
  const auto* floor = TableManager::Instance()->GetMapInfoByLevel<ZELRA::Dokkebe::DokkebeMapInfo,
                                                                  ZELRA::Dokkebe::DokkebeMapTable>(kFloor, MapDifficulty::Normal);
  if (floor == nullptr || floor->monster_max != 30) {
    state.SkipWithError("the sample cave's floor 4 of 30 kills is missing");
    return;
  }
  std::string error;
  auto prefab = platform::ReadTemplateFile(std::string(RPG_BUILT_CONTENT) + "/templates/prefab/window/dokke_dungeon_window.json", error);
  if (prefab == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto* scene = bench.engine.CreateNode("scene")->AddComponent<PlainGameScene>(GameScene::SceneType::Battle);
  scene->userData = bench.user;
  platform::SceneNode* node = platform::Instantiate(*prefab, nullptr);
  auto* lobby = node != nullptr ? node->GetComponent<DokkebeDungeonWindow>() : nullptr;
  if (lobby == nullptr) {
    state.SkipWithError("the lobby template carries no lobby");
    return;
  }
  lobby->OnCreate(scene);
  std::vector<LogGoodsData> records;
  size_t paidRows = 0;
  for (auto _ : state) {
    records.clear();
    if (!lobby->PreparePreview(kFloor)) {
      state.SkipWithError("the floor previews nothing");
      return;
    }
    lobby->PaySweep(*floor, kCount, records);
    paidRows = lobby->SweepRewards().size();
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["rewards"] = static_cast<double>(paidRows);
  state.counters["draws"] = static_cast<double>(floor->monster_max * kCount);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DokkebeSweepTenAtThirtyKills)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
