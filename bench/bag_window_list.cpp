// The bag, made from the sample template, over a hero holding 1,000 kinds of usable items (buff and
// HP potions, scrolls and weapon boxes of every grade, generated rows appended to the sample tables).
//
// BM_BagTabList: the All tab (category None) shown anew, once per sort option: the usable items listed, sorted with
// the row-id tie-break and given to the grid, which draws its visible cells. Target: within 1 ms,
// Release.
// BM_BoxUseAll: 1,000 weapon boxes of one kind opened by a use-all, as the bag's confirmation starts
// it, and the use finished once its lock time has come: the boxes taken, 1,000 drops rolled and
// granted, the save and the game log requested, the item and wealth events raised. The boxes are
// given back between runs, unmeasured. Target: within 5 ms, Release.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "item_window_bench.h"
#include "model/items/bag_category_type.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/ui_bag_item_scroll.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace {

constexpr int kKinds = 1000;
constexpr int32_t kFirstNo = 26001;
constexpr int32_t kWeaponBox = 22001;
constexpr int kBoxes = 1000;

std::string WithUsables(std::string_view address) {
  static const char* const kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};
  std::ostringstream rows;
  if (address == "ItemTable") {
    static const char* const kSubTypes[] = {"Buff", "Posion", "Scroll", "Weapon"};
    static const char* const kArt[] = {"buff_power", "hp_potion_s", "skill_reset", "box_weapon"};
    for (int i = 0; i < kKinds; ++i)
      rows << kFirstNo + i << ",Usable," << kSubTypes[i % 4] << ",usable_bench" << i << ",item_name_bench,"
           << kArt[i % 4] << ",icon_" << kArt[i % 4] << "," << (i % 4 == 3 ? "5001" : "0") << ",0\n";
  } else if (address == "UseableItemTable") {
    static const char* const kUses[] = {"Power,600,0", "HPUp,100,1", "SkillReset,1,0", "RandomItem,1,0"};
    static const char* const kCategories[] = {"Potion", "Potion", "Normal", "Box"};
    for (int i = 0; i < kKinds; ++i)
      rows << kFirstNo + i << "," << kGrades[i % 7] << ",1,true," << kUses[i % 4] << ",item_desc_bench,0,"
           << kCategories[i % 4] << "\n";
  } else {
    return {};
  }
  return bench_support::SampleCsv(address) + rows.str();
}

struct Bag : bench_support::ItemWindowBench {
  explicit Bag(benchmark::State& state) : ItemWindowBench(state, WithUsables) {
    if (!ready) return;
    ready = false;
    for (int i = 0; i < kKinds; ++i)
      if (hero->inventory.AddItem(kFirstNo + i, 1 + (i * 37) % 500) == nullptr) {
        state.SkipWithError("a generated usable item was not held");
        return;
      }
    platform::SceneNode* node = Make("prefab/window/bag_window.json");
    bag = node != nullptr ? node->GetComponent<BagWindow>() : nullptr;
    if (bag == nullptr) {
      state.SkipWithError("the bag template did not load");
      return;
    }
    bag->OnCreate(scene);
    engine.RunFrame(kStep);
    bag->Refresh(static_cast<int32_t>(BagCategoryType::None));
    engine.RunFrame(kStep);
    ready = bag->ItemList().size() >= static_cast<size_t>(kKinds) && bag->DropDownItems().size() == std::size(BagWindow::sortOptions);
    if (!ready) state.SkipWithError("the bag does not list the 1,000 kinds with its six sort options");
  }
  BagWindow* bag = nullptr;
};

void BM_BagTabList(benchmark::State& state) {
  Bag game(state);
  if (!game.ready) return;
  // Each sort option in turn, chosen as the drop-down does; then the tab shown anew.
  const std::vector<BagSortDropDownItem*>& options = game.bag->DropDownItems();
  size_t option = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.bag->OnSelectSortDorpDown(options[option++ % options.size()]);
    state.ResumeTiming();
    game.bag->Refresh(static_cast<int32_t>(BagCategoryType::None));
    benchmark::DoNotOptimize(game.bag->ItemList().data());
  }
  state.counters["listed"] = static_cast<double>(game.bag->ItemList().size());
}
BENCHMARK(BM_BagTabList)->Unit(benchmark::kMicrosecond);

void BM_BoxUseAll(benchmark::State& state) {
  Bag game(state);
  if (!game.ready) return;
  NetworkManager* net = NetworkManager::Instance();
  int64_t now = bench_support::ItemWindowBench::kSampleNoon;
  size_t rewards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    net->UpdateServerTime(now);
    const Item::ItemData* held = game.hero->inventory.Get(kWeaponBox);
    game.hero->inventory.AddItem(kWeaponBox, kBoxes - (held != nullptr ? held->count : 0));
    std::vector<Item::ItemData*> boxes;
    game.hero->inventory.GetUsableRandomBoxList(boxes, SubType::Weapon);
    // Only the sample's weapon box: the generated ones are left alone.
    std::erase_if(boxes, [](const Item::ItemData* box) { return box->no != kWeaponBox; });
    // The lock is shared by every use of the program, and each run of the benchmark starts at noon.
    UseBoxBehaviour::ResetUseLockTime();
    UseBoxBehaviour use;
    state.ResumeTiming();
    if (boxes.size() != 1 || boxes.front()->count != kBoxes || !use.UseAll(&boxes, [] {})) {
      state.SkipWithError("the use-all of 1,000 weapon boxes did not start");
      return;
    }
    now += UseBoxBehaviour::USE_COOLTIME;
    net->UpdateServerTime(now);
    use.OnUpdate();
    rewards += use.totalResultList.size();
    if (use.IsLock()) {
      state.SkipWithError("the use did not finish at its lock time");
      return;
    }
  }
  state.counters["rewards_per_use"] = static_cast<double>(rewards) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoxUseAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
