// One fixed step of a battle character with Idle and an attack running, and a circle overlap over
// 100 colliders.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_controller.h"
#include "model/buffs/buff_controller.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "bench_characters.h"

namespace {

using bench_support::BenchCharacter;
using bench_support::BenchData;
using bench_support::LoopLook;

// An animation action whose type is chosen at construction, so one class serves as both Idle and
// the attack.
class ClipAction : public AnimationAction {
 public:
  ClipAction(CharacterActionController* controller, CharacterActionType type) : AnimationAction(controller), type(type) {}
  CharacterActionType Type() const override { return type; }

 private:
  CharacterActionType type;
};

// Registers just the two actions the step benchmark starts; each is handed over as a unique_ptr.
class BenchController : public CharacterActionController {
 public:
  void InitializeActions() override {
    InitializeAction(std::make_unique<ClipAction>(this, CharacterActionType::Idle));
    InitializeAction(std::make_unique<ClipAction>(this, CharacterActionType::AttackWeapon));
  }
  void ResetAttackAnimation(int) override {}
};

// Times the character's whole OnUpdate, with AI switched on and two actions running, where the
// setup has to start those actions in a certain order.
void BM_CharacterStepIdleAndAttack(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // The character's buffs read the server clock, which a session sets at sign-in.
  BuffController::IntializeTime(1'704'067'200);
  platform::SceneNode* root = engine.CreateNode("character");
  auto* controller = root->AddComponent<BenchController>();
  auto* character = root->AddComponent<BenchCharacter>();
  character->modelRoot = root->CreateChild("model");
  character->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
  BenchData data;
  character->OnCreat();
  character->Data = &data;
  // A static switch that outlives this benchmark's engine, so it is turned off again after the
  // loop, as the buff clock is reset.
  AIController::SetUse(true);
  character->SetAutoBattle(AIBattleType::AutoBattle);
  // The attack replaces Idle; once Idle has retired it starts again beside the attack.
  controller->StartAction(CharacterActionType::AttackWeapon, false);
  character->OnUpdate(1.0f / 60.0f);
  controller->StartAction(CharacterActionType::Idle, false);
  // With either action missing the step would measure less work. There is no return here: after
  // SkipWithError the loop runs no iterations and control still reaches the two resets at the end.
  if (!controller->IsActive(CharacterActionType::Idle) || !controller->IsActive(CharacterActionType::AttackWeapon))
    state.SkipWithError("Idle and the attack are not both running");
  for (auto _ : state) benchmark::DoNotOptimize(character->OnUpdate(1.0f / 60.0f));
  AIController::SetUse(false);
  BuffController::ResetTime();
}
BENCHMARK(BM_CharacterStepIdleAndAttack);

// The colliders form a 10 by 10 grid from 0 to 270 on both axes, and the query circle sits at its
// centre, (135, 135), between four of them.
void BM_CircleOverlap100(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  const int character = platform::LayerMask::GetMask({"Character"});
  for (int i = 0; i < 100; ++i) {
    platform::SceneNode* node = engine.CreateNode("c");
    // The remainder picks the column and the quotient the row: i = 47 lands at (210, 120).
    node->SetLocalPosition({static_cast<float>(i % 10) * 30.0f, static_cast<float>(i / 10) * 30.0f, 0.0f});
    auto* collider = node->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(10.0f);
    // Every fourth collider goes on the other layer, leaving 75 that the mask accepts. Number 44,
    // at (120, 120), is well inside the circle but is a DropItem, so the query has to filter it
    // out.
    collider->SetLayer(i % 4 == 0 ? platform::LayerMask::NameToLayer("DropItem") : platform::LayerMask::NameToLayer("Character"));
  }
  // Room for all 100 colliders, so the buffer cannot cut the result short, and it is reused by
  // each query.
  std::array<platform::Collider2D*, 100> hits{};
  for (auto _ : state)
    benchmark::DoNotOptimize(
        platform::Physics2D::OverlapCircleNonAlloc({135.0f, 135.0f}, 70.0f, hits.data(), 100, character));
}
BENCHMARK(BM_CircleOverlap100);

}  // namespace

BENCHMARK_MAIN();
