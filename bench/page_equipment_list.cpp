// The inventory window's equipment page over a hero holding 1,000 weapons (swords and bows of every
// grade, generated rows appended to the sample tables), made from the sample template.
//
// BM_EquipmentPageWeaponList: the weapon tab shown anew: the held weapons filtered by type and
// sub-type, sorted by rank, grade and sub-type, and the list's first draw of its visible cells.
// Target: within 2 ms, Release.
// BM_EquipmentPageItemChange: one listed weapon levelled up and the page told through its
// item-change handler: the cell redrawn in place, the slots and stat rows refreshed, no rebuild.
// Target: within 100 us, Release.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "item_window_bench.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_type.h"
#include "platform/scene_node.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"

namespace {

constexpr int kWeapons = 1000;
constexpr int32_t kFirstNo = 36001;

int32_t WeaponNo(int i) { return kFirstNo + i; }

std::string WithWeapons(std::string_view address) { return bench_support::WithWeapons(address, kFirstNo, kWeapons); }

struct Page : bench_support::ItemWindowBench {
  explicit Page(benchmark::State& state) : ItemWindowBench(state, WithWeapons) {
    if (!ready) return;
    ready = false;
    for (int i = 0; i < kWeapons; ++i) {
      Item::ItemData* weapon = hero->inventory.AddItem(WeaponNo(i), 1 + i % 3);
      if (weapon == nullptr) {
        state.SkipWithError("a generated weapon was not held");
        return;
      }
      weapon->level = i % 20;
      // Seen already: a new item would rebuild the list on a change.
      weapon->isNew = false;
    }
    platform::SceneNode* window = Make("prefab/window/inven_window.json");
    page = window != nullptr ? window->GetComponentInChildren<PageEquipment>(true) : nullptr;
    if (page == nullptr) {
      state.SkipWithError("the inventory template has no equipment page");
      return;
    }
    page->node()->SetActive(true);
    engine.RunFrame(kStep);
    page->Refresh(ItemType::Weapon, true);
    engine.RunFrame(kStep);
    ready = page->ItemList().size() == static_cast<size_t>(kWeapons) && page->itemScroll != nullptr &&
            page->itemScroll->ActiveCount() > 0;
    if (!ready) state.SkipWithError("the page does not list the 1,000 weapons");
  }
  PageEquipment* page = nullptr;
};

void BM_EquipmentPageWeaponList(benchmark::State& state) {
  Page game(state);
  if (!game.ready) return;
  for (auto _ : state) {
    game.page->Refresh(ItemType::Weapon, true);
    benchmark::DoNotOptimize(game.page->ItemList().data());
  }
  state.counters["listed"] = static_cast<double>(game.page->ItemList().size());
  state.counters["cells_drawn"] = static_cast<double>(game.page->itemScroll->ActiveCount());
}
BENCHMARK(BM_EquipmentPageWeaponList)->Unit(benchmark::kMicrosecond);

void BM_EquipmentPageItemChange(benchmark::State& state) {
  Page game(state);
  if (!game.ready) return;
  // A weapon the list shows a cell for.
  const int32_t shown = game.page->ItemList().front()->no;
  Item::ItemData* item = game.hero->inventory.Get(shown);
  // Held, listed and not new: the page redraws it in place rather than rebuild the list.
  if (item == nullptr || item->isNew || !game.page->itemScroll->HasItem(shown)) {
    state.SkipWithError("the first listed weapon is not a held, seen, drawn one");
    return;
  }
  const std::vector<int> changed = {shown};
  for (auto _ : state) {
    item->level = (item->level + 1) % 20;
    game.page->OnChangeItem(changed);
  }
}
BENCHMARK(BM_EquipmentPageItemChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
