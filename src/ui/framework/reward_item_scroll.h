#pragma once
// The recycling list of rewards over reward icons.
#include "model/items/reward_item_data.h"
#include "ui/framework/infinity_scroll_rect.h"
#include "ui/framework/ui_reward_icon.h"

namespace UI {

class RewardItemScroll : public InfinityScrollRect<UIRewardIcon, Item::RewardItemData, UIRewardIconPool> {
 public:
  RewardItemScroll() = default;
  RewardItemScroll(const RewardItemScroll& other) = default;
};

}  // namespace UI

extern template class UI::InfinityScrollRect<UIRewardIcon, Item::RewardItemData, UIRewardIconPool>;
