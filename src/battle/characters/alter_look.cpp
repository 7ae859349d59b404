/*
 * Dresses a summoned copy from a snapshot of its master's look and fades it out on death. Loading
 * turns the snapshot into this object's own equipment and portrait, applies the skins from them
 * and tints the result black; the slot lookups then answer from that equipment or from the owner's
 * data. The fade changes just the alpha of the tint, so the colour set by loading stays.
 */
#include "battle/characters/alter_look.h"

#include "battle/characters/alter_data.h"
#include "battle/characters/character.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/spine_extension.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"

namespace ZELRA {

void AlterLook::LoadSkins(CharacterData* characterData) {
  if (characterData == nullptr) return;
  const auto* snapshot = dynamic_cast<const HeroSkinData*>(characterData->GetLookData());
  // Data without a hero snapshot gives an empty one, so the look of an earlier load does not
  // remain.
  skinData = snapshot != nullptr ? *snapshot : HeroSkinData{};
  skinData.LoadEquipData(equipData);
  // Only the portrait travels in the snapshot: the look never shows a costume.
  lookData.Reset();
  skinData.LoadLookData(lookData);
  ApplySkins(owner != nullptr && owner->Data != nullptr ? owner->Data : characterData);
  // Tinted after the skins are applied, so that the black reaches the parts they bring.
  SetTintColor(platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void AlterLook::RelaseSkins() {
  HeroLook::RelaseSkins();
  equipData.Reset();
  lookData.Reset();
  skinData = HeroSkinData{};
}

SubType AlterLook::SlotSubType(EquipSlot slot) const {
  const int32_t no = equipData.Get(slot);
  if (no <= 0 || !TableManager::HasInstance()) return SubType::None;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(no);
  return row != nullptr ? row->sub_type : SubType::None;
}

SubType AlterLook::ProjectileSubType(EquipSlot slot) const {
  const auto* data = owner != nullptr ? dynamic_cast<const AlterData*>(owner->Data) : nullptr;
  return data != nullptr ? data->GetEquipItemSubType(static_cast<int>(slot)) : SubType::None;
}

bool AlterLook::SetDeathAlpha(float elapsed) {
  // A fade time of 0 or less stops here, before the division.
  if (deathAlphaCurve.keys().empty() || deathAlphaTime <= 0.0f) return false;
  // The curve runs over the share of the fade time: 0.5 seconds of 2 reads it at 0.25.
  const float alpha = deathAlphaCurve.Evaluate(elapsed / deathAlphaTime);
  SetAlpha(alpha);
  return alpha > 0.0f;
}

void AlterLook::SetAlpha(float alpha) {
  HeroLookParts* body = GetParts(MainType::Body);
  // A body without its skeleton has no tint of its own: the alter ego's black stands in.
  const bool tinted = body != nullptr && !SpineExtension::IsMissing(body->skeletonAnimation);
  platform::Color color = tinted ? body->GetTintColor() : platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
  color.a = alpha;
  SetTintColor(color);
}

}  // namespace ZELRA
