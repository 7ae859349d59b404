// The hero's bonus sources read by one stat refresh: the pets' collection bonus, the monster book
// over 300 completed entries, gold training and the selected slot-option preset (target under
// 20 us together); and a new player's 12 slot lists of 50 pre-drawn dice results (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "sample_tables.h"

namespace {

// 300 book entries for the field monsters 1 to 300, each with a bonus.
std::string BookRows() {
  static const char* kOptions[] = {"MaxHP", "PhysicalDamage", "SpellDamage", "Avoid", "PhysicalDefence", "SpellDefence"};
  std::string csv = "no,stage,check_value,have_effect,have_effect_value,quick_move,open\n";
  for (int i = 1; i <= 300; ++i)
    csv += std::to_string(i) + ",101,10," + kOptions[i % 6] + ",1.5,0,TRUE\n";
  return csv;
}

void LoadTables() {
  bench_support::LoadSampleTables(
      [](std::string_view address) { return address == "MonsterBookTable" ? BookRows() : std::string(); });
}

void BM_BonusSourcesOfOneRefresh(benchmark::State& state) {
  LoadTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  HeroData& hero = *GameSceneManager::Instance()->userData->CurrentHero();
  for (int32_t pet = 1; pet <= 3; ++pet) hero.petInfo.Add(pet);
  hero.monKillInfo.Reset();
  for (int32_t mob = 1; mob <= 300; ++mob) hero.monKillInfo.SetComplete(mob, true);
  hero.upGoldInfo.LoadData("0,10,20,30,40,50,5,5");
  platform::Random::InitState(7);
  hero.slotOptionInfo.CopyFrom(nullptr);
  StatDoubleMap slot{CharacterRuntimeStat::STAT_TYPE_COUNT};
  // What one pass reads, so a table that failed to load shows instead of a fast empty pass.
  state.counters["pet_options"] = static_cast<double>(hero.petInfo.GetListOptionInfoForAddHeroStat().size());
  state.counters["book_options"] = static_cast<double>(hero.monKillInfo.GetHaveEffects().size());
  state.counters["gold_options"] = static_cast<double>(hero.upGoldInfo.GetApplyItemOptions().size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(hero.petInfo.GetListOptionInfoForAddHeroStat().size());
    benchmark::DoNotOptimize(hero.monKillInfo.GetHaveEffects().size());
    benchmark::DoNotOptimize(hero.upGoldInfo.GetApplyItemOptions().size());
    benchmark::DoNotOptimize(hero.slotOptionInfo.GetApplyPresetData(slot));
  }
}
BENCHMARK(BM_BonusSourcesOfOneRefresh);

void BM_NewPlayerSlotLists(benchmark::State& state) {
  LoadTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::Random::InitState(7);
  HeroSlotOptionData slots;
  for (auto _ : state) {
    slots.CopyFrom(nullptr);
    benchmark::DoNotOptimize(slots.listPreset.data());
  }
  size_t draws = 0;
  for (const HeroSlotOptionPresetData& preset : slots.listPreset)
    for (const auto& [slot, lists] : preset.equip) draws += lists.listRandomInfo.size();
  state.counters["stored_draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_NewPlayerSlotLists);

}  // namespace

BENCHMARK_MAIN();
