#pragma once
// The actions of a hero, the player's own or another player's. The tombstone goes with every
// refresh, and a hero that neither runs nor walks keeps its idle clip going beside its attacks.
#include "battle/combat/character_action_controller.h"

class HeroActionController : public CharacterActionController {
 public:
  using CharacterActionController::CharacterActionController;

  // The shared set-up, then the link to the room synchronisation of the hero's object.
  void Initialize(Character* owner) override;
  void InitializeActions() override;
  void Refresh() override;
  // Plays the idle clip on the look.
  void ResetAttackAnimation(int layerIndex) override;
  // The shared step, then Idle (not forced) while neither Run nor MoveToPosition runs.
  void OnUpdate(float deltaTime) override;
};
