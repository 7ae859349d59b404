/*
 * Scrolls by moving the content node's local position and carrying its anchored position along.
 * Drags, the glide and set offsets go through Place, which moves both, and then NotifyIfMoved,
 * which tells the listeners if the offset differs from the last one reported. LateUpdate measures
 * speed during a drag, glides afterwards, and picks up moves made directly on the node. A drag
 * runs from BeginDragAt through DragTo to EndDragAt; the later calls do nothing without the first.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/event_system.h"

namespace platform {

namespace {
// Below this speed (units per second) the glide stops.
constexpr float kRestSpeed = 1.0f;
}  // namespace

// The content and viewport pointers are left out because they name the source's rectangles; the
// copied paths let Awake find the copy's own. Listeners, speed and drag state start fresh too.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      contentPath(other.contentPath),
      viewportPath(other.viewportPath),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {}

// Paths fill in only what has not been set already. The starting offset counts as reported, so
// listeners hear nothing until the content moves from it.
void ScrollRect::Awake() {
  SceneNode* own = node();
  if (own == nullptr) return;
  if (content_ == nullptr && !contentPath.empty()) {
    if (SceneNode* found = own->Find(contentPath)) content_ = found->GetComponent<RectTransform>();
  }
  if (viewport_ == nullptr && !viewportPath.empty()) {
    if (SceneNode* found = own->Find(viewportPath)) viewport_ = found->GetComponent<RectTransform>();
  }
  lastReported_ = offset();
  reportedOnce_ = true;
  FollowFromHere();
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  lastReported_ = offset();
  reportedOnce_ = true;
  FollowFromHere();
}

RectTransform* ScrollRect::viewport() const {
  if (viewport_ != nullptr) return viewport_;
  SceneNode* own = node();
  return own != nullptr ? own->GetComponent<RectTransform>() : nullptr;
}

Vector2 ScrollRect::offset() const {
  if (content_ == nullptr || content_->node() == nullptr) return {};
  const Vector3 p = content_->node()->localPosition();
  return {p.x, p.y};
}

// Moves without reporting, so callers follow it with NotifyIfMoved. The node's z is kept.
void ScrollRect::Place(Vector2 to) {
  if (content_ == nullptr || content_->node() == nullptr) return;
  SceneNode* moved = content_->node();
  const Vector3 p = moved->localPosition();
  if (p.x == to.x && p.y == to.y) return;
  moved->SetLocalPosition({to.x, to.y, p.z});
  FollowContent();
}

void ScrollRect::FollowFromHere() {
  followed_ = offset();
  followedAnchored_ = content_ != nullptr ? content_->anchoredPosition() : Vector2{};
  followBase_ = {followedAnchored_.x - followed_.x, followedAnchored_.y - followed_.y};
}

void ScrollRect::FollowContent() {
  if (content_ == nullptr || content_->node() == nullptr) return;
  const Vector2 at = offset();
  if (at.x == followed_.x && at.y == followed_.y) return;
  // Local positions and anchored positions share the parent's axes and units. The rectangle is
  // placed from a fixed base, so that long scrolling adds up no rounding.
  const Vector2 anchored = content_->anchoredPosition();
  // A different anchored position means other code moved the rectangle, so the base is worked out
  // again to keep that shift. With followed y 30 and anchored y set to 0 from outside, the base
  // becomes -30, and an offset of 40 then gives 10.
  if (anchored.x != followedAnchored_.x || anchored.y != followedAnchored_.y)
    followBase_ = {anchored.x - followed_.x, anchored.y - followed_.y};
  followedAnchored_ = {followBase_.x + at.x, followBase_.y + at.y};
  content_->SetAnchoredPosition(followedAnchored_);
  followed_ = at;
}

void ScrollRect::SetOffset(Vector2 to) {
  Place(to);
  NotifyIfMoved();
}

Vector2 ScrollRect::ScrollRange() const {
  const RectTransform* view = viewport();
  if (content_ == nullptr || view == nullptr) return {};
  const Rect c = content_->rect();
  const Rect v = view->rect();
  return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

// With a vertical range of 300, an offset of 75 gives y = 1 - 75 / 300 = 0.75, and
// SetNormalizedPosition turns 0.75 back into 75. The range checks also keep the division from
// meeting zero.
Vector2 ScrollRect::normalizedPosition() const {
  const Vector2 range = ScrollRange();
  const Vector2 at = offset();
  const float x = range.x > 0.0f ? -at.x / range.x : 0.0f;
  const float y = range.y > 0.0f ? 1.0f - at.y / range.y : 1.0f;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const Vector2 range = ScrollRange();
  Vector2 to = offset();
  to.x = range.x > 0.0f ? -position.x * range.x : 0.0f;
  to.y = range.y > 0.0f ? (1.0f - position.y) * range.y : 0.0f;
  SetOffset(to);
}

// ScrollRange is never negative, so the lower bounds stay at or below the upper ones, as
// std::clamp requires.
Vector2 ScrollRect::Clamp(Vector2 at) const {
  const Vector2 range = ScrollRange();
  return {std::clamp(at.x, -range.x, 0.0f), std::clamp(at.y, 0.0f, range.y)};
}

// An empty listener gets 0, which is never a real id since ids start at 1. Removed entries are
// swept only outside a report, because erasing would shift the indexes that NotifyIfMoved is
// walking.
int ScrollRect::AddValueChangedListener(ValueListener listener) {
  if (!listener) return 0;
  if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.call; });
  const int id = nextListenerId_++;
  listeners_.push_back(Listener{id, std::move(listener)});
  return id;
}

void ScrollRect::RemoveValueChangedListener(int id) {
  for (Listener& l : listeners_) {
    // Emptying the call marks the entry as removed even in the middle of a report; the entry
    // itself goes at a later sweep.
    if (l.id == id) l.call = nullptr;
  }
  if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.call; });
}

size_t ScrollRect::valueChangedListenerCount() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return static_cast<bool>(l.call); }));
}

void ScrollRect::NotifyIfMoved() {
  // A direct move of the content node is drawn where it went too.
  FollowContent();
  const Vector2 at = offset();
  if (reportedOnce_ && at.x == lastReported_.x && at.y == lastReported_.y) return;
  // Stored before the calls, so a listener that moves the content starts a nested report of the
  // new position and the old one is not sent again.
  lastReported_ = at;
  reportedOnce_ = true;
  const Vector2 normalized = normalizedPosition();
  // Listeners added while calling wait for the next report; removed ones are skipped at once.
  ++invoking_;
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) {
    if (listeners_[i].call) {
      // Calls a copy, since the listener may remove itself, or add another and so reallocate the
      // list, while it runs.
      ValueListener call = listeners_[i].call;
      call(normalized);
    }
  }
  --invoking_;
}

void ScrollRect::BeginDragAt(Vector2 pointer) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = Vector2{};
  dragPointerStart_ = pointer;
  dragContentStart_ = offset();
  lastDragOffset_ = dragContentStart_;
}

void ScrollRect::DragTo(Vector2 pointer) {
  if (!dragging_) return;
  // Each position is worked out from the drag's start, not from the previous step. A pointer
  // pulled 50 past a bound must therefore come back those 50 before the content leaves the edge.
  Vector2 to = dragContentStart_;
  if (horizontal_) to.x += pointer.x - dragPointerStart_.x;
  if (vertical_) to.y += pointer.y - dragPointerStart_.y;
  to = Clamp(to);
  Place(to);
  NotifyIfMoved();
}

void ScrollRect::EndDragAt(Vector2 pointer) {
  if (!dragging_) return;
  // The last move must come before the flag is cleared, or DragTo would ignore it. With inertia
  // the speed is kept for LateUpdate to glide on.
  DragTo(pointer);
  dragging_ = false;
  if (!inertia_) velocity_ = Vector2{};
}

Vector2 ScrollRect::ViewportPoint(Vector2 screen) const {
  const RectTransform* view = viewport();
  if (view == nullptr) return screen;
  // UI units are screen pixels (scale is not counted): only the origin differs.
  const Rect at = ScreenRect(*view);
  return {screen.x - at.x, screen.y - at.y};
}

// The drag starts where the pointer passed the event system's threshold, so the content does not
// jump by the threshold's distance.
void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  if (eventData.button != 0) return;
  BeginDragAt(ViewportPoint(eventData.position));
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  if (eventData.button != 0) return;
  DragTo(ViewportPoint(eventData.position));
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
  if (eventData.button != 0) return;
  EndDragAt(ViewportPoint(eventData.position));
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2{};
}

void ScrollRect::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  // A zero frame time is skipped because the drag speed divides by it.
  if (content_ != nullptr && dt > 0.0f) {
    const Vector2 at = offset();
    if (dragging_) {
      // The speed the drag gave, smoothed over the last frames, for the glide after it.
      if (inertia_) {
        const Vector2 now{(at.x - lastDragOffset_.x) / dt, (at.y - lastDragOffset_.y) / dt};
        // A frame of 0.02 s moves the speed a fifth of the way to the latest reading; frames of
        // 0.1 s or longer take the reading whole.
        const float blend = std::min(1.0f, dt * 10.0f);
        velocity_.x += (now.x - velocity_.x) * blend;
        velocity_.y += (now.y - velocity_.y) * blend;
      }
      lastDragOffset_ = at;
    } else {
      // The clamp below runs even with no speed, so an offset set beyond the bounds is reported as
      // set and then pulled back here.
      Vector2 to = at;
      if (inertia_ && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        // The power makes the slowing depend on time rather than frame count: at a rate of 0.135,
        // two frames of half a second keep about 0.367 each, 0.135 together.
        const float keep = std::pow(decelerationRate_, dt);
        velocity_.x *= keep;
        velocity_.y *= keep;
        if (std::fabs(velocity_.x) < kRestSpeed) velocity_.x = 0.0f;
        if (std::fabs(velocity_.y) < kRestSpeed) velocity_.y = 0.0f;
        if (horizontal_) to.x += velocity_.x * dt;
        if (vertical_) to.y += velocity_.y * dt;
      }
      // Clamped movement: the content settles inside its bounds; a bound stops the glide there.
      const Vector2 clamped = Clamp(to);
      if (clamped.x != to.x) velocity_.x = 0.0f;
      if (clamped.y != to.y) velocity_.y = 0.0f;
      Place(clamped);
    }
  }
  // Outside the checks above, so a direct move of the content node is reported even in a frame of
  // zero length.
  NotifyIfMoved();
}

}  // namespace platform
