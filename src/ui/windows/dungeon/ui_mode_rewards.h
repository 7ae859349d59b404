#pragma once
// The Chaos lobby's reward panel: the chosen level's reward group with each row's chance and count
// range, and its first-clear rewards, marked when already received. The first-clear list sizes
// itself before its frame, one step per frame.
//
// The template's parts: "rewardIcons" and "firstClearRewardFrame/firstClearRewards" (their
// UIModeRewardIcon children are the two icon arrays; each of the frame and the list carries its
// ContentSizeFitter) and "firstClearRewardFrame/firstRewardGetObj" (the mark).
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/routine.h"

class ChaosMapInfo;
class HeroData;
class UIModeRewardIcon;
namespace Game::Drop {
class DropGroup;
}
namespace platform {
class ContentSizeFitter;
class SceneNode;
}  // namespace platform

class UIModeRewards : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIModeRewards";

  UIModeRewards() = default;
  UIModeRewards(const UIModeRewards& other) : platform::Component(other) {}

  void Refresh(const HeroData* hero, const ChaosMapInfo* mapInfo);
  // Shows the group's always rows, then its weighted rows, one icon each; rows past the icons are
  // left out with one warning.
  static void DrawRewards(const Game::Drop::DropGroup* group, const std::vector<UIModeRewardIcon*>& icons,
                          std::vector<Item::RewardItemData>& iconDatas);
  platform::Routine SetFirstClearRewardList(const Game::Drop::DropGroup* group, std::vector<UIModeRewardIcon*> icons,
                                            std::vector<Item::RewardItemData>* iconDatas, bool isClear);

  std::vector<UIModeRewardIcon*> rewardIcons;
  std::vector<UIModeRewardIcon*> firstClearRewards;
  std::vector<Item::RewardItemData> rewardIconDatas;
  std::vector<Item::RewardItemData> firstClearRewardIconDatas;
  platform::ContentSizeFitter* sfFirstClearRewardList = nullptr;
  platform::ContentSizeFitter* sfFirstClearRewardFrame = nullptr;
  platform::SceneNode* firstRewardGetObj = nullptr;

 protected:
  void Awake() override;
};
