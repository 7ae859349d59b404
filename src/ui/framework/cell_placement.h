#pragma once
// A list places its cells by local position (the parent rectangle's pivot at the origin), while the
// draw and the clicks place a rectangle by its anchors. A cell is put at its local position and its
// rectangle's pivot on the same point, so it is drawn and clicked where the list put it.
#include "platform/math_types.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class SceneNode;
}  // namespace platform

namespace UI {

// Sets the rectangle's anchored position so that its pivot falls on `point`, inside `outer` (its
// parent's rectangle, in the same space as the point).
void PutPivotAt(platform::RectTransform& rect, const platform::Rect& outer, platform::Vector2 point);

void PlaceCellAt(platform::SceneNode& cell, platform::Vector3 local);

}  // namespace UI
