// The sample saved player through the login load: the document parsed into the login record,
// loaded into the player, and written back whole by the save road (target 1 ms or less).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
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

}  // namespace

BENCHMARK_MAIN();
