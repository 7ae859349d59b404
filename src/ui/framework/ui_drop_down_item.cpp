/*
 * Connects a pooled option row to its toggle, label and background, and passes a toggle turning on
 * to the callback of the drop-down that uses the row. OnCreat finds the parts, Initialize joins
 * the group and sets the callback, and Refresh then paints the row.
 */
#include "ui/framework/ui_drop_down_item.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_helper.h"

namespace UI {

void UIDropDownItem::Initialize(platform::ToggleGroup* group, std::function<void(UIDropDownItem*)> select) {
  onSelect = std::move(select);
  if (toggle == nullptr) return;
  toggle->SetGroup(group);
  // The listener is added once per row and reads onSelect when it fires, so a reused row needs
  // just the new callback. Adding it again would report one tap twice.
  if (listening_) return;
  listening_ = true;
  const platform::ObjectRef<UIDropDownItem> self(this);
  toggle->onValueChanged().AddListener([self](bool isOn) {
    // The row is reached through an ObjectRef, and the call is dropped when that gives null.
    UIDropDownItem* row = self.Get();
    if (row != nullptr && isOn && row->onSelect) row->onSelect(row);
  });
}

void UIDropDownItem::Refresh(const std::string& text, bool isOn, const platform::Sprite* bg,
                             std::optional<platform::Color> bgColor, std::optional<platform::Color> textColor) {
  UIHelper::SetText(label, text);
  // Without notify, since a repaint must not count as a pick and call onSelect.
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(isOn);
  if (bg != nullptr) {
    UIHelper::SetSprite(background, bg);
    if (bgColor && background != nullptr) background->SetColor(*bgColor);
  }
  if (textColor && label != nullptr) label->SetColor(*textColor);
}

bool UIDropDownItem::IsOn() const { return toggle != nullptr && toggle->isOn(); }

void UIDropDownItem::SetIsOn(bool value) {
  if (toggle != nullptr) toggle->SetIsOn(value);
}

void UIDropDownItem::OnCreat() {
  if (label == nullptr) label = node()->GetComponentInChildren<platform::Label>(true);
  if (toggle == nullptr) toggle = node()->GetComponentInChildren<platform::Toggle>(true);
  if (background == nullptr) background = GetComponent<platform::Image>();
}

void UIDropDownItem::OnPush() { UIHelper::SetText(label, ""); }

void UIDropDownItemPool::Awake() {
  if (prefab == nullptr && !prefabPath.empty()) prefab = node()->Find(prefabPath);
}

}  // namespace UI
