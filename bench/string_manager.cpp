// Number texts of the HUD and windows: the unit form (both number styles) and the comma form, each
// over a million distinct values; the reported time is per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/language_manager.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table/table_importers.h"
#include "tools/import/register_table_importers.h"
#include "data/table_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_asset.h"

namespace {

constexpr size_t kValues = 1'000'000;

// Values of every magnitude a purse or a damage number takes, from 0 to about 10^18.
const std::vector<int64_t>& Values() {
  static const std::vector<int64_t> values = [] {
    platform::Random::InitState(7);
    std::vector<int64_t> v;
    v.reserve(kValues);
    for (size_t i = 0; i < kValues; ++i) {
      int64_t scale = 1;
      for (int digits = platform::Random::Range(1, 19); digits > 0; --digits) scale *= 10;
      v.push_back(static_cast<int64_t>(platform::Random::Range(0.0f, 1.0f) * static_cast<float>(scale)));
    }
    return v;
  }();
  return values;
}

// The constants table with the sample threshold, as the start-up load leaves it.
void LoadConstants() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  platform::Log::SetSink({});
  ConstantDataTableInAsset asset;
  const platform::TextAsset csv{"ConstantDataTable.csv", "id,value_type,value\nenable_number_unit,int,100000\n"};
  RegisterTableImporters();
  TableImporters::Import(asset, &csv);
  asset.Initialize();
  TableSet& tables = TableManager::Instance()->GetTableSet();
  tables.Register(asset);
  tables.RunOnLoad();
}

void UseStyle(ELanguage language) {
  // No manager in the bench: only the language index (which picks the style) changes.
  LanguageManager::SetLanguageForUi(static_cast<int>(language));
}

void DigitStringWithUnit(benchmark::State& state) {
  LoadConstants();
  UseStyle(state.range(0) == 1 ? ELanguage::ko : ELanguage::en);
  StringManager& strings = *StringManager::Instance();
  const std::vector<int64_t>& values = Values();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strings.GetDigitStringWithUnit(values[i], 0));
    if (++i == values.size()) i = 0;
  }
  state.SetLabel(state.range(0) == 1 ? "four-digit groups" : "K/M/B/T");
}
BENCHMARK(DigitStringWithUnit)->Arg(0)->Arg(1);

void DigitStringWithComma(benchmark::State& state) {
  StringManager& strings = *StringManager::Instance();
  const std::vector<int64_t>& values = Values();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strings.GetDigtStringWithComma(values[i]));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(DigitStringWithComma);

// The whole million in one pass, for the share of the threshold lookup in the unit form.
void DigitStringWithUnitMillion(benchmark::State& state) {
  LoadConstants();
  UseStyle(ELanguage::en);
  StringManager& strings = *StringManager::Instance();
  const std::vector<int64_t>& values = Values();
  for (auto _ : state) {
    for (int64_t v : values) benchmark::DoNotOptimize(strings.GetDigitStringWithUnit(v, 2));
  }
  // Seconds per call.
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(values.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DigitStringWithUnitMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
