#include "ui/hud/screen_point_placement.h"

#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace UI {

void PlaceRectAt(platform::SceneNode* node, platform::Vector2 screen) {
  auto* rect = node != nullptr ? node->GetComponent<platform::RectTransform>() : nullptr;
  if (rect == nullptr) return;
  const platform::SceneNode* parent = node->parent();
  const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
  const platform::Rect outer = parentRect != nullptr ? platform::ScreenRect(*parentRect)
                                                     : platform::Rect{0.0f, 0.0f, static_cast<float>(platform::Screen::width()),
                                                                      static_cast<float>(platform::Screen::height())};
  const platform::Vector2 lo = rect->anchorMin(), hi = rect->anchorMax(), pivot = rect->pivot();
  const float anchorX = outer.x + outer.width * (lo.x + (hi.x - lo.x) * pivot.x);
  const float anchorY = outer.y + outer.height * (lo.y + (hi.y - lo.y) * pivot.y);
  rect->SetAnchoredPosition({screen.x - anchorX, screen.y - anchorY});
}

}  // namespace UI
