/*
 * Steps the hero through auto battle. Refresh caches the map kind, hero data and ranges; OnUpdate
 * then reads input and hold mode, picks a target and passes it to the main weapon, the off hand
 * and the walk, in that order. With no target and no input, it tries a buff skill instead. An
 * input frame may reach the attack steps with a null target, so each of them checks for that
 * itself.
 */
#include "battle/combat/hero_ai_controller.h"

#include "core/game_input.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"

HeroAIController::HeroAIController(Hero* owner) : AIController(owner), hero(owner) {}

void HeroAIController::Refresh() {
  AIController::Refresh();
  isTown = World::CurrentMapType() == MapType::Town;
  heroData = hero != nullptr ? hero->GetData<HeroData>() : nullptr;
  OnChangeRange();
  // Takes the reach that OnChangeRange has just computed, so that call has to come first.
  holdSight = attackRange;
  holdPosition = platform::Vector3::zero();
  const auto ranged = [this](EquipSlot slot) {
    return heroData != nullptr && Item::ItemInfo::IsRangeAttackType(heroData->GetEquipItemSubType(static_cast<int>(slot)));
  };
  // One ranged item in either hand is enough for the range value. Both constants are already
  // squared: 10000 for ranged, 122500 for melee.
  holdDistance = ranged(EquipSlot::Weapon) || ranged(EquipSlot::SubWeapon) ? HOLD_DISTANCE_RANGE : HOLD_DISTANCE_MELEE;
  const Party* uiParty = RelationManager::Instance()->UIParty;
  if (hero != nullptr && hero->Data != nullptr && uiParty != nullptr && hero->Data->partyId == uiParty->ID) Pause();
}

void HeroAIController::OnChangeRange() {
  attackRange = hero != nullptr ? hero->RangeRight() : 0.0f;
  checkMinRange = 0.0f;
  // Kept squared so that TryGoToTarget can compare it with sqrMagnitude without a root; a reach of
  // 200 gives 40000.
  checkMaxRange = attackRange * attackRange;
}

bool HeroAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime) || isTown) return false;
  hasInputEvent = GameInput::IsEventFrame();
  const bool wasHold = isHold;
  isHold = hero->AutoBattleType == AIBattleType::Hold;
  // Taken only on the frame hold mode begins, so it keeps the spot where holding started.
  if (isHold && !wasHold && hero->Data != nullptr) holdPosition = hero->Data->position;

  Character* target = nullptr;
  if (!TryFindTarget(target)) {
    TryBuffSkill();
    return true;
  }
  TryWeaponAttack(target);
  TrySubWeaponAttack(target);
  TryGoToTarget(target);
  return true;
}

// A usable fixed target wins over the search. Without the boss option, an unusable one is dropped
// from the hero; with it, a fixed target that is not a live boss is passed over but stays set.
bool HeroAIController::TryFindTarget(Character*& target) {
  const bool bossTarget = heroData != nullptr && heroData->optionInfo.EnableAutoBossTarget();
  if (hero->FixAttackTargetID != Character::INVALID_ID) {
    Character* fixed = Character::FindRegistered(hero->FixAttackTargetID);
    const bool usable = fixed != nullptr && fixed->IsLive() && !fixed->IsFinish;
    if (!bossTarget) {
      if (usable) {
        target = fixed;
        return true;
      }
      hero->SetFixAttackTarget(nullptr);
    } else if (usable && CharacterManager::IsLiveBossMonster(fixed)) {
      target = fixed;
      return true;
    }
  }
  // Hold mode looks no farther than holdSight, since TryGoToTarget will not walk while holding.
  const float radius = isHold ? holdSight : UNLIMITED_SEARCH_RADIUS;
  target = hero->FindAttackTargetForAI(radius, bossTarget);
  if (target != nullptr && (!target->IsLive() || target->IsFinish)) target = nullptr;
  // Player input counts as success even with a null target, which leaves the current attack target
  // alone and keeps OnUpdate from trying a buff skill.
  if (hasInputEvent || target != nullptr) return true;
  hero->SetAttackTarget(nullptr);
  return false;
}

void HeroAIController::TryBuffSkill() {
  if (hero->IsActiveSkillAction() || hero->IsActiveAction(CharacterActionType::AttackWeapon)) return;
  int skillNo = 0;
  if (hero->TryGetGetUseableActiveBuffSkill(skillNo)) hero->UseActiveSkill(skillNo, false);
}

void HeroAIController::TryWeaponAttack(Character* target) {
  if (target == nullptr || !target->IsLive() || isTown || hero->IsActiveSkillAction()) return;
  if (hero->IsActiveAction(CharacterActionType::AttackWeapon)) return;
  int skillNo = 0;
  // A usable skill replaces the base attack for this step, hence the return after it.
  if (hero->TryGetUsableActiveSkill(skillNo)) {
    hero->UseActiveSkill(skillNo, false);
    return;
  }
  // The search just above found none; nothing has changed since.
  hero->ShowAutoSkillFailMessage(true);
  if (hero->IsAttackable(CharacterActionType::AttackWeapon)) hero->BaseAttack(CharacterActionType::AttackWeapon);
}

void HeroAIController::TrySubWeaponAttack(Character* target) {
  // Checked again after TryWeaponAttack, so a skill that became active there holds back the off
  // hand in the same step.
  if (target == nullptr || !target->IsLive() || target->IsFinish || isTown || hero->IsActiveSkillAction()) return;
  if (hero->IsAttackable(CharacterActionType::AttackAuxiliary)) hero->BaseAttack(CharacterActionType::AttackAuxiliary);
}

void HeroAIController::TryGoToTarget(Character* target) {
  if (moveLock || hasInputEvent || isHold) return;
  if (target == nullptr || !target->IsLive() || target->IsFinish) return;
  if (hero->Data == nullptr || target->Data == nullptr) return;
  const platform::Vector3 d = target->Data->position - hero->Data->position;
  if (d.sqrMagnitude() <= checkMaxRange) {
    if (!target->IsRun()) return;
    // The sign of the dot product tells whether a running target gets away. With d = (100, 0), a
    // run of (-1, 0) gives -100 and the hero waits; (1, 0) gives 100 and it follows.
    const platform::Vector2 run = target->Data->RuntimeStat.MoveDirection();
    // Above 90 degrees the target comes toward the hero or passes by.
    if (run.x * d.x + run.y * d.y < 0.0f) return;
  }
  // Measured back from the target along the line to the hero. With the hero at 0, the target at
  // 500 and a reach of 200, it walks to 500 - 170 = 330.
  GoToAttackPosition(target->Data->position - d.normalized() * (attackRange - APPROACH_MARGIN));
}

void HeroAIController::GoToAttackPosition(platform::Vector3 destination) {
  // The move order is not repeated when the hero already walks to this spot, give or take 0.00001
  // units, or stands on it.
  if (const std::optional<platform::Vector3> walking = hero->GetMoveToTargetPosition()) {
    if ((*walking - destination).sqrMagnitude() < 1e-10f) return;
  } else if (hero->Data != nullptr && hero->Data->position == destination) {
    return;
  }
  hero->MoveToAttackPosition(destination, false);
}
