/*
 * Shows one stone or the empty marker and passes clicks to whoever filled the slot. Awake finds
 * the parts by name, Refresh stores the callback and draws, and the later queries read the active
 * flags of the icon and the frame instead of separate fields.
 */
#include "ui/windows/growth/ui_slot_stat_stone.h"

#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_item_stone.h"

void UISlotStatStone::Awake() {
  platform::Component::Awake();
  uiStoneIcon = UI::FindPart<UIItemStone>(node(), "UIItemStone");
  objEmptyIcon = UI::FindNode(node(), "Empty");
  objSelected = UI::FindNode(node(), "Selected");
}

void UISlotStatStone::Refresh(EquipSlot slot, const Item::ItemData* itemData,
                              std::function<void(UISlotStatStone*)> onClick) {
  callback = std::move(onClick);
  slotType = slot;
  if (itemData != nullptr) {
    // The empty marker is left as it is: the template covers it with the icon.
    UI::SetPartActive(uiStoneIcon, true);
    if (uiStoneIcon != nullptr) uiStoneIcon->Refresh(itemData);
    return;
  }
  if (objEmptyIcon != nullptr) objEmptyIcon->SetActive(true);
  UI::SetPartActive(uiStoneIcon, false);
}

void UISlotStatStone::SetIconScale(float scale) {
  if (uiStoneIcon != nullptr) uiStoneIcon->SetIconScale(scale);
}

void UISlotStatStone::OnBtnClick() {
  if (callback) callback(this);
}

const Item::ItemData* UISlotStatStone::Data() const {
  // Refresh with null only hides the icon and does not clear it, so the active flag decides
  // whether its stone counts as shown.
  if (uiStoneIcon == nullptr || !uiStoneIcon->node()->activeSelf()) return nullptr;
  return uiStoneIcon->Data();
}

bool UISlotStatStone::Selected() const { return objSelected != nullptr && objSelected->activeSelf(); }

void UISlotStatStone::SetSelected(bool selected) {
  if (objSelected != nullptr) objSelected->SetActive(selected);
}
