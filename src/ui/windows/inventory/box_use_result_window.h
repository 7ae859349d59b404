#pragma once
// The result of opening boxes of one kind: the box with the count opened and the rewards.
//
// The template's parts: "Popup/useItemIcon" (UIRewardIcon), "Popup/useCountLabel" (Label, optional),
// "Popup/resultScroll" (RewardItemScroll); its close button is bound to OnClickClose.
#include <vector>

#include "model/items/reward_item_data.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace platform {
class Label;
}
namespace UI {
class RewardItemScroll;
}
class UIRewardIcon;

// The result windows keep their own copies of the lists: the behaviour that filled them may go
// with its window while the result is still up.
class BoxUseResultBase {
 protected:
  void Keep(const UseBoxBehaviour::ResultData& result);
  // An equipment reward opens its detail window; other icons do nothing.
  static void OnClickItemIcon(UIRewardIcon* icon);
  void ListenToIcons(UI::RewardItemScroll* scroll);

  std::vector<Item::RewardItemData> useItems_;
  std::vector<Item::RewardItemData> resultList_;
  int64_t useCount_ = 0;
};

class BoxUseResultWindow : public UI::UIWindow, protected BoxUseResultBase {
 public:
  static constexpr const char* ClassName = "BoxUseResultWindow";

  // A ResultData is shown; any other data closes the window.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;

  const std::vector<Item::RewardItemData>& ResultList() const { return resultList_; }

  UIRewardIcon* useItemIcon = nullptr;
  platform::Label* useCountLabel = nullptr;
  UI::RewardItemScroll* resultScroll = nullptr;

 protected:
  void Awake() override;
};
