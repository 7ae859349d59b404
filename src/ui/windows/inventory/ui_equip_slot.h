#pragma once
// One equipment slot cell of the equipment page: the worn item's icon, or the slot's empty picture,
// and a highlight.
//
// The template's parts: "slotIcon" (image of the empty cell), "selectImg" (the highlight),
// "equipToggle" (ToggleObject, optional, on while an item shows), "equipItem" (UIItemIcon). The
// template's "slotType" is the slot's number and "slotIcons" the empty-slot sprite names by slot
// number.
#include <functional>
#include <string>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/items/item_type.h"
#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class Image;
class SceneNode;
}  // namespace platform
namespace UI {
class ToggleObject;
}
class UIItemIcon;

class UIEquipSlot : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIEquipSlot";

  UIEquipSlot() = default;
  UIEquipSlot(const UIEquipSlot& other)
      : platform::Component(other), slotType(other.slotType), slotIconNames(other.slotIconNames) {}

  const Item::ItemData* Data() const;
  EquipSlot SlotType() const { return slotType; }
  void Refresh(const Item::ItemData* item, bool isSelect);
  void SetSelect(bool isSelect);
  bool IsUsable() const { return slotType == EquipSlot::Usable1 || slotType == EquipSlot::Usable2; }
  ItemType GetItemType() const;
  void OnClick();
  void SetOnClick(std::function<void(UIEquipSlot*)> callback) { onClick = std::move(callback); }

  EquipSlot slotType = EquipSlot::None;
  std::vector<std::string> slotIconNames;
  platform::Image* slotIcon = nullptr;
  platform::SceneNode* selectObj = nullptr;
  UI::ToggleObject* equipToggle = nullptr;
  UIItemIcon* equipItem = nullptr;
  std::function<void(UIEquipSlot*)> onClick;

 protected:
  void Awake() override;
};
