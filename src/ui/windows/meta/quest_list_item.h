#pragma once
// One row of the missions window: the mission's icon, title, rewards and progress, and the one
// button its state allows (claim, not yet, shortcut or claimed). The row claims its own mission.
//
// The part's nodes: "Icon" (image), "Title" (label), "Progress/Fill" (filled image), "Progress/Value"
// (label), "Rewards" (its children's UiQuestRewardInfo cells, in order), and the buttons "BtnReward",
// "BtnDisable", "BtnShortcut" and "BtnComplete", bound in the part. Template property "iconSprites":
// one sprite name per mission type, in type order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/quick_move.h"
#include "net/network_request_result.h"
#include "platform/component.h"

namespace ZELRA::Data {
class IMissionData;
}
namespace Item {
class RewardItemData;
}
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
class HeroMissionData;
class UiQuestRewardInfo;

class QuestListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "QuestListItem";
  static constexpr const char* PROGRESS_VALUE_FORMAT = "{0}/{1}";
  static constexpr const char* ERROR_ALREADY_TAKEN = "앞에서 다 걸러져서 여기 오면 안된다.";

  enum class MissionStatus : int32_t { None = 0, Playing = 1, Complete = 2, RewardComplete = 3 };
  using ShortCutCallback = std::function<void(ZELRA::Data::QuickMove)>;
  using RewardCompleteCallback = std::function<void()>;

  QuestListItem() = default;
  QuestListItem(const QuestListItem& other) : platform::Component(other), iconSpriteNames(other.iconSpriteNames) {}

  // Takes a complete, unclaimed mission's rewards and marks the claim in the player's state; empty
  // (with the error log) when the state refuses. Shared by the row's claim and the window's claim-all.
  static std::vector<Item::RewardItemData> TakeReward(HeroMissionData& missions, const ZELRA::Data::IMissionData& mission);
  // Grants the taken rewards and queues the "과제" records of the result (named by the mission's key);
  // reports the guide-quest claim, marking that part for saving when it changed.
  static void GrantReward(const std::vector<Item::RewardItemData>& rewards, const ZELRA::Data::IMissionData& mission);
  // The reward multiplier shown: count / goal for a repeat mission past its goal, else 1.
  static int64_t RewardMultiplier(const ZELRA::Data::IMissionData& mission);

  void Refresh(const ZELRA::Data::IMissionData* data, ShortCutCallback shortCut, RewardCompleteCallback rewardComplete);

  void OnBtnReward();
  void OnBtnDisable();
  void OnBtnShortcut();
  void OnBtnComplete();

  const ZELRA::Data::IMissionData* MissionData() const { return missionData; }
  MissionStatus Status() const { return missionStatus; }
  bool PlayReward() const { return playReward; }

  std::vector<std::string> iconSpriteNames;
  platform::Image* imgIcon = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::Image* imgProgressBar = nullptr;
  platform::Label* txtProgressValue = nullptr;
  std::vector<UiQuestRewardInfo*> listUiQuestRewardInfo;
  platform::SceneNode* objBtnReward = nullptr;
  platform::SceneNode* objBtnRewardDisable = nullptr;
  platform::SceneNode* objBtnShortcut = nullptr;
  platform::SceneNode* objBtnComplete = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  void SetIcon();
  void SetTitle();
  void SetRewards();
  void SetProgress();
  void SetButton();
  void OnSaveReward(NetworkRequestResult result);

  const ZELRA::Data::IMissionData* missionData = nullptr;
  MissionStatus missionStatus = MissionStatus::None;
  bool partsFound = false;
  bool playReward = false;
  int idServerWaitWindow = 0;
  ShortCutCallback callbackShortCut;
  RewardCompleteCallback callbackRewardComplete;
};
