// Building the game-log form of 100 records and writing it as text: the work before the form is
// enciphered and posted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/game_log_form.h"
#include "net/log_goods_data.h"

namespace {

std::vector<LogGoodsData> HundredRecords() {
  std::vector<LogGoodsData> records;
  records.reserve(100);
  for (int i = 0; i < 100; ++i)
    records.emplace_back("아이템 " + std::to_string(i), int64_t{1000} + i, -i, int64_t{1000} - i, i % 3 == 0 ? "etc" : "");
  return records;
}

void BM_GameLogFormBuildAndDump100Records(benchmark::State& state) {
  const std::vector<LogGoodsData> records = HundredRecords();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = GameLogForm::Entries("상점", records, 1'700'000'000, 1'700'000'060, "일반").dump();
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_GameLogFormBuildAndDump100Records);

}  // namespace

BENCHMARK_MAIN();
