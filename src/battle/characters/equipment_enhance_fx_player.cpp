/*
 * Shows the glow of an upgraded item as two layers, background and foreground, each a looping
 * skeleton animation paired with a sprite mask. Refresh switches both layers off, then uses the
 * upgrade row and the item's sub type to choose the clips and switches on the layers that have
 * one. SetSortOrder places the layers around the item's own sorting order. The parts are found by
 * node path, and Awake, Refresh and SetSortOrder each link them first, so they may be called in
 * any order.
 */
#include "battle/characters/equipment_enhance_fx_player.h"

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/characters/spine_extension.h"
#include "data/item_upgrade_gem_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/scene_node.h"
#include "platform/sprite_mask.h"

namespace {

// A slot already filled is left alone, so repeated linking is cheap, and a part that was not found
// is looked for again next time.
template <class T>
void LinkPath(platform::SceneNode* root, const std::string& path, T*& slot) {
  if (slot != nullptr || root == nullptr) return;
  platform::SceneNode* found = path.empty() ? root : root->Find(path);
  if (found != nullptr) slot = found->GetComponent<T>();
}

// The effect option of the player's own hero governs every hero drawn; without one it is on.
bool EffectOptionOn() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero == nullptr || hero->optionInfo.EnableSkillEffect();
}

}  // namespace

// Copies the paths but not the linked parts, which belong to the other object's nodes. The copy
// finds its own on the next Link; copied pointers would make it drive the original's glow.
EquipmentEnhanceFxPlayer::EquipmentEnhanceFxPlayer(const EquipmentEnhanceFxPlayer& other)
    : Component(other),
      bgMaskPath(other.bgMaskPath),
      fgMaskPath(other.fgMaskPath),
      bgAnimationPath(other.bgAnimationPath),
      fgAnimationPath(other.fgAnimationPath) {}

void EquipmentEnhanceFxPlayer::Link() {
  platform::SceneNode* root = node();
  // LinkPath reads an empty path as the root itself, but here an empty path means the part is not
  // used, hence the test.
  if (!bgMaskPath.empty()) LinkPath(root, bgMaskPath, bgMask);
  if (!fgMaskPath.empty()) LinkPath(root, fgMaskPath, fgMask);
  if (!bgAnimationPath.empty()) LinkPath(root, bgAnimationPath, bgAnimation);
  if (!fgAnimationPath.empty()) LinkPath(root, fgAnimationPath, fgAnimation);
}

void EquipmentEnhanceFxPlayer::Awake() {
  Link();
  // Refresh may have run before Awake; switching off now would remove the glow it has just
  // started.
  if (isActiveBg || isActiveFg) return;
  SwitchOff(bgMask, bgAnimation);
  SwitchOff(fgMask, fgAnimation);
}

void EquipmentEnhanceFxPlayer::SwitchOff(platform::SpriteMask* mask, platform::SkeletonInstance* animation) {
  if (mask != nullptr) {
    mask->SetSprite(nullptr);
    mask->SetEnabled(false);
  }
  if (animation != nullptr) {
    // Track 0 is the one cleared, with a mix time of 0 so that the old clip does not blend out.
    if (platform::AnimationState* state = animation->state()) state->SetEmptyAnimation(0, 0.0f);
    animation->SetEnabled(false);
  }
}

// The background passes outline as true and gets the weapon outline sprite for its mask; the
// foreground gets the plain item sprite. Either part may be missing, and the other is still
// switched on.
void EquipmentEnhanceFxPlayer::SwitchOn(platform::SpriteMask* mask, platform::SkeletonInstance* animation,
                                        const std::string& sprite, const std::string& clipName, bool outline) {
  if (mask != nullptr) {
    ResourceManager* resources = ResourceManager::Instance();
    // A missing sprite leaves the mask empty: the glow is then not cut to the item.
    mask->SetSprite(resources == nullptr ? nullptr
                    : outline          ? resources->GetHeroWeaponOutlineSkinSprite(sprite)
                                       : resources->GetHeroSkinSprite(sprite));
    mask->SetEnabled(true);
  }
  if (animation != nullptr) {
    animation->SetEnabled(true);
    SpineExtension::PlayAnimation(animation, clipName, true);
  }
}

void EquipmentEnhanceFxPlayer::Refresh(SubType itemSubType, const std::string& equipmentSpriteName,
                                       int itemUpgradeCount) {
  Link();
  const ZELRA::Data::WeaponUpgradeGemData* row =
      TableManager::HasInstance() ? TableManager::Instance()->Get<ZELRA::Data::WeaponUpgradeGemData>(itemUpgradeCount)
                                  : nullptr;
  // Everything goes off before any of the early returns, so an item without a row, a disabled
  // option or an unknown clip leaves no glow from the previous item.
  SwitchOff(bgMask, bgAnimation);
  SwitchOff(fgMask, fgAnimation);
  isActiveBg = false;
  isActiveFg = false;
  if (row == nullptr || !EffectOptionOn()) return;
  std::string bgName, fgName;
  if (!HeroFxData::TryClipName(row->effect, itemSubType, bgName, fgName)) return;
  // An empty clip name means the layer is not used for this item, so one layer can be on without
  // the other.
  if (!bgName.empty()) {
    isActiveBg = true;
    SwitchOn(bgMask, bgAnimation, equipmentSpriteName, bgName, true);
  }
  if (!fgName.empty()) {
    isActiveFg = true;
    SwitchOn(fgMask, fgAnimation, equipmentSpriteName, fgName, false);
  }
}

// Without a renderer the mask is left as it was too, since its range only makes sense around the
// animation's order.
void EquipmentEnhanceFxPlayer::ApplySortOrder(platform::SpriteMask* mask, platform::SkeletonInstance* animation,
                                              int rendererOrder, int maskBack, int maskFront) {
  platform::MeshRenderer* renderer = animation != nullptr ? animation->GetComponent<platform::MeshRenderer>() : nullptr;
  if (renderer == nullptr) return;
  renderer->sortingOrder = rendererOrder;
  if (mask == nullptr) return;
  // Limits the mask to the given range of orders, so that it does not cut sprites of other layers.
  mask->isCustomRangeActive = true;
  mask->backSortingOrder = maskBack;
  mask->frontSortingOrder = maskFront;
}

void EquipmentEnhanceFxPlayer::SetSortOrder(int sortOrder) {
  // Skips repeated calls with the same order. The order is remembered even if a part is not linked
  // yet, so such a part is not sorted until a different order is given.
  if (sortOrder == applySortOrder) return;
  applySortOrder = sortOrder;
  Link();
  // For sortOrder 10 the background draws at 9 with mask range 9 to 10, and the foreground at 11
  // with range 11 to 12. The ranges do not overlap, so neither mask reaches the other layer's
  // animation, and order 10 stays between the two.
  ApplySortOrder(bgMask, bgAnimation, sortOrder - 1, sortOrder - 1, sortOrder);
  ApplySortOrder(fgMask, fgAnimation, sortOrder + 1, sortOrder + 1, sortOrder + 2);
}
