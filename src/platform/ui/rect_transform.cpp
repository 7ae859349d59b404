/*
 * Computes rectangles on demand by climbing the tree: a node's rectangle needs its parent's, up to
 * the first parent without a RectTransform, where the screen's size stands in. Nothing is cached,
 * so a change to an ancestor shows in the next call, at the cost of the climb. Showing or hiding a
 * node marks the layout group directly above it.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene_node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/screen.h"

namespace platform {

Rect RectTransform::ParentRect() const {
  const SceneNode* own = node();
  const SceneNode* parent = own != nullptr ? own->parent() : nullptr;
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect != nullptr) return parentRect->rect();
  return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void RectTransform::OnActiveChanged() {
  const SceneNode* own = node();
  const SceneNode* parent = own != nullptr ? own->parent() : nullptr;
  if (parent == nullptr) return;
  if (auto* group = parent->GetComponent<LayoutGroup>()) group->MarkForRebuild();
}

Rect RectTransform::rectInParent() const { return RectIn(ParentRect()); }

// With parent {-200, -100, 400, 200}, anchors and pivot at 0.5, size delta 100 x 100 and anchored
// position (10, 0), the pivot lands at (10, 0) and the result is {-40, -50, 100, 100}. Anchors
// from 0 to 1 with a width delta of -20 give width 380.
Rect RectTransform::RectIn(const Rect& parent) const {
  const float anchorLeft = parent.x + parent.width * anchorMin_.x;
  const float anchorRight = parent.x + parent.width * anchorMax_.x;
  const float anchorBottom = parent.y + parent.height * anchorMin_.y;
  const float anchorTop = parent.y + parent.height * anchorMax_.y;
  const float width = anchorRight - anchorLeft + sizeDelta_.x;
  const float height = anchorTop - anchorBottom + sizeDelta_.y;
  // The pivot sits at the anchor point (between the anchors by the pivot's fraction) plus the offset.
  const float pivotX = anchorLeft + (anchorRight - anchorLeft) * pivot_.x + anchoredPosition_.x;
  const float pivotY = anchorBottom + (anchorTop - anchorBottom) * pivot_.y + anchoredPosition_.y;
  return Rect{pivotX - width * pivot_.x, pivotY - height * pivot_.y, width, height};
}

Rect RectTransform::rect() const {
  const Rect inParent = rectInParent();
  return Rect{-inParent.width * pivot_.x, -inParent.height * pivot_.y, inParent.width, inParent.height};
}

}  // namespace platform
