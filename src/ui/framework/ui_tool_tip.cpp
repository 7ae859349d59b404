/*
 * Fills, places and times one tooltip widget that is fetched from the window manager. Both Pop
 * forms end in Refresh, which sets the texts, restarts the countdown and moves the root; OnUpdate
 * then runs the time down and reports when it is over.
 */
#include "ui/framework/ui_tool_tip.h"

#include "data/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

void UIToolTip::Awake() {
  UI::UIWidget::Awake();
  root = UI::FindPart<platform::RectTransform>(node(), "Root");
  titleLabel = UI::FindPart<platform::Label>(node(), "Root/Title");
  contentLabel = UI::FindPart<platform::Label>(node(), "Root/Content");
  layoutSorter = UI::FindPart<UILayoutSorter>(node(), "Root");
}

UIToolTip* UIToolTip::Pop(const std::string& title, const std::string& content, platform::Vector3 position) {
  if (!UIManager::HasInstance()) return nullptr;
  UIToolTip* tooltip = UIManager::Instance()->GetOrCreateWidget<UIToolTip>();
  if (tooltip != nullptr) tooltip->Refresh(title, content, position);
  return tooltip;
}

// The offset is in the pivot's local space and the height is taken off y: an offset of (5, 10) on
// a pivot 40 high gives the local point (5, -30, 0).
UIToolTip* UIToolTip::Pop(const std::string& title, const std::string& content,
                          const platform::SceneNode* pivotPosition, std::optional<platform::Vector2> offset) {
  if (pivotPosition == nullptr) return nullptr;
  const platform::Vector2 by = offset.value_or(platform::Vector2{});
  const auto* rect = pivotPosition->GetComponent<platform::RectTransform>();
  const float h = rect != nullptr ? rect->rect().height : 0.0f;
  // The pivot's own transform of the direction, added to its world position.
  return Pop(title, content, pivotPosition->TransformPoint(platform::Vector3{by.x, by.y - h, 0.0f}));
}

void UIToolTip::Refresh(const std::string& title, const std::string& content, platform::Vector3 position) {
  if (titleLabel != nullptr) titleLabel->SetText(title);
  if (contentLabel != nullptr) contentLabel->SetText(content);
  remainTime = showTime;
  if (root != nullptr) {
    platform::SceneNode* placed = root->node();
    placed->SetPosition(position);
    // The world position may carry depth, so the local z is flattened afterwards; doing it first
    // would be undone by SetPosition.
    platform::Vector3 local = placed->localPosition();
    local.z = 0.0f;
    placed->SetLocalPosition(local);
  }
  // Runs last so that the layout works on the new texts.
  if (layoutSorter != nullptr) layoutSorter->Refresh();
}

void UIToolTip::OnCreate(GameScene* scene) {
  UI::UIWidget::OnCreate(scene);
  showTime = ConstantDataTable::TooltipTime();
}

bool UIToolTip::OnUpdate(float deltaTime) {
  const bool finished = UI::UIWidget::OnUpdate(deltaTime);
  remainTime -= deltaTime;
  // True means finished: with 0.01 s left, a 0.016 s frame ends the tooltip.
  return finished || remainTime <= 0.0f;
}

void UIToolTip::OnClose() {
  // The instance is reusable, so its old texts are cleared before it is put away.
  if (titleLabel != nullptr) titleLabel->SetText("");
  if (contentLabel != nullptr) contentLabel->SetText("");
  UI::UIWidget::OnClose();
}
