/*
 * Supplies the out-of-line copy, move and destroy members of the hit record, its shared blank
 * value, and the weaker splash form of a hit.
 */
#include "battle/combat/projectile_hit_data.h"

ProjectileHitData::ProjectileHitData() = default;
ProjectileHitData::ProjectileHitData(const ProjectileHitData&) = default;
ProjectileHitData::ProjectileHitData(ProjectileHitData&&) noexcept = default;
ProjectileHitData& ProjectileHitData::operator=(const ProjectileHitData&) = default;
ProjectileHitData& ProjectileHitData::operator=(ProjectileHitData&&) noexcept = default;
ProjectileHitData::~ProjectileHitData() = default;

const ProjectileHitData ProjectileHitData::empty{};

ProjectileHitData ProjectileHitData::ToSplashData() const {
  ProjectileHitData splash = *this;
  // Integer halves: 101 becomes 50 and 1 becomes 0. damageBase and the critical figures are copied
  // unhalved.
  splash.physicalDamage.finalDamage = physicalDamage.finalDamage / 2;
  splash.spellDamage.finalDamage = spellDamage.finalDamage / 2;
  return splash;
}
