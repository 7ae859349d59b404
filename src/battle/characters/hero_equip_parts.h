#pragma once
// The equipment sprites of a hero's look: one sprite per look type (weapon, sub-weapon) following
// a hand bone, placed on the attach point of the item's sub-type.
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/look_type.h"
#include "model/items/item_grade.h"
#include "model/items/sub_type.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class EquipmentEnhanceFxPlayer;
class EquipmentGradeFxPlayer;
class IHeroLook;

namespace platform {
class BoneFollower;
class SceneNode;
class SkeletonInstance;
class SpriteRenderer;
}  // namespace platform

// True when every node from `node` up to `top` (excluded) is switched on: shown in the template
// whatever the order in which the tree wakes.
bool IsShownBelow(const platform::SceneNode* node, const platform::SceneNode* top);

class HeroEquipAttachPoint : public platform::Component {
 public:
  HeroEquipAttachPoint() = default;
  HeroEquipAttachPoint(const HeroEquipAttachPoint& other);

  // Files the point's x scale for each sub-type it lists (the first point listing one wins).
  void Awake() override { RegisterScale(); }
  // Also run by the weapon part that owns the point, which may hide it before it wakes.
  void RegisterScale();
  // Takes the sprite under the point at its hold (offset and turn), and shows the point and its
  // follower, which follows its bone on the hand that holds the item.
  virtual void Link(platform::SpriteRenderer* linkedSkin);
  void Unlink();
  // The x scale of the first point that lists the sub-type; 1 when none does.
  static float GetAttachScale(SubType subType);
  platform::Vector3 LocalScale() const;
  const std::vector<SubType>& ItemSubTypes() const { return itemSubTypes; }

  platform::BoneFollower* follower = nullptr;
  std::vector<SubType> itemSubTypes;
  platform::SpriteRenderer* skin = nullptr;
  // Where the linked sprite's centre lies from the point (in the point's scaled units) and its turn
  // there: a held item's grip sits on the followed bone.
  platform::Vector3 holdOffset;
  float holdAngle = 0.0f;

  static std::unordered_map<SubType, float> attachScaleTable;
};

class HeroSubWeaponAttachPoint : public HeroEquipAttachPoint {
 public:
  // Also the sprite's sorting order, and the renderer shown only with a sprite.
  void Link(platform::SpriteRenderer* linkedSkin) override;
  int sortingOrder = -1;
};

class HeroEquipParts : public platform::Component {
 public:
  HeroEquipParts() = default;
  HeroEquipParts(const HeroEquipParts& other);

  // Takes the sprite renderer a template names by path below the part, and the effect players below
  // the part when it has them.
  void Awake() override;
  void Initialize(IHeroLook* look) { Look = look; }
  // Shows the item's skin sprite (hidden without a name or without that sprite) and, for a named
  // sprite, refreshes the glow and the grade aura.
  virtual void Refresh(ItemGrade itemGrade, int itemStep, SubType itemSubType, const std::string* spriteName,
                       int upgrade);
  void SetSortingOrder(int sortOrder);
  void SetTintColor(platform::Color color);
  bool IsShown() const;
  // The skeleton of the hand holding the part's item: the right hand the weapon, the left hand the
  // sub-weapon; none outside a hero's look.
  platform::SkeletonInstance* HoldingHand() const;

  LookType type = LookType::WeaponMain;
  std::string spritePath;
  platform::SpriteRenderer* spriteRederer = nullptr;
  platform::BoneFollower* follower = nullptr;
  EquipmentEnhanceFxPlayer* enchanceFxPlayer = nullptr;
  EquipmentGradeFxPlayer* gradeFxPlayer = nullptr;
  IHeroLook* Look = nullptr;
  SubType ItemSubType = SubType::None;
};

class HeroEquipWeaponParts : public HeroEquipParts {
 public:
  // Maps the sub-types of the active attach points below it to their point and unlinks them all.
  void Awake() override;
  // Then the sprite moves to the sub-type's attach point, if there is one, and the glow takes the
  // sprite's sorting order there.
  void Refresh(ItemGrade itemGrade, int itemStep, SubType itemSubType, const std::string* spriteName,
               int upgrade) override;

  std::unordered_map<SubType, HeroEquipAttachPoint*> attachPointTable;
  HeroEquipAttachPoint* currentAttachPoint = nullptr;
};
