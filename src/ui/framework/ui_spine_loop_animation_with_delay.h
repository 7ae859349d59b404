#pragma once
// A skeletal clip replayed after a pause: it plays once, `delay` seconds of scaled time pass, and it
// plays again, until Stop or another PlayAnimation. With no delay the clip simply loops. A clip the
// skeleton lacks never completes, so the loop then waits (the skeleton helper warns).
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SkeletonGraphic;
}

namespace UI {

class UISpineLoopAnimationWithDelay : public platform::Component {
 public:
  // The helper on the graphic's node, added when missing.
  static UISpineLoopAnimationWithDelay* GetOrCreate(platform::SkeletonGraphic* target, float delay = 3.0f);

  // setDelay -1 keeps the current delay.
  void PlayAnimation(const std::string& clipName, float setDelay = -1.0f);
  void RestartAnimation();
  void Stop();

  platform::SkeletonGraphic* frameFgAnimator = nullptr;
  float delay = 0.0f;
  bool isPlaying = false;
  std::string currentClipName;

 private:
  void OnComplete();

  bool listening_ = false;
  platform::RoutineHandle restart_;
};

}  // namespace UI
