#include "platform/ui/layout_group.h"

#include <vector>

#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

std::vector<RectTransform*> LaidOutChildren(const SceneNode& node) {
  std::vector<RectTransform*> out;
  for (size_t i = 0; i < node.childCount(); ++i) {
    SceneNode* child = node.GetChild(i);
    if (child == nullptr || !child->activeSelf()) continue;
    if (RectTransform* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

float Preferred(const RectTransform& child, int axis) {
  for (size_t i = 0; i < child.node()->componentCount(); ++i) {
    if (const auto* element = dynamic_cast<const ILayoutElement*>(child.node()->GetComponentAt(i)))
      return axis == 0 ? element->preferredWidth() : element->preferredHeight();
  }
  const Rect r = child.rect();
  return axis == 0 ? r.width : r.height;
}

// 0 for left / upper, 0.5 for centre / middle, 1 for right / lower.
float AlignmentFraction(TextAnchor anchor, int axis) {
  const int index = static_cast<int>(anchor);
  return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace

float LayoutGroup::PreferredSize(int axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren(*node());
  const bool along = (axis == 1) == vertical_;
  float size = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    const float s = Preferred(*children[i], axis);
    size = along ? size + s + (i > 0 ? spacing : 0.0f) : (s > size ? s : size);
  }
  return size + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void LayoutGroup::Layout(int axis) {
  const RectTransform* own = GetComponent<RectTransform>();
  if (own == nullptr) return;
  const Rect area = own->rect();
  const float start = axis == 0 ? padding.left : padding.top;
  const float room = axis == 0 ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom;
  const bool along = (axis == 1) == vertical_;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const std::vector<RectTransform*> children = LaidOutChildren(*node());
  if (children.empty()) return;

  std::vector<float> sizes;
  float total = 0.0f;
  for (RectTransform* child : children) {
    sizes.push_back(control ? Preferred(*child, axis) : (axis == 0 ? child->rect().width : child->rect().height));
    total += sizes.back();
  }
  if (along) total += spacing * static_cast<float>(children.size() - 1);
  if (along && control && expand && room > total) {
    const float share = (room - total) / static_cast<float>(children.size());
    for (float& s : sizes) s += share;
    total = room;
  }
  const float fraction = AlignmentFraction(childAlignment, axis);
  float cursor = start + (along && room > total ? (room - total) * fraction : 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    float size = sizes[i];
    if (!along && control && expand) size = room;
    const float offset = along ? cursor : start + (room > size ? (room - size) * fraction : 0.0f);
    // Anchored at the parent's top-left corner; positions run right and down.
    Vector2 anchorMin = child->anchorMin();
    Vector2 anchorMax = child->anchorMax();
    Vector2 sizeDelta = child->sizeDelta();
    Vector2 position = child->anchoredPosition();
    const Vector2 pivot = child->pivot();
    if (axis == 0) {
      anchorMin.x = anchorMax.x = 0.0f;
      sizeDelta.x = size;
      position.x = offset + size * pivot.x;
    } else {
      anchorMin.y = anchorMax.y = 1.0f;
      sizeDelta.y = size;
      position.y = -(offset + size * (1.0f - pivot.y));
    }
    child->SetAnchorMin(anchorMin);
    child->SetAnchorMax(anchorMax);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(position);
    if (along) cursor += size + spacing;
  }
}

void LayoutGroup::LateUpdate() {
  if (!rebuildPending_) return;
  rebuildPending_ = false;
  if (RectTransform* own = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (auto* group = rect.node()->GetComponent<LayoutGroup>()) group->MarkForRebuild();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // Children first, so that a group sees the sizes its children settled on.
  for (int axis = 0; axis < 2; ++axis) {
    std::vector<SceneNode*> order;
    root.node()->VisitSubtree(false, [&order](const SceneNode& n) {
      order.push_back(const_cast<SceneNode*>(&n));
      return true;
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if (auto* fitter = (*it)->GetComponent<ContentSizeFitter>()) {
        if (axis == 0) fitter->SetLayoutHorizontal();
        else fitter->SetLayoutVertical();
      }
      for (LayoutGroup* group : (*it)->GetComponents<LayoutGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        if (axis == 0) group->SetLayoutHorizontal();
        else group->SetLayoutVertical();
      }
    }
  }
}

}  // namespace platform
