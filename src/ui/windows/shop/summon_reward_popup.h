#pragma once
// The fixed reward of a summon type: the reward, the summon experience gathered towards it, and
// its claim.
//
// The template's parts: "Popup/rewardIcon" (UIRewardIcon), "Popup/rewwardItemNameLabel" (Label),
// "Popup/getableToggle" (ToggleObject), "Popup/expBar" (UIEnergyBar, optional). Buttons:
// OnClickGetReward, OnClickClose.
#include <any>

#include "model/items/item_type.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
namespace UI {
class ToggleObject;
}
class UIEnergyBar;
class UIRewardIcon;

class SummonRewardPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SummonRewardPopup";

  // An ItemType (the summon type) shows its reward; a type without one closes the popup.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;

  void OnClickGetReward();
  void OnGetRewardComplete(bool success);

  ItemType SummonType() const { return summonType; }

  UIRewardIcon* rewardIcon = nullptr;
  platform::Label* rewwardItemNameLabel = nullptr;
  UI::ToggleObject* getableToggle = nullptr;
  UIEnergyBar* expBar = nullptr;

 protected:
  void Awake() override;

 private:
  ItemType summonType = ItemType::None;
};
