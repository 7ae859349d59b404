// One AI step of a battle: the player's hero fighting among 30 registered monsters, all within its
// reach, and each monster's own AI step.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_controller.h"
#include "battle/world/relation_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "bench_characters.h"

namespace {

using bench_support::BenchCharacter;
using bench_support::BenchData;
using bench_support::LoopLook;

// An attack that plays its clip but launches nothing, since the projectile hook is empty. The type
// is passed in, so one class serves both the weapon and the auxiliary attack.
class ClipAttack : public AnimationAction, public IAttackAction {
 public:
  ClipAttack(CharacterActionController* controller, CharacterActionType type) : AnimationAction(controller), type(type) {}
  CharacterActionType Type() const override { return type; }
  void OnCreateProjectile() override {}

 private:
  CharacterActionType type;
};

class ClipAction : public AnimationAction {
 public:
  using AnimationAction::AnimationAction;
  CharacterActionType Type() const override { return CharacterActionType::Idle; }
};

class BenchController : public CharacterActionController {
 public:
  void InitializeActions() override {
    InitializeAction(std::make_unique<ClipAction>(this));
    InitializeAction(std::make_unique<ClipAttack>(this, CharacterActionType::AttackWeapon));
    InitializeAction(std::make_unique<ClipAttack>(this, CharacterActionType::AttackAuxiliary));
  }
  void ResetAttackAnimation(int) override {}
};

// The controller and the look are attached before OnCreat and Refresh run, and auto battle is
// switched on last, once the record is in. The record goes in by pointer, so the caller keeps it
// alive for as long as the character is used.
template <class T>
T* Make(platform::Engine& engine, CharacterData* data) {
  platform::SceneNode* root = engine.CreateNode("character");
  root->AddComponent<BenchController>();
  T* character = root->AddComponent<T>();
  character->modelRoot = root->CreateChild("model");
  character->modelRoot->CreateChild("look")->template AddComponent<LoopLook>();
  character->OnCreat();
  character->Refresh(data, false);
  character->SetAutoBattle(AIBattleType::AutoBattle);
  return character;
}

void BM_HeroAndThirtyMonstersAIStep(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  RelationManager::Instance()->Initialize();
  CharacterManager* manager = CharacterManager::Instance();
  BenchData heroData;
  heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
  // A reach of 200 covers the whole field: the last monster, i = 29, stands at x = 20 + 145 = 165
  // and y = 4 * 10 = 40, about 170 from the origin.
  heroData.RuntimeStat.Set(StatType::Range, 200);
  heroData.RuntimeStat.Set(StatType::RangeRight, 200);
  Hero* hero = Make<Hero>(engine, &heroData);
  manager->Regist(1, hero);
  // Sized once and not grown afterwards, so the addresses handed to Make stay valid.
  std::deque<BenchData> monsterData(30);
  std::vector<Character*> monsters;
  for (int i = 0; i < 30; ++i) {
    BenchData& data = monsterData[static_cast<size_t>(i)];
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    data.position = {20.0f + static_cast<float>(i) * 5.0f, static_cast<float>(i % 5) * 10.0f, 0.0f};
    Character* monster = Make<BenchCharacter>(engine, &data);
    manager->Regist(2 + i, monster);
    monsters.push_back(monster);
  }
  manager->Play();
  manager->OnUpdate(0.0f);
  AIController::SetUse(true);
  // One step outside the timing shows whether the hero picks a target. After SkipWithError the
  // timed loop runs no iteration, yet the clean-up below it still happens.
  hero->AI()->OnUpdate(1.0f / 60.0f);
  if (hero->AttackTargetID == Character::INVALID_ID) state.SkipWithError("the hero took no target");
  for (auto _ : state) {
    benchmark::DoNotOptimize(hero->AI()->OnUpdate(1.0f / 60.0f));
    for (Character* monster : monsters) benchmark::DoNotOptimize(monster->AI()->OnUpdate(1.0f / 60.0f));
  }
  // The switch and the manager are global and outlive this function, while the engine and the
  // records are its locals, so both are reset before those go.
  AIController::SetUse(false);
  manager->Clear();
}
BENCHMARK(BM_HeroAndThirtyMonstersAIStep);

}  // namespace

BENCHMARK_MAIN();
