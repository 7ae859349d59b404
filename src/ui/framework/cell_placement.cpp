#include "ui/framework/cell_placement.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void PutPivotAt(platform::RectTransform& rect, const platform::Rect& outer, platform::Vector2 point) {
  // The anchor point in the parent's rectangle: where the pivot stands at anchored position zero.
  const platform::Vector2 lo = rect.anchorMin(), hi = rect.anchorMax(), pivot = rect.pivot();
  const float anchorX = outer.x + outer.width * (lo.x + (hi.x - lo.x) * pivot.x);
  const float anchorY = outer.y + outer.height * (lo.y + (hi.y - lo.y) * pivot.y);
  rect.SetAnchoredPosition({point.x - anchorX, point.y - anchorY});
}

void PlaceCellAt(platform::SceneNode& cell, platform::Vector3 local) {
  cell.SetLocalPosition(local);
  auto* rect = cell.GetComponent<platform::RectTransform>();
  const platform::SceneNode* parent = cell.parent();
  const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
  // Local positions are measured from the parent rectangle's pivot, the origin of its own rect().
  if (rect != nullptr && parentRect != nullptr) PutPivotAt(*rect, parentRect->rect(), {local.x, local.y});
}

}  // namespace UI
