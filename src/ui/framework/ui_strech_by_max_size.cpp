/*
 * Recomputes the scale on waking, on enabling and in the Update after a size change.
 */
#include "ui/framework/ui_strech_by_max_size.h"

#include <algorithm>

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void UIStrechByMaxSize::Awake() {
  rectTransform = GetComponent<platform::RectTransform>();
  if (rectTransform == nullptr || defaultSize.x == 0.0f || defaultSize.y == 0.0f) {
    SetEnabled(false);
    return;
  }
  CheckScale();
}

void UIStrechByMaxSize::OnEnable() {
  if (defaultSize.x == 0.0f || defaultSize.y == 0.0f) {
    SetEnabled(false);
    return;
  }
  CheckScale();
}

void UIStrechByMaxSize::Update() {
  if (isUpdate) CheckScale();
}

void UIStrechByMaxSize::CheckScale() {
  isUpdate = false;
  if (rectTransform == nullptr) return;
  const platform::Rect r = rectTransform->rect();
  // A rectangle of 1200 by 500 with a default of 1000 by 500 gives max(1.2, 1) = 1.2.
  const float s = std::max(r.width / defaultSize.x, r.height / defaultSize.y);
  // applyedScale starts at -1, which no positive ratio equals, so the first such check reaches the
  // targets.
  if (s == applyedScale) return;
  applyedScale = s;
  localScale = {s, s};
  for (platform::RectTransform* target : targets)
    if (target != nullptr) target->node()->SetLocalScale({s, s, 0.0f});
}

}  // namespace UI
