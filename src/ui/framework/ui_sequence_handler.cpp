/*
 * Turns the play list into a timeline of tween start times and moves the tweens along it. Awake
 * resolves the tween paths, the first Play or Complete builds the timeline, and later plays only
 * rewind it. Update advances two clocks: position_ drives the tweens and stops at duration_, while
 * elapsed drives the callbacks and runs on. FinishSequence raises onComplete once per run, and
 * RewindTweens arms it again.
 */
#include "ui/framework/ui_sequence_handler.h"

#include <algorithm>
#include <iterator>

#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "ui/framework/ui_parts.h"

namespace UI {

UISequenceHandler::UISequenceHandler(const UISequenceHandler& other)
    : platform::Component(other),
      ISequencePlayer(other),
      playOnEnable(other.playOnEnable),
      playList(other.playList),
      onComplete(other.onComplete) {
  // The copied pointers still name the original's tweens; the copy finds its own by path in Awake.
  for (SequenceData& data : playList) data.tweens.clear();
}

void UISequenceHandler::Awake() {
  for (SequenceData& data : playList) {
    data.tweens.clear();
    for (const std::string& path : data.tweenPaths) {
      UITweenAnimation* tween = FindPart<UITweenAnimation>(node(), path);
      if (tween == nullptr) LogUtil::LogError("tween is null !! " + name() + "/" + path);
      else data.tweens.push_back(tween);
    }
  }
}

void UISequenceHandler::OnEnable() {
  if (playOnEnable) Play();
}

void UISequenceHandler::Build() {
  entries_.clear();
  callbackTable.clear();
  maxCallbackTime = 0.0f;
  duration_ = 0.0f;
  std::vector<SequenceData*> sorted;
  for (SequenceData& data : playList) sorted.push_back(&data);
  // Stable, because the first entry of an order in playList decides the delay for that whole
  // order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const SequenceData* a, const SequenceData* b) { return a->order < b->order; });
  int previousOrder = -1;
  float start = 0.0f;
  for (const SequenceData* data : sorted) {
    // With order 0 at delay 0.5 and a tween of 2 seconds, duration_ becomes 2.5, so order 1 with
    // delay 1 starts at 3.5. A second entry of order 0 starts at 0.5 whatever its own delay.
    if (data->order != previousOrder) start = data->delay + duration_;
    previousOrder = data->order;
    for (UITweenAnimation* tween : data->tweens) {
      if (tween == nullptr) continue;
      if (!tween->HasTween() && !tween->CreateTween()) {
        const platform::SceneNode* own = tween->node();
        const platform::SceneNode* parent = own != nullptr ? own->parent() : nullptr;
        LogUtil::LogError("tween is null !! " + (parent != nullptr ? parent->name() : std::string()) + "/" + tween->name());
        continue;
      }
      entries_.push_back({start, platform::ObjectRef<UITweenAnimation>(tween)});
      // Only tweens extend the timeline; an entry with callbacks alone does not push back later
      // orders.
      duration_ = std::max(duration_, start + tween->TotalDuration());
    }
    if (data->useCallback) {
      maxCallbackTime = std::max(maxCallbackTime, start);
      // Exact float comparison works for entries of one order, since they share the same computed
      // start.
      auto slot = std::find_if(callbackTable.begin(), callbackTable.end(), [start](const auto& e) { return e.first == start; });
      if (slot == callbackTable.end()) {
        callbackTable.emplace_back(start, Event{});
        slot = std::prev(callbackTable.end());
      }
      slot->second.insert(slot->second.end(), data->callback.begin(), data->callback.end());
    }
  }
  std::sort(callbackTable.begin(), callbackTable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  built_ = true;
  RewindTweens();
}

std::vector<std::pair<float, const UITweenAnimation*>> UISequenceHandler::Timeline() const {
  std::vector<std::pair<float, const UITweenAnimation*>> out;
  for (const Entry& entry : entries_) out.emplace_back(entry.start, entry.tween.Get());
  return out;
}

void UISequenceHandler::RewindTweens() {
  position_ = 0.0f;
  playing_ = false;
  sequenceComplete_ = false;
  // Latest first, so the earliest tween of a shared property sets its start value.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (UITweenAnimation* tween = it->tween.Get()) tween->Goto(0.0f);
}

// Runs forward, so among started tweens of a shared property the later one writes last.
void UISequenceHandler::ApplyPosition() {
  for (const Entry& entry : entries_) {
    UITweenAnimation* tween = entry.tween.Get();
    if (tween != nullptr && position_ >= entry.start) tween->Goto(position_ - entry.start);
  }
}

void UISequenceHandler::FinishSequence() {
  playing_ = false;
  if (sequenceComplete_) return;
  sequenceComplete_ = true;
  // A copy: a listener may rewind or replay the handler.
  const Event listeners = onComplete;
  for (const auto& listener : listeners)
    if (listener) listener();
}

void UISequenceHandler::Play() {
  if (built_) RewindTweens();
  else Build();
  // With no tweens duration_ is 0, and the next Update completes the sequence.
  playing_ = true;
  callbackComplete = false;
  elapsed = 0.0f;
  // Below 0, so that a callback with start 0 passes the strict comparison in CheckCallbacks.
  lastPlayCallbackTime = -1.0f;
}

void UISequenceHandler::Rewind() {
  if (!built_) Play();
  RewindTweens();
}

void UISequenceHandler::Complete(bool withCallbacks) {
  if (!built_) Build();
  position_ = duration_;
  ApplyPosition();
  // The last callback's time makes all the remaining ones due at once.
  elapsed = maxCallbackTime;
  if (withCallbacks) CheckCallbacks();
  else callbackComplete = true;
  FinishSequence();
}

void UISequenceHandler::Update() {
  const float dt = platform::Time::deltaTime();
  if (playing_) {
    position_ = std::min(position_ + dt, duration_);
    ApplyPosition();
  }
  elapsed += dt;
  // Outside the playing_ test, because a callback may lie past the last tween: with duration_ 2.5
  // and a callback at 3, it still fires half a second after onComplete.
  CheckCallbacks();
  if (playing_ && position_ >= duration_) FinishSequence();
}

void UISequenceHandler::CheckCallbacks() {
  if (callbackComplete || callbackTable.empty()) return;
  for (size_t i = 0; i < callbackTable.size(); ++i) {
    const float t = callbackTable[i].first;
    if (!(lastPlayCallbackTime < t && t <= elapsed)) continue;
    const Event events = callbackTable[i].second;
    // Both marks are set before the callbacks run; set afterwards, they would overwrite the reset
    // made by a callback that calls Play.
    lastPlayCallbackTime = t;
    if (t >= maxCallbackTime) callbackComplete = true;
    for (const auto& event : events)
      if (event) event();
  }
}

}  // namespace UI
