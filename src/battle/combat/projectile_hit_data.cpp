#include "battle/combat/projectile_hit_data.h"

const ProjectileHitData ProjectileHitData::empty{};

ProjectileHitData ProjectileHitData::ToSplashData() const {
  ProjectileHitData splash = *this;
  splash.physicalDamage.finalDamage = physicalDamage.finalDamage / 2;
  splash.spellDamage.finalDamage = spellDamage.finalDamage / 2;
  return splash;
}
