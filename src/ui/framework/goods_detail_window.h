#pragma once
// The description of a goods reward: its icon, name, amount and the shop's text about it. Opened
// from the summon result with a goods reward; other data is refused.
//
// The template's parts: "Popup/UIRewardIcon" (a reward icon), "Popup/TextName", "Popup/TextCount",
// "Popup/TextDescription" (labels) and "Popup/BtnClose" (button).
#include <any>
#include <string>
#include <unordered_map>

#include "model/items/goods_type.h"
#include "model/items/reward_item_data.h"
#include "platform/routine.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_window.h"

class UIRewardIcon;

class GoodsDetailWIndow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "GoodsDetailWIndow";

  GoodsDetailWIndow() = default;
  GoodsDetailWIndow(const GoodsDetailWIndow& other) : UI::UIWindow(other) {}

  // Run by the caller: loads the template on first use, then opens the window with the reward (an
  // open goods window is refreshed instead).
  static platform::Routine Show(Item::RewardItemData data);
  // The template has been loaded once.
  static bool IsLoading() { return isLoading; }
  // Forgets that the template was loaded, as a new run of the resources starts.
  static void ResetLoaded() { isLoading = false; }

  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  // The localised description of a goods type; empty for goods without a name key.
  std::string GetGoodsDescription(GoodsType goodsType);

  UIRewardIcon* icon = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* countLabel = nullptr;
  platform::Label* descriptionLabel = nullptr;
  // Goods type to the text key of its description, filled on demand.
  std::unordered_map<GoodsType, std::string> descriptionTable;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
};
