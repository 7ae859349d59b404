// The decomposition page's equipment list over an item table of 2,000 rows (the sample's rows and
// generated weapons after them), the hero holding a third of the generated weapons, made from the
// sample template: `SetEquipIconList` for the weapon tab, every sub-type, once the icon cells
// exist: the rows filtered by type and decomposability, each listed item's cell refreshed with its
// lock. Also with the spare-copies filter on. Target: within 1 ms, Release.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "data/table_manager.h"
#include "item_window_bench.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"

namespace {

constexpr int kTableRows = 2000;
constexpr int32_t kFirstNo = 36001;

int SampleItemRows() {
  const std::string csv = bench_support::SampleCsv("ItemTable");
  int lines = 0;
  for (const char c : csv) lines += c == '\n' ? 1 : 0;
  return lines - 1;
}
const int kWeapons = kTableRows - SampleItemRows();

std::string WithWeapons(std::string_view address) { return bench_support::WithWeapons(address, kFirstNo, kWeapons); }

// Arg 0: every decomposable weapon; arg 1: only those with copies to spare.
void BM_DecomposeSetEquipIconList(benchmark::State& state) {
  bench_support::ItemWindowBench game(state, WithWeapons);
  if (!game.ready) return;
  const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>();
  if (table == nullptr || table->Entries().size() != static_cast<size_t>(kTableRows)) {
    state.SkipWithError("the item table does not hold 2,000 rows");
    return;
  }
  for (int i = 0; i < kWeapons; i += 3) {
    Item::ItemData* weapon = game.hero->inventory.AddItem(kFirstNo + i, 1 + i % 4);
    if (weapon != nullptr) weapon->level = i % 20;
  }
  platform::SceneNode* window = game.Make("prefab/window/battle/decompose_window.json");
  PaneEquipListForlDecompose* pane = window != nullptr ? window->GetComponentInChildren<PaneEquipListForlDecompose>(true) : nullptr;
  if (pane == nullptr) {
    state.SkipWithError("the decomposition template has no equipment list");
    return;
  }
  pane->node()->SetActive(true);
  game.engine.RunFrame(bench_support::ItemWindowBench::kStep);
  if (pane->toggleCheckAvailableDecompose != nullptr)
    pane->toggleCheckAvailableDecompose->SetIsOnWithoutNotify(state.range(0) == 1);
  // The first call makes the cells.
  pane->SetEquipIconList(ItemType::Weapon, SubType::None);
  if (pane->ShownIcons().empty()) {
    state.SkipWithError("the list shows no weapon");
    return;
  }
  for (auto _ : state) pane->SetEquipIconList(ItemType::Weapon, SubType::None);
  state.counters["listed"] = static_cast<double>(pane->listItemData.size());
  state.counters["shown"] = static_cast<double>(pane->ShownIcons().size());
}
BENCHMARK(BM_DecomposeSetEquipIconList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
