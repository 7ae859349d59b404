#pragma once
// The silver treasure monster: every hit counts as 1 damage; a direct hit is never critical.
#include "battle/characters/monster.h"

class SilverMonster : public Monster {
 public:
  SilverMonster() = default;
  SilverMonster(const SilverMonster& other) : Monster(other) {}

  void OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) override;
  // The same damage change, with the critical flags left as they are.
  void OnDOT(ProjectileHitData hitData) override;
  void OnRefrectDamage(ProjectileHitData hitData) override;

 private:
  static void ChangeDamage(ProjectileHitData& hitData, bool clearCritical);
};
