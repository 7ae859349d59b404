#pragma once
// A town NPC's attack: the attack clip and nothing more.
#include "battle/combat/character_action.h"

class NPCAttack : public AnimationAction {
 public:
  using AnimationAction::AnimationAction;
  CharacterActionType Type() const override { return CharacterActionType::AttackWeapon; }
};
