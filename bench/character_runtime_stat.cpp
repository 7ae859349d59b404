// The stat refresh of a field monster of the sample content, without and with running buffs
// (target 1,000,000 refreshes per second or more), and of the sample player's hero; no allocation
// per refresh once the stores' tables exist (counted here by replacing the global allocation
// functions).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include <nlohmann/json.hpp>

#include "allocation_count.h"
#include "battle/world/monster_data.h"
#include "data/table_manager.h"
#include "model/buffs/buff_stat.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/login_data.h"
#include "sample_tables.h"

namespace {

void LoadContent() { bench_support::LoadSampleTables(); }

// Times refresh() after one refresh has made the stores' tables, counting what each one allocates.
template <class Refresh>
void MeasureRefreshes(benchmark::State& state, int64_t& combat, const char* allocated, Refresh refresh) {
  refresh();
  const uint64_t before = bench::allocations;
  uint64_t refreshes = 0;
  for (auto _ : state) {
    refresh();
    benchmark::DoNotOptimize(combat);
    ++refreshes;
  }
  const double perRefresh = refreshes ? static_cast<double>(bench::allocations - before) / static_cast<double>(refreshes) : 0;
  state.counters["allocs_per_refresh"] = perRefresh;
  state.counters["refreshes_per_s"] = benchmark::Counter(static_cast<double>(refreshes), benchmark::Counter::kIsRate);
  state.counters["combat"] = static_cast<double>(combat);
  if (perRefresh > 0) state.SkipWithError(allocated);
}

// Arg 0: no running buff; arg 1: a flat and a multiplier buff.
void BM_MonsterRefresh(benchmark::State& state) {
  LoadContent();
  MonsterData monster;
  monster.Refresh(MapType::Field, 10001, {}, false);
  monster.stat.str = 5;
  BuffStat buffs;
  if (state.range(0) == 1) {
    buffs.AddStat(ItemOption::PhysicalDamage, 5);
    buffs.AddStat(ItemOption::MoveSpeedMul, 0.2f);
  }
  MeasureRefreshes(state, monster.RuntimeStat.Combat, "a monster refresh allocated",
                   [&] { monster.RuntimeStat.Refresh(&monster, &buffs); });
}
BENCHMARK(BM_MonsterRefresh)->Arg(0)->Arg(1);

// The sample player's hero: worn items and stones, 40 owned items with their charms, a selected
// pet, titles, gold training and the monster book. Target 100,000 refreshes per second or more.
void BM_HeroRefresh(benchmark::State& state) {
  LoadContent();
  UserData user;
  Game::Network::Server::LoginData loginData;
  from_json(nlohmann::ordered_json::parse(bench_support::SamplePlayerDocument()), loginData);
  user.LoadFrom(loginData);
  HeroData& hero = *user.CurrentHero();
  MeasureRefreshes(state, hero.RuntimeStat.Combat, "a hero refresh allocated",
                   [&] { hero.RuntimeStat.Refresh(&hero, nullptr); });
}
BENCHMARK(BM_HeroRefresh);

}  // namespace

BENCHMARK_MAIN();
