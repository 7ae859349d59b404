#pragma once
// The result of a Chaos tower sweep: the swept floor, the count and the rewards on fixed icons.
// The record is the lobby's, shared: the window only points at it.
//
// The template's parts: "Popup/rewardIcons" (its UIRewardIcon children in order), the optional
// labels "Popup/mapNameLabel" and "Popup/clearCountLabel", the optional "Popup/difficultyToggles"
// (its ToggleObject children, Normal first); the close button is bound to OnClickClose.
#include <vector>

#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
namespace UI {
class ToggleObject;
}
namespace Item {
class RewardItemData;
}
class ChaosResultData;
class UIRewardIcon;

class ChaosQuickClearWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ChaosQuickClearWindow";

  // A ChaosResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;

  const ChaosResultData* Data() const { return data; }

  std::vector<UIRewardIcon*> rewardIcons;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* clearCountLabel = nullptr;
  std::vector<UI::ToggleObject*> difficultyToggles;

 protected:
  void Awake() override;

 private:
  // Reward i on icon i; the icons past the list are hidden, the rewards past the icons not shown.
  static void DrawRewards(const std::vector<Item::RewardItemData>* rewards, const std::vector<UIRewardIcon*>& icons);

  const ChaosResultData* data = nullptr;
};
