// The hero's inventory: the charm totals refreshed over 500 owned swords of every grade (target
// 10 us or less), and seven saved inventory parts of 1,000 items each written to JSON text and
// read back (target 0.5 ms or less, inside the 1 ms budget of a whole saved document), beside the
// same through nlohmann's document and nlohmann's share alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "platform/enum_names.h"
#include "sample_tables.h"

namespace {


constexpr int kPartItems = 1000;
const std::pair<SaveType, const char*> kParts[] = {
    {SaveType::invtWpn, "Weapon"}, {SaveType::invtSwpn, "SubWeapon"}, {SaveType::invtArm, "Armor"},
    {SaveType::invtBoot, "Boot"},  {SaveType::invtAcc, "Accessory"},  {SaveType::invtUse, "Usable"},
    {SaveType::statStone, "Stone"}};
const char* kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};

int32_t ItemNo(size_t part, int i) { return static_cast<int32_t>((part + 1) * 100000 + i + 1); }

// 1,000 item rows of each saved type, the weapons as swords of every grade; the charm rows and the
// other tables are the sample content's.
std::string GeneratedCsv(std::string_view address) {
  std::ostringstream csv;
  if (address == "ItemTable") {
    csv << "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n";
    for (size_t p = 0; p < std::size(kParts); ++p)
      for (int i = 0; i < kPartItems; ++i)
        csv << ItemNo(p, i) << "," << kParts[p].second << "," << (p == 0 ? "Sword" : "None") << ",c,n,i,i,0,0\n";
  } else if (address == "WeaponItemTable") {
    csv << "id,grade,rank,show,projectile,category,sound\n";
    for (int i = 0; i < kPartItems; ++i) csv << ItemNo(0, i) << "," << kGrades[i % 7] << "," << (i / 7) % 4 + 1 << ",true,,Melee,\n";
  }
  return csv.str();
}

void LoadContent() { bench_support::LoadSampleTables(GeneratedCsv); }

void BM_RefreshCharmStats(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  for (int i = 0; i < 500; ++i) inventory.AddItem(ItemNo(0, i), 1 + i % 3)->upgrade = i % 5;
  for (auto _ : state) {
    inventory.RefreshCharmStats();
    benchmark::DoNotOptimize(inventory.CharmStat().size());
  }
  state.counters["options"] = static_cast<double>(inventory.CharmStat().size());
}
BENCHMARK(BM_RefreshCharmStats)->Unit(benchmark::kMicrosecond);

// The same with the first item's upgrade step changed before every refresh, so that every refresh
// sums all 500 items again instead of going on from the last sum.
void BM_RefreshCharmStatsFromStart(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  for (int i = 0; i < 500; ++i) inventory.AddItem(ItemNo(0, i), 1 + i % 3)->upgrade = i % 5;
  Item::ItemData* first = inventory.Get(ItemNo(0, 0));
  for (auto _ : state) {
    first->upgrade ^= 1;
    inventory.RefreshCharmStats();
    benchmark::DoNotOptimize(inventory.CharmStat().size());
  }
  state.counters["options"] = static_cast<double>(inventory.CharmStat().size());
}
BENCHMARK(BM_RefreshCharmStatsFromStart)->Unit(benchmark::kMicrosecond);

void FillSevenParts(InventoryData& inventory) {
  for (size_t p = 0; p < std::size(kParts); ++p)
    for (int i = 0; i < kPartItems; ++i) {
      Item::ItemData* item = inventory.AddItem(ItemNo(p, i), 1 + i % 9);
      item->level = i % 50;
      item->upgrade = i % 5;
      item->failCount = i * 7 % 10000;
    }
}

// The model's share of the round trip: the item arrays out and back in, without the JSON text.
void BM_SevenPartsArraysOutAndIn(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  FillSevenParts(inventory);
  InventoryData loaded;
  for (auto _ : state) {
    for (const auto& [part, name] : kParts) {
      const auto arrays = inventory.ToServerData(part);
      loaded.CopyFrom(part, &*arrays);
    }
    benchmark::DoNotOptimize(loaded.itemTable.size());
  }
}
BENCHMARK(BM_SevenPartsArraysOutAndIn)->Unit(benchmark::kMillisecond);

// Each part written as its JSON text by the inventory's writer, read back by its reader into
// pooled arrays and loaded. The texts are checked first against nlohmann's dump of the same arrays.
void BM_SevenPartsToJsonAndBack(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  FillSevenParts(inventory);
  std::string text;
  for (const auto& [part, name] : kParts) {
    text.clear();
    inventory.WriteServerData(part, text);
    if (text != nlohmann::json(*inventory.ToServerData(part)).dump()) state.SkipWithError("a part's text is not nlohmann's");
  }
  InventoryData loaded;
  std::vector<std::vector<int32_t>> arrays;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& [part, name] : kParts) {
      text.clear();
      inventory.WriteServerData(part, text);
      bytes += text.size();
      InventoryData::ReadServerData(text, arrays);
      loaded.CopyFrom(part, &arrays);
    }
    benchmark::DoNotOptimize(loaded.itemTable.size());
  }
  for (const auto& [part, name] : kParts)
    if (loaded.ToServerData(part) != inventory.ToServerData(part)) state.SkipWithError("a part did not read back whole");
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SevenPartsToJsonAndBack)->Unit(benchmark::kMillisecond);

// The same round trip through one nlohmann document of the seven parts, for comparison.
void BM_SevenPartsThroughJsonDocument(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  FillSevenParts(inventory);
  InventoryData loaded;
  size_t bytes = 0;
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [part, name] : kParts) document[platform::EnumToString(part)] = *inventory.ToServerData(part);
    const std::string text = document.dump();
    bytes = text.size();
    const nlohmann::json read = nlohmann::json::parse(text);
    for (const auto& [part, name] : kParts) {
      const auto arrays = read.at(platform::EnumToString(part)).get<std::vector<std::vector<int32_t>>>();
      loaded.CopyFrom(part, &arrays);
    }
    benchmark::DoNotOptimize(loaded.itemTable.size());
  }
  if (loaded.itemTable.size() != inventory.itemTable.size()) state.SkipWithError("the parts did not read back whole");
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SevenPartsThroughJsonDocument)->Unit(benchmark::kMillisecond);

// What nlohmann's DOM costs alone: the seven parts' arrays, already built, to JSON text and back
// to arrays, without the inventory.
void BM_SevenPartsJsonTextOnly(benchmark::State& state) {
  LoadContent();
  InventoryData inventory;
  FillSevenParts(inventory);
  std::vector<std::vector<std::vector<int32_t>>> parts;
  for (const auto& [part, name] : kParts) parts.push_back(*inventory.ToServerData(part));
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::object();
    for (size_t p = 0; p < std::size(kParts); ++p) document[platform::EnumToString(kParts[p].first)] = parts[p];
    const std::string text = document.dump();
    const nlohmann::json read = nlohmann::json::parse(text);
    size_t arrays = 0;
    for (const auto& [part, name] : kParts)
      arrays += read.at(platform::EnumToString(part)).get<std::vector<std::vector<int32_t>>>().size();
    benchmark::DoNotOptimize(arrays);
  }
}
BENCHMARK(BM_SevenPartsJsonTextOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
