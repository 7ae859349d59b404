#pragma once
// One row of the slot-option page: the slot's icon and its two current lines; a tap on the row
// reports the slot.
//
// The template's parts: "imgIcon" (image), "listSlotItem" whose children carry the line widgets
// (UiEquipSlotOptionItem, in order) and "btnSelect" (button).
#include <cstdint>
#include <functional>
#include <vector>

#include "model/items/equip_slot.h"
#include "platform/component.h"
#include "platform/ui/image.h"

class UiEquipSlotOptionItem;

class UiEquipSlotOption : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiEquipSlotOption";
  static constexpr const char* EQUIP_ICON_SPRITE_NAME_PREFIX = "slot_item_icon_";
  using SelectCallback = std::function<void(EquipSlot)>;

  UiEquipSlotOption() = default;
  UiEquipSlotOption(const UiEquipSlotOption& other) : platform::Component(other) {}

  void Refresh(int32_t indexPreset, EquipSlot equipSlot, SelectCallback callbackSelect);
  void OnBtnSelect();
  // "slot_item_icon_" and the slot's name, from the common atlas.
  static void SetSlotIcon(platform::Image* image, EquipSlot equipSlot);

  std::vector<UiEquipSlotOptionItem*> listSlotItem;
  platform::Image* imgIcon = nullptr;
  SelectCallback callbackSelect;
  int32_t indexPreset = 0;
  EquipSlot equipSlot = EquipSlot::None;

 protected:
  void Awake() override;
};
