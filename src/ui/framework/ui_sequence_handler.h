#pragma once
// An ordered group of template tweens with timed callbacks. Entries run in ascending `order`; an
// entry starts `delay` seconds after everything of the lower orders has ended, and entries of one
// order start together (at the delay of the first of them). Callbacks of an entry fire on the
// handler's own clock (the engine's scaled frame time since Play), not on the tweens' position.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sequence_player.h"
#include "platform/component.h"
#include "platform/object.h"
#include "ui/framework/ui_tween_animation.h"

namespace UI {

class UISequenceHandler : public platform::Component, public ISequencePlayer {
 public:
  using Event = std::vector<std::function<void()>>;

  struct SequenceData {
    int order = 0;
    float delay = 0.0f;
    // The tween components by path below the handler's node ("" for the node itself); found when
    // the handler wakes.
    std::vector<std::string> tweenPaths;
    std::vector<UITweenAnimation*> tweens;
    bool useCallback = false;
    Event callback;
  };

  UISequenceHandler() = default;
  // A copy keeps the set-up (entries by path, callbacks, listeners) and none of the state.
  UISequenceHandler(const UISequenceHandler& other);

  bool playOnEnable = false;
  std::vector<SequenceData> playList;
  Event onComplete;

  // From the beginning, delays included; re-arms the callbacks.
  void Play() override;
  // Back to the start values (plays first when never built).
  void Rewind();
  // Jumps to the end; with callbacks every callback still due fires, without them none will.
  void Complete(bool withCallbacks);

  bool IsBuilt() const { return built_; }
  bool IsPlaying() const { return playing_; }
  float Elapsed() const { return elapsed; }
  // The length of the built timeline.
  float Duration() const { return duration_; }
  // The start time of every tween of the built timeline, in insertion order.
  std::vector<std::pair<float, const UITweenAnimation*>> Timeline() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Entry {
    float start = 0.0f;
    platform::ObjectRef<UITweenAnimation> tween;
  };

  void Build();
  void CheckCallbacks();
  // The sequence: places every tween at the position, those not yet started left rewound.
  void ApplyPosition();
  void RewindTweens();
  void FinishSequence();

  // Start time -> callbacks, in insertion (ascending) order.
  std::vector<std::pair<float, Event>> callbackTable;
  float elapsed = 0.0f;
  float lastPlayCallbackTime = -1.0f;
  float maxCallbackTime = 0.0f;
  bool callbackComplete = false;

  std::vector<Entry> entries_;
  float duration_ = 0.0f;
  float position_ = 0.0f;
  bool built_ = false;
  bool playing_ = false;
  bool sequenceComplete_ = false;
};

}  // namespace UI
