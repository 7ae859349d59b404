#pragma once
// The look of every battle character drawn by one skeleton (NPCs, and the monsters, creatures and
// pets built on it): the skeleton chosen by an address in the character's data, the body collider
// and status bar sized from the skeleton's bounds, the shadow from the shadow table, the death fade
// and the skeleton's events passed on to the action layer.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/character_look.h"
#include "platform/animation_curve.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {
class Bone;
class SkeletonInstance;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform

// Sprite lists by name.
class NPCSpriteAnimationData : public std::unordered_map<std::string, std::vector<const platform::Sprite*>> {};

class NPCLook : public CharacterLook {
 public:
  using AnimationEventListener = std::function<void(MainType, const platform::SkeletonEvent&, SkillActionType)>;

  static constexpr const char* DEFAULT_SKILL_CLIP = "attack";
  // 15 frames a second, at most 4 frames a call.
  static constexpr float FIXED_FRAME_TIME = 0.06666667f;
  static constexpr int MAX_FRAME_SKIP = 4;

  NPCLook() = default;
  // A copy (a template instantiated) keeps the settings, not the links made at load.
  NPCLook(const NPCLook& other);

  // Also takes the circle collider of the child "bodyCont" as the body collider when none is set,
  // and the first skeleton below the look when none is set.
  void Initialize(Character* owner) override;
  void SetTintColor(platform::Color color) override;
  bool IsPlaying(MainType mainType, CharacterActionType actionType, int index) override;
  float PlayAnimation(CharacterActionType actionType, int index) override;
  // Only hero attacks play one part: throws std::logic_error.
  float PlayAnimation(MainType mainType, CharacterActionType actionType, int index) override;
  float PlaySkillAnimation(SkillActionType skillActionType, SubType weaponSubType) override;
  bool IsSkillPlaying(SkillActionType skillActionType, SubType weaponSubType) override;
  void OnUpdate(float deltaTime) override;
  void UpdateAnimationSpeed(float speed) override;
  void LoadSkins(CharacterData* data) override;
  void RelaseSkins() override { Clear(); }
  const EventTable* GetCreateProjectileEventTable(MainType mainType) override;
  std::string GetLastPlayAnimationClipName(MainType) override { return lastClipName; }
  platform::Vector3 GetProjectileStartPosition(bool isRight, bool forceRange) override;
  platform::Vector3 GetEffectTargetPosition(std::string_view baseBoneName) override;

  // The slots the single-skeleton looks add, in order.
  virtual float SpineScale() const { return 0.8f; }
  virtual bool IsRangeAttack() const { return false; }
  virtual std::string GetSpriteLibraryAssetAddress() const;
  virtual std::string GetSpineAnimationAddress() const;
  // The shadow size, with the target point's scale.
  virtual platform::Vector2 GetShadowSize(platform::Vector2& targetScale);
  virtual float GetApplyedScale() const { return 1.0f; }
  virtual float GetBodyWidth() const;
  virtual void Clear();
  // Keeps the skeleton's colour and replaces its alpha.
  virtual void SetAlpha(float alpha);
  // The death fade at that time after the death clip; false once it has faded out (or without one).
  virtual bool SetDeathAlpha(float elapsed);

  void SetBodyColliderSize(float colliderScale, platform::Vector3 position);
  void SetStatusBarPosition(float yPosition);
  void OnAnimationEvent(platform::TrackEntry* trackEntry, const platform::SkeletonEvent& event);

  // The skeleton's mesh is rebuilt after a frame in which the look advanced it.
  void LateUpdate() override;

  platform::SkeletonInstance* skeletonAnimation = nullptr;
  std::vector<AnimationEventListener> onAnimationEvent;
  std::string rangeProjectileBoneName = "attack_target";
  std::string meleeProjectileBoneName = "root";
  bool ignoreShadowTable = false;
  platform::Bone* projectileBone = nullptr;
  SkillActionType skillAction = SkillActionType::None;
  // No keys: no fade.
  platform::AnimationCurve deathAlphaCurve;
  float deathAlphaTime = 0.0f;
  float accumulatedTime = 0.0f;
  bool useFixedUpdate = false;
  bool updateSpineAnimation = false;
  std::string lastClipName;

 protected:
  struct Clip {
    // One of the fixed names, so a look-up copies no string.
    const std::string& name;
    bool loop = false;
  };
  // The clip of an action kind; none for a kind without one.
  static std::optional<Clip> GetSpineClipName(CharacterActionType actionType);
  // True when the skeleton data has the clip; logs otherwise.
  bool HasClip(const std::string& name) const;
  // The clip a skill plays; empty for none.
  std::string GetSkillClipName(SkillActionType skillActionType) const;
  void ShowSkeleton(bool show);
  void SubscribeEvents();

 private:
  const void* subscribedState_ = nullptr;
};
