// Skeleton data read the way the resource manager loads "spine/<name>". A text that reads writes back
// text that reads the same, and every animation is found by its name the way the damage-event walk
// looks animations up.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/animation/skeleton_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  const std::string typeName = platform::SkeletonDataAsset::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const auto& skeleton = static_cast<platform::SkeletonDataAsset&>(*asset);
  if (const platform::SkeletonData* read = skeleton.GetSkeletonData()) {
    for (const platform::SkeletonAnimation& animation : read->animations()) {
      const platform::SkeletonAnimation* found = read->FindAnimation(animation.name);
      fuzz::Check(found != nullptr && found->name == animation.name, "an animation not found by its name",
                  animation.name);
    }
  }
  fuzz::CheckAssetRoundTrip(typeName, *asset);
  return 0;
}
