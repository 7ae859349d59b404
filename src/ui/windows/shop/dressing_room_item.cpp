/*
 * Fills one reusable list cell from a costume entry and switches its two marks on their own.
 * Refresh stores the entry that GetData hands back, so it must run before a caller decides the
 * marks from that data; a tap passes the cell itself to the stored handler.
 */
#include "ui/windows/shop/dressing_room_item.h"

#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

void DressingRoomItem::Awake() {
  UIRewardIcon::Awake();
  if (equipGroup == nullptr) equipGroup = UI::FindNode(node(), "Equip");
  if (dontHaveGroup == nullptr) dontHaveGroup = UI::FindNode(node(), "DontHave");
}

void DressingRoomItem::Refresh(const CostumeItemData& data) {
  costumeData = data;
  // The base icon draws reward data, so the costume entry is converted into tmpData first.
  data.TransRewardItemData(tmpData);
  UIRewardIcon::Refresh(tmpData, 1.0f);
}

void DressingRoomItem::SetEquip(bool isEquip) {
  if (equipGroup != nullptr) equipGroup->SetActive(isEquip);
}

void DressingRoomItem::SetHasItem(bool hasItem) {
  if (dontHaveGroup != nullptr) dontHaveGroup->SetActive(!hasItem);
}

bool DressingRoomItem::EquipShown() const { return equipGroup != nullptr && equipGroup->activeSelf(); }
bool DressingRoomItem::DontHaveShown() const { return dontHaveGroup != nullptr && dontHaveGroup->activeSelf(); }

void DressingRoomItem::OnClick() {
  if (onClickCell) onClickCell(this);
}

void DressingRoomItem::OnPoolDestroy() {
  UIRewardIcon::OnPoolDestroy();
  costumeData = CostumeItemData{};
}

void DressingRoomItem::OnPush() {
  UIRewardIcon::OnPush();
  costumeData = CostumeItemData{};
}
