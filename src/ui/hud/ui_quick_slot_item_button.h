#pragma once
// A potion quick slot: the potion worn in one potion equipment slot, its count and its cooldown.
// The button ticks (stays enabled) only while a cooldown runs.
//
// Parts, by path: those of the item icon, "Cover" (the cooldown cover's fill), "CoolLabel",
// "Empty" (shown while the slot has no item). Template properties: equipSlot (7 or 8), and the
// icon's useCountLabel.
#include "model/items/equip_slot.h"
#include "ui/framework/ui_item_icon.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class UIQuickSlotItemButton : public UIItemIcon {
 public:
  UIQuickSlotItemButton() = default;
  UIQuickSlotItemButton(const UIQuickSlotItemButton& other) : UIItemIcon(other), equipSlot(other.equipSlot) {}

  // An item, a display-only item of which none is held, or none.
  void Refresh(const Item::ItemData* item) override;
  // The remaining time comes from the cooldown manager; the step is not read.
  void OnUpdate(float deltaTime);

  EquipSlot equipSlot = EquipSlot::Usable1;
  platform::Image* cooltimeCorverImg = nullptr;
  platform::Label* cooltimeLabel = nullptr;
  platform::SceneNode* emptyObj = nullptr;
  float cooltime = 0.0f;

 protected:
  void Awake() override;
};
