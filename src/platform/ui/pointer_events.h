#pragma once
// What a pointer event tells its handler, and the handler interfaces that the event system looks for
// on the nodes under a pointer (see event_system.h).
#include <typeinfo>

#include "platform/math_types.h"

namespace platform {

class SceneNode;

struct PointerEventData {
  int pointerId = 0;  // the finger id; -1 for the mouse's primary button
  int button = 0;     // 0 the primary (left) button; touches are primary
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  SceneNode* pointerCurrentRaycast = nullptr;  // the front hit now
  SceneNode* pointerPress = nullptr;           // the node that took the press
  SceneNode* pointerEnter = nullptr;           // the node the pointer is over (its handler's node)
  SceneNode* pointerDrag = nullptr;            // the node taking the drag
  SceneNode* pointerClick = nullptr;           // the node whose click handler took the press
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};
class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};
class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};
class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

// A component that implements several handler interfaces but takes only some events: the search
// for a handler passes over it for the others.
class ISelectiveHandler {
 public:
  virtual bool HandlesPointerEvent(const std::type_info& handler) const = 0;

 protected:
  ~ISelectiveHandler() = default;
};

}  // namespace platform
