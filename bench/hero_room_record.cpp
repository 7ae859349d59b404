// A fully equipped hero's room record written to JSON text and read into a fresh hero: what every
// hero of a shared room sends and what each other player loads (target 50 µs or less).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/login_data.h"
#include "net/photon_hero_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "sample_tables.h"

namespace {

using json = nlohmann::ordered_json;
using Game::Network::Server::LoginData;
using Game::Network::Server::PhotonHeroData;

void BM_RoomRecordWriteAndRead(benchmark::State& state) {
  bench_support::LoadSampleTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  UserData& user = *GameSceneManager::Instance()->userData;
  LoginData loginData;
  from_json(json::parse(bench_support::SamplePlayerDocument()), loginData);
  user.LoadFrom(loginData);
  HeroData& hero = *user.CurrentHero();
  // One item in every equipment slot.
  const int32_t gear[] = {30501, 40001, 60001, 50001, 70001, 50002};
  for (size_t i = 0; i < HeroEquipData::Slots.size(); ++i) {
    hero.inventory.AddItem(gear[i], 1);
    hero.equip.Set(HeroEquipData::Slots[i], gear[i]);
  }
  hero.RuntimeStat.Refresh(&hero, nullptr);
  size_t bytes = 0;
  size_t stats = 0;
  for (auto _ : state) {
    const json written = hero.ToPhotonHeroData();
    const std::string text = written.dump();
    bytes = text.size();
    const PhotonHeroData read = json::parse(text).get<PhotonHeroData>();
    HeroData other;
    other.CopyFrom(&read);
    stats = static_cast<size_t>(other.RuntimeStat.Count());
    benchmark::DoNotOptimize(other.level);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["stats"] = static_cast<double>(stats);
}
BENCHMARK(BM_RoomRecordWriteAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
