#pragma once
// The hero's death: the tombstone shows at once and the death is reported finished after DELAY.
// The hero itself stays on the map; rebirth belongs to the world.
#include "battle/combat/character_action.h"

class HeroLook;

class HeroDeath : public CharacterAction {
 public:
  static constexpr float DELAY = 1.0f;
  static constexpr const char* DEATH_EFFECT = "skill_47";

  using CharacterAction::CharacterAction;

  CharacterActionType Type() const override { return CharacterActionType::Death; }
  void Refresh() override;
  // Locks and liveness do not count; only a running death refuses.
  bool IsStartable() override { return !IsActive(); }
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;

  HeroLook* look = nullptr;
};
