/*
 * Runs a companion that draws drops to itself and looks up its master by id. Refresh turns the
 * magnet range of the pet data into world units, and each update offers the drops within that
 * radius to the pet.
 */
#include "battle/characters/pet.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/hero.h"
#include "battle/characters/pet_ai_controller.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/combat/projectile_manager.h"
#include "core/exact_cast.h"
#include "platform/scene_node.h"

namespace ZELRA {

bool Pet::OnUpdate(float deltaTime) {
  if (Character::OnUpdate(deltaTime)) return true;
  // A radius of 0, as set for data that is not a pet's, switches the magnet off.
  if (dropItemCollisionRadius <= 0.0f || node() == nullptr) return false;
  for (DropObject* drop : DropObject::GetDropObjectFromCollider(node()->position(), dropItemCollisionRadius))
    drop->OnCollisionByPet(this);
  return false;
}

void Pet::OnPush() { Character::OnPush(); }

void Pet::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  Character::Refresh(data, refreshRuntimeStat);
  const auto* pet = GetData<PetRuntimeData>();
  // Needs the data set by the base refresh above.
  dropItemCollisionRadius = pet != nullptr ? pet->MagnetRange * ProjectileManager::LocalToWorldScale : 0.0f;
  SetAutoBattle(AIBattleType::AutoBattle);
}

void Pet::LoadSkins() {
  if (look != nullptr) look->LoadSkins(Data);
}

std::unique_ptr<AIController> Pet::CreateAIController() { return std::make_unique<PetAIController>(this); }

Hero* Pet::Master() const {
  const auto* pet = GetData<PetRuntimeData>();
  // An id of -1 means no master. The hero is looked up at each call and not stored, so no pointer
  // to a removed hero is kept here.
  if (pet == nullptr || pet->MasterID == -1 || !CharacterManager::HasInstance()) return nullptr;
  // Summons ask for their master every step.
  return core::ExactOrDynamicCast<Hero>(CharacterManager::Instance()->Get(pet->MasterID));
}

}  // namespace ZELRA
