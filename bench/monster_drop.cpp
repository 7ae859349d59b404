// Rolling the ten drop slots of one field monster, in rolls per second: per slot the chance test
// (an always slot skips it), then one roll of its group (every always row and one weighted row) and
// the amount of each dropped row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/table/table_importers.h"
#include "tools/import/register_table_importers.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_asset.h"

namespace {

using Game::Drop::DropGroup;
using Game::Drop::DropInfo;
using Game::Drop::DropTable;
using Game::Drop::DropTableInAsset;
using Game::Drop::MonsterDropInfo;

constexpr int kSlots = 10;

// Ten groups shaped like a field monster's: gold, gems, candy, a box of four, sub gems, dice, a
// stone of three and event coins; the box and stone groups also carry an always row.
std::string DropCsv() {
  std::string csv = "no,drop,dropItem,prob,minValue,maxValue\n";
  int no = 1;
  auto row = [&](int group, int item, int prob, int min, int max) {
    csv += std::to_string(no++) + "," + std::to_string(group) + "," + std::to_string(item) + "," + std::to_string(prob) +
           "," + std::to_string(min) + "," + std::to_string(max) + "\n";
  };
  for (int slot = 0; slot < kSlots; ++slot) {
    const int group = 1001 + slot;
    row(group, 10001 + slot, 10000, 1, slot % 2 == 0 ? 20 : 0);
    if (slot == 4 || slot == 8)
      for (int i = 0; i < 4; ++i) row(group, 22001 + i, 40 - i * 10, 1, 0);
  }
  return csv;
}

struct Monster {
  Monster() {
    platform::Log::SetSink(nullptr);
    DropTableInAsset asset;
    const platform::TextAsset text{"DropTable.csv", DropCsv()};
    RegisterTableImporters();
    TableImporters::Import(asset, &text);
    asset.Initialize();
    TableSet& set = TableManager::Instance()->GetTableSet();
    set.Register(asset);
    set.RunOnLoad();
    table = TableManager::Instance()->GetTable<DropTable>();
    // Gold, gems and candy always; the rest by chance, as field monsters carry them.
    const int chances[kSlots] = {10000, 10000, 10000, 10000, 3000, 2000, 2000, 1500, 500, 100};
    for (int slot = 0; slot < kSlots; ++slot) slots.Add(slot, 1001 + slot, chances[slot]);
  }
  DropTable* table = nullptr;
  MonsterDropInfo slots;
};

void BM_RollTenSlotMonsterDrop(benchmark::State& state) {
  static Monster monster;
  platform::Random::InitState(1);
  std::vector<const DropInfo*> rows;
  rows.reserve(8);
  const float bonus = 0.1f;
  int64_t dropped = 0;
  for (auto _ : state) {
    for (int slot = 0; slot < kSlots; ++slot) {
      bool isStatic = false;
      int32_t prob = 0;
      const DropGroup* group = monster.slots.GetDroupGroup(slot, isStatic, prob);
      if (!group) continue;
      if (!isStatic && static_cast<int>((1 + bonus) * static_cast<float>(prob)) < platform::Random::Range(1, 10001))
        continue;
      monster.table->GetDropItems(rows, group);
      for (const DropInfo* row : rows) dropped += row->GetRealValue();
    }
    benchmark::DoNotOptimize(dropped);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rolls_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RollTenSlotMonsterDrop)->Iterations(1000000);

}  // namespace

BENCHMARK_MAIN();
