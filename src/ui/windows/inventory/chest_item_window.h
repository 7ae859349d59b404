#pragma once
// The chest: a box with fixed rewards, its goods shown in advance; its use opens the box through
// the shared box opening and the result window.
//
// The template's parts: those of UsableItemWndow and "Popup/Rewards" (the UIWealthCost slots, in
// order). Its use and close buttons are bound to OnClickUse and OnClickClose.
#include <memory>
#include <vector>

#include "core/ordered_dictionary.h"
#include "model/items/reward_item_data.h"
#include "ui/windows/inventory/usable_item_wndow.h"

class UIWealthCost;
class UseBoxBehaviour;

class ChestItemWindow : public UsableItemWndow {
 public:
  static constexpr const char* ClassName = "ChestItemWindow";

  ChestItemWindow();
  ChestItemWindow(const ChestItemWindow& other);
  ~ChestItemWindow() override;

  void Refresh(const std::any& data) override;
  using UsableItemWndow::Refresh;
  void OnClickUse();
  // Only while no use is pending.
  void OnClickClose() override;
  bool OnUpdate(float deltaTime) override;

  UseBoxBehaviour* Behaviour() const { return useBehaviour.get(); }

  std::vector<UIWealthCost*> rewardGoods;
  core::OrderedDictionary<int32_t, Item::RewardItemData> rewardPreviewGoods;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<UseBoxBehaviour> useBehaviour;
};
