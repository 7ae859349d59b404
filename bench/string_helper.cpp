// Composed texts on hot paths: a pooled helper with digit-stack integers, and the formatter.
#include <benchmark/benchmark.h>

#include "core/composite_format.h"
#include "core/string_helper.h"

namespace {

void PooledHelperAppendsIntegers(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) {
    // The helper is built and destroyed inside the loop, so taking it and giving it back are timed
    // along with the appends.
    core::StringHelper helper;
    ++value;
    helper.Append("Lv.").Append(value).Append(" / ").AppendWithZero(value % 60, 2);
    benchmark::DoNotOptimize(helper.Builder()->data());
  }
}
BENCHMARK(PooledHelperAppendsIntegers);

void PooledHelperAppendsAFormat(benchmark::State& state) {
  int64_t gold = 1234567;
  for (auto _ : state) {
    core::StringHelper helper;
    // The post-increment gives each pass a new number, 1234567 and then 1234568, so no pass can
    // reuse the text of the one before.
    helper.AppendFormat("{0:#,0} G ({1:P1})", gold++, 0.256);
    benchmark::DoNotOptimize(helper.Builder()->data());
  }
}
BENCHMARK(PooledHelperAppendsAFormat);

void FormatValueByKind(benchmark::State& state) {
  double value = 1234.5678;
  const char* spec = state.range(0) == 0 ? "" : state.range(0) == 1 ? "F2" : "0.##";
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::FormatValue(value, spec));
    // A step of 0.25 changes the fraction as well as the whole part: 1234.5678, 1234.8178,
    // 1235.0678.
    value += 0.25;
  }
  state.SetLabel(state.range(0) == 0 ? "default" : spec);
}
BENCHMARK(FormatValueByKind)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
