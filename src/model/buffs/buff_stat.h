#pragma once
// Reference-counted stores of what running buffs and character kinds lend to a character: stat
// bonuses by option with running sums, on/off buff flags, and immunities. Every lender takes a
// reference id and gives it back when it stops.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "core/reference_counter.h"
#include "model/items/item_option.h"
#include "model/stats/stat_type.h"

class CharacterRuntimeStat;

class BuffStat {
 public:
  template <class V>
  using OptionMap = core::OrderedDictionary<ItemOption, V, core::EnumComparerHash<ItemOptionComparer>,
                                            core::EnumComparerEqual<ItemOptionComparer>>;
  using IdValueMap = core::OrderedDictionary<int, float>;

  // Out of line: its three tables are built in many units otherwise.
  BuffStat();

  // Lends a value and returns its reference id.
  int AddStat(ItemOption statType, float value);
  bool RemoveStat(ItemOption statType, int applyId);
  float GetApplyedStatValue(ItemOption statType, int id) const;
  // The option's sum; 0 when none.
  float GetApplyedValueAll(ItemOption statType) const;
  void Reset();
  // Spends the option's lent values against value, in id order; returns what is left.
  int64_t ReduceStat(ItemOption statType, int64_t value, int64_t& reduceValue);
  // (stat + additive sum) x (multiplicative sum + 1) for one of the six basic stats.
  void ApplyBasicStat(CharacterRuntimeStat& stat, StatType statType) const;
  // The additive, then the multiplicative sums of every other stat.
  void ApplyExpendStat(CharacterRuntimeStat& stat) const;

  OptionMap<ReferenceCounter> refTable;
  OptionMap<IdValueMap> applyTable;
  OptionMap<float> applySumTable;
};

class BuffFlag {
 public:
  enum class FlagType : int { BossPass = 0, Purify = 1, Invincibility = 2 };

  int AddFlag(FlagType flag, bool& isNew);
  bool RemoveFlag(FlagType flag, int id);
  // Set while the flag has a live reference.
  bool operator[](FlagType flag) const;
  void Reset();

  std::unordered_map<FlagType, ReferenceCounter> flagTable;
  static std::vector<int>& list();
};

enum class ImmuneType : int { None = 0, Debuff = 1, Knockback = 2, Damage = 3, TargetHpDamage = 4, BuffStatMaxHp = 5 };

class CharacterImmuneCounter : public ReferenceCounter {
 public:
  bool Value() const { return HasCount(); }
};

class CharacterImmune {
 public:
  int Immune(ImmuneType immuneType);
  bool UnImmune(ImmuneType immuneType, int lockId);
  bool operator[](ImmuneType immuneType) const;
  void Clear();

  std::unordered_map<ImmuneType, CharacterImmuneCounter> table;
};
