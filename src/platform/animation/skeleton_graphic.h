#pragma once
// A skeletal-animation character drawn on the UI: the animation its first track plays and whether
// it loops. Headless: state only.
#include <string>

#include "platform/component.h"

namespace platform {

class SkeletonGraphic : public Component {
 public:
  // Replaces what the track plays (only track 0 is kept).
  void SetAnimation(int track, const std::string& animationName, bool loop) {
    if (track != 0) return;
    animationName_ = animationName;
    loop_ = loop;
  }
  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }

 private:
  std::string animationName_;
  bool loop_ = false;
};

// The animation component types that templates name ("SkeletonGraphic").
void RegisterAnimationComponentTypes();

}  // namespace platform
