#pragma once
// One Dragon run's (or Dragon sweep's) outcome as its clear window shows it. rewards is the
// filler's own list, not a copy: the record points at it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/custom_big_integer.h"

namespace Item {
class RewardItemData;
}

namespace ZELRA::Dragon {

class DragonMapInfo;

class DragonResultData {
 public:
  bool isNewRecord = false;
  int32_t phase = 0;
  CustomBigInteger score;
  // Seconds.
  int32_t playTime = 0;
  const DragonMapInfo* map = nullptr;
  int32_t clearCount = 0;
  const std::vector<Item::RewardItemData>* rewards = nullptr;

  // The score as decimal text of any length.
  std::string strScore() const { return score.ToString(); }
};

}  // namespace ZELRA::Dragon
