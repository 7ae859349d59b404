#include "platform/animation/skeleton_graphic.h"

#include "platform/component_types.h"

namespace platform {

void RegisterAnimationComponentTypes() {
  ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic", [](SkeletonGraphic& graphic, const AssetJson& p) {
    std::string animation;
    bool loop = false;
    ReadProperty(p, "loop", loop);
    if (ReadProperty(p, "animation", animation)) graphic.SetAnimation(0, animation, loop);
  });
}

}  // namespace platform
