// Option values of the sample equipment and stat stones, in values per second: every option of
// every item at every level from 0 to the item's cap, each value summed over the levels in fixed
// point with the upgrade step's stat bonus of every level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/constant_data.h"
#include "data/table/table_asset.h"
#include "data/register_table_types.h"
#include "data/table/table_importers.h"
#include "tools/import/register_table_importers.h"
#include "data/table_manager.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_data.h"
#include "model/items/item_sub_info.h"
#include "model/items/item_table.h"
#include "platform/asset.h"
#include "platform/log.h"
#include "platform/text_asset.h"

namespace {

namespace fs = std::filesystem;

// Measures how fast EquipItemStatInfo::GetValue answers over the sample items that have equipment
// stats. SampleContent loads the tables, then turns each such item into a Sample holding the item,
// the options to ask for and its highest level. Content keeps that set for the whole process, and
// the benchmark only walks it, so neither import nor option gathering falls into the measured
// time.
struct Sample {
  std::unique_ptr<Item::ItemData> item;
  std::vector<ItemOption> options;
  int32_t maxLevel = 0;
};

// Every sample table imported from its CSV and registered the way the load does.
struct SampleContent {
  SampleContent() {
    platform::Log::SetSink(nullptr);
    const fs::path tables = fs::path(__FILE__).parent_path().parent_path() / "content" / "tables";
    TableSet& set = TableManager::Instance()->GetTableSet();
    for (const std::string& typeName : TableAssetTypeNames()) {
      std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
      auto* table = dynamic_cast<ITableAsset*>(asset.get());
      // A registered type that is not a table asset has no CSV address to read, so it is passed
      // over.
      if (table == nullptr) continue;
      std::ifstream in(tables / (std::string(table->CsvAddress()) + ".csv"), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const platform::TextAsset csv{typeName, text.str()};
      RegisterTableImporters();
      TableImporters::Import(*table, &csv);
      table->Initialize();
      set.Register(*table);
    }
    // Runs once, after the loop has registered every table, and before the item rows are read
    // below.
    set.RunOnLoad();

    const ItemTable* items = TableManager::Instance()->GetTable<ItemTable>();
    for (const auto& entry : *items) {
      const Item::ItemInfo& info = *entry.row;
      const ItemSubInfo* sub = info.GetSubInfo();
      const EquipItemStatInfo* stats = sub != nullptr ? sub->GetEquipStatInfo() : nullptr;
      // Items without a sub info or without equipment stats have no option to measure and give no
      // sample.
      if (stats == nullptr) continue;
      Sample sample;
      sample.item = std::make_unique<Item::ItemData>(info.id, 1, false);
      for (const auto& [option, value] : stats->Stats()) sample.options.push_back(option);
      // An option found in both maps is already listed from Stats, so only those that appear in
      // UpStats alone are added; otherwise its values would be computed and counted twice per
      // level.
      for (const auto& [option, value] : stats->UpStats())
        if (!stats->Stats().contains(option)) sample.options.push_back(option);
      sample.maxLevel = ConstantDataTable::GetItemMaxLevel(info.itemType, info.Grade());
      samples.push_back(std::move(sample));
    }
  }
  std::vector<Sample> samples;
};

SampleContent& Content() {
  // Built on the first call and reused when the library runs the benchmark function again to
  // settle its iteration count.
  static SampleContent content;
  return content;
}

void BM_OptionValuesOfEverySampleItemAtEveryLevel(benchmark::State& state) {
  SampleContent& content = Content();
  int64_t values = 0;
  for (auto _ : state) {
    for (const Sample& sample : content.samples) {
      // Both ends are included: a cap of 30 with 4 options makes 31 * 4 = 124 values.
      for (int32_t level = 0; level <= sample.maxLevel; ++level) {
        for (ItemOption option : sample.options) {
          benchmark::DoNotOptimize(EquipItemStatInfo::GetValue(*sample.item, option, level));
          ++values;
        }
      }
    }
  }
  // The sum already runs over all iterations, so it is not multiplied by their number.
  state.SetItemsProcessed(values);
  state.counters["items"] = static_cast<double>(content.samples.size());
}
BENCHMARK(BM_OptionValuesOfEverySampleItemAtEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
