#pragma once
// The actions of an NPC: it stands, strikes, reacts, dies and can be stunned, and never moves.
#include "battle/combat/character_action_controller.h"

class NPCActionController : public CharacterActionController {
 public:
  using CharacterActionController::CharacterActionController;

  void InitializeActions() override;
  // Not supported: logs an error and changes nothing.
  void ResetAttackAnimation(int layerIndex) override;
};
