#pragma once
// World-following HUD pieces (name plates, NPC buttons) are moved to a screen point. The draw and
// the clicks place a rectangle by its anchors, not by its node's position, so the rectangle's pivot
// is put on that point, inside its parent's rectangle (the screen without one).
#include "platform/math_types.h"

namespace platform {
class SceneNode;
}

namespace UI {

void PlaceRectAt(platform::SceneNode* node, platform::Vector2 screen);

}  // namespace UI
