#pragma once
// One stone slot of the wear page (or a page's target display): the worn stone's icon or the empty
// marker, and a selection frame.
//
// The template's parts: "UIItemStone" (the icon), "Empty" (the empty marker), "Selected" (the
// frame); the slot's Button is bound to OnBtnClick on the template.
#include <functional>

#include "model/items/equip_slot.h"
#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class SceneNode;
}
class UIItemStone;

class UISlotStatStone : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISlotStatStone";

  UISlotStatStone() = default;
  UISlotStatStone(const UISlotStatStone& other) : platform::Component(other) {}

  void Refresh(EquipSlot slotType, const Item::ItemData* itemData, std::function<void(UISlotStatStone*)> callback);
  void SetIconScale(float scale);
  void OnBtnClick();

  // The shown stone; none while the icon is hidden.
  const Item::ItemData* Data() const;
  bool Selected() const;
  void SetSelected(bool selected);

  EquipSlot slotType = EquipSlot::None;
  UIItemStone* uiStoneIcon = nullptr;
  platform::SceneNode* objEmptyIcon = nullptr;
  platform::SceneNode* objSelected = nullptr;
  std::function<void(UISlotStatStone*)> callback;

 protected:
  void Awake() override;
};
