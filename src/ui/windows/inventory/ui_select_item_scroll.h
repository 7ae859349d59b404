#pragma once
// The recycling list of selectable rewards: the cell of the selected item number is marked; a tap
// on a cell's select button is raised as the list's onClickIcon.
#include <cstdint>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/callback_list.h"
#include "platform/object.h"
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

  // Hands the list's two taps, a reward's and a cell's select button, to the window's OnClickItem and
  // OnClickIcon for as long as the window lives, as the template would wire them.
  template <class TWindow>
  void BindTaps(TWindow* window) {
    const platform::ObjectRef<TWindow> self(window);
    onClick.AddListener([self](UIRewardIcon* icon) {
      if (TWindow* target = self.Get()) target->OnClickItem(icon);
    });
    onClickIcon.Add([self](UISelectItem* cell) {
      if (TWindow* target = self.Get()) target->OnClickIcon(cell);
    });
  }

  platform::CallbackList<UISelectItem*> onClickIcon;
  int32_t SelectedItemID = NONE;

 protected:
  void OnRedrawItem(int32_t index, UIRewardIcon* item) override;
};
