// Claim-all of a 100-step mission pass group in the pass panel made from the sample template: every
// step reached, the premium column open (ad-priced, ad-free account).
//
// BM_PassClaimAll: the frame collects both columns of the 100 shown rows (each cell marking its
// step claimed), the hero grants the 200 rewards with their log records, and the two claimed-id
// records are appended; the claimed ids are put back before the next round.
// Target: within 100 µs, Release.
#include <benchmark/benchmark.h>

#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/mission_pass_group_data.h"
#include "data/table_manager.h"
#include "item_window_bench.h"
#include "model/player/hero_mission_pass_data.h"
#include "net/log_goods_data.h"
#include "platform/scene_node.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/ui_mission_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_page.h"

namespace {

constexpr int32_t kGroup = 9001;
constexpr int kSteps = 100;

std::string WithGroup(std::string_view address) {
  std::ostringstream rows;
  if (address == "MissionPassGroupDataTable") {
    rows << kGroup << ",pass_level_1,,0,1,pass_level_info,pass_level_info_bought,0,10,0,0,banner_level,ticket_level,"
         << "ticket_deco,ticket_name_level,progress_frame,progress_bar,progress_on,progress_off,count_deco,count_frame,"
         << "count_on,reward_frame,bg_level,name_level,btn_reward_all,40|20|10,60|30|0\n";
  } else if (address == "MissionPassRewardDataTable") {
    for (int i = 1; i <= kSteps; ++i) rows << i << "," << kGroup << "," << i << ",10001,10,10002,1\n";
  } else {
    return {};
  }
  return bench_support::SampleCsv(address) + rows.str();
}

struct Pass : bench_support::ItemWindowBench {
  explicit Pass(benchmark::State& state) : ItemWindowBench(state, WithGroup) {
    if (!ready) return;
    ready = false;
    user->info.AdFree = true;
    hero->level = kSteps;
    platform::SceneNode* node = Make("prefab/window/battle/mission_pass_popup.json");
    auto* window = node != nullptr ? node->GetComponent<MissionPassPopup>() : nullptr;
    if (window == nullptr || window->uiMissionPassPage == nullptr) {
      state.SkipWithError("the mission pass window template did not load");
      return;
    }
    engine.RunFrame(kStep);
    group = TableManager::Instance()->Get<ZELRA::Data::MissionPassGroupData>(kGroup);
    panel = window->uiMissionPassPage->uiMissionPassGroup;
    if (group == nullptr || panel == nullptr) {
      state.SkipWithError("no generated group or no panel");
      return;
    }
    panel->Refresh(*group, [](const ZELRA::Data::MissionPassGroupData&) {});
    progress = hero->missionPassInfo.GetProgressInfo(kGroup);
    ready = progress != nullptr && panel->Frame()->ShownRows().size() == static_cast<size_t>(kSteps);
    if (!ready) state.SkipWithError("the panel does not show the 100 steps");
  }
  const ZELRA::Data::MissionPassGroupData* group = nullptr;
  UiMissionPassGroup* panel = nullptr;
  HeroMissionPassProgressInfo* progress = nullptr;
};

void BM_PassClaimAll(benchmark::State& state) {
  Pass game(state);
  if (!game.ready) return;
  size_t taken = 0;
  for (auto _ : state) {
    game.progress->SetBaseRewardedId(0);
    game.progress->SetPremiumRewardedId(0);
    std::vector<Item::MissionPassRewardItemData> rewards = game.panel->Frame()->GetRewardDataAndSetRewardComplete();
    std::vector<LogGoodsData> records;
    records.reserve(rewards.size() + 2);
    bool addedItemIsNew = false;
    game.hero->AddRewards(std::span<const Item::MissionPassRewardItemData>(rewards), addedItemIsNew, true, true, &records);
    records.emplace_back("보상받은 아이디", 0, kSteps, game.progress->BaseRewardedId());
    records.emplace_back("고급 보상받은 아이디", 0, kSteps, game.progress->PremiumRewardedId());
    taken = rewards.size();
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["rewards"] = static_cast<double>(taken);
}
BENCHMARK(BM_PassClaimAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
