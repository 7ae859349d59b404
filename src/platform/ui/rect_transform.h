#pragma once
// A UI rectangle placed inside its parent's rectangle by anchors (fractions of the parent), a pivot
// (fraction of itself), an anchored position (pivot offset from the anchor point) and a size delta
// (its size beyond the anchors' span). Headless: geometry only. The rectangle of a node without a
// RectTransform parent is taken inside the screen.
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // xMin and yMin included, xMax and yMax excluded.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  // The rectangle in its own space: the pivot at the origin.
  Rect rect() const;
  // The rectangle in the space of the parent's rectangle (the parent's pivot at the origin).
  Rect rectInParent() const;
  // The same inside a parent rectangle already known (a walk down the tree has it at hand).
  Rect RectIn(const Rect& parent) const;

 private:
  // A child shown or hidden changes its parent's layout: the parent's layout group lays out again.
  void OnActiveChanged() override;
  // The parent's rectangle in its own space, or the screen's.
  Rect ParentRect() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace platform
