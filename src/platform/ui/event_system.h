#pragma once
// Pointer and touch routing for the UI. Mouse and touch changes are injected (by tests, or by a
// window's event pump) and take effect in the next frame the event system samples. Each pointer is
// ray cast against the UI front to back: canvases by sort order, then later nodes over earlier
// ones; only active images that are raycast targets count, and a canvas group that does not block
// raycasts lets the ray through everything below it. The nearest component up the hit's parents
// that handles an event gets it: pointer down and up, a click when released over the object that
// was pressed, enter and exit, and drags.
//
// One event system serves one engine; the most recently enabled one is current.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Image;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;  // screen pixels from the bottom-left corner
};

struct RaycastResult {
  SceneNode* node = nullptr;  // the hit graphic's node
  int sortingOrder = 0;
  int depth = 0;  // draw order among the graphics: higher is drawn later (on top)
};

// The screen rectangle of a UI rectangle (scale and rotation not counted).
Rect ScreenRect(const RectTransform& rect);

// The nearest component of type H on the node or above it that is active and enabled, or nullptr.
template <class H>
H* FindHandler(SceneNode* node);

class EventSystem : public Component {
 public:
  static constexpr int kMousePointerId = -1;
  // Pixels a pressed pointer moves before a drag begins.
  static constexpr float kDragThreshold = 10.0f;

  ~EventSystem() override;

  // The most recently enabled event system, or nullptr.
  static EventSystem* current();

  // Queued until the next frame samples them, in order.
  void InjectTouch(const Touch& touch) { pending_.push_back(touch); }
  void InjectMouseDown(Vector2 position) { pending_.push_back({kMousePointerId, TouchPhase::Began, position}); }
  void InjectMouseMove(Vector2 position) { pending_.push_back({kMousePointerId, TouchPhase::Moved, position}); }
  void InjectMouseUp(Vector2 position) { pending_.push_back({kMousePointerId, TouchPhase::Ended, position}); }
  // A whole tap: down and up at one place in the next frame.
  void InjectTap(Vector2 position, int fingerId = 0);

  // The touch changes of this frame, in injection order (the mouse not included). Reading them
  // samples the frame's input if the event system has not done so yet.
  const std::vector<Touch>& touches();

  // Every hit at the position, front first, into the caller's list (cleared first).
  void RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const;
  // Whether anything of the UI is under the position.
  bool IsPointerOverUI(Vector2 position) const;
  // Whether the pointer (finger id, or kMousePointerId) is down or last seen over UI.
  bool IsPointerOverGameObject(int pointerId) const;
  // Where the last pointer change of any pointer was (the origin before the first).
  Vector2 lastPointerPosition() const { return lastPointerPosition_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  // Applies the queued changes once per frame.
  void Sample();
  struct Pointer {
    int id = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    bool overUI = false;
    ObjectRef<SceneNode> current;
    ObjectRef<SceneNode> press;
    ObjectRef<SceneNode> click;
    ObjectRef<SceneNode> enter;
    ObjectRef<SceneNode> drag;
  };
  void Process(const Touch& change);
  Pointer& Acquire(int pointerId);
  PointerEventData Data(const Pointer& p) const;
  void UpdateEnter(Pointer& p, SceneNode* hit);
  void Release(Pointer& p, bool canceled);

  std::vector<Touch> pending_;
  std::vector<Touch> frameTouches_;
  std::vector<Pointer> pointers_;
  int64_t sampledFrame_ = -1;
  Vector2 lastPointerPosition_;
};

template <class H>
H* FindHandler(SceneNode* node) {
  for (SceneNode* n = node; n != nullptr; n = n->parent()) {
    if (!n->activeInHierarchy()) continue;
    for (size_t i = 0; i < n->componentCount(); ++i) {
      Component* c = n->GetComponentAt(i);
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      H* handler = dynamic_cast<H*>(c);
      if (handler == nullptr) continue;
      if (auto* selective = dynamic_cast<const ISelectiveHandler*>(c); selective != nullptr && !selective->HandlesPointerEvent(typeid(H)))
        continue;
      return handler;
    }
  }
  return nullptr;
}

}  // namespace platform
