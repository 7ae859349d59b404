#pragma once
// One Cow run's (or Cow sweep's) outcome as its clear or end window shows it.
#include <cstdint>

class CowMapInfo;

class CowResultData {
 public:
  bool isClear = false;
  bool isNewRecord = false;
  int32_t killCount = 0;
  // Seconds left on the clock.
  int32_t remainTime = 0;
  const CowMapInfo* map = nullptr;
  int32_t clearCount = 0;
  uint64_t expBase = 0;
  uint64_t expTimeBonus = 0;
  uint64_t expTotal = 0;
  bool isLevelUp = false;
  int32_t timeBonusPercent = 0;
  float statBonusPercent = 0.0f;
};
