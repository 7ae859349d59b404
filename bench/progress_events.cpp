// One field kill as the missions and the guide quests see it, over a guide table of 500 steps
// (target under 5 us per kill); and one supply of a ten-row drop group.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "data/guide_quest_type.h"
#include "data/quest_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "sample_tables.h"

namespace {

// Group 1 of 400 steps and group 2 of 100, a kill step every tenth.
std::string GuideSteps() {
  static const char* kTypes[] = {"Complete", "Equipment", "Summon_Equip", "Map_Move", "Go_Chaos",
                                 "Shop_Purchase", "Use_Item", "Kill_Boss", "Growth_StatUp", "Kill_Monster"};
  std::string csv = "id,group_id,quest_title,quest_name,quest_type,quest_type_sub,quest_value,reward,reward_value,quick_move\n";
  for (int i = 0; i < 500; ++i) {
    const int group = i < 400 ? 1 : 2;
    const int id = group == 1 ? i + 1 : 1000 + i;
    csv += std::to_string(id) + "," + std::to_string(group) + ",t,n," + kTypes[i % 10] + ",0,1000000,2,10,0\n";
  }
  return csv;
}

void BM_KillReportedToMissionsAndGuideQuests(benchmark::State& state) {
  bench_support::LoadSampleTables([](std::string_view address) {
    return address == "GuideQuestDataTable" ? GuideSteps() : std::string();
  });
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  NetworkManager::Instance()->UpdateServerTime(1767873600);
  HeroData& hero = *GameSceneManager::Instance()->userData->CurrentHero();
  hero.missionInfo.Reset();
  hero.guideQuestInfo.GetGuideQuestInfo(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::mob_kill, 1));
    benchmark::DoNotOptimize(hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Kill_Monster, 10001, 1));
  }
}
BENCHMARK(BM_KillReportedToMissionsAndGuideQuests);

void BM_SupplyTenRowGroup(benchmark::State& state) {
  bench_support::LoadSampleTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  UserData& user = *GameSceneManager::Instance()->userData;
  std::set<int32_t> items, pets, titles;
  std::map<GoodsType, AddWealthInfo> wealth;
  for (auto _ : state) {
    // Group 7002: ten weighted rows, one picked per roll.
    benchmark::DoNotOptimize(user.SupplyItem(7002, 1, items, pets, titles, wealth, "bench"));
  }
}
BENCHMARK(BM_SupplyTenRowGroup);

}  // namespace

BENCHMARK_MAIN();
