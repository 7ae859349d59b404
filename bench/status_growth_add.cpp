// The status window, made from the sample template, on its growth page for a hero of level 2000
// (10,000 free points) with the sample's equipment-free stats.
//
// BM_StatusGrowthAdd: one tap's add on Strength at x1, as the add button hands it to the page: the
// preview's stat raised, the points label and the save buttons, the six add buttons and figures,
// then two complete stat computations (the preview's and the hero's without buffs) and every
// detail row redrawn. A held button repeats this up to 10 times a second. Target: within 200 us,
// Release.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <string>

#include "item_window_bench.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/windows/growth/status_content_growth.h"
#include "ui/windows/growth/status_window.h"

namespace {

struct GrowthPage : bench_support::ItemWindowBench {
  explicit GrowthPage(benchmark::State& state) : ItemWindowBench(state, nullptr) {
    if (!ready) return;
    ready = false;
    std::string error;
    templates.push_back(platform::ReadTemplateFile(
        std::string(RPG_BUILT_CONTENT) + "/templates/prefab/window/status_window.json", error));
    platform::SceneNode* made = templates.back() != nullptr ? platform::Instantiate(*templates.back(), nullptr) : nullptr;
    window = made != nullptr ? made->GetComponent<StatusWindow>() : nullptr;
    if (window == nullptr) {
      state.SkipWithError(("the status window template did not load: " + error).c_str());
      return;
    }
    hero->level = 2000;
    hero->stat.Reset();
    window->OnCreate(scene);
    engine.RunFrame(kStep);
    window->Refresh();
    engine.RunFrame(kStep);
    page = !window->Pages().empty() ? dynamic_cast<StatusContentGrowth*>(window->Pages()[0]) : nullptr;
    ready = page != nullptr && page->RemainStatPoint() == hero->GetStatPoint() && page->RemainStatPoint() > 0;
    if (!ready) state.SkipWithError("the growth page does not show the hero's free points");
  }
  StatusWindow* window = nullptr;
  StatusContentGrowth* page = nullptr;
};

void BM_StatusGrowthAdd(benchmark::State& state) {
  GrowthPage game(state);
  if (!game.ready) return;
  StatusContentGrowth* page = game.page;
  for (auto _ : state) {
    if (page->RemainStatPoint() < 1) {
      state.PauseTiming();
      page->Refresh();
      state.ResumeTiming();
    }
    page->OnClickAdd(StatType::Strength, 1);
  }
  if (page->Preview().stat.str < 1.0) state.SkipWithError("the adds did not reach the preview");
  state.counters["rows"] = static_cast<double>(page->LeftRows().size() + page->RightRows().size() +
                                               2 * page->AddButtons().size());
}
BENCHMARK(BM_StatusGrowthAdd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
