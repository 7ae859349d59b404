/*
 * Cuts the damage of a hit, a damage-over-time tick or a reflected hit before the base Monster
 * handles it. ChangeDamage does the cutting for all three.
 */
#include "battle/characters/silver_monster.h"

#include "battle/combat/projectile_hit_data.h"

void SilverMonster::ChangeDamage(ProjectileHitData& hitData, bool clearCritical) {
  // Damage below 1 is not raised: 0 stays 0. A hit of 250 physical and 80 spell comes out as 1 and
  // 0.
  if (hitData.physicalDamage.finalDamage >= 1) {
    hitData.physicalDamage.finalDamage = 1;
    if (clearCritical) hitData.physicalDamage.isCritical = false;
  }
  if (hitData.spellDamage.finalDamage >= 1) {
    hitData.spellDamage.finalDamage = 0;
    if (clearCritical) hitData.spellDamage.isCritical = false;
  }
  if (hitData.targetHpDamage > 0.0f) hitData.targetHpDamage = 0.0f;
}

void SilverMonster::OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) {
  if (!IsLive() || IsFinish) return;
  // The hit data is a reference, so the caller sees the cut numbers too; the other two handlers
  // change their own copy.
  ChangeDamage(hitData, true);
  Monster::OnHit(hitAction, hitData);
}

void SilverMonster::OnDOT(ProjectileHitData hitData) {
  ChangeDamage(hitData, false);
  Monster::OnDOT(hitData);
}

void SilverMonster::OnRefrectDamage(ProjectileHitData hitData) {
  ChangeDamage(hitData, false);
  Monster::OnRefrectDamage(hitData);
}
