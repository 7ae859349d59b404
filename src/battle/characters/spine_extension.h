#pragma once
// Stateless clip operations over skeletons in the world and skeleton graphics in the UI: play or
// queue a clip on track 0 and get its length, ask whether a clip plays, advance by whole fixed
// frames, change speed and colour, and derive a body size from the data's bounds.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/math_types.h"

namespace platform {
class SkeletonGraphic;
class SkeletonInstance;
}  // namespace platform

class SpineExtension {
 public:
  // A skeleton counts as missing when it is null or has no data asset, skeleton or skeleton data.
  static void SetColor(platform::SkeletonInstance* skeleton, platform::Color color);
  static platform::Color GetColor(const platform::SkeletonInstance* skeleton);

  // Sets the clip on track 0 (a looping clip already looping is not restarted) and gives its length
  // over the time scale; 0 when missing or the data has no such clip (logged).
  static float PlayAnimation(platform::SkeletonInstance* skeleton, const std::string& animationName, bool isLoop);
  static float PlayAnimation(platform::SkeletonGraphic* graphic, const std::string& animationName, bool isLoop);
  // Queues the clip after the current one; gives the queued clip's end minus start (at least 0).
  static float AddAnimation(platform::SkeletonInstance* skeleton, const std::string& animationName, bool isLoop,
                            float delay);
  static float AddAnimation(platform::SkeletonGraphic* graphic, const std::string& animationName, bool isLoop,
                            float delay);
  // Starts the current clip at a given time (map animators).
  static void UpdateAnimationFrame(platform::SkeletonInstance* skeleton, float updateFrame);
  // Advances by whole frames of frameDeltaTime, at most maxFrameSkip (at least 1) per call, keeping
  // the rest in accumulatedTime; true when the skeleton was advanced.
  static bool OnUpdateFixedTime(platform::SkeletonInstance* skeleton, float deltaTime, float& accumulatedTime,
                                float frameDeltaTime, int maxFrameSkip);
  static bool IsPlaying(platform::SkeletonInstance* skeleton, const std::string& animationName);
  // With the list's last clip on track 0, while it loops or has not completed; otherwise any clip
  // of the list.
  static bool IsPlaying(platform::SkeletonInstance* skeleton, const std::vector<std::string>& clips);
  static void UpdateAnimationSpeed(platform::SkeletonInstance* skeleton, float speed);
  // (bounds width + x scale, height × y scale): the width is added to the scale, as the hit ranges
  // were tuned on; the centre at (0, height × sy × 0.5 + sy + y, 0).
  static platform::Vector2 GetColliderSize(const platform::SkeletonInstance* skeleton, platform::Vector3& position);

  static bool IsMissing(const platform::SkeletonInstance* skeleton);
};
