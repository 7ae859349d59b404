// A 100-count summon of the sample weapon rate group (TableManager::GetSummonItems), in rolls per
// second, with results listed one by one and merged by item.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/summon_item_table.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int kSummonCount = 100;

// Adds nothing to the component; LoadTables needs one on a node only to call StartRoutine.
class Runner : public platform::Component {};

// The built sample content beside the benchmark, or where RPG_BUILD_DIR says.
std::string ContentFolder() {
  if (const char* build = std::getenv("RPG_BUILD_DIR"); build && *build) return std::string(build) + "/content";
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content").string();
}

// Loads the sample tables once, the way the game does.
bool LoadTables() {
  // The static initialiser runs on the first call only. Its result is kept, a failure included, so
  // the merge=0 and merge=1 runs share one load and a failed load is not tried again.
  static const bool loaded = [] {
    platform::Assets::SetContentFolder(ContentFolder());
    const auto previousSink = platform::Log::SetSink(nullptr);
    platform::Engine engine(std::make_unique<platform::ManualClock>());
    Runner* runner = engine.CreateNode("runner")->AddComponent<Runner>();
    platform::RoutineHandle load = runner->StartRoutine(TableManager::Instance()->Initialize());
    // The load advances as frames run. The cap of 10000 frames, about 167 simulated seconds, ends
    // the loop even if the routine never finishes; the row lookup below then decides the result.
    for (int frame = 0; load.IsRunning() && frame < 10000; ++frame) engine.RunFrame(1.0f / 60.0f);
    platform::Log::SetSink(previousSink);
    // Tests for the very row that BM_Summon100 dereferences without a null check, so its early
    // return must stay ahead of that access.
    return TableManager::Instance()->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(ItemType::Weapon)) != nullptr;
  }();
  return loaded;
}

void BM_Summon100(benchmark::State& state) {
  const bool mergeList = state.range(0) != 0;
  if (!LoadTables()) {
    state.SkipWithError("the sample content did not load");
    return;
  }
  TableManager* tables = TableManager::Instance();
  const int32_t summonId =
      tables->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(ItemType::Weapon))->summonId;
  // Seeding on every entry starts the listed and the merged run from the same random state.
  platform::Random::InitState(1);
  std::vector<Item::RewardItemData> list;
  list.reserve(kSummonCount);
  for (auto _ : state) {
    const bool rolled = tables->GetSummonItems(list, summonId, kSummonCount, mergeList);
    benchmark::DoNotOptimize(rolled);
    benchmark::DoNotOptimize(list.data());
  }
  // Counts rolls, not list entries: 50 iterations are 5000 items, even when merging leaves fewer
  // entries in the list.
  state.SetItemsProcessed(state.iterations() * kSummonCount);
  state.counters["rolls_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSummonCount, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Summon100)->Arg(0)->Arg(1)->ArgName("merge");

}  // namespace

BENCHMARK_MAIN();
