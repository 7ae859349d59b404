#pragma once
// The actions of summoned creatures; one summoned from a boss's data takes no debuffs.
#include "battle/combat/character_action_controller.h"

class CreatureActionController : public CharacterActionController {
 public:
  using CharacterActionController::CharacterActionController;

  void InitializeActions() override;
  void Refresh() override;
  // Not supported: logs an error and changes nothing.
  void ResetAttackAnimation(int layerIndex) override;
};
