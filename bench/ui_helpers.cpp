// The remaining-time text of a per-frame timer written into a reused buffer, and one UI ray cast
// over 500 pictures on two canvases.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"

namespace {

void BM_TryTimeSpanToRemain(benchmark::State& state) {
  std::array<char, 16> buffer{};
  int length = 0;
  int64_t seconds = 3661;
  for (auto _ : state) {
    const bool fits = UIHelper::TryTimeSpanToRemain(std::chrono::seconds(seconds), buffer, length);
    benchmark::DoNotOptimize(fits);
    benchmark::DoNotOptimize(buffer.data());
    // Alternates between 3661 s (1 h 1 min 1 s) and 61 s (1 min 1 s), so spans with and without
    // hours are both measured, and the buffer always holds the other text beforehand.
    seconds = seconds == 3661 ? 61 : 3661;
  }
}
BENCHMARK(BM_TryTimeSpanToRemain);

void BM_RaycastAll500(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::EventSystem* events = engine.CreateNode("EventSystem")->AddComponent<platform::EventSystem>();
  for (int c = 0; c < 2; ++c) {
    platform::SceneNode* canvas = engine.CreateNode("Canvas");
    auto* rt = canvas->AddComponent<platform::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the canvas over its whole parent
    // area.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    // The canvases get orders 0 and 1, so the ray cast has to rank hits across two canvases whose
    // pictures lie at the same positions.
    canvas->AddComponent<platform::Canvas>()->SetSortingOrder(c);
    for (int i = 0; i < 250; ++i) {
      platform::SceneNode* panel = engine.CreateNode("Picture", canvas);
      auto* prt = panel->AddComponent<platform::RectTransform>();
      // Lays out 25 columns by 10 rows, 40 apart. Picture 26 is column 1, row 1, at (-460, -160).
      // At 60 wide and high, neighbours overlap by 20, so one point can hit several pictures.
      prt->SetAnchoredPosition({static_cast<float>((i % 25) * 40 - 500), static_cast<float>((i / 25) * 40 - 200)});
      prt->SetSizeDelta({60, 60});
      panel->AddComponent<platform::Image>();
    }
  }
  // One frame runs before the loop, so the first-frame work of the new nodes is not charged to the
  // ray casts.
  engine.RunFrame(1.0f / 60.0f);
  std::vector<platform::RaycastResult> hits;
  for (auto _ : state) {
    events->RaycastAll({640, 360}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_RaycastAll500);

}  // namespace
BENCHMARK_MAIN();
