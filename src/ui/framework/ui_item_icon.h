#pragma once
// The icon of an owned item: its picture (the child "itemAnchor"), its grade frame (the child
// "UIItemFrame", optional) and, with useCountLabel, its count (the child "TextCount").
#include <functional>

#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
}
class UIItemAnchor;
class UIItemFrame;

class UIItemIcon : public platform::Component {
 public:
  UIItemIcon() = default;
  UIItemIcon(const UIItemIcon& other) : platform::Component(other), useCountLabel(other.useCountLabel) {}

  virtual void Refresh(const Item::ItemData* item);
  void SetOnClick(std::function<void(UIItemIcon*)> action) { onClick = std::move(action); }
  virtual void OnClick();

  const Item::ItemData* Data() const { return data_; }

  UIItemAnchor* itemAnchor = nullptr;
  UIItemFrame* uiFrame = nullptr;
  bool useCountLabel = false;
  platform::Label* countLabel = nullptr;
  std::function<void(UIItemIcon*)> onClick;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Owned by the inventory.
  const Item::ItemData* data_ = nullptr;
};
