/*
 * Supplies the monster-specific answers that NPCLook::LoadSkins asks for while it builds the
 * skeleton, and lays the row's colour over the result. Address, scale, shadow and attack kind are
 * read from the owner's current data, so the owner must hold its data before skins are loaded. The
 * colour kept at load is what SetTintColor later returns to.
 */
#include "battle/characters/monster_look.h"

#include "battle/characters/character.h"
#include "battle/characters/spine_extension.h"
#include "battle/world/monster_data.h"
#include "data/monster_info.h"
#include "data/table_manager.h"

const MonsterInfo* MonsterLook::Info() const {
  const auto* monster = owner != nullptr ? owner->GetData<MonsterData>() : nullptr;
  return monster != nullptr ? monster->Info() : nullptr;
}

bool MonsterLook::IsRangeAttack() const {
  const MonsterInfo* info = Info();
  return info != nullptr && info->IsRangeAttack();
}

std::string MonsterLook::GetSpriteLibraryAssetAddress() const {
  const MonsterInfo* info = Info();
  return info != nullptr ? info->SpriteLibraryAddress() : std::string();
}

std::string MonsterLook::GetSpineAnimationAddress() const {
  const MonsterInfo* info = Info();
  if (info == nullptr) return {};
  const std::optional<std::string>& address = info->SpineDataAddress();
  return address ? *address : std::string();
}

platform::Vector2 MonsterLook::GetShadowSize(platform::Vector2& targetScale) {
  const MonsterInfo* info = Info();
  return TableManager::Instance()->GetShadowSize(info != nullptr ? info->img : std::string(),
                                                 info != nullptr ? info->scale : 0.0f, targetScale);
}

float MonsterLook::GetApplyedScale() const {
  const auto* monster = owner != nullptr ? owner->GetData<MonsterData>() : nullptr;
  return monster != nullptr ? monster->Scale() : 1.0f;
}

void MonsterLook::LoadSkins(CharacterData* data) {
  // The base may initialise the skeleton anew, so the colour is applied after it. With null data
  // the base only clears, and the base colour becomes white.
  NPCLook::LoadSkins(data);
  const auto* monster = dynamic_cast<MonsterData*>(data);
  const MonsterInfo* info = monster != nullptr ? monster->Info() : nullptr;
  baseColor = info != nullptr ? info->ImgColor() : platform::Color::white();
  SpineExtension::SetColor(skeletonAnimation, baseColor);
}

void MonsterLook::SetTintColor(platform::Color color) {
  const float dr = color.r - 1.0f, dg = color.g - 1.0f, db = color.b - 1.0f, da = color.a - 1.0f;
  // Alpha counts too: white at alpha 0.5 gives 0.25, far above the limit, and is applied as a
  // tint.
  const bool white = dr * dr + dg * dg + db * db + da * da < 1e-10f;
  SpineExtension::SetColor(skeletonAnimation, white ? baseColor : color);
}
