#pragma once
// An item icon with the item's upgrade step beside it.
//
// The template's parts: those of UIItemIcon, plus "TxtUpgrade" (Label).
#include "ui/framework/ui_item_icon.h"

namespace platform {
class Label;
}

class UIItemUpgradeIcon : public UIItemIcon {
 public:
  UIItemUpgradeIcon() = default;
  UIItemUpgradeIcon(const UIItemUpgradeIcon& other) : UIItemIcon(other) {}

  // The icon, then "+" and the step in its colour (empty for none, usable and not-owned items).
  void Refresh(const Item::ItemData* item) override;

  platform::Label* itemUpgradeLabel = nullptr;

 protected:
  void Awake() override;
};
