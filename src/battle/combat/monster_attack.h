#pragma once
// The weapon attack of monsters and creatures: one body clip at the weapon attack speed, its hit at
// the clip's event time, a melee or flying projectile by the monster's row.
#include <string>

#include "battle/combat/attack_action_behaviour.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_action.h"

class MonsterAttack : public AnimationAction, public IAttackAction {
 public:
  static constexpr const char* DEFAULT_PROJECTILE = "monster_melee_attack";
  static constexpr const char* RANGE_PROJECTILE = "monster_bullet";

  explicit MonsterAttack(CharacterActionController* controller);

  CharacterActionType Type() const override { return CharacterActionType::AttackWeapon; }
  // The owner's weapon attack speed; 1 without an owner or data.
  float AnimationSpeed() const override;
  void Refresh() override;
  void Clear() override;
  // Not locked, alive, not running, a target that still exists within range, the lock passed.
  bool IsStartable() override;
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnCreateProjectile() override;

  const AttackActionBehaviour& ActionBehaviour() const { return attackActionBehaviour; }
  const AttackEventBehaviour& AttackEvent() const { return attackEvent; }
  const std::string& BulletEffectName() const { return bulletEffectName; }
  float AttackRange() const { return range; }

 private:
  AttackActionBehaviour attackActionBehaviour;
  AttackEventBehaviour attackEvent;
  std::string bulletEffectName;
  float range = 0.0f;
};
