// The stat-stone window's stone list, made from the sample template, over a hero holding 500 stones
// of one sub type (600 rows of it in the item table, the other 100 not owned), three of them worn
// and every tenth locked.
//
// BM_StoneListRebuild: the wear page's list rebuilt for its tab: the inventory's view of the sub
// type filled, its display-only entries dropped, the rest sorted by worn, locked, grade, rank and
// sub type, and the list handed to the recycling scroll, which redraws its visible cells.
// Target: within 1 ms, Release.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>

#include "item_window_bench.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "ui/windows/growth/page_stat_stone_wear.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/growth/ui_panel_stone_list.h"

namespace {

constexpr int kRows = 600;
constexpr int kOwned = 500;
constexpr int32_t kFirstNo = 900001;
const char* const kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};
const char* const kOptions[] = {"StatSton_p_dam", "StatSton_s_dam", "StatSton_exp_up"};

std::string WithStones(std::string_view address) {
  std::ostringstream rows;
  if (address == "ItemTable") {
    for (int i = 0; i < kRows; ++i)
      rows << kFirstNo + i << ",Stone,P_Stone,pstone_bench" << i << ",item_name_80001,pstone_01,icon_pstone_01,0,0\n";
  } else if (address == "StoneItemTable") {
    for (int i = 0; i < kRows; ++i)
      rows << kFirstNo + i << "," << kGrades[i % 7] << "," << 1 + (i / 7) % 4 << ",true\n";
  } else if (address == "StoneItemStatTable") {
    for (int i = 0; i < kRows; ++i) {
      rows << kFirstNo + i << ",0," << kOptions[i % 3] << "," << 5 + i % 30;
      for (int k = 2; k <= 9; ++k) rows << ",None,0";
      rows << "," << kOptions[i % 3] << ",1";
      for (int k = 2; k <= 5; ++k) rows << ",None,0";
      rows << "\n";
    }
  } else {
    return {};
  }
  return bench_support::SampleCsv(address) + rows.str();
}

struct Stones : bench_support::ItemWindowBench {
  explicit Stones(benchmark::State& state) : ItemWindowBench(state, WithStones) {
    if (!ready) return;
    ready = false;
    for (int i = 0; i < kOwned; ++i) {
      Item::ItemData* stone = hero->inventory.AddItem(kFirstNo + i, 1 + i % 3);
      if (stone == nullptr) {
        state.SkipWithError("a generated stone was not held");
        return;
      }
      stone->level = i % 20;
      stone->lockDecompose = i % 10 == 0;
    }
    // Three first options, three worn stones.
    hero->equip.Set(EquipSlot::Stone1, kFirstNo + 3);
    hero->equip.Set(EquipSlot::Stone2, kFirstNo + 7);
    hero->equip.Set(EquipSlot::Stone3, kFirstNo + 11);
    platform::SceneNode* node = Make("prefab/window/battle/stat_stone_popup.json");
    window = node != nullptr ? node->GetComponent<StatStonePopup>() : nullptr;
    if (window == nullptr) {
      state.SkipWithError("the stat-stone window template did not load");
      return;
    }
    window->OnCreate(scene);
    engine.RunFrame(kStep);
    window->Refresh();
    engine.RunFrame(kStep);
    auto* page = dynamic_cast<PageStatStoneWear*>(window->Page(StatStonePageType::Wear));
    list = page != nullptr ? page->uiPanelList : nullptr;
    ready = list != nullptr && list->listData.size() == static_cast<size_t>(kOwned);
    if (!ready) state.SkipWithError("the wear page does not list the 500 stones");
  }
  StatStonePopup* window = nullptr;
  UIPanelStoneList* list = nullptr;
};

void BM_StoneListRebuild(benchmark::State& state) {
  Stones game(state);
  if (!game.ready) return;
  for (auto _ : state) {
    game.list->Refresh(static_cast<int>(StoneSubType::P_Stone));
    benchmark::DoNotOptimize(game.list->listData.data());
  }
  state.counters["listed"] = static_cast<double>(game.list->listData.size());
}
BENCHMARK(BM_StoneListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
