#pragma once
// Animated map decorations. Their skeletons do not play by themselves: each decoration starts its
// loop (at a random phase when asked), its child skeletons follow its phase or pick their own, and the
// manager advances them all by the game's fixed step, so the game speed scales them.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/id_generator.h"
#include "platform/component.h"

namespace platform {
class SkeletonInstance;
}

class MapSpineAnimatorForChild : public platform::Component {
 public:
  MapSpineAnimatorForChild() = default;
  MapSpineAnimatorForChild(const MapSpineAnimatorForChild& other)
      : Component(other), isRandomStart(other.isRandomStart), randomRange(other.randomRange),
        isFollowFrame(other.isFollowFrame), animationName(other.animationName) {}

  bool isRandomStart = false;
  float randomRange = 0.3f;
  // Start at the parent's phase.
  bool isFollowFrame = true;
  // Set in the template; else the skeleton on this node.
  platform::SkeletonInstance* skeletonAnimation = nullptr;
  std::string animationName;
  bool isFinish = false;

  // Drives that skeleton with the animation it is set to.
  void AutoLink(platform::SkeletonInstance* skeleton);
  void PlayStart(float parentFrame);
  void PlayStartAt(float startFrame);
  // Advances the skeleton; gives isFinish.
  bool OnUpdate(float deltaTime);
  void OnFinish();

 protected:
  // Without a skeleton or an animation name it is finished and switches itself off.
  void Awake() override;
  void LateUpdate() override;
};

class MapSpineAnimator : public platform::Component {
 public:
  MapSpineAnimator() = default;
  MapSpineAnimator(const MapSpineAnimator& other)
      : Component(other), isRandomStart(other.isRandomStart), randomRange(other.randomRange),
        includeChild(other.includeChild), includeInactive(other.includeInactive), animationName(other.animationName) {}

  bool isRandomStart = false;
  // The largest start phase, as a share of the loop.
  float randomRange = 0.3f;
  bool includeChild = true;
  bool includeInactive = false;
  // Set in the template; else the skeleton on this node.
  platform::SkeletonInstance* rootAnimation = nullptr;
  std::string animationName;
  std::vector<MapSpineAnimatorForChild*> children;
  int32_t runtimeId = -1;

  // Advances the root and the running children; true when the animator is switched off.
  bool OnUpdate(float deltaTime);
  const std::vector<MapSpineAnimatorForChild*>& ActiveChildren() const { return activeList; }

 protected:
  // Collects the child skeletons.
  void Awake() override;
  // Starts the loop and the children, and registers with the map loader above it.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<MapSpineAnimatorForChild*> activeList;
};

class MapSpineAnimatorManager : public platform::Component {
 public:
  MapSpineAnimatorManager() = default;
  MapSpineAnimatorManager(const MapSpineAnimatorManager& other) : Component(other) {}

  void Regist(MapSpineAnimator* animator);
  // Dropped after the current pass.
  void Unregist(MapSpineAnimator* animator);
  void OnUpdate(float deltaTime);
  void Clear();
  int Count() const { return static_cast<int>(activeList.size()); }
  bool IsRegistered(const MapSpineAnimator* animator) const;

 private:
  std::map<int32_t, MapSpineAnimator*> activeList;
  std::set<int32_t> unregistList;
  IDGenerator idGenerator;
};

// The template types "MapSpineAnimator" and "MapSpineAnimatorForChild".
void RegisterMapSpineAnimatorTypes();
