/*
 * Builds the hit payload of a plain attack and times when the next swing may start. Refresh sets
 * the fixed fields and must come first; CreateProjectile then fills the rest from the owner's
 * current stats at each hit and hands the payload to the projectile manager. The same payload is
 * reused from hit to hit, so whatever one hit may leave behind has to be reset before the next.
 */
#include "battle/combat/attack_action_behaviour.h"

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/battle_assets.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/random.h"

namespace {

// A template that moves by itself: anything but standing, melee and following.
bool IsFlyingTemplate(const std::string& address) {
  // An address that is empty or finds no template counts as not flying, so the attack is treated
  // as melee.
  if (address.empty() || !ResourceManager::HasInstance()) return false;
  const ProjectileData* data = BattleAssets::GetProjectileData(*ResourceManager::Instance(), address);
  if (data == nullptr) return false;
  switch (data->moveType) {
    case ProjectileMoveType::None:
    case ProjectileMoveType::Melee:
    case ProjectileMoveType::FollowOwner:
    case ProjectileMoveType::FollowTarget:
      return false;
    default:
      return true;
  }
}

}  // namespace

void AttackActionBehaviour::Refresh(const std::string& address, float splashDistance, float knockbackDistance) {
  hitData.ownerID = owner != nullptr ? owner->RuntimeID() : 0;
  hitData.ownerPartyID = owner != nullptr && owner->Data != nullptr ? owner->Data->partyId : 0;
  hitData.splashDistance = splashDistance;
  // Kept beside the payload, because the payload's own knockback is decided by a roll at each hit
  // and starts from zero.
  knockbackPower = CharacterKnockback::DistanceToPower(knockbackDistance);
  hitData.knockbackPower = 0.0f;
  hitData.targetHpDamage = 0.0f;
  hitData.hitEffectImg = DEFAULT_HIT_EFFECT;
  hitData.skillNo = 0;
  projectileAddress = address;
  isRangeAttack = IsFlyingTemplate(address);
  attackLockTime = 0.0f;
}

bool AttackActionBehaviour::IsStartable(bool /*showAlert*/) const { return attackLockTime < GameContext::GameTime(); }

bool AttackActionBehaviour::OnAttackEnter(float animationPlayTime) {
  // With a clip of 0.8 s entered at game time 10, the lock is 10 + 1.5 * 0.8 = 11.2, and
  // IsStartable holds only once the clock is past that.
  attackLockTime = GameContext::GameTime() + ATTACK_LOCK_RATE * animationPlayTime;
  return true;
}

void AttackActionBehaviour::OnChangeTarget() {
  if (!isRangeAttack) attackLockTime = 0.0f;
}

float AttackActionBehaviour::Stat(StatType type) const {
  const CharacterRuntimeStat* stat = owner != nullptr ? owner->RuntimeStat() : nullptr;
  return stat != nullptr ? static_cast<float>(stat->Get(type)) : 0.0f;
}

void AttackActionBehaviour::CreateProjectile(const std::string& effectName, platform::Vector3 worldPosition) {
  if (!ProjectileManager::HasInstance() || owner == nullptr || owner->Data == nullptr) return;
  const CharacterData& data = *owner->Data;

  hitData.skillDamageType.reset();
  data.RuntimeStat.GetDamage(hitData.physicalDamage, hitData.spellDamage);
  if (data.BothHandsAttack) {
    // Each hand strikes for half.
    hitData.physicalDamage.damageBase /= 2;
    hitData.spellDamage.damageBase /= 2;
  }
  hitData.penetration = Stat(StatType::Penetration);

  hitData.knockbackPower = 0.0f;
  const float knockbackRate = Stat(StatType::KnockbackRate);
  // A rate of 1 or more succeeds without drawing a random number; a rate of 0.3 succeeds when the
  // draw is at most 0.3.
  if (knockbackPower > 0.0f && knockbackRate > 0.0f &&
      (knockbackRate >= 1.0f || knockbackRate >= platform::Random::Value()))
    hitData.knockbackPower = knockbackPower;

  hitData.absorbHpResult = 0.0f;
  hitData.absorbHpValue = Stat(StatType::AbsorbHPVolume);
  // The rate is carried as whole ten-thousandths, the rest cut off: 0.25 becomes 2500.
  hitData.absorbHpRate = static_cast<int32_t>(Stat(StatType::AbsorbHP) * 10000.0f);
  hitData.absorbHpByDamage = 0.0f;
  hitData.bossDamageBonus = Stat(StatType::BossDamage);
  hitData.targetMaxHpDamage = Stat(StatType::TargetMaxHpDamage);
  hitData.absorbMpResult = 0.0f;
  hitData.absorbMpValue = Stat(StatType::AbsorbMPVolume);
  hitData.absorbMpRate = static_cast<int32_t>(Stat(StatType::AbsorbMP) * 10000.0f);

  hitData.ownerCharacterType = static_cast<int32_t>(data.Type());
  hitData.ownerLevel = data.level;
  hitData.targetID = owner->AttackTargetID;
  hitData.ownerPosition = owner->LocalPosition();
  hitData.startPosition = worldPosition;
  hitData.direction = owner->Direction;
  // Drops the result of the previous hit, which would otherwise be copied into this projectile.
  hitData.result.reset();

  ProjectileManager::Instance()->CreateProjectile(hitData, projectileAddress, effectName);
}
