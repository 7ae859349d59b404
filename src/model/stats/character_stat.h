#pragma once
// The six basic stats of a character.
#include <cstdint>

#include "model/stats/stat_type.h"

class CharacterStat {
 public:
  CharacterStat() = default;
  CharacterStat(const CharacterStat&) = default;
  CharacterStat& operator=(const CharacterStat&) = default;
  virtual ~CharacterStat() = default;

  double str = 0;
  double con = 0;
  double wis = 0;
  double dex = 0;
  double wil = 0;
  double luc = 0;

  // The indexer: by default the basic stats only.
  virtual double Get(StatType t) const { return GetBasicStat(t); }
  virtual void Set(StatType t, double value) { SetBasicStat(t, value); }
  virtual void Reset();

  // 0 for any code that is not a basic stat.
  double GetBasicStat(StatType t) const;
  // Any other code is logged and changes nothing.
  void SetBasicStat(StatType t, double value);

  // Exact comparison of the six fields.
  bool Equals(const CharacterStat& other) const;
  void CopyTo(CharacterStat& target) const;
  // Summed as doubles in field order, then truncated toward zero.
  int64_t GetTotalSum() const;
};
