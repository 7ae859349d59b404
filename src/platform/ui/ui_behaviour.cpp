/*
 * Compares the rectangle's size with the one from the last check and calls the hook on a
 * difference.
 */
#include "platform/ui/ui_behaviour.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void UIBehaviour::LateUpdate() {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Rect r = rect->rect();
  const Vector2 size{r.width, r.height};
  const bool changed = seen_ && (size.x != lastSize_.x || size.y != lastSize_.y);
  seen_ = true;
  // Stored before the hook runs, so a resize made inside it shows up at the next check.
  lastSize_ = size;
  if (changed) OnRectTransformDimensionsChange();
}

}  // namespace platform
