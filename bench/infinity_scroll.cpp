// The recycling list over 10,000 entries in 4 columns: one pitch of scrolling a frame (each new
// line costs one pop and one refresh per cell, and nothing is allocated once the list is warm),
// and a full Refresh of the list; both over a bare cell and over the reward list with its reward
// icons (count label with separators).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "allocation_count.h"
#include "core/object_pool.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "model/items/reward_item_data.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/infinity_scroll_rect.h"

namespace {

// Generated entry for the bare list; BenchCell reads only the number, the count goes along unused.
struct Entry {
  int no = 0;
  long long count = 0;
};

// Shared by both cell types and never reset by the cells, so a scroll benchmark zeroes them once
// warm. Otherwise the first fill, the warm pass and earlier benchmarks would count in its
// averages.
long long pops = 0;
long long refreshes = 0;

// The cheapest cell the list accepts: a refresh stores one number and adds to a counter, so the
// time measured is nearly all the list's and the pool's own.
class BenchCell : public platform::Component, public IPoolItem, public UI::IInfinityScrollItem<BenchCell, Entry> {
 public:
  void Refresh(const Entry& data) override {
    shown = data.no;
    ++refreshes;
  }
  void SetOnClick(std::function<void(BenchCell*)> onClick) override { onClick_ = std::move(onClick); }
  void OnClick() override {
    // Calling an empty std::function throws, so a click before SetOnClick does nothing.
    if (onClick_) onClick_(this);
  }
  void OnCreat() override {}
  void OnPop() override { ++pops; }
  void OnPush() override {}
  void OnPoolDestroy() override {}
  int shown = 0;

 private:
  std::function<void(BenchCell*)> onClick_;
};
class BenchCellPool : public ComponentPool<BenchCell> {};
class BenchList : public UI::InfinityScrollRect<BenchCell, Entry, BenchCellPool> {};

// A 4-column list of 10,000 entries in a 442 x 662 viewport (4 x 6 cells of 100 + 10).
struct Scene {
  Scene() : engine(std::make_unique<platform::ManualClock>()) {
    prefab = platform::SceneNode::CreateTemplate("cell");
    prefab->AddComponent<platform::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    prefab->AddComponent<BenchCell>();
    platform::SceneNode* view = engine.CreateNode("list");
    // Kept inactive until the content and the cell template are set, so that whatever the list
    // does on activation finds both.
    view->SetActive(false);
    view->AddComponent<platform::RectTransform>()->SetSizeDelta({442.0f, 662.0f});
    content = engine.CreateNode("content", view)->AddComponent<platform::RectTransform>();
    // Anchors and pivot all sit at the same corner, (0, 1), so the content's position is measured
    // from its top left whatever its size.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    scroll = view->AddComponent<platform::ScrollRect>();
    scroll->SetContent(content);
    list = view->AddComponent<BenchList>();
    list->itemPrefab = prefab.get();
    view->SetActive(true);
    data.resize(10000);
    // Numbers run from 1 to 10,000 and counts from 0 to 29,997. The vector is sized once and
    // belongs to the scene, so the pointer given to Refresh stays good while the list scrolls.
    for (int i = 0; i < 10000; ++i) data[static_cast<size_t>(i)] = {i + 1, i * 3LL};
  }

  platform::Engine engine;
  // Owns the cell template; the list holds only a raw pointer to it.
  std::unique_ptr<platform::SceneNode> prefab;
  platform::RectTransform* content = nullptr;
  platform::ScrollRect* scroll = nullptr;
  BenchList* list = nullptr;
  std::vector<Entry> data;
};

void BM_ScrollOnePitchAFrame(benchmark::State& state) {
  Scene scene;
  scene.list->Refresh(&scene.data);
  const float pitch = scene.list->ItemTerm().y;
  // 10,000 entries in 4 columns make 2,500 lines; with 6 in view, the top line can go down by
  // 2,494.
  const int lines = 2500 - 6;
  int line = 0;
  int direction = 1;
  // Warm: one pass down and up grows every scratch buffer to its size.
  for (int i = 0; i < 2 * lines; ++i) {
    line += direction;
    if (line == lines || line == 0) direction = -direction;
    scene.scroll->SetOffset({0.0f, static_cast<float>(line) * pitch});
  }
  pops = 0;
  refreshes = 0;
  // Read after the warm pass, so the first growth of the buffers and the pool is left out.
  const long long allocationsBefore = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    line += direction;
    if (line == lines || line == 0) direction = -direction;
    // The offset is worked out from the line number rather than added up, so no rounding error
    // builds up over a long run.
    scene.scroll->SetOffset({0.0f, static_cast<float>(line) * pitch});
    ++frames;
  }
  // With 4 columns, one pop for each cell of a new line comes out as 4 a frame.
  state.counters["pops_per_frame"] = static_cast<double>(pops) / static_cast<double>(frames);
  state.counters["refreshes_per_frame"] = static_cast<double>(refreshes) / static_cast<double>(frames);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - allocationsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_ScrollOnePitchAFrame);

void BM_RefreshTheList(benchmark::State& state) {
  Scene scene;
  // The first Refresh is left untimed, so the loop measures renewing a filled list, not filling an
  // empty one.
  scene.list->Refresh(&scene.data);
  for (auto _ : state) scene.list->Refresh(&scene.data);
}
BENCHMARK(BM_RefreshTheList);

// A reward icon that counts its pops and refreshes.
class CountingRewardIcon : public UIRewardIcon {
 public:
  using UIRewardIcon::Refresh;
  // Counts, then lets the real icon do its work, so its cost stays in the measurement. The using
  // declaration above keeps the base's other Refresh overloads visible, which this override would
  // otherwise hide.
  void Refresh(const Item::RewardItemData& item, float scale) override {
    ++refreshes;
    UIRewardIcon::Refresh(item, scale);
  }
  void OnPop() override { ++pops; }
};

// The same list and scroll over reward icons: the window's reward list.
struct RewardScene {
  RewardScene() : engine(std::make_unique<platform::ManualClock>()) {
    prefab = platform::SceneNode::CreateTemplate("UIRewardIcon");
    prefab->AddComponent<platform::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    // The child for the count label is made before the icon component is added, so the template
    // has it from the start.
    prefab->CreateChild("TextCount")->AddComponent<platform::Label>();
    prefab->AddComponent<CountingRewardIcon>();
    platform::SceneNode* view = engine.CreateNode("list");
    view->SetActive(false);
    view->AddComponent<platform::RectTransform>()->SetSizeDelta({442.0f, 662.0f});
    content = engine.CreateNode("content", view)->AddComponent<platform::RectTransform>();
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    scroll = view->AddComponent<platform::ScrollRect>();
    scroll->SetContent(content);
    list = view->AddComponent<UI::RewardItemScroll>();
    list->itemPrefab = prefab.get();
    view->SetActive(true);
    data.resize(10000);
    for (int i = 0; i < 10000; ++i) {
      Item::RewardItemData& reward = data[static_cast<size_t>(i)];
      reward.set_type(RewardItemType::Goods);
      reward.subType = 1;
      reward.no = 10001;
      reward.name = "goods_gold";
      // Counts run from 1,000 to 370,963, so each has at least four digits and needs a separator.
      // No two are equal, so a cell moved to another entry always gets a new text.
      reward.count = 1000LL + i * 37LL;
    }
  }

  platform::Engine engine;
  std::unique_ptr<platform::SceneNode> prefab;
  platform::RectTransform* content = nullptr;
  platform::ScrollRect* scroll = nullptr;
  UI::RewardItemScroll* list = nullptr;
  std::vector<Item::RewardItemData> data;
};

// The same walk as over the bare cells, so the difference between the two times is the cost of the
// reward icons.
void BM_RewardListScrollOnePitchAFrame(benchmark::State& state) {
  RewardScene scene;
  scene.list->Refresh(&scene.data);
  const float pitch = scene.list->ItemTerm().y;
  const int lines = 2500 - 6;
  int line = 0;
  int direction = 1;
  for (int i = 0; i < 2 * lines; ++i) {
    line += direction;
    if (line == lines || line == 0) direction = -direction;
    scene.scroll->SetOffset({0.0f, static_cast<float>(line) * pitch});
  }
  pops = 0;
  refreshes = 0;
  const long long allocationsBefore = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    line += direction;
    if (line == lines || line == 0) direction = -direction;
    scene.scroll->SetOffset({0.0f, static_cast<float>(line) * pitch});
    ++frames;
  }
  state.counters["pops_per_frame"] = static_cast<double>(pops) / static_cast<double>(frames);
  state.counters["refreshes_per_frame"] = static_cast<double>(refreshes) / static_cast<double>(frames);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::allocations.load() - allocationsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_RewardListScrollOnePitchAFrame);

// Stays at the top of the list throughout, so each pass renews the same entries.
void BM_RewardListRefresh(benchmark::State& state) {
  RewardScene scene;
  scene.list->Refresh(&scene.data);
  for (auto _ : state) scene.list->Refresh(&scene.data);
}
BENCHMARK(BM_RewardListRefresh);

}  // namespace

BENCHMARK_MAIN();
