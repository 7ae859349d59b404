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

float Preferred(const RectTransform& child, int axis, bool least = false) {
  // The node's first layout element, as a lookup the node keeps: no casts once asked.
  if (const ILayoutElement* element = child.node()->GetComponent<ILayoutElement>()) {
    if (least) return axis == 0 ? element->minWidth() : element->minHeight();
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

float LayoutGroup::Measure(int axis, bool least) const {
  const std::vector<RectTransform*> children = LaidOutChildren(*node());
  const bool along = (axis == 1) == vertical_;
  float size = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    const float s = Preferred(*children[i], axis, least);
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

bool LayoutGroup::HasPendingGroupAbove() const {
  for (const SceneNode* at = node()->parent(); at != nullptr; at = at->parent()) {
    // The kept lookup first: most ancestors have no group, and GetComponents casts every component.
    if (at->GetComponent<LayoutGroup>() == nullptr) continue;
    for (const LayoutGroup* group : at->GetComponents<LayoutGroup>())
      if (group->rebuildPending_ && group->isActiveAndEnabled()) return true;
  }
  return false;
}

void LayoutGroup::LateUpdate() {
  if (!rebuildPending_) return;
  // The group above lays this subtree out with its own, once.
  if (HasPendingGroupAbove()) return;
  rebuildPending_ = false;
  if (RectTransform* own = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (auto* group = rect.node()->GetComponent<LayoutGroup>()) group->MarkForRebuild();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // One walk for both axes keeps the nodes with a fitter or a group, in hierarchy order (most nodes,
  // a cell's pictures and texts, have neither). Laying out moves rectangles only: the walk's nodes
  // and their parts stay the same for the second axis.
  struct Parts {
    ContentSizeFitter* fitter;
    size_t firstGroup;
    size_t groupCount;
  };
  std::vector<Parts> nodes;
  std::vector<LayoutGroup*> groups;
  root.node()->VisitSubtree(false, [&](const SceneNode& n) {
    // The lookups the node keeps by type; a node with more than one group lists them all.
    ContentSizeFitter* fitter = n.GetComponent<ContentSizeFitter>();
    LayoutGroup* group = n.GetComponent<LayoutGroup>();
    if (fitter == nullptr && group == nullptr) return true;
    const size_t first = groups.size();
    if (group != nullptr)
      for (LayoutGroup* each : n.GetComponents<LayoutGroup>()) groups.push_back(each);
    nodes.push_back({fitter, first, groups.size() - first});
    return true;
  });
  // Children first, so that a group sees the sizes its children settled on.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (ContentSizeFitter* fitter = it->fitter; fitter != nullptr && fitter->isActiveAndEnabled()) {
        if (axis == 0) fitter->SetLayoutHorizontal();
        else fitter->SetLayoutVertical();
      }
      for (size_t g = it->firstGroup; g < it->firstGroup + it->groupCount; ++g) {
        LayoutGroup* group = groups[g];
        if (!group->isActiveAndEnabled()) continue;
        if (axis == 0) {
          group->SetLayoutHorizontal();
        } else {
          group->SetLayoutVertical();
          // Laid out, also when a fitter below marked it during this pass.
          group->rebuildPending_ = false;
        }
      }
    }
  }
}

}  // namespace platform
