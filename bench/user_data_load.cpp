// The sample saved player through the login load: the document parsed into the login record,
// loaded into the player, and written back whole by the save road (target 1 ms or less). Then the
// same player holding every sample item: its whole document written to JSON text by the save road,
// and read back from the cloud-save item into a login record (target 1 ms or less each).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "net/cloud_save_manager.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "sample_tables.h"

namespace {

using json = nlohmann::ordered_json;
using Game::Network::Server::LoginData;


void BM_SamplePlayerLoadAndWriteBack(benchmark::State& state) {
  bench_support::LoadSampleTables();
  // The save road writes the scene manager's player.
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  UserData& user = *GameSceneManager::Instance()->userData;
  NetworkManager& network = *NetworkManager::Instance();
  const std::string text = bench_support::SamplePlayerDocument();
  size_t bytes = 0;
  for (auto _ : state) {
    LoginData loginData;
    from_json(json::parse(text), loginData);
    user.LoadFrom(loginData);
    network.MakeSaveAll();
    json document;
    network.TryGetSaveDatas(document, true);
    bytes = document.dump().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["items"] = static_cast<double>(user.CurrentHero()->inventory.itemTable.size());
  state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SamplePlayerLoadAndWriteBack)->Unit(benchmark::kMicrosecond);

// The sample player with one of every sample item besides its own.
struct FullInventoryPlayer {
  FullInventoryPlayer() : engine(std::make_unique<platform::ManualClock>()) {
    bench_support::LoadSampleTables();
    LoginData loginData;
    from_json(json::parse(bench_support::SamplePlayerDocument()), loginData);
    UserData& user = *GameSceneManager::Instance()->userData;
    user.LoadFrom(loginData);
    for (const auto& entry : *TableManager::Instance()->GetTable<ItemTable>())
      user.CurrentHero()->inventory.AddItem(entry.row->id, 1);
    items = user.CurrentHero()->inventory.itemTable.size();
  }
  std::string WriteDocument() {
    NetworkManager& network = *NetworkManager::Instance();
    network.MakeSaveAll();
    json document;
    network.TryGetSaveDatas(document, true);
    return document.dump();
  }
  platform::Engine engine;
  size_t items = 0;
};

void BM_FullInventoryDocumentWrite(benchmark::State& state) {
  FullInventoryPlayer player;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = player.WriteDocument().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["items"] = static_cast<double>(player.items);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullInventoryDocumentWrite)->Unit(benchmark::kMicrosecond);

void BM_FullInventoryDocumentReadBack(benchmark::State& state) {
  FullInventoryPlayer player;
  platform::CloudSaveItems items;
  items[CloudSaveManager::kDataKey] = {CloudSaveManager::kDataKey, player.WriteDocument(), "lock"};
  for (auto _ : state) {
    LoginData loginData;
    CloudSaveManager::UpdateLoginData(loginData, items);
    benchmark::DoNotOptimize(loginData.info.nickName.size());
  }
  state.counters["items"] = static_cast<double>(player.items);
  state.counters["bytes"] = static_cast<double>(items[CloudSaveManager::kDataKey].valueJson.size());
}
BENCHMARK(BM_FullInventoryDocumentReadBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
