#pragma once
// The icon of an owned item: its picture (the child "itemAnchor"), its grade frame (the child
// "UIItemFrame", optional) and, with useCountLabel, its count (the child "TextCount"). A template
// links them by path ("itemAnchor", "uiFrame", "countLabel"); an unlinked picture or count is
// looked up by its usual name with a warning.
#include <functional>
#include <string>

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
  UIItemIcon(const UIItemIcon& other)
      : platform::Component(other),
        useCountLabel(other.useCountLabel),
        itemAnchorPath(other.itemAnchorPath),
        uiFramePath(other.uiFramePath),
        countLabelPath(other.countLabelPath) {}

  virtual void Refresh(const Item::ItemData* item);
  void SetOnClick(std::function<void(UIItemIcon*)> action) { onClick = std::move(action); }
  virtual void OnClick();

  const Item::ItemData* Data() const { return data_; }

  UIItemAnchor* itemAnchor = nullptr;
  UIItemFrame* uiFrame = nullptr;
  bool useCountLabel = false;
  platform::Label* countLabel = nullptr;
  std::function<void(UIItemIcon*)> onClick;
  // The template's links, below the icon's node.
  std::string itemAnchorPath;
  std::string uiFramePath;
  std::string countLabelPath;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Owned by the inventory.
  const Item::ItemData* data_ = nullptr;
};
