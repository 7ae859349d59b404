#pragma once
// What a creature does by itself: nothing while its master is gone or down; otherwise it fights
// the enemy in its sight with a skill, its attack or by closing in, and without one it runs back
// toward the master once it is more than 700 away.
#include "battle/combat/ai_controller.h"
#include "platform/math_types.h"

namespace ZELRA {

class Creature;

class CreatureAIController : public AIController {
 public:
  static constexpr float MAX_DISTANCE_POW = 490000.0f;
  // The approach stops this much inside the attack range.
  static constexpr float APPROACH_MARGIN = 30.0f;

  explicit CreatureAIController(Creature* creature);

  // The base refresh, then the sight of the row and the creature's right reach.
  void Refresh() override;
  bool OnUpdate(float deltaTime) override;

  // Attacks a live target when no skill runs and an attack may start.
  bool TryAttack(Character* target);
  // Closes in to the attack range less the margin, unless the target is in range and either
  // stands still or comes closer.
  void TryGoToTarget(Character* target);
  // A new walk only when neither the current walk nor the creature's spot is already there.
  void GoToAttackPosition(platform::Vector3 position);

  float attackRange = 0.0f;
  float visibility = 0.0f;
  Creature* owner = nullptr;
};

}  // namespace ZELRA
