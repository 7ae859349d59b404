#pragma once
// The base of every look: what the action layer asks of the clips, the status-bar anchor, the
// shadow and the body collider used by hit tests.
#include <string>
#include <string_view>
#include <unordered_map>

#include "battle/combat/character_action_type.h"
#include "model/items/sub_type.h"
#include "model/skills/skill_types.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class Character;
class CharacterData;

namespace platform {
class CircleCollider2D;
class SceneNode;
class SpriteRenderer;
}  // namespace platform

class CharacterLook : public platform::Component {
 public:
  // The animation layers of a hero; single-skeleton looks play everything on Body.
  enum class MainType : int { Body = 0, Head = 1, HandLeft = 2, HandRight = 3, HandLeftForBow = 4 };

  // Clip name to the time within the clip at which its projectile is made.
  using EventTable = std::unordered_map<std::string, float>;

  // Stores the owner and links the child sprite "shadow" as the shadow. Looks extend it.
  virtual void Initialize(Character* owner);
  virtual void SetTintColor(platform::Color color) = 0;
  // True while the clip of that action kind still plays on that layer.
  virtual bool IsPlaying(MainType mainType, CharacterActionType actionType, int index) = 0;
  // Starts the clip of that action kind (index picks a variant) and returns its length in seconds.
  virtual float PlayAnimation(CharacterActionType actionType, int index) = 0;
  virtual float PlayAnimation(MainType mainType, CharacterActionType actionType, int index) = 0;
  virtual float PlaySkillAnimation(SkillActionType skillActionType, SubType weaponSubType) = 0;
  virtual bool IsSkillPlaying(SkillActionType skillActionType, SubType weaponSubType) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // The playback speed of the clips that follow.
  virtual void UpdateAnimationSpeed(float speed) = 0;
  virtual void LoadSkins(CharacterData* data) = 0;
  virtual void RelaseSkins() = 0;
  // None when the layer has no table.
  virtual const EventTable* GetCreateProjectileEventTable(MainType mainType) = 0;
  virtual std::string GetLastPlayAnimationClipName(MainType mainType) = 0;
  // Both default to the owner's world position.
  virtual platform::Vector3 GetProjectileStartPosition(bool isRight, bool forceRange);
  virtual platform::Vector3 GetEffectTargetPosition(std::string_view baseBoneName);

  // The world position of statusBarPos, or of the look itself without one.
  platform::Vector3 GetStatusBarWorldPosition() const;
  // The world position of the body collider; the look's own without one.
  platform::Vector3 GetProjectileTargetPosition() const;
  void SetColliderActive(bool active);

  Character* Owner() const { return owner; }

  platform::SceneNode* statusBarPos = nullptr;
  platform::SpriteRenderer* shadowImg = nullptr;
  platform::SceneNode* shadowTransform = nullptr;
  platform::CircleCollider2D* bodyCollider = nullptr;
  platform::Vector2 TargetScale{1.0f, 1.0f};

 protected:
  // Out of line: every look's copy for a node copy goes through them.
  CharacterLook();
  CharacterLook(const CharacterLook&);

  Character* owner = nullptr;
};
