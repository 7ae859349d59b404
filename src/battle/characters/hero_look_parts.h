#pragma once
// One skeleton of a hero's look (body, head, a hand): the look types it shows combined into one skin,
// the clip names of the actions by equipped sub-type, and the events of its clips passed on to the
// action layer. The hand parts add the clip priorities, the shoulder aim and the projectile bones.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/character_look.h"
#include "battle/characters/look_type.h"
#include "battle/combat/character_action_type.h"
#include "model/items/equip_slot.h"
#include "model/items/sub_type.h"
#include "model/skills/skill_types.h"
#include "platform/animation/skeleton_data.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class Character;
class IHeroLook;

namespace platform {
class Bone;
class SkeletonInstance;
class TrackEntry;
}  // namespace platform

class HeroLookParts : public platform::Component {
 public:
  using MainType = CharacterLook::MainType;
  using AnimationEventListener = std::function<void(MainType, const platform::SkeletonEvent&, SkillActionType)>;
  using SwingFxListener = std::function<void(MainType, bool)>;

  struct LastActionData {
    CharacterActionType actionType = CharacterActionType::Idle;
    SubType subType = SubType::None;
    int index = 0;
    SkillActionType skillActionType = SkillActionType::None;
    float timeScale = 1.0f;
  };

  // Equality over the integer value of a MainType.
  struct MainTypeComparer {
    size_t operator()(MainType x) const { return static_cast<size_t>(x); }
    bool operator()(MainType x, MainType y) const { return static_cast<int>(x) == static_cast<int>(y); }
  };

  static constexpr const char* CREATE_PROJECTILE_EVENT_NAME = "attack_damage";
  static constexpr const char* SWING_FX_START_EVENT_NAME = "swing_effect_start";
  static constexpr const char* SWING_FX_END_EVENT_NAME = "swing_effect_end";
  static constexpr const char* MAGIC_CLIP_NAME_COMBINE = "magic_all";

  HeroLookParts() = default;
  // A copy (a template instantiated) keeps the settings, not the links and tables.
  HeroLookParts(const HeroLookParts& other);

  // The slots, in order.
  virtual MainType Type() const { return mainType; }
  // The set-up: the skeleton advanced by the part only, initialised, its events subscribed.
  void Awake() override;
  // Empties the skin tables and forgets the last action.
  virtual void Refresh();
  virtual float PlayAnimation(CharacterActionType actionType, SubType subType, int index, SkillActionType skillActionType);
  virtual bool IsPlaying(CharacterActionType actionType, SubType subType, int index);
  virtual void ClearAnimation();
  virtual void OnUpdate(float deltaTime);

  void Initialize(IHeroLook* look) { Look = look; }
  void PauseAnimation() { animationLock = true; }
  void ResumeAnimation() { animationLock = false; }
  // Logs an empty name or a missing bone.
  bool TryFindBone(const std::string& name, platform::Bone*& bone);
  platform::Vector3 GetBoneWorldPosition(const std::string& name);
  void ChangeSkin(LookType lookType, const std::string& skinName, bool updateSkins);
  // Each look type of the part takes its name from the set (the empty name without one).
  template <class TSkinNames>
  void LoadSkins(const TSkinNames& skinNames) {
    for (LookType type : lookTypeList) {
      const auto it = skinNames.find(type);
      ChangeSkin(type, it != skinNames.end() ? it->second.spriteName : std::string(), false);
    }
    UpdateSkins();
  }
  void UpdateSkins();
  void SetTintColor(platform::Color color);
  platform::Color GetTintColor() const;
  void UpdateAnimationSpeed(float speed);
  const std::string& GetLastClipName() const { return lastClipName; }
  // The current time of track 0; 0 without a track.
  float GetCurrentAnimationFrame() const;
  const CharacterLook::EventTable* GetCreateProjectileEventTable() const;
  // HandRight wears the weapon, HandLeft the sub-weapon; other parts nothing.
  EquipSlot EquipItemType() const;

  static bool IsLoopAction(CharacterActionType actionType);
  // The cached clip name of a request; empty for none.
  static const std::string& GetClipName(MainType main, CharacterActionType action, SubType equipItem, int index);
  static int GetClipNameKey(MainType main, CharacterActionType action, SubType equipItem, int index);
  static std::optional<std::string> MakeClipName(MainType main, CharacterActionType action, SubType equipItem, int index);

  MainType mainType = MainType::Body;
  platform::SkeletonInstance* skeletonAnimation = nullptr;
  std::vector<LookType> lookTypeList;
  platform::SkeletonSkin applySkin{"applySkin"};
  std::unordered_map<LookType, std::string> skinTable;
  std::unordered_map<LookType, bool> skinChangeTable;
  std::vector<AnimationEventListener> onAnimationEvent;
  std::vector<SwingFxListener> onSwingFxEvent;
  SkillActionType skillActionType = SkillActionType::None;
  std::optional<LastActionData> LastAction;
  IHeroLook* Look = nullptr;
  bool animationLock = false;

 protected:
  void OnAnimationEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
  std::string lastClipName;
};

class HeroLookHandParts : public HeroLookParts {
 public:
  HeroLookHandParts() = default;
  HeroLookHandParts(const HeroLookHandParts& other);

  void Awake() override;
  float PlayAnimation(CharacterActionType actionType, SubType subType, int index, SkillActionType skillActionType) override;
  void ClearAnimation() override;

  // The slots the hands add, in order.
  virtual std::string RangeProjectileStartBoneName() const = 0;
  virtual std::string RangeProjectileEndBoneName() const = 0;
  virtual std::string MeleeProjectileBoneName() const = 0;
  virtual LookType HandLookType() const = 0;
  virtual void OnAnimationComplete(platform::TrackEntry* trackEntry);

  void ResetAim();
  // A ranged attack's aim: the shoulder turned toward the owner's attack target, the owner facing
  // it; at rest when there is none.
  void AimAtAttackTarget(Character& owner);
  // The end of an attack, skill, dash or spin: the shoulder back at rest and, when asked, the hand
  // rejoins the body's clip in step.
  void OnExitAttackAction(bool syncBodyAnimation);
  static int GetPlayProperty(CharacterActionType actionType, SkillActionType skillActionType);
  bool TryGetRangePorojectilePosition(platform::Vector3& start, platform::Vector3& end);
  bool TryGetMeleeProjectilePosition(platform::Vector3& position);

  std::string shoulderBoneName;
  platform::Bone* ShoulderBone = nullptr;
  float resetAngle = 0.0f;
  int playActionProperty = 0;
  std::string playActionCompleClipName;
  std::array<platform::Bone*, 2> rangeProjectileBones{};
  platform::Bone* meleeProjectileBone = nullptr;

 protected:
  void FindHandBones();
  bool handBonesLooked_ = false;
};

class HeroLookLeftHandParts : public HeroLookHandParts {
 public:
  MainType Type() const override { return isBowSupport ? MainType::HandLeftForBow : MainType::HandLeft; }
  float PlayAnimation(CharacterActionType actionType, SubType subType, int index, SkillActionType skillActionType) override;
  // Advances only while shown and not the bow-support arm.
  void OnUpdate(float deltaTime) override;
  std::string RangeProjectileStartBoneName() const override { return "L-range_target1"; }
  std::string RangeProjectileEndBoneName() const override { return "L-range_target2"; }
  std::string MeleeProjectileBoneName() const override { return "L_arm_close_weapon"; }
  LookType HandLookType() const override { return LookType::HandLeft; }

  bool isBowSupport = false;

 private:
  void SetShown(bool shown);
};

class HeroLookRightHandParts : public HeroLookHandParts {
 public:
  static constexpr const char* ROTATE_BONE_NAME = "body";

  MainType Type() const override { return MainType::HandRight; }
  void Awake() override;
  void ClearAnimation() override;
  void Refresh() override;
  std::string RangeProjectileStartBoneName() const override { return "R-range_target1"; }
  std::string RangeProjectileEndBoneName() const override { return "R-range_target2"; }
  std::string MeleeProjectileBoneName() const override { return "R_arm_close_weapon"; }
  LookType HandLookType() const override { return LookType::HandRight; }

  void ResetRotate();
  platform::Vector3 GetRoteateBonePosition() const;

  platform::Bone* RotateBone = nullptr;
  float rotateBoneRestAngle = 0.0f;
};
