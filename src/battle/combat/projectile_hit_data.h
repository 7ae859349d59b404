#pragma once
// The hit payload, a value record copied whole wherever a hit travels: who attacks, from where,
// with which damage and critical data, knockback, penetration, splash, absorbs, bonuses, skill and
// buff, and once the target has taken it, what happened. Its field names are its JSON names.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/characters/character_direction.h"
#include "model/skills/skill_types.h"
#include "platform/math_types.h"

struct ProjectileHitData {
  // The figures of one damage type; the hit rolls the critical from them.
  struct Damage {
    // What the target receives; 0 until the critical roll of a hit.
    int64_t finalDamage = 0;
    int64_t damageBase = 0;
    // The multiplier of damageBase on a critical hit.
    double criticalDamageRate = 0;
    // Out of 10000.
    int32_t criticalRate = 0;
    bool isCritical = false;

    void Reset() { *this = Damage{}; }
  };

  // What the hit did, written by the target.
  struct HitResult {
    enum class Type : int32_t { Miss = 0, Hit = 1, HitCritical = 2, RecoveryHP = 3, RecoveryMP = 4, HitReflect = 5 };

    Type type = Type::Miss;
    bool isHit = false;
    int64_t damage = 0;
    int64_t mpBarrierDamage = 0;
    int32_t recoveryHP = 0;
    int32_t recovertyMP = 0;
    bool isBlocking = false;
    int64_t blockingDamage = 0;
  };

  // Out of line: the record is copied in many units, and its members are many.
  ProjectileHitData();
  ProjectileHitData(const ProjectileHitData&);
  ProjectileHitData(ProjectileHitData&&) noexcept;
  ProjectileHitData& operator=(const ProjectileHitData&);
  ProjectileHitData& operator=(ProjectileHitData&&) noexcept;
  ~ProjectileHitData();

  // Every number 0, every text empty, every optional absent, facing Right.
  static const ProjectileHitData empty;

  // The result is there and says critical.
  bool IsCriticalHit() const { return result && result->type == HitResult::Type::HitCritical; }
  // A copy with both final damages halved (integer division, toward zero).
  ProjectileHitData ToSplashData() const;

  // 0 or below: no owner.
  int32_t ownerID = 0;
  // The attacker's CharacterType.
  int32_t ownerCharacterType = 0;
  int32_t ownerLevel = 0;
  int32_t ownerPartyID = 0;
  // Facing of the attacker; mirrors the projectile's offset.
  CharacterDirectionType direction = CharacterDirectionType::Right;
  platform::Vector3 ownerPosition;
  platform::Vector3 startPosition;
  std::optional<platform::Vector3> moveDirection;
  float penetration = 0.0f;
  Damage physicalDamage;
  Damage spellDamage;
  // -1 for none; the target writes its own id when it is hit.
  int32_t targetID = 0;
  float splashDistance = 0.0f;
  float knockbackPower = 0.0f;
  float retargetingRange = 0.0f;
  float absorbHpValue = 0.0f;
  float absorbHpResult = 0.0f;
  int32_t absorbHpRate = 0;
  float absorbMpValue = 0.0f;
  float absorbMpResult = 0.0f;
  int32_t absorbMpRate = 0;
  float absorbHpByDamage = 0.0f;
  // A multiplier; 1 means none.
  float bossDamageBonus = 0.0f;
  // 0 for a weapon attack.
  int32_t skillNo = 0;
  std::string hitEffectImg;
  int32_t applyBuffNo = 0;
  int32_t applyBuffLevel = 0;
  bool applyBuffIsHostile = false;
  float targetHpDamage = 0.0f;
  float targetMaxHpDamage = 0.0f;
  std::optional<SkillDamageType> skillDamageType;
  std::optional<HitResult> result;
};
