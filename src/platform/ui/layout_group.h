#pragma once
// Horizontal and vertical layout groups: they place their active children with rectangles in a row
// or a column inside the group's rectangle less its padding, `spacing` apart, aligned by
// `childAlignment`. With child control a child gets its preferred size (a layout element on it,
// else its current size), and with forced expansion the spare room is shared out along the axis
// (across it the child fills the room). LayoutRebuilder lays a subtree out at once, horizontally
// then vertically, children before parents (each node's enabled content size fitter first), and
// the groups it lays out are no longer pending. A group lays its subtree out in the frame's late
// update after it wakes or is enabled, and after one of its children is shown or hidden (or marked
// by code), unless a pending group above it will; nothing is done in a frame without such a
// change. Headless: geometry only.
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ui/text_anchor.h"

namespace platform {

class RectTransform;

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayoutHorizontal() { Layout(0); }
  void SetLayoutVertical() { Layout(1); }
  // The size its children need along an axis (0 horizontal, 1 vertical), padding included: by
  // their preferred sizes, or by their least sizes (a child without a layout element gives its
  // current size to both).
  float PreferredSize(int axis) const { return Measure(axis, false); }
  float MinSize(int axis) const { return Measure(axis, true); }
  // Lays the group's subtree out in this frame's layout pass, once however often it is marked.
  void MarkForRebuild() { rebuildPending_ = true; }
  bool IsRebuildPending() const { return rebuildPending_; }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
  void OnEnable() override { MarkForRebuild(); }
  void LateUpdate() override;

 private:
  friend class LayoutRebuilder;
  void Layout(int axis);
  float Measure(int axis, bool least) const;
  bool HasPendingGroupAbove() const;
  bool vertical_;
  bool rebuildPending_ = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Marks the layout group on the rectangle's node for this frame's layout pass; nothing without one.
  static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace platform
