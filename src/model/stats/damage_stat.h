#pragma once
// The figures of one damage type, addressed by the sub-stat field of a damage code.
#include "model/stats/stat_type.h"
#include "model/stats/stat_type_mask.h"

class DamageStat {
 public:
  double damage = 0;
  double criticalDamage = 0;
  double criticalDamageRate = 0;
  double defence = 0;
  double defenceRate = 0;

  // Sub-stats above 4 read 0 and are not written.
  double Get(StatType t) const {
    switch (static_cast<int32_t>(t) & StatTypeMask::DAMAGE_SUB_MASK) {
      case 0: return damage;
      case 1: return criticalDamage;
      case 2: return criticalDamageRate;
      case 3: return defence;
      case 4: return defenceRate;
      default: return 0;
    }
  }

  void Set(StatType t, double value) {
    switch (static_cast<int32_t>(t) & StatTypeMask::DAMAGE_SUB_MASK) {
      case 0: damage = value; break;
      case 1: criticalDamage = value; break;
      case 2: criticalDamageRate = value; break;
      case 3: defence = value; break;
      case 4: defenceRate = value; break;
      default: break;
    }
  }

  void Reset() { damage = criticalDamage = criticalDamageRate = defence = defenceRate = 0; }
};
