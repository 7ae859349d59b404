/*
 * Fills a bag cell from an item and passes its clicks on. Awake looks up only the parts that are
 * still null, and Refresh skips those not found. A null item hides the new mark.
 */
#include "ui/windows/inventory/ui_bag_item.h"

#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_parts.h"

void UIBagItem::Awake() {
  UIItemIcon::Awake();
  if (nameLabel == nullptr) nameLabel = UI::FindPart<platform::Label>(node(), "TextName");
  if (newObj == nullptr) newObj = UI::FindNode(node(), "New");
  if (uiGrade == nullptr) {
    if (const platform::SceneNode* grade = node()->Find("UIItemGrade")) uiGrade = grade->GetComponent<UIItemGrade>();
  }
  if (auto* button = GetComponent<platform::Button>()) {
    // The listener holds a reference it checks on each click, not a bare this, so a click after
    // the cell is gone does nothing.
    const platform::ObjectRef<UIBagItem> self(this);
    button->onClick().AddListener([self] {
      if (UIBagItem* alive = self.Get()) alive->OnClick();
    });
  }
}

void UIBagItem::Refresh(const Item::ItemData* const& item) {
  UIItemIcon::Refresh(item);
  UIHelper::SetItemNameLabel(nameLabel, item);
  if (newObj != nullptr) newObj->SetActive(item != nullptr && item->isNew);
  if (uiGrade != nullptr) uiGrade->Refresh(item);
}

void UIBagItem::SetOnClick(std::function<void(UIBagItem*)> action) {
  UIItemIcon::SetOnClick([action = std::move(action)](UIItemIcon* icon) {
    // The cast relies on the base handing back this same cell.
    if (action) action(static_cast<UIBagItem*>(icon));
  });
}

void UIBagItem::OnPush() {
  // The qualified call clears just the icon part; the name and new mark keep their state until the
  // next Refresh.
  UIItemIcon::Refresh(nullptr);
  if (uiGrade != nullptr) uiGrade->Refresh(ItemGrade::None, 0);
}
