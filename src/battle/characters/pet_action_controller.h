#pragma once
// The actions of a pet: it stands and it walks to a point; nothing else.
#include "battle/combat/character_action_controller.h"

namespace ZELRA {

class PetActionController : public CharacterActionController {
 public:
  using CharacterActionController::CharacterActionController;

  void InitializeActions() override;
  // A pet has no attack: logs an error and changes nothing, so that no caller's step ends on it.
  void ResetAttackAnimation(int layerIndex) override;
};

}  // namespace ZELRA
