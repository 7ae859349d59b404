// The stat refresh of a field monster of the sample content, with a running buff: target 1,000,000
// refreshes per second or more, and no allocation per refresh once the store's tables exist
// (counted here by replacing the global allocation functions).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "battle/world/monster_data.h"
#include "data/register_table_types.h"
#include "data/table/table_asset.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "model/buffs/buff_stat.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/asset.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "tools/import/register_table_importers.h"

namespace {
// Single-threaded benchmark: a plain counter is enough.
uint64_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

// Every table of the sample content, imported from its CSV text.
struct Content {
  Content() {
    platform::Log::SetSink(nullptr);
    const fs::path tables = fs::path(__FILE__).parent_path().parent_path() / "content" / "tables";
    TableSet& set = TableManager::Instance()->GetTableSet();
    RegisterTableImporters();
    for (const std::string& typeName : TableAssetTypeNames()) {
      std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
      auto* table = dynamic_cast<ITableAsset*>(asset.get());
      if (table == nullptr) continue;
      std::ifstream in(tables / (std::string(table->CsvAddress()) + ".csv"), std::ios::binary);
      std::ostringstream file;
      file << in.rdbuf();
      const platform::TextAsset csv{typeName, file.str()};
      TableImporters::Import(*table, &csv);
      table->Initialize();
      set.Register(*table);
      assets.push_back(std::move(asset));
    }
    set.RunOnLoad();
  }
  std::vector<std::unique_ptr<platform::Asset>> assets;
};

void LoadContent() { static Content content; }

void BM_MonsterRefresh(benchmark::State& state) {
  LoadContent();
  MonsterData monster;
  monster.Refresh(MapType::Field, 10001, {}, false);
  monster.stat.str = 5;
  BuffStat buffs;
  buffs.AddStat(ItemOption::PhysicalDamage, 5);
  buffs.AddStat(ItemOption::MoveSpeedMul, 0.2f);
  // The first refresh makes the store's tables.
  monster.RuntimeStat.Refresh(&monster, &buffs);
  const uint64_t before = allocations;
  uint64_t refreshes = 0;
  for (auto _ : state) {
    monster.RuntimeStat.Refresh(&monster, &buffs);
    benchmark::DoNotOptimize(monster.RuntimeStat.Combat);
    ++refreshes;
  }
  const double perRefresh = refreshes ? static_cast<double>(allocations - before) / static_cast<double>(refreshes) : 0;
  state.counters["allocs_per_refresh"] = perRefresh;
  state.counters["refreshes_per_s"] = benchmark::Counter(static_cast<double>(refreshes), benchmark::Counter::kIsRate);
  state.counters["combat"] = static_cast<double>(monster.RuntimeStat.Combat);
  if (perRefresh > 0) state.SkipWithError("a monster refresh allocated");
}
BENCHMARK(BM_MonsterRefresh);

}  // namespace

BENCHMARK_MAIN();
