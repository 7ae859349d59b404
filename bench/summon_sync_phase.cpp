// The synchronous phase of a 100-count weapon summon over the sample tables and the sample player
// (SummonManager::SummonItem up to the start of its save routine: cost, roll, payment, grants,
// progress hooks, experience and game-log records); target under 100 us. The save routine is run
// to its end outside the timing, so that every iteration starts as a fresh summon.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game_scene_manager.h"
#include "data/summon_manager.h"
#include "model/player/user_data.h"
#include "net/log_single_ton.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "sample_tables.h"

namespace {

constexpr int kSummonCount = 100;

void BM_WeaponSummon100SyncPhase(benchmark::State& state) {
  bench_support::LoadSampleTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  UserData& user = *GameSceneManager::Instance()->userData;
  Game::Network::Server::LoginData loginData;
  from_json(nlohmann::ordered_json::parse(bench_support::SamplePlayerDocument()), loginData);
  user.LoadFrom(loginData);
  NetworkManager& network = *NetworkManager::Instance();
  // The save answers at once, as a cloud save on this machine would.
  network.cloudSave = [](const nlohmann::ordered_json&, NetworkManager::CloudSaveCompleted completed) { completed(std::nullopt); };
  network.loginFinished = [] { return true; };
  SummonManager* summons = SummonManager::Instance();
  // The scene manager's boot restarts the game clock on its first frame. Left to the first
  // iteration, it would rewind the clock under the running save routine, whose spacing is measured
  // from the older time, and the next summons would be refused while the routine waits that out.
  engine.RunFrame(0.0f);
  GameSceneManager::ResetGameTime();
  Wealth& wealth = user.CurrentHero()->wealth;
  platform::Random::InitState(1);

  int completed = 0;
  int results = 0;
  int failedWith = -1;
  const SummonManager::OnSummonComplete done = [&](bool ok, ItemType, GoodsType goods, const std::vector<Item::RewardItemData>& items,
                                                   int) {
    completed += ok ? 1 : 0;
    if (!ok) failedWith = static_cast<int>(goods);
    results = static_cast<int>(items.size());
  };
  for (auto _ : state) {
    state.PauseTiming();
    wealth.Set(GoodsType::TicketWeapon, kSummonCount);
    state.ResumeTiming();
    summons->SummonItem(ItemType::Weapon, kSummonCount, done, false);
    state.PauseTiming();
    for (int frame = 0; frame < 100 && summons->IsSaving(); ++frame) {
      GameSceneManager::AdvanceGameTime(1.0f);
      engine.RunFrame(1.0f);
    }
    LogSingleTon::TakeRecords();
    state.ResumeTiming();
  }
  state.counters["results"] = results;
  state.counters["completed"] = completed;
  state.counters["failed_with"] = failedWith;
}
BENCHMARK(BM_WeaponSummon100SyncPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
