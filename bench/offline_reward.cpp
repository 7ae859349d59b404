// The offline reward's expected drops of one field monster's ten slots over fourteen hours of
// spawns (GetReward over the eight timed slots, then the stone and the coin slot one by one), on
// the sample content's orc. Each pass starts from an empty reward map.
#include <benchmark/benchmark.h>

#include "sample_tables.h"
#include "data/field_monster_info.h"
#include "data/table_manager.h"
#include "model/items/monster_drop_info.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

namespace {

constexpr int32_t kMonster = 10011;
// 50400 s at three monsters every 6 s.
constexpr int32_t kSpawns = 25200;

void BM_OfflineRewardTenSlots(benchmark::State& state) {
  bench_support::LoadSampleTables();
  const FieldMonsterInfo* monster = TableManager::Instance()->Get<FieldMonsterInfo>(kMonster);
  if (monster == nullptr) {
    state.SkipWithError("the sample orc is missing");
    return;
  }
  const Game::Drop::MonsterDropInfo& drops = monster->DropInfo();
  OfflineRewardPopup::RewardMap rewards;
  int64_t paid = 0;
  for (auto _ : state) {
    rewards.clear();
    OfflineRewardPopup::GetReward(rewards, drops, kSpawns);
    OfflineRewardPopup::GetRewardNewItem(8, rewards, drops, kSpawns);
    OfflineRewardPopup::GetRewardNewItem(9, rewards, drops, kSpawns);
    for (const auto& [no, reward] : rewards) paid += reward.count;
    benchmark::DoNotOptimize(paid);
  }
  state.counters["entries"] = static_cast<double>(rewards.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfflineRewardTenSlots)->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
