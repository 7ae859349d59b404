#pragma once
// One Chaos tower run's outcome as its clear or fail window shows it. The reward lists are the
// world's own scratch lists, not copies: the record points at them.
#include <cstdint>
#include <vector>

class ChaosMapInfo;
namespace Item {
class RewardItemData;
}

class ChaosResultData {
 public:
  bool isClear = false;
  int32_t clearCount = 0;
  const ChaosMapInfo* map = nullptr;
  const std::vector<Item::RewardItemData>* firstClearRewards = nullptr;
  const std::vector<Item::RewardItemData>* rewards = nullptr;
};
