// One frame of the battle screen's top bar and hero panel while the hero fights: the HP gauge with
// its barrier, the MP and experience gauges each set anew, a gold pick-up counting on the gold
// counter, and the bar's own update of its panel, with the engine's frame that runs the count.
// Made from the sample template over the sample tables. Target: within 20 us with the controller,
// no allocation once warm, Release; the bench::allocations a frame still makes are counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "allocation_count.h"
#include "app/resources/content_types.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_wealth.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TopBar {
  TopBar() : engine(std::make_unique<platform::ManualClock>()) {
    bench_support::LoadSampleTables();
    RegisterContentTypes();
    std::string error;
    prefab = platform::ReadTemplateFile(std::string(RPG_BUILT_CONTENT) + "/templates/prefab/widget/common_top.json", error);
    if (prefab == nullptr) return;
    platform::SceneNode* node = engine.Instantiate(*prefab);
    bar = node->GetComponent<CommonTopWidget>();
    // As the window manager opens it: the parts found, the panel made the bar's container.
    if (bar != nullptr) bar->OnCreate(nullptr);
    panel = bar != nullptr ? node->Find("BattleTopShowRoot/BattleTop")->GetComponent<BattleTopWidget>() : nullptr;
    if (panel == nullptr) return;
    gold = node->Find("Gold")->GetComponent<UIWealth>();
    panel->hpBar->Initialize(40000, 2500, 90000);
    panel->mpBar->Initialize(800, 1200);
    panel->expBar->Initialize(57, 100);
    gold->Set(12000, false);
  }

  void Frame(int i) {
    const double hp = 40000.0 - (i % 400) * 37.0;
    panel->hpBar->Set(hp, (i % 5) * 500.0);
    panel->mpBar->Set(800.0 - (i % 80));
    panel->expBar->Set(57.0 + (i % 40) * 0.5);
    // A pick-up each half second, counted over the frames between.
    if (i % 30 == 0) gold->OnChanage(12000 + i * 7);
    bar->OnUpdate(kFrame);
    engine.RunFrame(kFrame);
  }

  platform::Engine engine;
  std::unique_ptr<platform::SceneNode> prefab;
  CommonTopWidget* bar = nullptr;
  BattleTopWidget* panel = nullptr;
  UIWealth* gold = nullptr;
};

void BM_TopBarFrame(benchmark::State& state) {
  TopBar top;
  if (top.panel == nullptr || top.gold == nullptr) {
    state.SkipWithError("the top bar's template did not load");
    return;
  }
  int i = 0;
  for (; i < 600; ++i) top.Frame(i);
  const long long before = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    top.Frame(i++);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
  state.SetLabel("HP, barrier, MP, experience, a counting gold counter");
}
BENCHMARK(BM_TopBarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
