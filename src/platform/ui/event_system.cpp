/*
 * Turns queued touch and mouse changes into handler calls on scene nodes. Sample() does its work
 * at most once per frame, from Update() or an earlier touches() call, and feeds each change to
 * Process(), which casts a ray, updates that pointer's record and calls the handlers. A press
 * remembers its target nodes, and later drag calls and the release go to those rather than to
 * whatever is under the pointer by then. The ray cast walks the loaded scenes and sorts the hit
 * images topmost first. Handlers can change the scene, so node references are read again between
 * calls.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"

namespace platform {
namespace {

// Enabled event systems, the last enabled at the back.
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// The component as T when its dynamic type is T or derives from it, else nullptr. The answer is
// kept per dynamic type (a type's bases never change): the casts otherwise dominate a ray cast
// over many pictures.
template <class T>
T* CastKnown(Component* c) {
  struct Entry {
    const std::type_info* type;
    bool is;
  };
  // Ray casts run on the main thread only.
  static std::vector<Entry> known;
  if (c == nullptr) return nullptr;
  const std::type_info* type = &typeid(*c);
  for (const Entry& e : known)
    if (e.type == type) return e.is ? static_cast<T*>(c) : nullptr;
  // The first component of each dynamic type pays for the cast; a negative answer is kept too.
  T* cast = dynamic_cast<T*>(c);
  known.push_back({type, cast != nullptr});
  return cast;
}

// The index of `component` among the node's components, or the count when it is nullptr.
size_t IndexOf(const SceneNode& node, const Component* component) {
  const size_t count = node.componentCount();
  // Returning the count makes the callers' loops, which start at this index, run zero times.
  if (component == nullptr) return count;
  for (size_t i = 0; i < count; ++i)
    if (node.GetComponentAt(i) == component) return i;
  return count;
}

// What a node hands down to its children during one ray cast, so that every node's canvas, groups
// and screen rectangle are worked out once per cast instead of once per picture below it.
struct RayContext {
  const Canvas* canvas = nullptr;          // nearest active canvas on the node or above it
  bool blocks = true;                      // no enabled canvas group on it or above lets rays through
  const RectTransform* rect = nullptr;     // the node's own rectangle, or nullptr
  Rect ownSpace;                           // rect->rect()
  Rect screen;                             // ScreenRect(*rect)
};

// One ray cast over the active nodes, depth first, in the order FindObjectsOfType<Image> gives.
struct RayWalk {
  Vector2 position;
  Rect screenRect;
  std::vector<RaycastResult>& results;
  // Runs on through all roots and scenes of one cast, so a later image has the higher number.
  int depth = 0;

  void Visit(const SceneNode& node, const RayContext& parent) {
    if (!node.activeInHierarchy()) return;
    RayContext ctx;
    const Canvas* canvas = node.GetComponent<Canvas>();
    ctx.canvas = canvas != nullptr && canvas->isActiveAndEnabled() ? canvas : parent.canvas;
    ctx.blocks = parent.blocks;
    // The node's kept lookups say whether it has a group or a picture at all, and where the first
    // is; only the components after it need a cast.
    const size_t count = node.componentCount();
    const size_t firstGroup = IndexOf(node, node.GetComponent<CanvasGroup>());
    for (size_t i = firstGroup; i < count; ++i) {
      const CanvasGroup* group = CastKnown<CanvasGroup>(node.GetComponentAt(i));
      // One such group is enough, and nothing below can set blocks back to true.
      if (group != nullptr && group->enabled() && !group->blocksRaycasts()) ctx.blocks = false;
    }
    ctx.rect = node.GetComponent<RectTransform>();
    if (ctx.rect != nullptr) {
      // As RectTransform::rect and ScreenRect, with the parent's worked out once.
      const Rect inParent = ctx.rect->RectIn(parent.rect != nullptr ? parent.ownSpace : screenRect);
      // Own space has the pivot at the origin: a 100 by 40 rectangle with pivot (0.5, 0.5) becomes
      // (-50, -20, 100, 40).
      ctx.ownSpace = Rect{-inParent.width * ctx.rect->pivot().x, -inParent.height * ctx.rect->pivot().y, inParent.width,
                          inParent.height};
      if (parent.rect != nullptr) {
        // The parent's pivot on screen is the origin for inParent. A parent at (100, 200), sized
        // 300 by 100 with pivot (0.5, 0.5), has it at (250, 250), so a child at (-50, -20) lands
        // at (200, 230).
        const float pivotX = parent.screen.x + parent.screen.width * parent.rect->pivot().x;
        const float pivotY = parent.screen.y + parent.screen.height * parent.rect->pivot().y;
        ctx.screen = Rect{pivotX + inParent.x, pivotY + inParent.y, inParent.width, inParent.height};
      } else {
        ctx.screen = inParent;
      }
    }
    for (size_t i = IndexOf(node, node.GetComponent<Image>()); i < count; ++i) {
      const Image* image = CastKnown<Image>(node.GetComponentAt(i));
      if (image == nullptr) continue;
      // Counted before the tests, so an image's depth doesn't depend on the position or on which
      // images take rays.
      ++depth;
      if (!image->raycastTarget() || !image->isActiveAndEnabled()) continue;
      if (ctx.rect == nullptr || ctx.canvas == nullptr) continue;
      if (!ctx.screen.Contains(position) || !ctx.blocks) continue;
      results.push_back({const_cast<SceneNode*>(&node), ctx.canvas->effectiveSortingOrder(), depth});
    }
    for (size_t i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), ctx);
  }
};

template <class H>
SceneNode* HandlerNode(SceneNode* node) {
  H* handler = FindHandler<H>(node);
  return handler != nullptr ? dynamic_cast<Component*>(handler)->node() : nullptr;
}

}  // namespace

// Climbs while parents have a RectTransform; a parent without one ends the chain, and the
// rectangle is then taken as lying on the screen. RayWalk::Visit does the same sums, so the two
// have to change together.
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

// The list holds bare pointers, so a destroyed system must leave it even if OnDisable() didn't
// run.
EventSystem::~EventSystem() { std::erase(EnabledSystems(), this); }

EventSystem* EventSystem::current() {
  auto& systems = EnabledSystems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
  // Removing first keeps the system from being listed twice and moves it to the back.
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
  // Set before any handler runs, so a handler calling touches() doesn't start a second pass.
  sampledFrame_ = frame;
  frameTouches_.clear();
  // With the queue moved out, anything handlers add to pending_ waits for a later frame and can't
  // disturb the loop. The clear() is needed because a moved-from vector has no specified content.
  std::vector<Touch> changes = std::move(pending_);
  pending_.clear();
  for (const Touch& change : changes) {
    // The mouse drives the UI but isn't reported as a touch.
    if (change.fingerId != kMousePointerId) frameTouches_.push_back(change);
    Process(change);
  }
}

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const {
  results.clear();
  Engine* running = engine();
  if (running == nullptr) return;
  RayWalk walk{position, Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
               results};
  const RayContext top;
  auto visitScene = [&](const Scene& scene) {
    if (!scene.isLoaded()) return;
    for (size_t r = 0; r < scene.rootCount(); ++r) walk.Visit(*scene.GetRoot(r), top);
  };
  for (size_t i = 0; i < running->loadedSceneCount(); ++i) visitScene(running->GetLoadedScene(i));
  // Visited last, so the kept scene's images get the highest depths and win among equal sorting
  // orders.
  visitScene(running->keptScene());
  // The front is the topmost hit: as (order, depth), the hits (0, 3), (1, 2), (0, 7) sort to (1,
  // 2), (0, 7), (0, 3).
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
  // Handler nodes are compared, not hit nodes: moving between two images that share a handler node
  // calls neither exit nor enter. The old ones are looked up before OnPointerExit() runs, as it
  // may change the scene.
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

// Up comes before click, and click before the end of a drag. The flags and nodes are reset only
// after that, so the handlers still see the finished press in their data.
void EventSystem::Release(Pointer& p, bool canceled) {
  if (SceneNode* press = p.press.Get()) {
    if (auto* up = FindHandler<IPointerUpHandler>(press)) up->OnPointerUp(Data(p));
  }
  if (!canceled && p.eligibleForClick) {
    SceneNode* click = p.click.Get();
    // A click needs the release to resolve to the same handler node as the press, so sliding off a
    // button before letting go gives no click.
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
  lastPointerPosition_ = change.position;
  std::vector<RaycastResult> hits;
  RaycastAll(change.position, hits);
  SceneNode* hit = hits.empty() ? nullptr : hits.front().node;
  p.current = hit;
  p.overUI = hit != nullptr;
  switch (change.phase) {
    case TouchPhase::Began: {
      // A new press while the last one is still open closes that one as canceled: up and end of
      // drag are sent, but no click.
      if (p.pressed) Release(p, true);
      // The distance from the pointer's previous position isn't a movement of this press.
      p.delta = {};
      p.pressPosition = change.position;
      UpdateEnter(p, hit);
      p.pressed = true;
      p.eligibleForClick = true;
      SceneNode* down = HandlerNode<IPointerDownHandler>(hit);
      p.click = HandlerNode<IPointerClickHandler>(hit);
      // With no down handler the click node stands in, so Release() still has a node from which to
      // seek an up handler.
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
        // Measured from the press point, so slow moves add up: three moves of (1, 0) count as 3.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < kDragThreshold) break;
        p.dragging = true;
        p.eligibleForClick = false;
        if (auto* begin = FindHandler<IBeginDragHandler>(drag)) begin->OnBeginDrag(Data(p));
      }
      // OnBeginDrag() may have removed the node or ended the press, so the reference is read
      // again.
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
          // Passing no hit sends the exit call. overUI keeps the answer for the lifting point, so
          // a query after the release still tells whether the finger was over the UI.
          UpdateEnter(q, nullptr);
          q.overUI = hit != nullptr;
        }
      }
      break;
    }
  }
}

}  // namespace platform
