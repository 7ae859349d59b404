#pragma once
// The alter ego's death: every clip stops, its projectiles go, and it fades out by its look's
// curve before it is finished. Without a curve it is finished at the first step.
#include "battle/combat/character_action.h"

namespace ZELRA {

class AlterLook;

class AlterDeath : public CharacterAction {
 public:
  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Death; }
  void Refresh() override;
  // Locks and liveness do not count; only a running death refuses.
  bool IsStartable() override { return !IsActive(); }
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;

  AlterLook* look = nullptr;
};

}  // namespace ZELRA
