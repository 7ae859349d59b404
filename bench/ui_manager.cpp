// Opening and closing 1,000 reusable widgets through the window manager, per cycle: every widget is
// taken from the parked instances, opened, closed, and parked again in the manager's pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_window.h"

namespace {

// Named after a reusable popup of the template table.
class UIReviewPopup : public UI::UIWindow {
 public:
  bool Reusable() const override { return true; }
};

void BM_OpenAndCloseReusableWidgets(benchmark::State& state) {
  platform::Log::SetSink(nullptr);
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  RegisterContentTypes();
  ResourceManager* resources = ResourceManager::Instance();
  auto prefab = platform::SceneNode::CreateTemplate("UIReviewPopup");
  prefab->AddComponent<UIReviewPopup>();
  ResourceManager::ClearBuiltInPrefabs();
  ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress("UIReviewPopup"), std::move(prefab));

  platform::SceneNode* uiRoot = engine.CreateNode("UIRoot");
  uiRoot->SetActive(false);
  UIManager* manager = uiRoot->AddComponent<UIManager>();
  manager->widgetRoots.push_back({"Main", UI::UIWidget::AttachRootType::Main, engine.CreateNode("Main", uiRoot), ""});
  uiRoot->SetActive(true);

  const int count = static_cast<int>(state.range(0));
  std::vector<UIReviewPopup*> open(static_cast<size_t>(count));
  auto cycle = [&] {
    for (int i = 0; i < count; ++i) open[static_cast<size_t>(i)] = manager->CreateWidget<UIReviewPopup>();
    for (UIReviewPopup* widget : open) widget->Close();
    manager->OnUpdate(1.0f / 60.0f);
  };
  cycle();  // the instances are made here, outside the measurement
  for (auto _ : state) {
    cycle();
    benchmark::DoNotOptimize(open.back());
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResourceManager::ClearBuiltInPrefabs();
}
BENCHMARK(BM_OpenAndCloseReusableWidgets)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
