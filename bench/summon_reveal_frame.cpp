// The summon result window, made from the sample template, revealing 30 weapon cards (three of them
// Unique, which hold the next card back) in its second layout.
//
// BM_SummonRevealFrame: one frame of the reveal: the card list's per-frame update (fades started,
// flips turned by the eased ratio, finished entries dropped) and the engine frame that runs the
// cards' fades. Averaged over whole reveals: when one ends, the cards are closed and the reveal
// starts again, unmeasured. Target: within 20 us, Release.
#include <benchmark/benchmark.h>

#include <vector>

#include "item_window_bench.h"
#include "model/items/item_grade.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/ui_summon_list.h"

namespace {

constexpr int kCards = 30;
constexpr int kLayout = 1;
constexpr int32_t kPlainWeapon = 30501, kUniqueWeapon = 30517;

std::vector<Item::RewardItemData> Cards() {
  std::vector<Item::RewardItemData> cards;
  for (int i = 0; i < kCards; ++i) {
    const bool rare = i % 10 == 7;
    Item::RewardItemData card;
    card.Refresh<Item::ItemInfo>(rare ? kUniqueWeapon : kPlainWeapon + i % 4, 1, false);
    if (rare) card.grade = ItemGrade::Unique;
    cards.push_back(card);
  }
  return cards;
}

struct Reveal : bench_support::ItemWindowBench {
  explicit Reveal(benchmark::State& state) : ItemWindowBench(state, {}) {
    if (!ready) return;
    ready = false;
    platform::SceneNode* node = Make("prefab/window/summon_result_window.json");
    auto* window = node != nullptr ? node->GetComponent<SummonResultWindow>() : nullptr;
    platform::SceneNode* listNode = node != nullptr ? node->Find("itemScroll") : nullptr;
    list = listNode != nullptr ? listNode->GetComponent<UISummonList>() : nullptr;
    if (window == nullptr || list == nullptr) {
      state.SkipWithError("the summon result template did not load");
      return;
    }
    list->Refresh(kLayout, Cards(), false);
    engine.RunFrame(kStep);
    ready = list->Icons().size() == static_cast<size_t>(kCards) && list->HasRare();
    if (!ready) state.SkipWithError("the list does not hold the 30 cards");
  }
  UISummonList* list = nullptr;
};

void BM_SummonRevealFrame(benchmark::State& state) {
  Reveal game(state);
  if (!game.ready) return;
  UISummonList* list = game.list;
  list->OpenItems(false);
  int reveals = 0;
  for (auto _ : state) {
    if (!list->IsAnimationPlay()) {
      state.PauseTiming();
      list->CloseItems();
      list->OpenItems(false);
      ++reveals;
      state.ResumeTiming();
    }
    list->OnUpdate(Reveal::kStep);
    game.engine.RunFrame(Reveal::kStep);
  }
  state.counters["reveal_frames"] = static_cast<double>(list->AnimationCompleteTime() / Reveal::kStep);
  state.counters["reveals"] = static_cast<double>(reveals);
}
BENCHMARK(BM_SummonRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
