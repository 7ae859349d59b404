#pragma once
// The look of a monster: the skeleton, scale, shadow and colour of its monster row.
#include "battle/characters/npc_look.h"

class MonsterInfo;

class MonsterLook : public NPCLook {
 public:
  float SpineScale() const override { return 2.0f; }
  bool IsRangeAttack() const override;
  std::string GetSpriteLibraryAssetAddress() const override;
  std::string GetSpineAnimationAddress() const override;
  platform::Vector2 GetShadowSize(platform::Vector2& targetScale) override;
  float GetApplyedScale() const override;
  // Then the row's colour as the base colour (white without a row).
  void LoadSkins(CharacterData* data) override;
  // White means no tint and restores the base colour.
  void SetTintColor(platform::Color color) override;

  platform::Color baseColor = platform::Color::white();

 private:
  const MonsterInfo* Info() const;
};
