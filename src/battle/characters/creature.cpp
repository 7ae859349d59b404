/*
 * Runs a summoned creature's life time and the hand-back of its pooled data. HoldData takes shared
 * ownership of the data that Refresh made current, and the refresh, push and destroy paths each
 * return it to the class pool. Refresh therefore has to come before HoldData, which refuses data
 * that is not the current one.
 */
#include "battle/characters/creature.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/creature_ai_controller.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero.h"
#include "core/class_pool.h"
#include "core/exact_cast.h"
#include "core/log_util.h"

namespace ZELRA {

// The base step still runs in the step that ends the life time, and its result is what the caller
// gets.
bool Creature::OnUpdate(float deltaTime) {
  if (CreatureData* data = GetCreatureData(); data != nullptr && !IsFinish && IsLive()) {
    data->lifeTime -= deltaTime;
    if (data->lifeTime <= 0.0f) Finish();
  }
  return NPC::OnUpdate(deltaTime);
}

void Creature::ReleaseData() {
  // Taken out first: the character forgets the pointer before the pool resets the object.
  std::shared_ptr<CreatureData> handle = std::move(creatureData);
  if (handle != nullptr) ClassPool<CreatureData>::Release(handle);
}

void Creature::OnPush() {
  // The local handle keeps the data alive while the base push runs; only afterwards may the pool
  // reset it.
  std::shared_ptr<CreatureData> handle = std::move(creatureData);
  NPC::OnPush();
  if (handle != nullptr) ClassPool<CreatureData>::Release(handle);
}

void Creature::OnPoolDestroy() {
  std::shared_ptr<CreatureData> handle = std::move(creatureData);
  NPC::OnPoolDestroy();
  if (handle != nullptr) ClassPool<CreatureData>::Release(handle);
}

// Refreshing again with the held data keeps it, since only a different pointer causes a release.
void Creature::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  // Other data than the held one: the held one is done with.
  if (creatureData != nullptr && creatureData.get() != data) ReleaseData();
  NPC::Refresh(data, refreshRuntimeStat);
  SetAutoBattle(AIBattleType::AutoBattle);
}

void Creature::HoldData(std::shared_ptr<CreatureData> data) {
  // Without the second test, holding the same data twice would release it to the pool while it is
  // still in use.
  if (data == nullptr || data == creatureData) return;
  if (data.get() != Data) {
    LogUtil::LogError("Creature.HoldData: not the creature's data");
    ClassPool<CreatureData>::Release(data);
    return;
  }
  ReleaseData();
  creatureData = std::move(data);
}

std::unique_ptr<AIController> Creature::CreateAIController() { return std::make_unique<CreatureAIController>(this); }

CreatureData* Creature::GetCreatureData() const { return GetData<CreatureData>(); }

Hero* Creature::Master() const {
  const CreatureData* data = GetCreatureData();
  if (data == nullptr || data->MasterID == -1 || !CharacterManager::HasInstance()) return nullptr;
  // Summons ask for their master every step.
  return core::ExactOrDynamicCast<Hero>(CharacterManager::Instance()->Get(data->MasterID));
}

}  // namespace ZELRA
