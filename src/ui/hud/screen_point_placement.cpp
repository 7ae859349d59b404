/*
 * Moves a node's rectangle so that its pivot lands on a screen point. The outer rectangle is the
 * parent's when it has one, otherwise the whole screen, and PutPivotAt does the placing.
 */
#include "ui/hud/screen_point_placement.h"

#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "ui/framework/cell_placement.h"

namespace UI {

void PlaceRectAt(platform::SceneNode* node, platform::Vector2 screen) {
  auto* rect = node != nullptr ? node->GetComponent<platform::RectTransform>() : nullptr;
  // A null node or one without a rectangle is left alone.
  if (rect == nullptr) return;
  // Only the direct parent is looked at, not further ancestors.
  const platform::SceneNode* parent = node->parent();
  const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
  const platform::Rect outer = parentRect != nullptr ? platform::ScreenRect(*parentRect)
                                                     : platform::Rect{0.0f, 0.0f, static_cast<float>(platform::Screen::width()),
                                                                      static_cast<float>(platform::Screen::height())};
  PutPivotAt(*rect, outer, screen);
}

}  // namespace UI
