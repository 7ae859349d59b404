// EnumHelper<T>::TryParse of a cached text against a plain std::unordered_map lookup of the same
// text: the cost of the helper's cache over the bare map.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/enum_helper.h"
#include "model/items/item_option.h"

namespace {

constexpr std::string_view kText = "magnetrange";
// The text is read through a pointer the optimiser cannot see through; writing the view itself
// through DoNotOptimize would make every lookup wait on a store-forwarding stall.
const std::string_view kTexts[] = {kText};

void BM_EnumHelperTryParseCached(benchmark::State& state) {
  ItemOption option{};
  EnumHelper<ItemOption>::TryParse(kText, option);  // fills the cache
  for (auto _ : state) {
    const std::string_view* text = kTexts;
    benchmark::DoNotOptimize(text);
    const bool ok = EnumHelper<ItemOption>::TryParse(*text, option);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(option);
  }
}
BENCHMARK(BM_EnumHelperTryParseCached);

void BM_UnorderedMapLookup(benchmark::State& state) {
  std::unordered_map<std::string, ItemOption, core::TextHash, std::equal_to<>> map;
  for (const auto& member : platform::kEnumTable<ItemOption>.members) map.emplace(std::string(member.name), member.value);
  map.emplace(std::string(kText), ItemOption::MagnetRange);
  for (auto _ : state) {
    const std::string_view* text = kTexts;
    benchmark::DoNotOptimize(text);
    const auto it = map.find(*text);
    const bool ok = it != map.end();
    benchmark::DoNotOptimize(ok);
    if (ok) benchmark::DoNotOptimize(it->second);
  }
}
BENCHMARK(BM_UnorderedMapLookup);

// The first, uncached parse of a name: a case-insensitive walk of the name table.
void BM_NameParseUncached(benchmark::State& state) {
  ItemOption option{};
  for (auto _ : state) {
    const std::string_view* text = kTexts;
    benchmark::DoNotOptimize(text);
    const bool ok = platform::TryParseEnumName(*text, option);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(option);
  }
}
BENCHMARK(BM_NameParseUncached);

}  // namespace

BENCHMARK_MAIN();
