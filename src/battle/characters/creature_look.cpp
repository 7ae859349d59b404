/*
 * Supplies the look of a creature from its table row. The getters go from the owner to its
 * CreatureData on every call and keep nothing here, so changed data shows at the next call.
 */
#include "battle/characters/creature_look.h"

#include "battle/characters/character.h"
#include "battle/characters/creature_data.h"
#include "data/table_manager.h"
#include "model/skills/creature_info.h"
#include "platform/animation/skeleton_instance.h"

namespace {

const CreatureData* OwnerData(const Character* owner) {
  return owner != nullptr ? owner->GetData<CreatureData>() : nullptr;
}

}  // namespace

std::string CreatureLook::GetSpineAnimationAddress() const {
  const CreatureData* data = OwnerData(owner);
  return data != nullptr ? data->SpineDataAddress() : std::string();
}

// Without a row the table is still asked, with an empty image name and scale 0, where
// GetApplyedScale falls back to 1.
platform::Vector2 CreatureLook::GetShadowSize(platform::Vector2& targetScale) {
  const CreatureData* data = OwnerData(owner);
  const CreatureInfo* info = data != nullptr ? data->Info() : nullptr;
  return TableManager::Instance()->GetShadowSize(info != nullptr ? info->img : std::string(),
                                                 info != nullptr ? info->scale : 0.0f, targetScale);
}

float CreatureLook::GetApplyedScale() const {
  const CreatureData* data = OwnerData(owner);
  return data != nullptr ? data->Scale() : 1.0f;
}

void CreatureLook::Initialize(Character* newOwner) {
  // The base runs first so that a skeleton it sets up is already there for the test below.
  NPCLook::Initialize(newOwner);
  if (skeletonAnimation != nullptr) skeletonAnimation->manualUpdate = true;
}
