#pragma once
// A store of any stat by code, with integer, float and long views over it. The store is reused
// across refreshes: Reset keeps its storage, so a refresh allocates only when a code outside the
// known stats is first written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"
#include "model/stats/character_stat.h"
#include "model/stats/damage_stat.h"
#include "model/stats/damage_type.h"
#include "model/stats/stat_type.h"
#include "model/stats/stat_type_mask.h"

// Reads the viewed store truncated toward zero to 32 bits; writes through its indexer.
class RuntimeStatInt {
 public:
  explicit RuntimeStatInt(CharacterStat* stat) : stat(stat) {}
  int32_t operator[](StatType t) const;
  void Set(StatType t, int32_t value) { stat->Set(t, static_cast<double>(value)); }

  CharacterStat* stat;
};

// Reads the viewed store converted to single precision (not rounded to a whole number).
class RuntimeStatFloat {
 public:
  explicit RuntimeStatFloat(CharacterStat* stat) : stat(stat) {}
  float operator[](StatType t) const;
  void Set(StatType t, float value) { stat->Set(t, static_cast<double>(value)); }

  CharacterStat* stat;
};

// Reads the viewed store truncated toward zero to 64 bits.
class RuntimeStatLong {
 public:
  explicit RuntimeStatLong(CharacterStat* stat) : stat(stat) {}
  int64_t operator[](StatType t) const;
  void Set(StatType t, int64_t value) { stat->Set(t, static_cast<double>(value)); }

  CharacterStat* stat;
};

// Stat bonuses by stat, in the order they were added.
using StatFloatMap = core::OrderedDictionary<StatType, float, core::EnumComparerHash<StatTypeComparer>,
                                             core::EnumComparerEqual<StatTypeComparer>>;

class RuntimeStatValue : public CharacterStat {
 public:
  RuntimeStatValue();
  ~RuntimeStatValue() override;
  // A store of multipliers keeps the fractions of its basic stats: truncating a factor of 0.5 to 0
  // would drop every basic-stat multiplier.
  struct KeepBasicFractions {};
  explicit RuntimeStatValue(KeepBasicFractions) : RuntimeStatValue() { wholeBasicStats = false; }
  // The views point at their own store, so a store is never copied: use CopyTo.
  RuntimeStatValue(const RuntimeStatValue&) = delete;
  RuntimeStatValue& operator=(const RuntimeStatValue&) = delete;

  // An unset code reads 0.
  double Get(StatType t) const override {
    // Expended stats, the most read and written, inline; the rest out of line.
    const int slot = SlotOf(t);
    if (slot >= kFirstExpendedSlot && slot < kFirstDamageSlot)
      return settingSlots[static_cast<size_t>(slot)] ? expendedValues[static_cast<size_t>(slot - kFirstExpendedSlot)] : 0;
    return GetOther(t, slot);
  }
  // Marks the code set (also when a bad code is then refused); basic stats keep whole numbers.
  void Set(StatType t, double value) override {
    const int slot = SlotOf(t);
    if (slot >= kFirstExpendedSlot && slot < kFirstDamageSlot) {
      MarkSet(t, slot);
      expendedValues[static_cast<size_t>(slot - kFirstExpendedSlot)] = value;
      return;
    }
    SetOther(t, slot, value);
  }
  void Reset() override;
  // The item-option form: Range, AttackSpeed and AttackSpeedMul fan out to both hands; consumable
  // effects are ignored; any other option adds to its stat.
  virtual void Add(ItemOption option, float value);

  // Adds every non-zero set stat of other; zero values do not mark a stat as set.
  void Add(const RuntimeStatValue& other);
  // Nothing for a missing or empty map.
  void Add(const StatFloatMap* map);
  // Scales each stat set in mulStat by (its value + 1), at least 0.1; a factor of exactly 1 leaves
  // the stat untouched.
  void Multiply(const RuntimeStatValue& mulStat);
  // The target is reset first, so its set stats equal this store's.
  void CopyTo(RuntimeStatValue& target) const;

  void AddValue(StatType t, double value) { Set(t, Get(t) + value); }

  int Count() const { return static_cast<int>(settingStats.size()); }
  // The set stats in the order they were first written.
  const std::vector<StatType>& GetSettingStatTypes() const { return settingStats; }
  bool IsSet(StatType t) const;

  // The stats read as whole numbers through IntValue: the six basic stats, MaxHP, MaxMP, both
  // damages and both recoveries. The pipeline also rounds the pools (HP, MP, MPBarrier), read as
  // 64-bit amounts, and the defences and MoveSpeed, read through FloatValue
  // (StatExtension::IsIntegerType).
  static bool IsIntValueStat(StatType t);
  // By string key or member name; no match logs and gives no value.
  static std::optional<StatType> StringToStatType(std::string_view text);

  RuntimeStatInt IntValue;
  RuntimeStatFloat FloatValue;

 private:
  static constexpr size_t kExpendedCount = 39;
  // Slots of the known codes: basic 0..6, expended 1..39, the five sub-stats of both damage types.
  static constexpr int kSlotCount = 7 + static_cast<int>(kExpendedCount) + 10;
  static constexpr int kFirstExpendedSlot = 7;
  static constexpr int kFirstDamageSlot = 7 + static_cast<int>(kExpendedCount);
  static constexpr int kDamageSubCount = 5;
  static constexpr int SlotOf(StatType t) {
    const int32_t code = static_cast<int32_t>(t);
    if (code >= 0 && code <= 6) return code;
    if ((code & StatTypeMask::DAMAGE) == StatTypeMask::EXPENDED) {
      const int32_t n = code - StatTypeMask::EXPENDED;
      return n >= 1 && n <= static_cast<int32_t>(kExpendedCount) ? kFirstExpendedSlot - 1 + n : -1;
    }
    const int32_t sub = code - StatTypeMask::PHYSICAL_DAMAGE;
    if (sub >= 0 && sub < kDamageSubCount) return kFirstDamageSlot + sub;
    const int32_t spellSub = code - StatTypeMask::SPELL_DAMAGE;
    if (spellSub >= 0 && spellSub < kDamageSubCount) return kFirstDamageSlot + kDamageSubCount + spellSub;
    return -1;
  }
  void MarkSet(StatType t, int slot) {
    if (settingSlots[static_cast<size_t>(slot)]) return;
    settingSlots[static_cast<size_t>(slot)] = true;
    settingStats.push_back(t);
  }
  // Basic, damage and unknown codes; slot is SlotOf(t).
  double GetOther(StatType t, int slot) const;
  void SetOther(StatType t, int slot, double value);

  DamageStat* FindDamage(DamageType type);
  const DamageStat* FindDamage(DamageType type) const;

  // valueTable: the known expended stats in place, any other expended code in the map.
  std::array<double, kExpendedCount> expendedValues{};
  std::unordered_map<StatType, double, core::EnumComparerHash<StatTypeComparer>,
                     core::EnumComparerEqual<StatTypeComparer>>
      valueTable;
  // Made on the first write of a type, reset (never removed) afterwards.
  std::map<DamageType, DamageStat> damage;
  // The physical and spell entries of damage, once made.
  std::array<DamageStat*, 2> knownDamage{};
  std::vector<StatType> settingStats;
  std::array<bool, kSlotCount> settingSlots{};
  std::unordered_set<int32_t> settingOthers;
  bool wholeBasicStats = true;
};
