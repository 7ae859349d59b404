#pragma once
// Standing: the idle clip after a short delay, for as long as it plays.
#include "battle/combat/character_action.h"

class CharacterIdle : public AnimationAction {
 public:
  static constexpr float IDLE_DELAY = 0.1f;

  using AnimationAction::AnimationAction;

  CharacterActionType Type() const override { return CharacterActionType::Idle; }
  float AnimationStartDelay() const override { return IDLE_DELAY; }
  bool IsStartable() override { return !IsActive() && AnimationAction::IsStartable(); }
};
