/*
 * Tests stat codes and takes them apart by their bits, at compile time where the code is a
 * constant.
 */
#pragma once
// Predicates on the bit fields of a stat code.
#include <cstdint>

#include "model/stats/damage_type.h"
#include "model/stats/stat_type.h"

class StatTypeMask {
 public:
  StatTypeMask() = delete;

  static constexpr int32_t EXPENDED = 0x40000000;
  static constexpr int32_t DAMAGE = 0x60000000;
  static constexpr int32_t PHYSICAL_DAMAGE = 0x64000000;
  static constexpr int32_t SPELL_DAMAGE = 0x68000000;
  static constexpr int32_t DAMAGE_SUB_MASK = 31;
  static constexpr int32_t DAMGE_TYPE_CARRY = 26;

  // Compares with the whole mask, since a derived stat shares bit 30 with DAMAGE and a non-zero
  // test would accept it.
  static constexpr bool Mask(int32_t mask, StatType t) { return (static_cast<int32_t>(t) & mask) == mask; }
  static constexpr bool IsBasic(StatType t) { return (static_cast<int32_t>(t) & EXPENDED) == 0; }
  // True for damage codes as well.
  static constexpr bool IsExpende(StatType t) { return !IsBasic(t); }
  static constexpr bool IsDamage(StatType t) { return Mask(DAMAGE, t); }
  static constexpr bool IsPhysicalDamage(StatType t) { return Mask(PHYSICAL_DAMAGE, t); }
  // Meaningful for damage codes only.
  static constexpr DamageType GetDamageType(StatType t) {
    // The shift drops the sub-stat and the XOR clears what bits 30 and 29 left: 0x64000003 becomes
    // 0x19, then 1; 0x68000000 becomes 0x1A, then 2.
    return static_cast<DamageType>((static_cast<int32_t>(t) >> DAMGE_TYPE_CARRY) ^ 0x18);
  }
};
