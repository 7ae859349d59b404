#include "platform/animation/skeleton_graphic.h"

#include "platform/animation/skeleton_instance.h"
#include "platform/component_types.h"
#include "platform/engine.h"

namespace platform {

void SkeletonGraphic::Update() {
  const Engine* running = engine();
  if (running != nullptr) Update(running->clock().deltaTime());
}

void RegisterAnimationComponentTypes() {
  ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic", [](SkeletonGraphic& graphic, const AssetJson& p) {
    std::string animation;
    bool loop = false;
    ReadProperty(p, "loop", loop);
    if (ReadProperty(p, "animation", animation)) graphic.SetAnimation(0, animation, loop);
  });
  // The data asset is assigned by the look that loads it, or by the loader of a template that names
  // its address; templates give the settings.
  ComponentTypes::Register<SkeletonInstance>("SkeletonInstance", [](SkeletonInstance& instance, const AssetJson& p) {
    ReadProperty(p, "timeScale", instance.timeScale);
    ReadProperty(p, "manualUpdate", instance.manualUpdate);
    ReadProperty(p, "initialSkin", instance.initialSkinName);
    ReadProperty(p, "skeletonData", instance.skeletonDataAddress);
    ReadProperty(p, "animation", instance.startingAnimation);
    ReadProperty(p, "loop", instance.startingLoop);
  });
  ComponentTypes::Register<BoneFollower>("BoneFollower", [](BoneFollower& follower, const AssetJson& p) {
    ReadProperty(p, "bone", follower.boneName);
    ReadProperty(p, "followBoneRotation", follower.followBoneRotation);
  });
}

}  // namespace platform
