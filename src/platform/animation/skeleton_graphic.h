#pragma once
// A skeletal-animation character drawn on the UI: the animation its first track plays and whether
// it loops. With a data asset it also keeps an animation state of that data, advanced each frame by
// the scaled frame time while the graphic is enabled and active (its completion callbacks fire
// then). Headless: state only.
#include <memory>
#include <string>

#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton_data.h"
#include "platform/component.h"

namespace platform {

class SkeletonGraphic : public Component {
 public:
  SkeletonGraphic() = default;
  // A copy keeps the settings and the data asset, with a fresh state.
  SkeletonGraphic(const SkeletonGraphic& other)
      : Component(other), timeScale(other.timeScale), animationName_(other.animationName_), loop_(other.loop_) {
    SetSkeletonDataAsset(other.skeletonDataAsset_);
  }

  // Replaces what the track plays (only track 0 is kept).
  void SetAnimation(int track, const std::string& animationName, bool loop) {
    if (track != 0) return;
    animationName_ = animationName;
    loop_ = loop;
    if (state_) state_->SetAnimation(0, animationName, loop);
  }
  // Track 0 plays nothing from now on, without mixing from what it played.
  void SetEmptyAnimation(int track, float mixDuration) {
    if (track != 0) return;
    animationName_.clear();
    loop_ = false;
    if (state_) state_->SetEmptyAnimation(0, mixDuration);
  }
  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }

  // Assigns the data and makes a new state for it (none without skeleton data).
  void SetSkeletonDataAsset(SkeletonDataAsset* asset) {
    skeletonDataAsset_ = asset;
    state_.reset();
    if (asset != nullptr && asset->GetSkeletonData() != nullptr)
      state_ = std::make_unique<AnimationState>(asset->GetSkeletonData());
  }
  SkeletonDataAsset* skeletonDataAsset() const { return skeletonDataAsset_; }
  const SkeletonData* skeletonData() const {
    return skeletonDataAsset_ != nullptr ? skeletonDataAsset_->GetSkeletonData() : nullptr;
  }
  AnimationState* state() const { return state_.get(); }
  void Update(float delta) {
    if (state_) state_->Update(delta * timeScale);
  }

  float timeScale = 1.0f;

 private:
  void Update() override;

  SkeletonDataAsset* skeletonDataAsset_ = nullptr;
  std::unique_ptr<AnimationState> state_;
  std::string animationName_;
  bool loop_ = false;
};

// The animation component types that templates name ("SkeletonGraphic", "SkeletonInstance",
// "BoneFollower").
void RegisterAnimationComponentTypes();

}  // namespace platform
