#pragma once
// A canvas: the surface UI elements below it draw on, in an order among canvases. A canvas without
// a canvas above it is a root canvas covering the screen; nested canvases draw with their parent's
// order unless they override it. Headless: state only.
#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  bool isRootCanvas() const;
  // The root canvas above this one (itself when it is one).
  const Canvas* rootCanvas() const;
  // The order it draws with: its own when it is a root canvas or overrides, else its parent canvas's.
  int effectiveSortingOrder() const;
  // The screen rectangle that its root canvas covers, in pixels from the bottom-left corner.
  Rect pixelRect() const;

 private:
  const Canvas* ParentCanvas() const;

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace platform
