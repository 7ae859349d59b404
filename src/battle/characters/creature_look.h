#pragma once
// The look of a summoned creature: the skeleton, scale and shadow of its creature row.
#include "battle/characters/npc_look.h"

class CreatureLook : public NPCLook {
 public:
  float SpineScale() const override { return 2.0f; }
  bool IsRangeAttack() const override { return false; }
  // Creatures use no sprite library.
  std::string GetSpriteLibraryAssetAddress() const override { return {}; }
  // The creature row's skeleton; empty without data.
  std::string GetSpineAnimationAddress() const override;
  platform::Vector2 GetShadowSize(platform::Vector2& targetScale) override;
  // The row's scale; 1 without creature data.
  float GetApplyedScale() const override;
  // The base initialisation; the look, not the skeleton, advances the animation.
  void Initialize(Character* owner) override;
};
