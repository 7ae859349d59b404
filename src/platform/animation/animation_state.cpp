/*
 * Plays clips on one track: time is added to the current entry, callbacks fire for what that time
 * passes, and a skeleton is posed from the result. New entries are built in queue_ and moved to
 * current_ when they are to play at once; Update moves the front one over when its delay is
 * reached. Callbacks may call back in and replace current_, so the advancing code compares it with
 * its own entry after firing them. Ended entries wait in ended_, which is emptied only when the
 * depth count updating_ is back at zero.
 */
#include "platform/animation/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/skeleton.h"

namespace platform {

const std::string& TrackEntry::animationName() const {
  static const std::string kEmpty = "<empty>";
  return animation_ != nullptr ? animation_->name : kEmpty;
}

// A negative track time, which is a start delay still running, gives 0. At track time 2.5 a clip
// of 1 second gives 0.5 when looped and 1 when not.
float TrackEntry::animationTime() const {
  const float end = animationEnd();
  if (trackTime_ <= 0.0f || end <= 0.0f) return 0.0f;
  if (loop_) return std::fmod(trackTime_, end);
  return std::min(trackTime_, end);
}

// The entry goes to the back of queue_ even when it is to play at once; such callers must move it
// from the back to current_ right after.
TrackEntry* AnimationState::NewEntry(const SkeletonAnimation* animation, bool loop, float delay) {
  auto entry = std::make_unique<TrackEntry>();
  entry->animation_ = animation;
  entry->loop_ = loop;
  entry->delay_ = delay;
  TrackEntry* raw = entry.get();
  queue_.push_back(std::move(entry));
  return raw;
}

void AnimationState::StartEntry(TrackEntry& entry) {
  entry.started_ = true;
  // Iterates over a copy, since a callback may add to or remove from Start and so invalidate the
  // iterators of the original.
  for (const EntryCallback& callback : std::vector<EntryCallback>(Start)) callback(&entry);
}

void AnimationState::EndCurrent() {
  if (!current_) return;
  // current_ is empty before the End callbacks run, so a callback that sets another clip does not
  // end this entry a second time.
  std::unique_ptr<TrackEntry> ending = std::move(current_);
  TrackEntry* raw = ending.get();
  ended_.push_back(std::move(ending));
  // The raised depth keeps a nested EndCurrent from clearing ended_ and freeing the entry that the
  // outer callbacks still receive.
  ++updating_;
  for (const EntryCallback& callback : std::vector<EntryCallback>(End)) callback(raw);
  if (--updating_ == 0) ended_.clear();
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
  if (track != 0 || data_ == nullptr) return nullptr;
  // The lookup comes before anything is cleared, so an unknown name leaves the playing entry and
  // the queue as they were.
  const SkeletonAnimation* animation = data_->FindAnimation(animationName);
  if (animation == nullptr) return nullptr;
  queue_.clear();
  EndCurrent();
  // A callback of the end may have set another entry; this request still wins.
  queue_.clear();
  EndCurrent();
  NewEntry(animation, loop, 0.0f);
  current_ = std::move(queue_.back());
  queue_.pop_back();
  TrackEntry* entry = current_.get();
  StartEntry(*entry);
  // A Start callback may have replaced the entry, which may then be freed already; only its
  // address is compared and the caller gets nullptr.
  return current_.get() == entry ? entry : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animationName, bool loop, float delay) {
  if (track != 0 || data_ == nullptr) return nullptr;
  const SkeletonAnimation* animation = data_->FindAnimation(animationName);
  if (animation == nullptr) return nullptr;
  if (!current_) {
    TrackEntry* entry = NewEntry(animation, loop, std::max(delay, 0.0f));
    current_ = std::move(queue_.back());
    queue_.pop_back();
    // The delay is played as negative track time: with a delay of 0.5 the entry starts at -0.5,
    // and no clip event fires until the time reaches 0.
    entry->trackTime_ = -entry->delay_;
    StartEntry(*entry);
    return entry;
  }
  const TrackEntry& last = queue_.empty() ? *current_ : *queue_.back();
  // After a 2 second clip, a delay of -0.5 becomes 1.5 and one of -3 becomes 0. The stored value
  // is compared with the previous entry's track time in Update.
  if (delay <= 0.0f) delay = std::max(last.animationEnd() + delay, 0.0f);
  return NewEntry(animation, loop, delay);
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (track != 0) return nullptr;
  queue_.clear();
  EndCurrent();
  queue_.clear();
  EndCurrent();
  TrackEntry* entry = NewEntry(nullptr, false, 0.0f);
  entry->mixDuration = mixDuration;
  current_ = std::move(queue_.back());
  queue_.pop_back();
  return entry;
}

void AnimationState::ClearTracks() {
  queue_.clear();
  EndCurrent();
}

// The whole step is added to the track time before callbacks fire, so they see the time at the
// step's end. After each callback the entry must still be current, or the rest of the step is
// dropped.
void AnimationState::AdvanceEntry(TrackEntry& entry, float delta) {
  const float from = entry.trackTime_;
  const float to = from + delta;
  entry.trackTime_ = to;
  const SkeletonAnimation* animation = entry.animation_;
  if (animation == nullptr || to < 0.0f) return;
  const float duration = animation->duration;
  const auto stillCurrent = [&] { return current_.get() == &entry; };
  // Events of one pass of the clip with start <= time < end (or <= end when the pass ends there),
  // in time order across all event timelines; equal times keep the timelines' order.
  const auto fireEvents = [&](float start, float end, bool throughEnd) {
    // Every skeleton advances each step and most passes hold no event: the clip's events by time
    // give the due ones (equal times in timeline order) without a walk of its timelines.
    const std::vector<SkeletonAnimation::EventRef>& events = animation->eventsByTime;
    if (events.empty()) return true;
    // The binary search relies on eventsByTime being sorted by time.
    auto it = std::lower_bound(events.begin(), events.end(), start,
                               [](const SkeletonAnimation::EventRef& e, float t) { return e.time < t; });
    // An event exactly at the end of a step that stops within a pass is left for the next step,
    // whose start includes it; so it fires once, not twice.
    for (; it != events.end() && (it->time < end || (it->time == end && throughEnd)); ++it) {
      const SkeletonEvent& event = animation->timelines[it->timeline].events[it->event];
      for (const EventCallback& callback : std::vector<EventCallback>(Event)) {
        callback(&entry, event);
        if (!stillCurrent()) return false;
      }
    }
    return true;
  };
  const auto fireComplete = [&] {
    for (const EntryCallback& callback : std::vector<EntryCallback>(Complete)) {
      callback(&entry);
      if (!stillCurrent()) return false;
    }
    return true;
  };
  const float start = std::max(from, 0.0f);
  if (!entry.loop_ || duration <= 0.0f) {
    const bool reachesEnd = to >= duration;
    // completeFired_ makes a clip that does not loop fire its events and its completion for one
    // play only, though its track time keeps growing.
    if (!entry.completeFired_ && start <= duration && !fireEvents(start, std::min(to, duration), reachesEnd)) return;
    if (reachesEnd && !entry.completeFired_) {
      entry.completeFired_ = true;
      fireComplete();
    }
    return;
  }
  // With a duration of 1, a step from 0.75 to 2.25 runs three passes: 0.75 to 1 with a completion,
  // 0 to 1 with a completion, then 0 to 0.25. fireEvents takes times within the clip, hence the
  // subtraction of base.
  float base = std::floor(start / duration) * duration;
  for (;;) {
    const float passEnd = base + duration;
    const bool reachesEnd = to >= passEnd;
    if (!fireEvents(start > base ? start - base : 0.0f, std::min(to, passEnd) - base, reachesEnd)) return;
    if (!reachesEnd) return;
    entry.completeFired_ = true;
    if (!fireComplete()) return;
    base = passEnd;
    if (base >= to) return;
  }
}

void AnimationState::Update(float delta) {
  float remaining = delta * timeScale;
  // Most steps of most skeletons pass no event, no end of a pass and no queued start: such a step
  // only moves the time on, which is told here from the same sums the full advance below makes.
  const auto quiet = [&](TrackEntry& entry, float step) {
    // These tests mirror AdvanceEntry's conditions and sums. A change to one must be made in the
    // other, or a step taken as quiet would swallow an event or completion.
    const float to = entry.trackTime_ + step;
    const SkeletonAnimation* animation = entry.animation_;
    if (animation == nullptr || to < 0.0f) return true;
    const float duration = animation->duration;
    const float start = std::max(entry.trackTime_, 0.0f);
    float from = start;
    float until = to;
    if (!entry.loop_ || duration <= 0.0f) {
      if (entry.completeFired_) return true;
      if (to >= duration) return false;
      if (start > duration) return true;
    } else {
      const float base = std::floor(start / duration) * duration;
      if (to >= base + duration) return false;
      from = start > base ? start - base : 0.0f;
      until = to - base;
    }
    const std::vector<SkeletonAnimation::EventRef>& events = animation->eventsByTime;
    if (events.empty()) return true;
    const auto it = std::lower_bound(events.begin(), events.end(), from,
                                     [](const SkeletonAnimation::EventRef& e, float t) { return e.time < t; });
    return it == events.end() || !(it->time < until);
  };
  // A queued entry might start within the step, so the shortcut is taken only with an empty queue.
  if (current_ && queue_.empty()) {
    TrackEntry& entry = *current_;
    const float step = remaining * entry.timeScale;
    if (quiet(entry, step)) {
      entry.trackTime_ = entry.trackTime_ + step;
      return;
    }
  }
  ++updating_;
  while (current_) {
    TrackEntry& entry = *current_;
    const float scale = entry.timeScale;
    if (!queue_.empty()) {
      TrackEntry& next = *queue_.front();
      const float untilNext = std::max(next.delay_ - entry.trackTime_, 0.0f);
      // With a delay of 1, a track time of 0.75, a scale of 2 and 0.5 remaining, untilNext is 0.25
      // and the step offers 1, so the next entry starts. The 0.25 costs 0.125 of the remaining
      // time, and 0.375 goes to the next entry.
      if (remaining * scale >= untilNext) {
        AdvanceEntry(entry, untilNext);
        if (current_.get() != &entry) break;
        // At scale 0 this branch is reached only when untilNext is 0; the test avoids dividing by
        // zero.
        if (scale > 0.0f) remaining -= untilNext / scale;
        std::unique_ptr<TrackEntry> started = std::move(queue_.front());
        queue_.erase(queue_.begin());
        EndCurrent();
        current_ = std::move(started);
        TrackEntry* raw = current_.get();
        StartEntry(*raw);
        if (current_.get() != raw) break;
        continue;
      }
    }
    AdvanceEntry(entry, remaining * scale);
    break;
  }
  if (--updating_ == 0) ended_.clear();
}

// Needs both a current entry and a clip in appliedClip_; Apply checks them before calling.
void AnimationState::Pose(Skeleton& skeleton) {
  skeleton.ApplyAnimation(*appliedClip_, current_->animationTime());
  posedClip_ = appliedClip_;
}

// Reads the recorded fields rather than current_, which may have moved on since Record. With
// recorded false it only undoes the earlier pose.
void AnimationState::PoseRecorded(Skeleton& skeleton, bool recorded) {
  if (posedClip_ != nullptr && (!recorded || appliedClip_ != posedClip_)) ResetPosed(skeleton);
  if (!recorded || appliedClip_ == nullptr || !appliedClip_->poses) return;
  skeleton.ApplyAnimation(*appliedClip_, appliedTime());
  posedClip_ = appliedClip_;
}

// posedClip_ must not be null here; both callers test it first.
void AnimationState::ResetPosed(Skeleton& skeleton) {
  skeleton.ResetAnimated(*posedClip_);
  posedClip_ = nullptr;
}

const std::string& AnimationState::appliedAnimation() const {
  static const std::string kNone;
  return appliedClip_ != nullptr ? appliedClip_->name : kNone;
}

// A temporary entry is filled in so that the wrapping and holding rules stay in animationTime
// alone.
float AnimationState::appliedTime() const {
  TrackEntry posed;
  posed.animation_ = appliedClip_;
  posed.loop_ = appliedLoop_;
  posed.trackTime_ = appliedTrackTime_;
  return posed.animationTime();
}

}  // namespace platform
