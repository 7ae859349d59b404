/*
 * Runs a pooled, summoned fighter on top of the shared character step: it counts the life down,
 * ends the fighter at zero and answers which attacks may start. Its data arrives twice, first as a
 * plain pointer through Refresh and then as an owning handle through HoldData, which compares the
 * handle with the data in use and so has to come second. The handle goes back to the class pool on
 * push, on pool destroy, or when a refresh brings different data.
 */
#include "battle/characters/alter.h"

#include "battle/characters/alter_ai_controller.h"
#include "battle/characters/alter_data.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_controller.h"
#include "core/class_pool.h"
#include "core/log_util.h"
#include "model/items/item_info.h"

namespace ZELRA {

bool Alter::OnUpdate(float deltaTime) {
  CheckNatureRecovery(deltaTime);
  if (!IsFinish && IsLive() && alterData != nullptr) {
    alterData->ReduceLifeTime(deltaTime);
    // The step that uses up the life ends here, before look, actions, buffs and AI run: 0.01 left
    // and a step of 0.02 gives -0.01 and finishes.
    if (alterData->lifeTime <= 0.0f) {
      Finish();
      return true;
    }
  }
  return Character::OnUpdate(deltaTime);
}

void Alter::ReleaseData() {
  // Taken out first: the character forgets the pointer before the pool takes the object back.
  std::shared_ptr<AlterData> handle = std::move(heldData);
  if (handle != nullptr) ClassPool<AlterData>::Release(handle);
}

void Alter::OnPush() {
  std::shared_ptr<AlterData> handle = std::move(heldData);
  // The base push still clears the action, AI and buff controllers, so the local handle keeps the
  // data out of the pool until they are done.
  Character::OnPush();
  alterData = nullptr;
  if (handle != nullptr) ClassPool<AlterData>::Release(handle);
}

void Alter::OnPoolDestroy() {
  std::shared_ptr<AlterData> handle = std::move(heldData);
  Character::OnPoolDestroy();
  alterData = nullptr;
  if (handle != nullptr) ClassPool<AlterData>::Release(handle);
}

void Alter::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  if (heldData != nullptr && heldData.get() != data) ReleaseData();
  // Set before the base refresh because that refreshes the AI, which finds its master through this
  // pointer.
  alterData = dynamic_cast<AlterData*>(data);
  Character::Refresh(data, refreshRuntimeStat);
  SetAutoBattle(AIBattleType::AutoBattle);
  alterData = dynamic_cast<AlterData*>(data);
}

void Alter::HoldData(std::shared_ptr<AlterData> data) {
  // Holding the same handle again must stop here, or the release below would pool data still in
  // use.
  if (data == nullptr || data == heldData) return;
  if (data.get() != Data) {
    LogUtil::LogError("Alter.HoldData: not the alter ego's data");
    ClassPool<AlterData>::Release(data);
    return;
  }
  ReleaseData();
  heldData = std::move(data);
}

std::unique_ptr<AIController> Alter::CreateAIController() { return std::make_unique<AlterAIController>(this); }

std::string Alter::GetBaseWeaponFxName(bool isRangeAttack, EquipSlot weaponSlot) {
  if (alterData == nullptr) return {};
  const Item::ItemInfo* row = alterData->GetEquipItemInfo(static_cast<int>(weaponSlot));
  if (row == nullptr) return {};
  std::string name = row->GetProjectileName().value_or("");
  if (name.empty() && isRangeAttack) name = row->img;
  return name;
}

bool Alter::IsAttackable(CharacterActionType type) {
  switch (type) {
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::AttackAuxiliary:
    case CharacterActionType::Skill:
      return actionController != nullptr && actionController->IsStartable(type);
    default:
      return false;
  }
}

bool Alter::BaseAttack(CharacterActionType type) {
  if (actionController == nullptr || actionController->FindAs<IAttackAction>(type) == nullptr) return false;
  return StartAction(type, false);
}

}  // namespace ZELRA
