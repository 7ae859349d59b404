#pragma once
// One Gold Cave run's outcome as the result window shows it: this run's gold, the gold it was paid
// on (this run or the best record), the bonus and the pay-out.
#include <cstdint>

namespace ZELRA::GoldCave {

class GoldCaveMapInfo;

class GoldCaveResultData {
 public:
  bool isClear = false;
  bool isNewRecord = false;
  // Kills, clamped to the kill target.
  int32_t killCount = 0;
  int64_t currentNormalGetGold = 0;
  int64_t currentBossGetGold = 0;
  int64_t currentGoldBase = 0;
  const GoldCaveMapInfo* currentMap = nullptr;
  // The payment base.
  int64_t normalGetGold = 0;
  int64_t bossGetGold = 0;
  int64_t goldBase = 0;
  float statBonusPercent = 0.0f;
  int64_t goldTotal = 0;
  int32_t clearCount = 0;
  const GoldCaveMapInfo* map = nullptr;
};

}  // namespace ZELRA::GoldCave
