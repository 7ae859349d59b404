#pragma once
// The item-type tab of the equipment page: a toggle that carries its item type and shows its
// decoration exactly while it is on (listening to its own changes only while it is enabled).
//
// The template's parts: "selectDeco" (optional), the decoration.
#include "model/items/item_type.h"
#include "platform/ui/toggle.h"

namespace platform {
class SceneNode;
}

class UIItemMainToggle : public platform::Toggle {
 public:
  static constexpr const char* ClassName = "UIItemMainToggle";

  UIItemMainToggle() = default;
  UIItemMainToggle(const UIItemMainToggle& other) : platform::Toggle(other), itemType(other.itemType) {}

  ItemType itemType = ItemType::None;
  platform::SceneNode* selectDecoObj = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnValueChanged(bool isOn);
  bool bound_ = false;
};
