// The auto battle's question to the hero's skill action, asked every step: the next usable auto
// skill over eight filled quick slots of the sample skill rows, every skill cooling down so that
// each query walks the whole auto order (target under 1 us). A query that allocates once the first
// has filled the shared list pool fails the run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "allocation_count.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/hero_skill.h"
#include "battle/world/relation_manager.h"
#include "battle/combat/cooltime_manager.h"
#include "model/player/hero_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "bench_characters.h"
#include "sample_tables.h"

namespace {

class SkillController : public CharacterActionController {
 public:
  void InitializeActions() override { InitializeAction(std::make_unique<HeroSkill>(this)); }
  void ResetAttackAnimation(int) override {}
};

void BM_HeroSkillUseableAutoSkillNo(benchmark::State& state) {
  bench_support::LoadSampleTables();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  RelationManager::Instance()->Initialize();
  HeroData heroData;
  heroData.userId = "bench";
  heroData.level = 1000;
  heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
  heroData.RuntimeStat.Set(StatType::MaxMP, 1000);
  heroData.RuntimeStat.Set(StatType::MP, 1000);
  heroData.RuntimeStat.Set(StatType::MaxHP, 1000);
  heroData.RuntimeStat.Set(StatType::HP, 1000);
  for (const int no : {101, 102, 103, 104, 105, 106, 107, 108}) {
    heroData.activeSkill.Learn(no);
    heroData.activeSkill.SetEquipSlot(heroData.level, no, -1, true);
  }
  platform::SceneNode* root = engine.CreateNode("hero");
  root->AddComponent<SkillController>();
  Hero* hero = root->AddComponent<Hero>();
  hero->modelRoot = root->CreateChild("model");
  hero->modelRoot->CreateChild("look")->AddComponent<bench_support::LoopLook>();
  hero->OnCreat();
  hero->Refresh(&heroData, false);
  auto* skills = dynamic_cast<HeroSkill*>((*hero->ActionController())[CharacterActionType::Skill]);
  if (skills == nullptr) {
    state.SkipWithError("the hero has no skill action");
    return;
  }
  int filled = 0;
  for (int i = 0; i < HeroSkill::SLOT_COUNT; ++i)
    if (const ActiveSkillData* skill = skills->Slot(i).SkillData()) {
      CooltimeManager::Instance()->OnUseSkill(hero, skill);
      ++filled;
    }
  if (filled != HeroSkill::SLOT_COUNT) {
    state.SkipWithError("the sample skills did not fill the eight quick slots");
    return;
  }

  int found = skills->GetUseableAutoSkillNo();
  const uint64_t before = bench::allocations;
  for (auto _ : state) {
    found += skills->GetUseableAutoSkillNo();
    benchmark::DoNotOptimize(found);
  }
  const uint64_t made = bench::allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("a query allocated after the first");
  else if (found != 0) state.SkipWithError("a cooling skill was offered");
}
BENCHMARK(BM_HeroSkillUseableAutoSkillNo);

}  // namespace

BENCHMARK_MAIN();
