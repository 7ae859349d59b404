// The window's cost: the draw-list pass alone, and whole frames drawn at 1280x720 by SDL's software
// renderer under Xvfb. The scene is field-sized: a background, the hero and 30 monsters (body and
// shadow each), 20 drops, a HUD of 12 pictures and 8 toasts (picture and text each). The frame
// benchmark skips without an X server. Both count the allocations a warm frame makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "xvfb_display.h"
#include "platform/camera_rig.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/sdl_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"

namespace {

struct Field {
  std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
  std::vector<std::unique_ptr<platform::Sprite>> sprites;

  const platform::Sprite* Sprite(const std::string& name, float w, float h) {
    // Each sprite has its own heap allocation because renderers keep the returned raw pointer.
    // Held by value, the sprites would move when the vector grows and leave those pointers
    // dangling.
    sprites.push_back(std::make_unique<platform::Sprite>(platform::Sprite{name, {w, h}, 1.0f, {}, {}, {}}));
    return sprites.back().get();
  }
  void World(const std::string& name, const platform::Sprite* sprite, float x, float y, int order) {
    platform::SceneNode* node = engine->CreateNode(name);
    node->SetLocalPosition({x, y, 0.0f});
    auto* renderer = node->AddComponent<platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
  }
  // The position is relative to the parent's rectangle, so a toast's text, made as its child,
  // stays with the toast.
  platform::SceneNode* Ui(platform::SceneNode* parent, const std::string& name, float x, float y, float w, float h) {
    platform::SceneNode* node = engine->CreateNode(name, parent);
    auto* rect = node->AddComponent<platform::RectTransform>();
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return node;
  }

  // Builds 111 drawn components: 1 background, 62 bodies and shadows, 20 drops, 12 HUD pictures, 8
  // toast pictures and 8 labels. A change to these counts makes results incomparable with earlier
  // runs.
  Field() {
    platform::SceneNode* camera = engine->CreateNode("camera");
    camera->AddComponent<platform::Camera>()->isMain = true;
    camera->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
    World("bg", Sprite("field_bg", 2048.0f, 1024.0f), 0.0f, 0.0f, -100);
    const platform::Sprite* body = Sprite("monster", 80.0f, 120.0f);
    const platform::Sprite* shadow = Sprite("shadow", 70.0f, 20.0f);
    for (int i = 0; i < 31; ++i) {
      // The multipliers scatter the figures without a random generator, so each run draws the same
      // scene. For i = 9, 1233 % 1100 = 133 gives x = -417, and 639 % 600 = 39 gives y = -261.
      const float x = static_cast<float>((i * 137) % 1100) - 550.0f, y = static_cast<float>((i * 71) % 600) - 300.0f;
      World("shadow", shadow, x, y - 50.0f, -10);
      // Negating y gives a figure lower on the field a higher order than one above it: y = -261
      // gets 261, y = -300 gets 300. Index 0 is the hero, which leaves 30 monsters.
      World(i == 0 ? "hero" : "monster", body, x, y, static_cast<int>(-y));
    }
    const platform::Sprite* drop = Sprite("drop_gold", 32.0f, 32.0f);
    for (int i = 0; i < 20; ++i) World("drop", drop, static_cast<float>(i * 50 - 500), -200.0f, 5);
    platform::SceneNode* canvas = engine->CreateNode("hud");
    auto* screen = canvas->AddComponent<platform::RectTransform>();
    screen->SetAnchorMin({0.0f, 0.0f});
    screen->SetAnchorMax({1.0f, 1.0f});
    screen->SetSizeDelta({0.0f, 0.0f});
    canvas->AddComponent<platform::Canvas>();
    // Pictures 80 wide at a spacing of 90 leave gaps of 10, from x = -540 to 450.
    for (int i = 0; i < 12; ++i)
      Ui(canvas, "hud", static_cast<float>(i * 90 - 540), 320.0f, 80.0f, 60.0f)->AddComponent<platform::Image>()->SetColor({0.3f, 0.4f, 0.6f, 1.0f});
    // Toasts 44 high at a spacing of 50 do not overlap; they run from y = -200 to 150.
    for (int i = 0; i < 8; ++i) {
      platform::SceneNode* toast = Ui(canvas, "toast", 0.0f, static_cast<float>(i * 50 - 200), 600.0f, 44.0f);
      toast->AddComponent<platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
      platform::SceneNode* text = Ui(toast, "text", 0.0f, 0.0f, 580.0f, 40.0f);
      auto* label = text->AddComponent<platform::Label>();
      // The colour tags make the label handle marked-up text, and the amounts from 100 to 800 make
      // every toast's text different.
      label->SetText("Obtained <color=#FFD700>Gold x" + std::to_string(100 * (i + 1)) + "</color>");
      label->SetFontSize(28.0f);
    }
    engine->RunFrame(1.0f / 60.0f);
  }
};

void BM_DrawListPass(benchmark::State& state) {
  Field field;
  platform::DrawList list;
  // An unmeasured first build lets the list grow its storage. The allocation count is read only
  // after it, so the figure shows what a repeated build costs.
  list.Build(*field.engine, 1280, 720);
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) {
    list.Build(*field.engine, 1280, 720);
    benchmark::DoNotOptimize(list.items().data());
  }
  state.counters["items"] = static_cast<double>(list.items().size());
  // The counter is a running total, so the value from before the loop is subtracted: 300 more
  // allocations over 100 iterations are 3 per frame.
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawListPass)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
  std::string reason;
  if (!bench::Xvfb::Ensure(reason)) {
    // SkipWithError only marks the run as failed and does not leave the function, so the return
    // must follow.
    state.SkipWithError(("no X server could be started: " + reason).c_str());
    return;
  }
  Field field;
  platform::SdlWindow::Options options;
  // With vsync on, Present could wait for the display's refresh, and the result would show that
  // wait instead of the drawing cost.
  options.vsync = false;
  // The window is given the engine's keyboard. Declared after field, it is destroyed first, while
  // that keyboard still exists.
  std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::Open(options, field.engine->keyboard(), &reason);
  if (!window) {
    state.SkipWithError(("no X server could be started: " + reason).c_str());
    return;
  }
  // As in the draw-list benchmark, one frame is presented before counting, so first-use
  // allocations are left out.
  window->Present(*field.engine);
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) window->Present(*field.engine);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall-clock time is needed here because work done in the X server process does not appear in this
// process's CPU time. The fps rate uses the same clock.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
