#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// Enabled event systems, the last enabled at the back.
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// False when a canvas group on the node or above it lets rays through.
bool GroupsBlockRaycasts(const SceneNode* node) {
  for (const SceneNode* n = node; n != nullptr; n = n->parent()) {
    for (const CanvasGroup* group : n->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->blocksRaycasts()) return false;
  }
  return true;
}

const Canvas* NearestCanvas(const SceneNode* node) {
  for (const SceneNode* n = node; n != nullptr; n = n->parent())
    if (const Canvas* canvas = n->GetComponent<Canvas>(); canvas != nullptr && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

template <class H>
SceneNode* HandlerNode(SceneNode* node) {
  H* handler = FindHandler<H>(node);
  return handler != nullptr ? dynamic_cast<Component*>(handler)->node() : nullptr;
}

}  // namespace

Rect ScreenRect(const RectTransform& rect) {
  const Rect inParent = rect.rectInParent();
  const SceneNode* own = rect.node();
  const SceneNode* parent = own != nullptr ? own->parent() : nullptr;
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect == nullptr) return inParent;
  // The parent's own space has its pivot at the origin.
  const Rect outer = ScreenRect(*parentRect);
  const float pivotX = outer.x + outer.width * parentRect->pivot().x;
  const float pivotY = outer.y + outer.height * parentRect->pivot().y;
  return Rect{pivotX + inParent.x, pivotY + inParent.y, inParent.width, inParent.height};
}

EventSystem::~EventSystem() { std::erase(EnabledSystems(), this); }

EventSystem* EventSystem::current() {
  auto& systems = EnabledSystems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
  std::erase(EnabledSystems(), this);
  EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(EnabledSystems(), this); }

void EventSystem::InjectTap(Vector2 position, int fingerId) {
  InjectTouch({fingerId, TouchPhase::Began, position});
  InjectTouch({fingerId, TouchPhase::Ended, position});
}

const std::vector<Touch>& EventSystem::touches() {
  Sample();
  return frameTouches_;
}

void EventSystem::Update() { Sample(); }

void EventSystem::Sample() {
  Engine* running = engine();
  const int64_t frame = running != nullptr ? running->clock().frameCount() : -1;
  if (frame == sampledFrame_) return;
  sampledFrame_ = frame;
  frameTouches_.clear();
  std::vector<Touch> changes = std::move(pending_);
  pending_.clear();
  for (const Touch& change : changes) {
    if (change.fingerId != kMousePointerId) frameTouches_.push_back(change);
    Process(change);
  }
}

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const {
  results.clear();
  Engine* running = engine();
  if (running == nullptr) return;
  int depth = 0;
  for (Image* image : running->FindObjectsOfType<Image>()) {
    ++depth;
    if (!image->raycastTarget() || !image->isActiveAndEnabled()) continue;
    const RectTransform* rect = image->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const Canvas* canvas = NearestCanvas(image->node());
    if (canvas == nullptr) continue;
    if (!ScreenRect(*rect).Contains(position)) continue;
    if (!GroupsBlockRaycasts(image->node())) continue;
    results.push_back({image->node(), canvas->effectiveSortingOrder(), depth});
  }
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
}

bool EventSystem::IsPointerOverUI(Vector2 position) const {
  std::vector<RaycastResult> hits;
  RaycastAll(position, hits);
  return !hits.empty();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == pointerId) return p.overUI;
  return false;
}

EventSystem::Pointer& EventSystem::Acquire(int pointerId) {
  for (Pointer& p : pointers_)
    if (p.id == pointerId) return p;
  pointers_.push_back(Pointer{});
  pointers_.back().id = pointerId;
  return pointers_.back();
}

PointerEventData EventSystem::Data(const Pointer& p) const {
  PointerEventData data;
  data.pointerId = p.id;
  data.position = p.position;
  data.pressPosition = p.pressPosition;
  data.delta = p.delta;
  data.pointerCurrentRaycast = p.current.Get();
  data.pointerPress = p.press.Get();
  data.pointerClick = p.click.Get();
  data.pointerEnter = p.enter.Get();
  data.pointerDrag = p.drag.Get();
  data.dragging = p.dragging;
  data.eligibleForClick = p.eligibleForClick;
  return data;
}

void EventSystem::UpdateEnter(Pointer& p, SceneNode* hit) {
  SceneNode* old = p.enter.Get();
  if (old == hit) return;
  SceneNode* oldExit = HandlerNode<IPointerExitHandler>(old);
  SceneNode* oldEnter = HandlerNode<IPointerEnterHandler>(old);
  p.enter = hit;
  if (oldExit != nullptr && oldExit != HandlerNode<IPointerExitHandler>(hit)) {
    if (auto* handler = FindHandler<IPointerExitHandler>(oldExit)) handler->OnPointerExit(Data(p));
  }
  SceneNode* newEnter = HandlerNode<IPointerEnterHandler>(hit);
  if (newEnter != nullptr && newEnter != oldEnter) {
    if (auto* handler = FindHandler<IPointerEnterHandler>(newEnter)) handler->OnPointerEnter(Data(p));
  }
}

void EventSystem::Release(Pointer& p, bool canceled) {
  if (SceneNode* press = p.press.Get()) {
    if (auto* up = FindHandler<IPointerUpHandler>(press)) up->OnPointerUp(Data(p));
  }
  if (!canceled && p.eligibleForClick) {
    SceneNode* click = p.click.Get();
    if (click != nullptr && HandlerNode<IPointerClickHandler>(p.current.Get()) == click) {
      if (auto* handler = FindHandler<IPointerClickHandler>(click)) handler->OnPointerClick(Data(p));
    }
  }
  if (p.dragging) {
    if (SceneNode* drag = p.drag.Get()) {
      if (auto* end = FindHandler<IEndDragHandler>(drag)) end->OnEndDrag(Data(p));
    }
  }
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press.Reset();
  p.click.Reset();
  p.drag.Reset();
}

void EventSystem::Process(const Touch& change) {
  Pointer& p = Acquire(change.fingerId);
  const int id = p.id;
  p.delta = change.position - p.position;
  p.position = change.position;
  std::vector<RaycastResult> hits;
  RaycastAll(change.position, hits);
  SceneNode* hit = hits.empty() ? nullptr : hits.front().node;
  p.current = hit;
  p.overUI = hit != nullptr;
  switch (change.phase) {
    case TouchPhase::Began: {
      if (p.pressed) Release(p, true);
      p.delta = {};
      p.pressPosition = change.position;
      UpdateEnter(p, hit);
      p.pressed = true;
      p.eligibleForClick = true;
      SceneNode* down = HandlerNode<IPointerDownHandler>(hit);
      p.click = HandlerNode<IPointerClickHandler>(hit);
      p.press = down != nullptr ? down : p.click.Get();
      p.drag = HandlerNode<IDragHandler>(hit);
      if (down != nullptr) {
        if (auto* handler = FindHandler<IPointerDownHandler>(down)) handler->OnPointerDown(Data(p));
      }
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      UpdateEnter(p, hit);
      if (!p.pressed) break;
      SceneNode* drag = p.drag.Get();
      if (drag == nullptr) break;
      if (!p.dragging) {
        const Vector2 moved = p.position - p.pressPosition;
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < kDragThreshold) break;
        p.dragging = true;
        p.eligibleForClick = false;
        if (auto* begin = FindHandler<IBeginDragHandler>(drag)) begin->OnBeginDrag(Data(p));
      }
      if (SceneNode* still = p.drag.Get()) {
        if (auto* handler = FindHandler<IDragHandler>(still)) handler->OnDrag(Data(p));
      }
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      Release(p, change.phase == TouchPhase::Canceled);
      // A lifted finger leaves what it was over; the mouse stays where it is.
      if (id != kMousePointerId) {
        for (Pointer& q : pointers_) {
          if (q.id != id) continue;
          UpdateEnter(q, nullptr);
          q.overUI = hit != nullptr;
        }
      }
      break;
    }
  }
}

}  // namespace platform
