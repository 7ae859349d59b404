// One floating number drawn: UIDamageFont::SetText of a 64-bit value with unit letters over the
// sample font and the battle UI atlas, the shared character pool warm. Each call gives the row's
// images back and takes them again; nothing is allocated once warm. Within 1 us, Release.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "allocation_count.h"
#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/hud/ui_damage_font.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_hit_label.h"

namespace {

class Runner : public platform::Component {};

struct Scene {
  Scene() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    RegisterContentTypes();
    platform::Assets::SetContentFolder(RPG_BUILT_CONTENT);
    platform::Assets::HoldRequests(false);
    ResourceManager* resources = ResourceManager::Instance();
    Runner* runner = engine.CreateNode("runner")->AddComponent<Runner>();
    const platform::RoutineHandle load = runner->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 200 && load.IsRunning(); ++i) engine.RunFrame(1.0f / 60.0f);
    pool = engine.CreateNode("DamageFontCharPool")->AddComponent<UIDamageFontChPool>();
    pool->Initialize(10, false, true);
    UIDamageFontChPool::SetShared(pool);
    font = engine.CreateNode("Number")->AddComponent<UIDamageFont>();
    font->fontData = resources->GetScriptableData<BitmapFontData>(BitmapFontData::ADDRESS);
    UIHitLabel::SettingDisplayType = 1;
  }

  platform::Engine engine;
  UIDamageFontChPool* pool = nullptr;
  UIDamageFont* font = nullptr;
};

void BM_SetTextWithUnits(benchmark::State& state) {
  Scene scene;
  if (scene.font->fontData == nullptr) {
    state.SkipWithError("the sample font did not load");
    return;
  }
  const int64_t values[] = {9223372036854775807LL, 1234567890123LL, 987654321LL, 45678, 1000, 999, 12345678901LL, 5};
  // Warm: every value once, so that the pool, the sprite cache and the scratch stacks have grown.
  for (int64_t value : values) scene.font->SetText(value);
  size_t i = 0;
  const long long allocationsBefore = bench::allocations.load();
  long long calls = 0;
  for (auto _ : state) {
    scene.font->SetText(values[i++ & 7]);
    ++calls;
  }
  benchmark::DoNotOptimize(scene.font->Images().size());
  state.counters["allocations_per_call"] =
      static_cast<double>(bench::allocations.load() - allocationsBefore) / static_cast<double>(calls);
}
BENCHMARK(BM_SetTextWithUnits);

}  // namespace

BENCHMARK_MAIN();
