#pragma once
// The alter ego's look: the hero's skeletons and equipment parts showing its master's portrait and
// weapons, all in black, without tombstone or costume, fading out by a curve when it dies. Each
// look keeps its own copy of the equipment and portrait it loaded, so two alter egos of masters
// dressed differently each answer for their own weapons.
#include "battle/characters/hero_look.h"
#include "model/player/hero_equip_data.h"
#include "platform/animation_curve.h"

namespace ZELRA {

class AlterLook : public HeroLook {
 public:
  // The snapshot of the data, loaded into this look's equipment and portrait, then tinted black.
  void LoadSkins(CharacterData* data) override;
  void RelaseSkins() override;
  const HeroEquipData& EquipData() const override { return equipData; }
  const HeroLookData& LookData() const override { return lookData; }

  // The fade at elapsed seconds into the death; false once it has ended or without a curve.
  bool SetDeathAlpha(float elapsed);
  // The Body part's tint keeps its colour and takes this alpha, on every part.
  void SetAlpha(float alpha);

  platform::AnimationCurve deathAlphaCurve;
  float deathAlphaTime = 0.0f;
  // The snapshot last loaded.
  HeroSkinData skinData;
  HeroEquipData equipData;
  HeroLookData lookData;

 protected:
  SubType SlotSubType(EquipSlot slot) const override;
  // The alter data's own answer: its worn item, else the snapshot's row.
  SubType ProjectileSubType(EquipSlot slot) const override;
};

}  // namespace ZELRA
