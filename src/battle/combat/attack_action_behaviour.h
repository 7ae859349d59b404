#pragma once
// The hit payload of one attack and its re-attack lock. The fixed part of the payload is set when
// the attack is refreshed, the rest from the owner's stats at each hit; the payload is kept in
// place and only copied into the projectile.
#include <string>

#include "battle/combat/projectile_hit_data.h"
#include "model/stats/stat_type.h"
#include "platform/math_types.h"

class Character;

class AttackActionBehaviour {
 public:
  static constexpr const char* DEFAULT_HIT_EFFECT = "normal_hit";
  // The lock lasts this many clip lengths from the swing's start.
  static constexpr float ATTACK_LOCK_RATE = 1.5f;

  explicit AttackActionBehaviour(Character* owner) : owner(owner) {}

  // The fixed part of the payload, the ranged flag from the template's move type; clears the lock.
  void Refresh(const std::string& projectileAddress, float splashDistance, float knockbackDistance);
  // The game clock has passed the lock. showAlert is not used.
  bool IsStartable(bool showAlert) const;
  // Locks the next swing until 1.5 clip lengths from now.
  bool OnAttackEnter(float animationPlayTime);
  // A melee attack may strike a new target at once; a ranged one keeps its lock.
  void OnChangeTarget();
  // Completes the payload from the owner's stats and creates the projectile; nothing without a
  // projectile manager.
  void CreateProjectile(const std::string& effectName, platform::Vector3 worldPosition);
  void Clear() { projectileAddress.clear(); }

  const ProjectileHitData& HitData() const { return hitData; }
  const std::string& ProjectileAddress() const { return projectileAddress; }
  Character* Owner() const { return owner; }
  bool IsRangeAttack() const { return isRangeAttack; }
  float AttackLockTime() const { return attackLockTime; }
  float KnockbackPower() const { return knockbackPower; }

 protected:
  // Reads the owner's stat as a double and narrows it.
  float Stat(StatType type) const;

  // The skill behaviours complete the same payload in their own way.
  ProjectileHitData hitData;
  std::string projectileAddress;
  Character* owner = nullptr;

 private:
  float attackLockTime = 0.0f;
  bool isRangeAttack = false;
  float knockbackPower = 0.0f;
};
