#pragma once
// A list places its cells by local position (the parent rectangle's pivot at the origin), while the
// draw and the clicks place a rectangle by its anchors. A cell is put at its local position and its
// rectangle's pivot on the same point, so it is drawn and clicked where the list put it.
#include "platform/math_types.h"

namespace platform {
class SceneNode;
}

namespace UI {

void PlaceCellAt(platform::SceneNode& cell, platform::Vector3 local);

}  // namespace UI
