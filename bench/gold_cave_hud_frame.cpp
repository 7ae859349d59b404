// One frame of the Gold Cave run's HUD (its OnUpdate: the time left and the live monsters) while the
// run plays on the first floor, loaded through the scene manager over the built sample content with
// the window manager on its canvas. The load and the world's own step are not measured.
// Target: within 2 us, Release.
#include <benchmark/benchmark.h>

#include "app/scenes/battle_scene.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "mode_bench.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"

namespace {

using ZELRA::GoldCave::GoldCaveDungeon;

constexpr float kStep = bench_support::kModeStep;
constexpr int kFloor1 = 50001;

void BM_GoldCaveHudFrame(benchmark::State& state) {
  bench_support::ModeBench mode(state, bench_support::kGameUIRoot);
  if (!mode.ready) return;
  mode.hero->wealth.Add(GoodsType::GoldCave, 1);
  BattleScene::IsSleepMode = false;
  BattleScene::loadMapType = MapType::GoldCave;
  BattleScene::loadMapId = kFloor1;
  mode.manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
  GoldCaveDungeon* cave = nullptr;
  for (int i = 0; i < 1200; ++i) {
    cave = mode.Loaded<GoldCaveDungeon>();
    if (cave != nullptr && cave->CurrentStatus() == World::Status::Playing) break;
    mode.engine.RunFrame(kStep);
  }
  auto* hud = UI::UIManager::Instance()->GetActiveWidget<UIMonsterRemainCountInGoldCave>();
  if (cave == nullptr || cave->CurrentStatus() != World::Status::Playing || hud == nullptr || !hud->IsActive()) {
    state.SkipWithError("the Gold Cave run did not start with its HUD");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(hud->OnUpdate(kStep));
  state.counters["live_monsters"] = cave->GetLiveMonsterCount();
}
BENCHMARK(BM_GoldCaveHudFrame);

}  // namespace

BENCHMARK_MAIN();
