#pragma once
// The dice counter of the slot-option page and of the dice popup: the dice held, a tooltip that a
// tap on the counter shows for a while, and the wealth-change channel that keeps the count.
//
// The owner's template parts: "txtDiceCount" (label), "btnDiceCount" (button; the template binds it
// to the owner's ShowDiceCountToolTip), the bubble "Tooltip" (Image and ContentSizeFitter) with its
// "Tooltip/Text" label.
#include <functional>

#include "core/game_event_channels.h"
#include "platform/component.h"
#include "platform/ui/label.h"
#include "ui/windows/inventory/goods_counter_tooltip.h"

class SlotOptionDiceCounter : public GoodsCounterTooltip {
 public:

  // Finds the parts under the owner and listens to the window manager's wealth channel through a
  // child node, which goes with the owner.
  void Bind(platform::Component* owner, std::function<void(const WealthChangeData&)> onWealthChange);

  void ShowCount(int64_t count);
  // The count of a Dice change.
  void UpdateUiWealthExpansion(const WealthChangeData& change);
  void ShowDiceCountToolTip();
  void SetTextTooltip();

  platform::Label* txtDiceCount = nullptr;
};
