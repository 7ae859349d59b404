// One frame of the hero panel's buff strip with five icons (four timed, one online): the engine's
// frame and the strip's tick, which rewrites a label only when its whole seconds change. Part of
// the HUD frame's budget of 20 us; nothing is allocated once the strip is shown.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "allocation_count.h"
#include "bench_characters.h"
#include "model/buffs/buff_controller.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/ui_component_types.h"
#include "sample_tables.h"
#include "ui/hud/hud_component_types.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"

namespace {

// Item buffs 43, 44 and 45, the MP barrier and an online buff of the sample content.
constexpr int kBuffs[] = {43, 44, 45, 40005, 30001};

void BM_BuffStripFrameFiveIcons(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  bench_support::LoadSampleTables();
  platform::RegisterUIComponentTypes();
  RegisterHudComponentTypes();
  BuffController::IntializeTime(1'704'067'200);
  std::string error;
  const std::string path = (std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "templates" /
                            "part" / "buff_status.json").string();
  std::unique_ptr<platform::SceneNode> prefab = platform::ReadTemplateFile(path, error);
  if (prefab == nullptr) {
    state.SkipWithError(("the strip's template did not load: " + error).c_str());
    return;
  }
  platform::SceneNode* panel = engine.CreateNode("HeroPanel");
  UIBuffStatus* strip = platform::Instantiate(*prefab, panel)->GetComponent<UIBuffStatus>();

  platform::SceneNode* heroNode = engine.CreateNode("hero");
  heroNode->SetActive(false);
  auto* hero = heroNode->AddComponent<bench_support::BenchCharacter>();
  bench_support::BenchData data;
  hero->Data = &data;
  const int64_t now = BuffController::GetNowTicks();
  // Twenty hours and more: the run's frames never reach the end, so every icon keeps counting down
  // and rewrites its label once a second.
  int64_t seconds = 72'000;
  for (int no : kBuffs) {
    BuffData buff;
    buff.no = no;
    buff.level = 1;
    buff.startTime = now;
    buff.endTime = now + BuffController::GetTicksFromSeconds(seconds += 60) + BuffController::TICKS_PER_SECOND / 3;
    data.buffs.insert_or_assign(no, buff);
  }
  strip->Refresh(hero);
  if (strip->ActiveIcons().size() != std::size(kBuffs)) {
    state.SkipWithError("the five icons are not all shown");
    return;
  }
  constexpr float kFrame = 1.0f / 60.0f;
  // Warm: a few seconds of frames, so every label has been rewritten with its text's length.
  for (int i = 0; i < 180; ++i) {
    engine.RunFrame(kFrame);
    strip->OnUpdate(kFrame);
  }
  const long long allocationsBefore = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.RunFrame(kFrame);
    strip->OnUpdate(kFrame);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - allocationsBefore) / static_cast<double>(frames);
  if (strip->ActiveIcons().size() != std::size(kBuffs)) state.SkipWithError("an icon left during the run");
  for (const auto& [no, icon] : strip->ActiveIcons())
    if (no != 30001 && icon->lastRemainTime <= 0) state.SkipWithError("a buff ran out during the run");
}
BENCHMARK(BM_BuffStripFrameFiveIcons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
