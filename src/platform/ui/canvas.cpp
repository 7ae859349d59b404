/*
 * Works out a canvas's root and drawing order by climbing from canvas to canvas through
 * ParentCanvas(), and gives the screen's current size as its rectangle.
 */
#include "platform/ui/canvas.h"

#include "platform/scene_node.h"
#include "platform/ui/screen.h"

namespace platform {

const Canvas* Canvas::ParentCanvas() const {
  const SceneNode* own = node();
  // Starting at the parent node keeps a canvas from being its own parent.
  if (own == nullptr || own->parent() == nullptr) return nullptr;
  return own->parent()->GetComponentInParent<Canvas>();
}

bool Canvas::isRootCanvas() const { return ParentCanvas() == nullptr; }

const Canvas* Canvas::rootCanvas() const {
  const Canvas* canvas = this;
  while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return canvas;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* parent = ParentCanvas();
  // Overriding stops the climb: orders 5, 2 (overriding) and 9 from the root down give the
  // innermost canvas 2.
  if (parent == nullptr || overrideSorting_) return sortingOrder_;
  return parent->effectiveSortingOrder();
}

Rect Canvas::pixelRect() const {
  return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace platform
