#include "ui/framework/cell_placement.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void PlaceCellAt(platform::SceneNode& cell, platform::Vector3 local) {
  cell.SetLocalPosition(local);
  auto* rect = cell.GetComponent<platform::RectTransform>();
  const platform::SceneNode* parent = cell.parent();
  const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
  if (rect == nullptr || parentRect == nullptr) return;
  // The anchor point in the parent's rectangle, whose pivot is the origin of local positions.
  const platform::Rect outer = parentRect->rect();
  const platform::Vector2 lo = rect->anchorMin(), hi = rect->anchorMax(), pivot = rect->pivot();
  const float anchorX = outer.x + outer.width * (lo.x + (hi.x - lo.x) * pivot.x);
  const float anchorY = outer.y + outer.height * (lo.y + (hi.y - lo.y) * pivot.y);
  rect->SetAnchoredPosition({local.x - anchorX, local.y - anchorY});
}

}  // namespace UI
