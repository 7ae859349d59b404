#pragma once
// The hero's own places in the level and combat-power rankings; kept for the session, not saved.
#include <cstdint>

#include "ui/windows/meta/rank_type.h"

class HeroRankData {
 public:
  void Reset();
  // Only the level and combat rankings are kept; the others are ignored.
  void SetRank(RankType rankType, int32_t rank);

  int32_t levelRank = 0;   // 0 while unknown
  int32_t combatRank = 0;  // 0 while unknown
};
