#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle. The content's local
// position is the scroll offset: y grows as a vertical list scrolls down (0 at the top), x goes
// negative as a horizontal one scrolls right (0 at the left). The content's rectangle (what is
// drawn and hit) moves with it: its anchored position is the template's plus the offset. Dragging
// moves the content with the pointer, clamped to the content's bounds; after the drag it glides on
// and slows down. Every move (a set, a drag, the glide, or a direct move of the content node) is
// reported once to the value-changed listeners with the normalised position, in the frame's late
// update at the latest. The event system's drags reach it from the pointer (a drag that starts on
// a cell's button comes here, the nearest drag handler up); the position calls below take the
// same drag from tests or other callers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using ValueListener = std::function<void(Vector2)>;

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  // Both default to this node's own rectangle (viewport) and nothing (content); a template names
  // them by path below this node.
  RectTransform* content() const { return content_; }
  void SetContent(RectTransform* content);
  // The viewport, or this node's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  // The share of the speed left after one second of gliding.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // Ends any glide.
  void StopMovement() { velocity_ = Vector2{}; }
  bool dragging() const { return dragging_; }

  // The content's local position as (x, y).
  Vector2 offset() const;
  // Moves the content (unclamped) and reports the move at once.
  void SetOffset(Vector2 offset);

  // x: 0 at the left edge, 1 at the right; y: 1 at the top, 0 at the bottom. Along an axis whose
  // content is no larger than the viewport: 0 for x, 1 for y. Outside 0..1 when the content lies
  // beyond its bounds.
  Vector2 normalizedPosition() const;
  // Places the content at that share of its scroll range (0 along an axis with no range).
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  // How far the content can scroll along each axis (0 when it fits).
  Vector2 ScrollRange() const;

  // Value-changed listeners: each id stays valid until removed.
  int AddValueChangedListener(ValueListener listener);
  void RemoveValueChangedListener(int id);
  size_t valueChangedListenerCount() const;

  // A drag by pointer positions in the viewport's units.
  void BeginDragAt(Vector2 pointer);
  void DragTo(Vector2 pointer);
  void EndDragAt(Vector2 pointer);

  // The event system's drag of the primary button, in screen pixels.
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

  // The content path and viewport path a template gives, resolved when loaded.
  std::string contentPath;
  std::string viewportPath;

 protected:
  void Awake() override;
  // A drag cut off by disabling gets no end: it ends here.
  void OnDisable() override;

 private:
  void LateUpdate() override;
  // The pointer's screen position in the viewport's units.
  Vector2 ViewportPoint(Vector2 screen) const;
  Vector2 Clamp(Vector2 offset) const;
  void Place(Vector2 offset);
  // Reports the current position when it moved since the last report.
  void NotifyIfMoved();
  // Moves the content's rectangle by what its local position moved since the last call.
  void FollowContent();
  // Starts following the content where it stands now.
  void FollowFromHere();

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 dragPointerStart_;
  Vector2 dragContentStart_;
  Vector2 lastDragOffset_;
  Vector2 lastReported_;
  bool reportedOnce_ = false;
  // The content's local position its rectangle was last moved to, the anchored position it was
  // given, and the anchored position at offset 0 (worked out afresh when something else moved it).
  Vector2 followed_;
  Vector2 followedAnchored_;
  Vector2 followBase_;

  struct Listener {
    int id = 0;
    ValueListener call;
  };
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  int invoking_ = 0;
};

}  // namespace platform
