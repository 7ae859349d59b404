#include "platform/ui/content_size_fitter.h"

#include "platform/scene_node.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  float& fitted = axis == 0 ? size_.x : size_.y;
  if (const ILayoutElement* element = GetComponent<ILayoutElement>()) {
    if (axis == 0) fitted = mode == FitMode::MinSize ? element->minWidth() : element->preferredWidth();
    else fitted = mode == FitMode::MinSize ? element->minHeight() : element->preferredHeight();
    return;
  }
  LayoutGroup* group = GetComponent<LayoutGroup>();
  RectTransform* rect = GetComponent<RectTransform>();
  if (group == nullptr || !group->isActiveAndEnabled() || rect == nullptr) return;
  fitted = mode == FitMode::MinSize ? group->MinSize(axis) : group->PreferredSize(axis);
  const Rect now = rect->rect();
  const float current = axis == 0 ? now.width : now.height;
  if (current == fitted) return;
  // The size delta is the size beyond the anchors' span, so it moves by the difference.
  Vector2 delta = rect->sizeDelta();
  (axis == 0 ? delta.x : delta.y) += fitted - current;
  rect->SetSizeDelta(delta);
  // A group aligned below its top places its children by its own size.
  group->MarkForRebuild();
  if (SceneNode* parent = node()->parent())
    if (RectTransform* parentRect = parent->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
}

void ContentSizeFitter::LateUpdate() {
  SetLayoutHorizontal();
  SetLayoutVertical();
}

}  // namespace platform
