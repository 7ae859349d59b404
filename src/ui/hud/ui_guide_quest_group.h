#pragma once
// The card of one guide-quest group: the current quest with its progress and reward, folded to an
// icon or open, the claim of a completed quest and the jump to where the quest is done.
//
// Parts by path: "Icon" (the folded card, a button that opens it), "InfoView" (the open card, a
// button that jumps to the quest's place) with "InfoView/BtnClose" (folds the card) and the labels
// "InfoView/Title", "InfoView/Desc", "InfoView/Progress", "InfoView/Reward", and "GetReward" (the
// claim part, a button) whose images under "GetReward/Ani" and image "GetReward/Add" play the
// claim animation, with the tweens of its UISequenceHandler components.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/items/reward_item_data.h"
#include "net/network_request_result.h"
#include "platform/color.h"
#include "platform/component.h"

namespace ZELRA::Data {
class GuideQuestData;
}
namespace UI {
class UISequenceHandler;
}
namespace platform {
class Button;
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UiGuideQuestGroup : public platform::Component {
 public:
  enum class ViewState : int32_t { None = 0, Icon = 1, InfoView = 2, GetReward = 3 };

  static constexpr const char* PROGRESS_FORMAT = "({0}/{1})";
  static constexpr const char* REWARD_FORMAT = "{0} {1}";
  static constexpr platform::Color COLOR_COMPLETE_TEXT{0.15f, 0.99f, 0.45f, 1.0f};
  // The code of the game-log record that carries the claimed and the next quest id.
  static constexpr const char* LOG_PROGRESS_CODE = "진행중인 아이디";

  UiGuideQuestGroup() = default;
  // A copy (a card made from the template) keeps nothing of the original's state.
  UiGuideQuestGroup(const UiGuideQuestGroup& other) : Component(other) {}

  // Sets the group, refreshes, and stands the card at sibling position groupId.
  void Refresh(int32_t groupId);
  // Looks up the current quest and, with one, shows it.
  void Refresh();
  // The group's current quest; switches the card off when the group is missing or ended.
  const ZELRA::Data::GuideQuestData* GetCurrentQuestData();
  void SetState(const ZELRA::Data::GuideQuestData& quest);
  void SetInfoView(const ZELRA::Data::GuideQuestData& quest);
  // The title key as a format: {0} the id for group 1, id - 100 for group 2, id - 1000 for group 3.
  static std::string GetTitle(const ZELRA::Data::GuideQuestData& quest);

  void OnBtnShowInfoView();
  void OnBtnHideInfoView();
  void OnBtnGetReward();
  void OnBtnShortCut();
  // The save's answer after a claim.
  void OnSave(NetworkRequestResult result, const std::string& response);

  ViewState State() const { return viewState; }
  int32_t GroupId() const { return guideQuestGroupId; }
  int32_t CurrentProgressId() const { return currentProgressId; }
  bool IsClaimRunning() const { return playBtnAction; }

  platform::SceneNode* objIcon = nullptr;
  platform::SceneNode* objInfoView = nullptr;
  platform::Button* btnViewClose = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::Label* txtDesc = nullptr;
  platform::Label* txtProgress = nullptr;
  platform::Label* txtRewardInfo = nullptr;
  platform::SceneNode* objGetReward = nullptr;
  std::vector<platform::Image*> listImgGetRewardAni;
  platform::Image* addImgGetRewardAni = nullptr;
  std::vector<UI::UISequenceHandler*> listDoTweenGetRewardAni;
  UI::UISequenceHandler* addDoTweenGetRewardAni = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindParts();
  void RunReward();
  void PauseRewardAni();
  void PlayRewardAni();
  void SetInfoViewOnly(ViewState state);

  ViewState viewState = ViewState::InfoView;
  int32_t guideQuestGroupId = -1;
  int32_t currentProgressId = -1;
  bool playBtnAction = false;
  int idServerWaitWindow = 0;
  std::optional<Item::RewardItemData> reqRewardData;
  bool partsFound = false;
  int languageListener = 0;
};
