#pragma once
// Effects drawn by the skeletal-animation run time: the effect, the pooled skeleton of one skeleton
// set that it borrows while it plays, and the pool of such skeletons.
#include <functional>
#include <string>

#include "battle/characters/game_effect.h"
#include "core/object_pool.h"

namespace platform {
class SkeletonDataAsset;
class SkeletonInstance;
}  // namespace platform

namespace Game::Effect {

class SpineEffectSkeleton : public platform::Component, public IPoolItem {
 public:
  SpineEffectSkeleton() = default;
  // A template copy keeps the set name; the animation is found again when the copy is created.
  SpineEffectSkeleton(const SpineEffectSkeleton& other) : Component(other), IPoolItem(), spineName(other.spineName) {}

  const std::string& SpineName() const { return spineName; }
  platform::SkeletonInstance* GetAnimator() const { return spineAnimator; }
  void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
  // Plays the clip on track 0; its length at the current speed (0 for a missing clip, logged).
  float PlayAnimation(const std::string& clipName, bool isLoop);
  // Whether the skeleton's data holds the clip.
  bool HasClip(const std::string& clipName) const;
  void OnUpdate(float deltaTime);
  void UpdateAnimationSpeed(float speed);

  // Initialises the animation, listens for completions and leaves the advance to the effect.
  void OnCreat() override;
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override;

  std::string spineName;
  platform::SkeletonInstance* spineAnimator = nullptr;
  std::function<void()> onComplete;

 private:
  void Listen();
};

class SpineEffectSkeletonPool : public ComponentPool<SpineEffectSkeleton> {
 public:
  std::string spineName;
  int poolSize = 10;

  // A skeleton made before its set's data arrived takes the data now, when it has come.
  void RetryData(SpineEffectSkeleton* item);

 protected:
  // A new skeleton of the pool's set, with the set's skeleton data when it is loaded.
  SpineEffectSkeleton* CreateNewItem() override;

 private:
  platform::SkeletonDataAsset* FindSkeletonData() const;
};

class SpineEffect : public GameEffect {
 public:
  static constexpr float DEFAULT_SPINE_SCALE = 2.0f;

  SpineEffect() = default;
  SpineEffect(const SpineEffect& other) : GameEffect(other), spineDefaultScale(other.spineDefaultScale) {}

  EffectType SubType() const override { return EffectType::Spine; }
  using GameEffect::Refresh;
  void Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId) override;
  void Refresh(const EffectInfo* data, platform::Vector3 position) override;
  // Stops following; a looping effect (or one without a row) keeps following, with an error.
  void TraceEnd() override;
  bool OnUpdate(float deltaTime) override;
  void OnCreat() override;
  void OnPush() override;
  void OnPoolDestroy() override;

  void ChangeSpeed(float speed);

  SpineEffectSkeleton* skeleton = nullptr;
  float spineDefaultScale = DEFAULT_SPINE_SCALE;

 private:
  // Keeps or swaps the skeleton for the row's set; false (logged with errorText) when none came.
  bool LoadSkeleton(const EffectInfo* data, const char* errorText);
  // Plays the row's clip and shows its first pose; a clip the set lacks ends the effect at once.
  void PlayClip();
  void ReturnSkeleton();
};

}  // namespace Game::Effect
