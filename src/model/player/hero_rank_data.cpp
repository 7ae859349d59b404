/*
 * Keeps the last rank given for each of two rankings until Reset sets both to 0.
 */
#include "model/player/hero_rank_data.h"

void HeroRankData::Reset() {
  levelRank = 0;
  combatRank = 0;
}

void HeroRankData::SetRank(RankType rankType, int32_t rank) {
  switch (rankType) {
    case RankType::level:
      levelRank = rank;
      break;
    case RankType::combat:
      combatRank = rank;
      break;
    default:
      break;
  }
}
