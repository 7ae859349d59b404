#pragma once
// One row of the item spend confirmation: the item's icon, its name and the amount to spend.
//
// The template's parts: "UIRewardIcon" (a reward icon), "TextName" (label) and the optional
// "TextCount" (label).
#include <cstdint>
#include <optional>

#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_wealth_cost.h"

class UIRewardIcon;

class UIConsumeItem : public platform::Component {
 public:
  UIConsumeItem() = default;
  UIConsumeItem(const UIConsumeItem& other) : platform::Component(other) {}

  void Refresh(int32_t itemId, int64_t itemValue, UIWealthCost::ValueFormatType valueFormat);

  UIRewardIcon* icon = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* countLabel = nullptr;
  // Made on first use and reused by every later refresh.
  std::optional<Item::RewardItemData> itemData;

 protected:
  void Awake() override;
};
