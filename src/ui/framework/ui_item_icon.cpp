/*
 * Shows one item by passing it on to a picture, a grade frame and an optional count label. Awake
 * links these parts, Refresh stores the item and updates each part present, and OnClick reports
 * the icon itself to the handler.
 */
#include "ui/framework/ui_item_icon.h"

#include "core/component_helper.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_anchor.h"

void UIItemIcon::Awake() {
  // Links are tried in order: one already set, then the template's path, then the usual name
  // below.
  if (itemAnchor == nullptr && !itemAnchorPath.empty()) itemAnchor = UI::FindPart<UIItemAnchor>(node(), itemAnchorPath);
  if (uiFrame == nullptr && !uiFramePath.empty()) uiFrame = UI::FindPart<UIItemFrame>(node(), uiFramePath);
  if (useCountLabel && countLabel == nullptr && !countLabelPath.empty())
    countLabel = UI::FindPart<platform::Label>(node(), countLabelPath);
  ComponentHelper::AutoLink(node(), itemAnchor, "itemAnchor");
  if (useCountLabel) ComponentHelper::AutoLink(node(), countLabel, "TextCount");
  if (uiFrame == nullptr) {
    if (const platform::SceneNode* frame = node()->Find("UIItemFrame")) uiFrame = frame->GetComponent<UIItemFrame>();
  }
}

void UIItemIcon::Refresh(const Item::ItemData* item) {
  data_ = item;
  if (itemAnchor != nullptr) itemAnchor->Refresh(item);
  if (useCountLabel) UIHelper::SetItemPromotionCountLabel(countLabel, item);
  if (uiFrame != nullptr) uiFrame->Refresh(item);
}

void UIItemIcon::OnClick() {
  // Calling an empty std::function would throw, so an icon without a handler ignores the click.
  if (onClick) onClick(this);
}

void UIItemIcon::OnDestroy() {
  data_ = nullptr;
  if (countLabel != nullptr) countLabel->SetText("");
}
