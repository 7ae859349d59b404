/*
 * Shows one equipment slot: the equipped item's icon, or the slot's own picture when it is empty.
 * Awake finds the parts and routes the item icon's click to onClick with the slot as argument;
 * Refresh then switches between the two states. Missing parts are skipped.
 */
#include "ui/windows/inventory/ui_equip_slot.h"

#include "resources/resource_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_item_icon.h"
#include "ui/framework/ui_parts.h"

void UIEquipSlot::Awake() {
  if (slotIcon == nullptr) slotIcon = UI::FindPart<platform::Image>(node(), "slotIcon");
  if (selectObj == nullptr) selectObj = UI::FindNode(node(), "selectImg");
  if (equipToggle == nullptr) equipToggle = UI::FindPart<UI::ToggleObject>(node(), "equipToggle");
  if (equipItem == nullptr) equipItem = UI::FindPart<UIItemIcon>(node(), "equipItem");
  const auto index = static_cast<size_t>(slotType);
  // slotType indexes slotIconNames, so a value past its end or an empty name leaves the template's
  // sprite in place.
  if (slotIcon != nullptr && index < slotIconNames.size() && !slotIconNames[index].empty())
    slotIcon->SetSprite(ResourceManager::Instance()->GetUISprite(slotIconNames[index]));
  if (equipItem != nullptr) {
    const platform::ObjectRef<UIEquipSlot> self(this);
    // The template binds the icon's button to its OnClick.
    equipItem->SetOnClick([self](UIItemIcon*) {
      if (UIEquipSlot* alive = self.Get()) alive->OnClick();
    });
  }
}

const Item::ItemData* UIEquipSlot::Data() const { return equipItem != nullptr ? equipItem->Data() : nullptr; }

void UIEquipSlot::Refresh(const Item::ItemData* item, bool isSelect) {
  if (equipItem != nullptr) {
    equipItem->Refresh(item);
    equipItem->node()->SetActive(item != nullptr);
  }
  if (slotIcon != nullptr) slotIcon->node()->SetActive(item == nullptr);
  SetSelect(isSelect);
  // Set without notifying, so showing an item doesn't run the toggle's change listeners.
  if (equipToggle != nullptr) equipToggle->SetIsOnWithoutNotify(item != nullptr);
}

void UIEquipSlot::SetSelect(bool isSelect) {
  if (selectObj != nullptr) selectObj->SetActive(isSelect);
}

ItemType UIEquipSlot::GetItemType() const {
  switch (slotType) {
    case EquipSlot::Usable1:
    case EquipSlot::Usable2:
      return ItemType::Usable;
    case EquipSlot::Accessory2:
      return ItemType::Accessory;
    default:
      // The remaining slots need the same numeric value in EquipSlot and ItemType: a slot numbered
      // 3 gives the item type numbered 3. Renumbering either enum breaks this.
      return static_cast<ItemType>(static_cast<int>(slotType));
  }
}

void UIEquipSlot::OnClick() {
  if (onClick) onClick(this);
}
