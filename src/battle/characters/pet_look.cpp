/*
 * Loads the skeleton named by the pet's data row and shows it when the load answers. LoadSkins
 * clears the look, records the address and sends the request; OnLoadComplete applies the asset
 * only while that address is still recorded. Clear erases the record, which turns a pending answer
 * into a stale one.
 */
#include "battle/characters/pet_look.h"

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/pet_runtime_data.h"
#include "data/pet_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/object.h"
#include "platform/scene_node.h"

namespace {

std::string SkinAddress(CharacterData* data) {
  // Null data, or data of another kind, casts to null and ends as an empty address.
  auto* pet = dynamic_cast<ZELRA::PetRuntimeData*>(data);
  const PetData* row = pet != nullptr ? pet->SkinInfo() : nullptr;
  return row != nullptr ? row->spineAddress : std::string();
}

}  // namespace

std::string PetLook::GetSpineAnimationAddress() const { return SkinAddress(owner != nullptr ? owner->Data : nullptr); }

void PetLook::Clear() {
  NPCLook::Clear();
  loadSpineAddress.reset();
}

void PetLook::LoadSkins(CharacterData* data) {
  Clear();
  const std::string address = SkinAddress(data);
  if (data == nullptr || address.empty()) return;
  ResourceManager* resources = ResourceManager::Instance();
  if (resources == nullptr) return;
  // Recorded before the request goes out, so that even an answer given within the call would
  // match.
  loadSpineAddress = address;
  // The look may be gone by the time the load answers.
  platform::ObjectRef<PetLook> self(this);
  resources->LoadNPCSpineData(address, [self, address](bool success, platform::SkeletonDataAsset* asset) {
    if (PetLook* look = self.Get()) look->OnLoadComplete(address, success, asset);
  });
}

void PetLook::OnLoadComplete(const std::string& address, bool success, platform::SkeletonDataAsset* asset) {
  // A pet changed (or cleared) since this request: a late answer is not shown.
  if (!success || asset == nullptr || !loadSpineAddress || *loadSpineAddress != address) return;
  // Once the answer is taken, a second one for the same address is ignored.
  loadSpineAddress.reset();
  if (skeletonAnimation == nullptr) return;
  skeletonAnimation->skeletonDataAsset = asset;
  ShowSkeleton(true);
  // The state is built afresh from the asset just set, so the events are subscribed after it.
  skeletonAnimation->Initialize(true);
  const float scale = GetApplyedScale() * SpineScale();
  if (skeletonAnimation->node() != nullptr) skeletonAnimation->node()->SetLocalScale({scale, scale, 1.0f});
  SubscribeEvents();
}
