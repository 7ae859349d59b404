#pragma once
// A character's final stats, recomputed from the character's data by Refresh: the kind's own base
// step (hero, monster, pet, alter ego; an NPC only gets its MaxHP), then the running buffs, the
// slot multipliers, the caps and minimums, full pools, combat power, viability and the main damage
// type. The inherited store holds the results; the maps and tables are reused across refreshes.
#include <cstdint>
#include <string>

#include "battle/combat/projectile_hit_data.h"
#include "model/items/equip_item_stat_info.h"
#include "model/stats/runtime_stat_value.h"
#include "model/stats/stat_type.h"
#include "platform/math_types.h"

class CreatureData;
class BuffStat;
class CharacterData;
class HeroData;
class MonsterData;
namespace ZELRA {
class AlterData;
class PetRuntimeData;
}

using ItemOptionDoubleMap = core::OrderedDictionary<ItemOption, double, core::EnumComparerHash<ItemOptionComparer>,
                                                    core::EnumComparerEqual<ItemOptionComparer>>;
using StatDoubleMap = core::OrderedDictionary<StatType, double, core::EnumComparerHash<StatTypeComparer>,
                                              core::EnumComparerEqual<StatTypeComparer>>;

class CharacterRuntimeStat final : public RuntimeStatValue {
 public:
  static constexpr float BASE_RANGE = 50.0f;
  static constexpr float BASE_ATTACK_SPEED = 1.0f;
  // StatType members less None.
  static constexpr int STAT_TYPE_COUNT = 54;

  // Out of line: the stores and maps are built in many units otherwise.
  CharacterRuntimeStat();
  ~CharacterRuntimeStat() override;

  // Always stored normalised; a zero or near-zero vector stores zero.
  platform::Vector2 MoveDirection() const { return moveDirection; }
  void SetMoveDirection(platform::Vector2 direction) { moveDirection = direction.normalized(); }

  // The whole refresh for a character whose data is data, with its running buffs (may be null).
  // Data of another kind than its type says reaches its base step as no data.
  void Refresh(CharacterData* data, const BuffStat* buffStat);
  template <class T>
  void Refresh(T* data, const BuffStat* buffStat) {
    Refresh(static_cast<CharacterData*>(data), buffStat);
  }

  // The store, add and mul reset; slot and overStats emptied; stones kept (the hero refills them).
  void Reset() override;
  // Routes one option bonus into add, or into mul for a multiply option. Hides the store's own
  // item-option form, which adds to the store itself.
  void Add(ItemOption option, double value);
  void Add(const RuntimeStatValue& other) { RuntimeStatValue::Add(other); }
  void Add(const StatFloatMap* map) { RuntimeStatValue::Add(map); }

  // Scales the stat by (1 + bonus), at least 0; integer-type stats are then rounded.
  void ApplyMultiply(StatType stat, double bonus);
  void ApplyMultiply(StatType stat) { ApplyMultiply(stat, mul.Get(stat)); }
  // One basic stat: the character's own value, mul, the buffs, rounding, then the slot multiplier.
  void RefreshBasicStat(StatType stat, const CharacterStat& characterStat, const BuffStat* buff);

  void RefreshBaseStatForHero(HeroData* data, const BuffStat* buffStat, double& weaponItemSpeed,
                              double& subWeaponItemSpeed);
  void RefreshBaseStatForMonster(const MonsterData* data, const BuffStat* buffStat, double& weaponItemSpeed,
                                 double& subWeaponItemSpeed);
  void RefreshBaseStatForPet(const ZELRA::PetRuntimeData* data);
  // False, with the log "not found master data" and nothing changed, when the master is not
  // registered or has no data.
  bool RefreshBaseStatForAlter(const ZELRA::AlterData* data, const BuffStat* buffStat, double& weaponItemSpeed,
                               double& subWeaponItemSpeed);
  // The same master rule; every set stat takes the creature row's share, the ranges and the move
  // speed come from the row.
  bool RefreshBaseStatForCreature(const CreatureData* data, const BuffStat* buffStat);
  // A summon's start: the master's complete stats without buffs, its own bonus tables emptied;
  // false (logged) without a registered master with data.
  const CharacterData* RefreshFromMaster(int32_t masterId);

  void ApplyBuffStatForExpendStat(const BuffStat* buffStat);
  void ApplySlotStatsForExpendStat();
  void CheckMaxStat(double weaponItemSpeedMax, double subWeaponItemSpeedMax);
  void CheckMinStat();
  // Everything but MainDamageType.
  void CopyTo(CharacterRuntimeStat& target) const;

  // Combat power and viability of the final stats.
  void ComputeCombatPower();
  void ComputeViability();
  // The two damage records of an attack; only the main damage type carries critical figures.
  void GetDamage(ProjectileHitData::Damage& physicalDamage, ProjectileHitData::Damage& spellDamage) const;
  static ProjectileHitData::Damage GetDamageData(double damage, double criticalDamage, double criticalRate);
  // Raises a value stat toward its maximum; the whole amount gained.
  int64_t Recovery(StatType valueType, StatType maxType, int64_t recoveryAmount);
  bool IsLive() const { return Get(StatType::HP) > 0; }
  void RecoveryAll();
  // MaxHP, MoveSpeed, PhysicalDamage, PhysicalDefence, SpellDamage, SpellDefence joined by ",".
  std::string ToRankStat() const;
  // Whether the stat was capped in the last refresh, with how far it went past the cap.
  bool IsMaxStat(StatType stat, double& overValue) const;
  bool HasSlotBonus(StatType stat) const;
  static double Min(double a, double b) { return a < b ? a : b; }

  platform::Vector2 moveDirection = platform::Vector2::zero();
  // Flat bonuses.
  RuntimeStatValue add;
  // Multiplier bonuses: m scales its stat by (1 + m); basic stats keep their fractions here.
  RuntimeStatValue mul{RuntimeStatValue::KeepBasicFractions{}};
  // The active slot-option preset's multipliers.
  StatDoubleMap slot{STAT_TYPE_COUNT};
  // The options of the worn stat stones.
  ItemOptionDoubleMap stones{STAT_TYPE_COUNT * 2};
  // For each capped stat, how far it went past its cap.
  StatDoubleMap overStats{STAT_TYPE_COUNT};
  int64_t Combat = 0;
  int64_t Viability = 0;
  // None until the first refresh.
  StatType MainDamageType = StatType::None;

 private:
  void AddToTable(RuntimeStatValue& table, StatType stat, double value);
};
