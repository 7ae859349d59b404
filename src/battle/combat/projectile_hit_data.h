#pragma once
// The hit payload, a value record copied whole wherever a hit travels. Only the attacker, the
// target and the two damage records are here so far; the rest of the payload comes with the
// attacks and projectiles that fill it.
#include <cstdint>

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

  // 0 or below: no owner.
  int32_t ownerID = 0;
  // The attacker's CharacterType.
  int32_t ownerCharacterType = 0;
  int32_t ownerLevel = 0;
  int32_t ownerPartyID = 0;
  Damage physicalDamage;
  Damage spellDamage;
  // -1 for none; the target writes its own id when it is hit.
  int32_t targetID = 0;
};
