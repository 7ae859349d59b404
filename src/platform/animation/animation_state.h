#pragma once
// The animation state of a skeleton: tracks that play clips of its data, advanced by hand by a given
// time (no clock of its own). Only track 0 plays; the queue behind it starts each entry after its
// delay. Event, start, completion and end callbacks fire in time order, also when one advance
// crosses several events, loops or queued entries.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/skeleton_data.h"

namespace platform {

class Skeleton;

class TrackEntry {
 public:
  // nullptr for the empty clip.
  const SkeletonAnimation* animation() const { return animation_; }
  const std::string& animationName() const;
  bool loop() const { return loop_; }
  // Seconds after the previous entry's start at which this one starts (queued entries).
  float delay() const { return delay_; }
  // Seconds played since the entry started.
  float trackTime() const { return trackTime_; }
  void SetTrackTime(float time) { trackTime_ = time; }
  float animationStart() const { return 0.0f; }
  float animationEnd() const { return animation_ != nullptr ? animation_->duration : 0.0f; }
  // The time within the clip: wrapped for a loop, held at the end otherwise.
  float animationTime() const;
  // True once the clip has played to its end at least once.
  bool IsComplete() const { return trackTime_ >= animationEnd(); }
  float timeScale = 1.0f;
  float mixDuration = 0.0f;

 private:
  friend class AnimationState;
  const SkeletonAnimation* animation_ = nullptr;
  bool loop_ = false;
  float delay_ = 0.0f;
  float trackTime_ = 0.0f;
  bool started_ = false;
  bool completeFired_ = false;
};

// Aligned so that what every step reads (the current entry, the queue, the time scale, the update
// depth and what Apply keeps) shares one cache line: every skeleton advances each step.
class alignas(64) AnimationState {
 public:
  using EntryCallback = std::function<void(TrackEntry*)>;
  using EventCallback = std::function<void(TrackEntry*, const SkeletonEvent&)>;

  explicit AnimationState(const SkeletonData* data) : data_(data) {}

  const SkeletonData* data() const { return data_; }
  // Replaces the track's clip and its queue; nullptr when the data has no clip of that name.
  TrackEntry* SetAnimation(int track, const std::string& animationName, bool loop);
  // Queues the clip after the last entry of the track. A delay above 0 starts it that many seconds
  // after the entry before it starts; 0 or less is added to that entry's duration (at least 0). On an
  // empty track it plays at once after the delay. nullptr when the data has no clip of that name.
  TrackEntry* AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  // An entry without a clip, replacing the track's.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  // The track's entry playing now; nullptr for an empty track or another track than 0.
  TrackEntry* GetCurrent(int track) { return track == 0 ? current_.get() : nullptr; }
  void ClearTracks();
  void ClearTrack(int track) {
    if (track == 0) ClearTracks();
  }

  // Advances track 0 by delta × timeScale, firing the callbacks as their times are passed.
  void Update(float delta);
  // Poses the skeleton with what the current entry's clip keys at its time (wrapped for a loop, held
  // at the end otherwise); what the clip posed before another took over goes back to the setup pose.
  // The skeleton remembers the clip and time applied. False without a current entry.
  bool Apply(Skeleton& skeleton) {
    if (posedClip_ != nullptr && (!current_ || current_->animation_ != posedClip_)) ResetPosed(skeleton);
    if (!current_) return false;
    appliedClip_ = current_->animation_;
    appliedLoop_ = current_->loop_;
    appliedTrackTime_ = current_->trackTime_;
    if (appliedClip_ != nullptr && appliedClip_->poses) Pose(skeleton);
    return true;
  }

  // Apply in two halves, for a skeleton posed only when its bones are read: Record keeps the clip
  // and time the current entry plays now (false without a current entry, keeping the last record),
  // and PoseRecorded poses the skeleton from that record as Apply would have then.
  bool Record() {
    if (!current_) return false;
    appliedClip_ = current_->animation_;
    appliedLoop_ = current_->loop_;
    appliedTrackTime_ = current_->trackTime_;
    return true;
  }
  void PoseRecorded(Skeleton& skeleton, bool recorded);
  // The clip of the last record (nullptr for the empty clip or none yet).
  const SkeletonAnimation* appliedClip() const { return appliedClip_; }

  // Applied clip name and time of the last Apply (for tests and a renderer).
  const std::string& appliedAnimation() const;
  float appliedTime() const;

 private:
  TrackEntry* NewEntry(const SkeletonAnimation* animation, bool loop, float delay);
  void StartEntry(TrackEntry& entry);
  void EndCurrent();
  // Plays the current entry from its time for at most `delta` seconds; events and completions fire.
  void AdvanceEntry(TrackEntry& entry, float delta);
  // Apply's work for a clip with keys, and the reset of the clip posed before.
  void Pose(Skeleton& skeleton);
  void ResetPosed(Skeleton& skeleton);

  // The members of the first cache line, in this order (later ones are seldom read).
  const SkeletonData* data_;
  std::unique_ptr<TrackEntry> current_;
  // Seldom more than one entry: a vector keeps its emptiness test beside current_.
  std::vector<std::unique_ptr<TrackEntry>> queue_;

 public:
  float timeScale = 1.0f;

 private:
  int updating_ = 0;
  // What the last Apply posed, kept as read so that the name and the wrapped time are only worked
  // out when asked for: every skeleton applies each step, and nothing headless reads them.
  const SkeletonAnimation* appliedClip_ = nullptr;
  float appliedTrackTime_ = 0.0f;
  bool appliedLoop_ = false;
  // The clip whose keys were last applied to the skeleton (nullptr for none).
  const SkeletonAnimation* posedClip_ = nullptr;

 public:
  std::vector<EntryCallback> Start;
  std::vector<EntryCallback> Complete;
  std::vector<EntryCallback> End;
  std::vector<EventCallback> Event;

 private:
  // Entries that ended during an update stay alive until it returns (callbacks may hold them).
  std::vector<std::unique_ptr<TrackEntry>> ended_;
};

}  // namespace platform
