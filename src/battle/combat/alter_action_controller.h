#pragma once
// The actions of an alter ego: the hero's own set, with the alter ego's death, skill and spin, and
// no knockback. It keeps its idle clip going whenever it neither runs nor walks.
#include "battle/combat/character_action_controller.h"

namespace ZELRA {

class AlterActionController : public CharacterActionController {
 public:
  using CharacterActionController::CharacterActionController;

  void InitializeActions() override;
  // Plays the idle clip on the look.
  void ResetAttackAnimation(int layerIndex) override;
  // The shared step, then Idle (not forced) while neither Run nor MoveToPosition runs.
  void OnUpdate(float deltaTime) override;
};

}  // namespace ZELRA
