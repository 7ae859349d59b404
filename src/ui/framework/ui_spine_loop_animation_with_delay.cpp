/*
 * Runs a cycle of clip, pause and clip from two events. PlayAnimation starts the clip and raises
 * isPlaying; its completion lowers the flag and schedules RestartAnimation, which calls
 * PlayAnimation again with the stored name and delay. restart_ holds the scheduled call so that it
 * can be cancelled.
 */
#include "ui/framework/ui_spine_loop_animation_with_delay.h"

#include "battle/characters/spine_extension.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/timed_call.h"

namespace UI {

UISpineLoopAnimationWithDelay* UISpineLoopAnimationWithDelay::GetOrCreate(platform::SkeletonGraphic* target, float delay) {
  if (target == nullptr || target->node() == nullptr) return nullptr;
  auto* helper = target->GetComponent<UISpineLoopAnimationWithDelay>();
  if (helper == nullptr) helper = target->node()->AddComponent<UISpineLoopAnimationWithDelay>();
  helper->frameFgAnimator = target;
  helper->delay = delay;
  return helper;
}

void UISpineLoopAnimationWithDelay::PlayAnimation(const std::string& clipName, float setDelay) {
  if (setDelay != -1.0f) delay = setDelay;
  currentClipName = clipName;
  // A restart still pending from the previous clip would otherwise cut into the new one.
  StopRoutine(restart_);
  if (delay == 0.0f) {
    SpineExtension::PlayAnimation(frameFgAnimator, clipName, true);
    return;
  }
  SpineExtension::PlayAnimation(frameFgAnimator, clipName, false);
  // One listener for the helper's life, however often it plays.
  if (!listening_ && frameFgAnimator != nullptr && frameFgAnimator->state() != nullptr) {
    listening_ = true;
    const platform::ObjectRef<UISpineLoopAnimationWithDelay> self(this);
    frameFgAnimator->state()->Complete.push_back([self](platform::TrackEntry*) {
      if (UISpineLoopAnimationWithDelay* alive = self.Get()) alive->OnComplete();
    });
  }
  isPlaying = true;
}

void UISpineLoopAnimationWithDelay::OnComplete() {
  // The listener hears every completion of the state, so only the first after a PlayAnimation
  // counts. A clip of 2 seconds with delay 3 starts again about 5 seconds after it began.
  if (!isPlaying) return;
  isPlaying = false;
  const platform::ObjectRef<UISpineLoopAnimationWithDelay> self(this);
  restart_ = platform::InvokeAfter(*this, delay, [self] {
    if (UISpineLoopAnimationWithDelay* alive = self.Get()) alive->RestartAnimation();
  });
}

void UISpineLoopAnimationWithDelay::RestartAnimation() {
  // Passes currentClipName by reference to the method that assigns it, a self-assignment that
  // std::string permits.
  if (!currentClipName.empty()) PlayAnimation(currentClipName, -1.0f);
}

void UISpineLoopAnimationWithDelay::Stop() {
  if (frameFgAnimator != nullptr) {
    frameFgAnimator->SetEmptyAnimation(0, 0.0f);
    if (frameFgAnimator->node() != nullptr) frameFgAnimator->node()->SetActive(false);
  }
  StopRoutine(restart_);
}

}  // namespace UI
