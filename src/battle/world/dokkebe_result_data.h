#pragma once
// One Dokkebe run's outcome as its clear window shows it. rewards is the run's own merged list,
// not a copy: the record points at it.
#include <cstdint>
#include <vector>

namespace Item {
class RewardItemData;
}

namespace ZELRA::Dokkebe {

class DokkebeMapInfo;

class DokkebeResultData {
 public:
  bool isClear = false;
  bool isNewRecord = false;
  int32_t killCount = 0;
  const DokkebeMapInfo* map = nullptr;
  int32_t clearCount = 0;
  const std::vector<Item::RewardItemData>* rewards = nullptr;
};

}  // namespace ZELRA::Dokkebe
