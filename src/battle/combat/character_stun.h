#pragma once
// Stunned: frozen on the first frame of the idle clip until crowd control ends the stun.
#include "battle/combat/character_action.h"

class CharacterStun : public CharacterAction {
 public:
  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Stun; }
  void Refresh() override { Clear(); }
  void OnEnter() override;
  // Never ends by itself.
  bool OnUpdate(float deltaTime) override { return CharacterAction::OnUpdate(deltaTime); }
};
