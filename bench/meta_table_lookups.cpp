// Lookups that gameplay repeats: the roll candidates of a slot-option dice throw, the coin-drop
// filter asked for every coin a monster drops, and the attendance page of a day.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/attendance_data.h"
#include "data/event_shop_data.h"
#include "data/slot_option_data.h"

namespace {

using namespace ZELRA::Data;

// Six slots, six grades, six stats each: a full sheet of slot options.
SlotOptionDataTable MakeSlotOptions() {
  // 6 x 6 x 6 = 216 rows, with ids 1 to 216 in slot, grade, stat order.
  SlotOptionDataTable table(216);
  int32_t id = 1;
  for (int slot = 1; slot <= 6; ++slot)
    for (int grade = 1; grade <= 6; ++grade)
      for (int stat = 0; stat < 6; ++stat) {
        auto row = std::make_shared<SlotOptionData>();
        row->id = id;
        row->slot = static_cast<EquipSlot>(slot);
        row->grade = grade;
        row->stat = static_cast<ItemOption>(110 + stat);
        row->prob = 10;
        // The key equals the id stored in the row; id moves on only here, after both uses.
        table.TryAdd(id++, std::move(row));
      }
  return table;
}

void BM_SlotOptionRollCandidates(benchmark::State& state) {
  const SlotOptionDataTable table = MakeSlotOptions();
  for (auto _ : state) {
    // Each slot and grade pair holds six rows of the 216. The result is made anew on each pass, so
    // building it is part of the time.
    auto candidates = table.GetRandomList(EquipSlot::Armor, 4, ItemOption::SlotOption_p_cri);
    benchmark::DoNotOptimize(candidates.data());
  }
}
BENCHMARK(BM_SlotOptionRollCandidates);

void BM_CoinDropFilter(benchmark::State& state) {
  EventShopDataTable shop(200);
  for (int32_t id = 1; id <= 200; ++id) {
    auto row = std::make_shared<EventShopData>();
    row->id = id;
    // Makes groups 1000 to 1019 with ten rows each. Since 20 is even, odd groups hold only odd
    // ids, which are priced in Relic.
    row->eventGroup = 1000 + id % 20;
    row->priceType = id % 2 ? GoodsType::Relic : GoodsType::Mileage;
    row->priceValue = id % 3;
    shop.TryAdd(id, std::move(row));
  }
  // Runs once all rows are in and before the first query.
  shop.OnLoad();
  const std::vector<int32_t> running = {1003, 1007, 1011};
  for (auto _ : state) {
    // The three running groups are odd, so their thirty rows are all Relic; no row in the table is
    // priced in Relic2, which makes this the case without a match.
    const bool keep = shop.IsAvaliableDrop(running, GoodsType::Relic2);
    benchmark::DoNotOptimize(keep);
  }
}
BENCHMARK(BM_CoinDropFilter);

void BM_AttendanceGroupOfDay(benchmark::State& state) {
  AttendanceData type(3, "basic");
  for (int32_t group = 1; group <= 8; ++group) {
    AttendanceGroup& page = type.listGroup.emplace_back(group);
    // Numbers the days on across pages: page 1 has days 1 to 7, page 2 starts at 8, and page 8
    // ends at 56.
    for (int32_t day = 1; day <= 7; ++day) page.listReward.emplace_back((group - 1) * 7 + day, 1, 100, 2, 10);
  }
  int32_t day = 0;
  for (auto _ : state) {
    // Cycles through days 1 to 60, and 60 goes back to 1. Days 57 to 60 are past the last page, so
    // 4 of every 60 lookups ask for a day no page holds.
    day = day % 60 + 1;
    const AttendanceReward* reward = type.GetRewardInfo(day);
    benchmark::DoNotOptimize(reward);
  }
}
BENCHMARK(BM_AttendanceGroupOfDay);

}  // namespace

BENCHMARK_MAIN();
