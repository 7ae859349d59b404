/*
 * Carries the owner to its target and ends in a single strike. OnEnter copies the start data,
 * locks competing actions and picks a flat run or a jump; OnUpdate then dispatches on
 * currentStatus, where Run and Jump share MoveStep and JumpStep only adds height. MoveStep hands
 * over to StartAttack once close enough, and AttackStep waits for attackEvent to report the moment
 * of the hit. A false result from a step means the dash is over; OnExit releases the locks and
 * grounds the owner.
 */
#include "battle/combat/character_dash.h"

#include <algorithm>

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/projectile_manager.h"
#include "battle/combat/world_clamp.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation_curve.h"
#include "platform/enum_names.h"

namespace {

// Aiming prefers the position in the data, since that is the one MoveStep writes before it calls
// PositionDataSync.
platform::Vector3 LogicalPosition(const Character* character) {
  return character->Data != nullptr ? character->Data->position : character->LocalPosition();
}

}  // namespace

float CharacterDash::AnimationSpeed() const {
  const Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return 1.0f;
  switch (currentStatus) {
    case Status::Run:
    case Status::Jump:
      return speed / owner->Data->RunSpeedBase();
    case Status::Attack:
      return static_cast<float>(owner->Data->RuntimeStat.Get(StatType::AttackSpeedWeapon));
    default:
      return 1.0f;
  }
}

void CharacterDash::Refresh() {
  target = nullptr;
  const Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  attackEvent.Refresh(look != nullptr ? look->GetCreateProjectileEventTable(CharacterLook::MainType::HandRight)
                                      : nullptr);
}

// Runs on exit as well as on Clear, because a dash can end in mid-air, for example when the target
// is lost, and the height would otherwise stay in the owner's data.
void CharacterDash::ResetJump() {
  jumpCurve = nullptr;
  jumpHeight = 0.0f;
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return;
  owner->Data->height = 0.0f;
  owner->PositionDataSyncWithHeight();
}

void CharacterDash::Clear() {
  attackEvent.OnClear();
  ResetJump();
  CharacterAction::Clear();
}

void CharacterDash::OnEnter() { LogUtil::LogError("Error!"); }

void CharacterDash::OnEnter(const DashData& data) {
  CharacterAction::OnEnter();
  for (CharacterActionType type : {CharacterActionType::Idle, CharacterActionType::Run, CharacterActionType::MoveToPosition,
                                   CharacterActionType::AttackWeapon, CharacterActionType::Skill})
    Lock(type);
  actionData = data;
  target = Character::FindRegistered(data.targetID);
  hitData = data.hitData;
  jumpCurve = data.jumpCurve;
  jumpHeight = data.jumpHeight;

  Character* owner = Owner();
  const float moveSpeed = owner != nullptr ? owner->MoveSpeed() : 0.0f;
  speed = moveSpeed;
  // A move speed of 300 gives a top speed of 3000 and an acceleration of 30000 per second, so the
  // run reaches full speed after 2700 / 30000 = 0.09 s. From a move speed of 1000 up, MAX_SPEED is
  // the cap.
  maxSpeed = std::clamp(moveSpeed * 10.0f, 0.0f, MAX_SPEED);
  accSpeed = maxSpeed * 10.0f;
  CheckDirection(true);

  equipItemSubType = SubType::None;
  if (owner != nullptr && owner->Type() == CharacterType::Hero)
    if (const HeroData* hero = owner->GetData<HeroData>())
      if (const Item::ItemData* weapon = hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)))
        equipItemSubType = weapon->GetSubType();

  if (CharacterLook* look = owner != nullptr ? owner->Look() : nullptr) {
    look->UpdateAnimationSpeed(AnimationSpeed());
    look->PlayAnimation(CharacterActionType::Run, 0);
  }
  currentStatus = jumpHeight > 0.0f ? Status::Jump : Status::Run;
  // The jump measures its progress against the distance at the start, so without one it falls back
  // to a flat run.
  if (currentStatus == Status::Jump && !TryGetTargetDistance(startDistance)) {
    startDistance = 1.0f;
    currentStatus = Status::Run;
  }
}

void CharacterDash::CheckDirection(bool force) {
  if (!force && checkDirectionCooltime < DIRECTION_CHANGE_COOLTIME) return;
  Character* owner = Owner();
  const Character* aim = target.Get();
  // No target: no direction.
  if (owner == nullptr || owner->Data == nullptr || aim == nullptr) return;
  platform::Vector3 offset = LogicalPosition(aim) - LogicalPosition(owner);
  offset.z = 0.0f;
  moveVec = offset.normalized();
  owner->Data->RuntimeStat.SetMoveDirection({moveVec.x, moveVec.y});
  owner->UpdateDirection();
  checkDirectionCooltime = 0.0f;
}

bool CharacterDash::TryGetTargetDistance(float& distance) const {
  const Character* aim = target.Get();
  if (aim == nullptr || !CharacterManager::HasInstance()) return false;
  return CharacterManager::Instance()->TryGetDistance(Owner(), aim->RuntimeID(), distance);
}

bool CharacterDash::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  // The limit covers the approach and the strike together, so a target that keeps out of reach
  // cannot hold the dash for longer than 10 s.
  if (elapsed > MAXIMUM_TIME) return false;
  float distance = 0.0f;
  switch (currentStatus) {
    case Status::Run:
      return MoveStep(deltaTime, distance);
    case Status::Jump:
      return JumpStep(deltaTime);
    case Status::Attack:
      return AttackStep();
    default:
      return true;
  }
}

bool CharacterDash::MoveStep(float deltaTime, float& distance) {
  checkDirectionCooltime += deltaTime;
  Character* owner = Owner();
  if (speed < maxSpeed) {
    speed = std::min(speed + accSpeed * deltaTime, maxSpeed);
    if (CharacterLook* look = owner != nullptr ? owner->Look() : nullptr) look->UpdateAnimationSpeed(AnimationSpeed());
  }
  CheckDirection(false);
  if (owner == nullptr || owner->Data == nullptr || !TryGetTargetDistance(distance)) return false;
  // The step never passes the target. With 100 left, a speed of 3000 and 0.016 s, the owner
  // advances 48 and 52 remain; a further 48 leaves 4, which is below MIN_DISTANCE and starts the
  // strike.
  const float advance = std::min(distance, speed * deltaTime);
  distance -= advance;
  owner->Data->position = ClampIntoWorld(owner->Data->position + moveVec * advance);
  owner->PositionDataSync();
  if (distance < MIN_DISTANCE) StartAttack();
  return true;
}

void CharacterDash::StartAttack() {
  // The status changes first because AnimationSpeed reads it: from here on it returns the weapon
  // attack speed instead of the run ratio.
  currentStatus = Status::Attack;
  const Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  if (look == nullptr) return;
  look->UpdateAnimationSpeed(AnimationSpeed());
  const float clipTime = look->PlaySkillAnimation(SkillActionType::Dash, equipItemSubType);
  attackEvent.OnEnter(LastClipName(), clipTime, AnimationSpeed());
}

// Needs an owner with a look; StartAttack has checked both before it calls.
std::string CharacterDash::LastClipName() const {
  const Character* owner = Owner();
  CharacterLook* look = owner->Look();
  switch (owner->Type()) {
    case CharacterType::Hero:
    case CharacterType::Alter:
      return look->GetLastPlayAnimationClipName(CharacterLook::MainType::HandRight);
    case CharacterType::Npc:
    case CharacterType::Monster:
    case CharacterType::Pet:
    case CharacterType::Creature:
      return look->GetLastPlayAnimationClipName(CharacterLook::MainType::Body);
    default:
      LogUtil::LogError(core::Format("not defined type[{0}]", platform::EnumToString(owner->Type())));
      return "";
  }
}

bool CharacterDash::JumpStep(float deltaTime) {
  float distance = 0.0f;
  if (!MoveStep(deltaTime, distance)) return false;
  Character* owner = Owner();
  // MoveStep may have started the strike in this same step, and the strike is made from the
  // ground.
  if (currentStatus == Status::Attack) {
    owner->Data->height = 0.0f;
  } else {
    // Starting 400 away with 100 left gives a progress of 0.75. The curve's value is clamped, so
    // the height stays between 0 and jumpHeight.
    const float progress = (startDistance - distance) / startDistance;
    const float curve = jumpCurve != nullptr ? std::clamp(jumpCurve->Evaluate(progress), 0.0f, 1.0f) : 0.0f;
    owner->Data->height = jumpHeight * curve;
  }
  owner->PositionDataSyncWithHeight();
  return true;
}

bool CharacterDash::AttackStep() {
  bool isEventTime = false;
  const bool clipRuns = attackEvent.OnUpdate(elapsed, isEventTime);
  if (isEventTime) OnCreateProjectile();
  return clipRuns;
}

void CharacterDash::OnCreateProjectile() {
  if (!ProjectileManager::HasInstance() || !attackEvent.OnEvent()) return;
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return;
  // The hit data came in with the start, so the position, direction and level are taken anew at
  // the moment of the strike, when the owner has moved on.
  hitData.startPosition = owner->GetProjectileStartPosition(true, false);
  hitData.direction = owner->Direction;
  hitData.result.reset();
  hitData.ownerLevel = owner->Data->level;
  hitData.ownerCharacterType = static_cast<int32_t>(owner->Data->Type());
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Swing);
  ProjectileManager::Instance()->CreateProjectile(hitData, PROJECTILE_NAME, "");
}

void CharacterDash::OnExit() {
  // attackEvent is given the running flag, so this has to come before isActive is cleared; a false
  // result is logged as a missing strike.
  if (!attackEvent.OnExit(isActive)) LogUtil::LogError("character dash attack missing!");
  UnlockAll();
  ResetJump();
  isActive = false;
  UnlockAll();
}
