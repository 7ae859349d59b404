/*
 * Adds an upgrade label to the item icon: Refresh runs the base icon first, then sets the label
 * from the same item.
 */
#include "ui/windows/inventory/ui_item_upgrade_icon.h"

#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIItemUpgradeIcon::Awake() {
  UIItemIcon::Awake();
  itemUpgradeLabel = UI::FindPart<platform::Label>(node(), "TxtUpgrade");
}

void UIItemUpgradeIcon::Refresh(const Item::ItemData* item) {
  UIItemIcon::Refresh(item);
  UIHelper::SetItemUpgradeLabel(itemUpgradeLabel, item);
}
