#pragma once
// The recycling list of selectable rewards: the cell of the selected item number is marked; a tap
// on a cell's select button is raised as the list's onClickIcon.
#include <cstdint>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/callback_list.h"
#include "ui/framework/reward_item_scroll.h"

class UISelectItem;

class UISelectItemScroll : public UI::RewardItemScroll {
 public:
  static constexpr int32_t NONE = -1;

  UISelectItemScroll() = default;
  UISelectItemScroll(const UISelectItemScroll& other) : UI::RewardItemScroll(other) {}

  // selected: none selects nothing.
  void Refresh(const std::vector<Item::RewardItemData>* list, const Item::RewardItemData* selected);
  using UI::RewardItemScroll::Refresh;
  // Marks the visible cells by the reward's item number (none: every cell unmarked).
  void Select(const Item::RewardItemData* reward);
  void OnClickIcon(UISelectItem* cell);

  platform::CallbackList<UISelectItem*> onClickIcon;
  int32_t SelectedItemID = NONE;

 protected:
  void OnRedrawItem(int32_t index, UIRewardIcon* item) override;
};
