/*
 * Carries the behaviour shared by fighters: it links the parts under a scene node, takes data in,
 * steps those parts and hands requests for actions, buffs and crowd control to their controllers.
 * OnCreat makes the links, Refresh puts a CharacterData to work, OnUpdate steps the parts, and
 * OnPush strips the object for its next use. Stats and position live in Data, which is null
 * between uses, so most methods test it and fail quietly. Other characters are remembered by
 * runtime id and looked up again when needed.
 */
#include "battle/characters/character.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/hero_skill.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/world.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event_channels.h"
#include "battle/characters/game_event_helper.h"
#include "core/log_util.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_stat.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/scene_node.h"

Character::Character() = default;

// Copies the setup: paths, angles, event channels and flags. Data, controllers and the found model
// root are left at their initial values, so that a copy links to the parts under its own node in
// OnCreat instead of sharing those of the source.
Character::Character(const Character& other)
    : Unit(other),
      IPoolItem(),
      modelRootPath(other.modelRootPath),
      ownedChannels(other.ownedChannels),
      leftDirectionAngles(other.leftDirectionAngles),
      rightDirectionAngles(other.rightDirectionAngles),
      deathStartEvent(other.deathStartEvent),
      deathFinishEvent(other.deathFinishEvent),
      spawnEvent(other.spawnEvent),
      statRefreshEvent(other.statRefreshEvent),
      skillResetEvent(other.skillResetEvent),
      onHitEvent(other.onHitEvent),
      onChangeHpEvent(other.onChangeHpEvent),
      onChangeMpEvent(other.onChangeMpEvent),
      onBuffStartEvent(other.onBuffStartEvent),
      onBuffEndEvent(other.onBuffEndEvent),
      minRange(other.minRange),
      isControllable(other.isControllable) {}

Character::~Character() = default;

// The way from a remembered id to a character. The character may have gone since the id was
// stored, so callers have to test the result for null.
Character* Character::FindRegistered(int runtimeId) {
  if (runtimeId == INVALID_ID || !CharacterManager::HasInstance()) return nullptr;
  return CharacterManager::Instance()->Get(runtimeId);
}

// ---- derived values

CharacterRuntimeStat* Character::RuntimeStat() const { return Data != nullptr ? &Data->RuntimeStat : nullptr; }
ActionLock* Character::Lock() const { return actionController != nullptr ? &actionController->Lock : nullptr; }
CharacterImmune* Character::Immune() const { return actionController != nullptr ? &actionController->Immune : nullptr; }
float Character::MoveSpeed() const { return Data != nullptr ? Data->RuntimeStat.FloatValue[StatType::MoveSpeed] : 0.0f; }
float Character::Range() const { return Data != nullptr ? static_cast<float>(Data->RuntimeStat.Get(StatType::Range)) : 0.0f; }
float Character::RangeLeft() const {
  return Data != nullptr ? static_cast<float>(Data->RuntimeStat.Get(StatType::RangeLeft)) : 0.0f;
}
float Character::RangeRight() const {
  return Data != nullptr ? static_cast<float>(Data->RuntimeStat.Get(StatType::RangeRight)) : 0.0f;
}

// ---- life cycle

void Character::OnCreat() {
  // A second announcement repeats the links and makes a fresh AI.
  if (modelRoot == nullptr && !modelRootPath.empty() && node() != nullptr) modelRoot = node()->Find(modelRootPath);
  // Looked up anew on each call, while the action and buff controllers are kept once they are
  // found.
  look = node() != nullptr ? node()->GetComponentInChildren<CharacterLook>(true) : nullptr;
  if (look != nullptr) look->Initialize(this);
  if (actionController == nullptr && node() != nullptr)
    actionController = node()->GetComponentInChildren<CharacterActionController>(true);
  if (actionController != nullptr) actionController->Initialize(this);
  if (buffController == nullptr && node() != nullptr) {
    buffController = node()->GetComponent<BuffController>();
    // A node without a buff controller is given one, so a character with a node can take buffs
    // without any setup.
    if (buffController == nullptr) buffController = node()->AddComponent<BuffController>();
  }
  if (buffController != nullptr) {
    buffController->Initialize(this);
    // These two point into the buff controller and are valid as long as it is. Without one, code
    // that reads BuffStats has to cope with null.
    BuffStats = &buffController->BuffStat;
    BuffFlags = &buffController->Flag;
  }
  // Made by a virtual call, so a derived class brings its own AI; the one from an earlier call is
  // destroyed here.
  aiController = CreateAIController();
  // Forced, because the stored direction may already be Right, and then the model would not be
  // turned.
  SetDirection(DirectionType::Right, true);
}

void Character::OnPop() {
  if (look != nullptr) look->SetColliderActive(true);
}

void Character::OnPush() {
  // Dropped before the controllers are cleared, so whatever their Clear calls on this character
  // has to cope with null data.
  Data = nullptr;
  // Written directly rather than through SetAttackTarget, so the actions get no notice of a
  // changed target while the object is being put away.
  AttackTargetID = INVALID_ID;
  UnregistParty();
  IsFinish = false;
  reserveSkillRefresh = false;
  // The developer's max damage goes with the character: the next one popped starts without it
  // (undying is taken again from the options at its refresh).
  _isMaxDamage = false;
  if (actionController != nullptr) actionController->Clear();
  if (aiController != nullptr) aiController->Clear();
  if (buffController != nullptr) buffController->Clear();
  if (look != nullptr) look->SetColliderActive(false);
}

void Character::OnPoolDestroy() {
  Data = nullptr;
  UnregistParty();
  // The controllers are not cleared here as they are in OnPush; the node is just switched off.
  if (node() != nullptr) node()->SetActive(false);
}

// ---- step

bool Character::OnUpdate(float deltaTime) {
  // The refresh put off by RefreshByPhaseChange is made up for here, on the first step that finds
  // the character out of battle.
  if (reserveSkillRefresh && (actionController == nullptr || !actionController->IsBattle())) {
    reserveSkillRefresh = false;
    if (actionController != nullptr) actionController->Refresh();
  }
  if (look != nullptr) look->OnUpdate(deltaTime);
  if (actionController != nullptr) actionController->OnUpdate(deltaTime);
  if (buffController != nullptr) buffController->OnUpdate(deltaTime);
  // The AI comes last and so decides on what look, actions and buffs have become in this step. An
  // action it starts gets its first update in the next step.
  if (aiController != nullptr) aiController->OnUpdate(deltaTime);
  // Read after all the parts have run, so a Finish called by one of them shows in the result of
  // the same step.
  return IsFinish;
}

// The base step does not call this; a derived step that wants recovery calls it, as the alter
// ego's does.
void Character::CheckNatureRecovery(float deltaTime) {
  if (!IsLive() || IsFinish) return;
  RecoveryTime += deltaTime;
  // Read once, so all ticks made up for in a long step use the same rate.
  const bool inBattle = IsBattle();
  while (RecoveryTime >= RECOVERTY_TICK) {
    // The rest is carried over: starting from 0, a step of two and a half ticks recovers twice and
    // leaves half a tick.
    RecoveryTime -= RECOVERTY_TICK;
    const auto amount = [&](StatType stat) {
      const int64_t whole = static_cast<int64_t>(Data->RuntimeStat.Get(stat));
      // Fractions are cut twice, so a stat of 7.9 recovers 7 out of battle and 3 in battle.
      return inBattle ? static_cast<int64_t>(static_cast<double>(whole) * 0.5) : whole;
    };
    RecoveryByAmountValue(StatType::HP, StatType::MaxHP, amount(StatType::RecoveryHP), onChangeHpEvent);
    RecoveryByAmountValue(StatType::MP, StatType::MaxMP, amount(StatType::RecoveryMP), onChangeMpEvent);
  }
}

bool Character::RecoveryByAmountValue(StatType valueType, StatType maxValueType, int64_t amount,
                                      GameEventVector2Int* changeEvent) {
  if (Data == nullptr) return false;
  const int64_t added = Data->RuntimeStat.Recovery(valueType, maxValueType, amount);
  // The event carries the amount asked for, not what Recovery returned, so listeners may be told
  // more than was gained. It goes out even when nothing was added, while an amount of 0 or less
  // raises nothing.
  if (amount > 0) GameEventHelper::Raise(changeEvent, this, static_cast<int>(amount));
  return added > 0;
}

// ---- refresh

void Character::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  // Set first, because the skins, the controllers and the position sync below all work from it.
  Data = data;
  // Buffs come before stats, because the stat refresh takes BuffStats into its result.
  if (buffController != nullptr) buffController->Refresh();
  if (data != nullptr && refreshRuntimeStat) data->RuntimeStat.Refresh(data, BuffStats);
  RecoveryTime = 0.0f;
  // A reused object may still be marked as finished, which would end it again on its next step.
  IsFinish = false;
  // No runtime id is 0, so 0 stands for no attacker here.
  LastAttackerID = 0;
  FinalAttackerID = 0;
  if (data != nullptr) SetParty(data->partyId);
  LoadSkins();
  if (actionController != nullptr) actionController->Refresh();
  if (aiController != nullptr) aiController->Refresh();
  // The node jumps to the position in the data before the idle action starts, so the character
  // does not begin at the spot of its last use.
  PositionDataSync();
  Idle();
}

void Character::RefreshByStatChange() {
  if (Data == nullptr) return;
  CharacterRuntimeStat& stat = Data->RuntimeStat;
  // The current values are taken before the stat refresh, which works on the same object, and are
  // put back after it. The ranges are kept to see whether they have changed.
  const double hp = stat.Get(StatType::HP);
  const double mp = stat.Get(StatType::MP);
  const double rangeRight = stat.Get(StatType::RangeRight);
  const double rangeLeft = stat.Get(StatType::RangeLeft);
  stat.Refresh(Data, BuffStats);
  if (auto* hero = dynamic_cast<HeroData*>(Data)) hero->RefreshAttackState();
  // HP 900 stays 900 when the maximum rises from 1000 to 1200, and becomes 600 when it falls to
  // 600. The inner max keeps the upper bound from going below 0, which std::clamp needs to have a
  // valid range.
  stat.Set(StatType::HP, std::clamp(hp, 0.0, std::max(0.0, stat.Get(StatType::MaxHP))));
  stat.Set(StatType::MP, std::clamp(mp, 0.0, std::max(0.0, stat.Get(StatType::MaxMP))));
  // Not carried over like HP and MP: the barrier is taken anew from the buffs, and is 0 without
  // them.
  stat.Set(StatType::MPBarrier,
           BuffStats != nullptr ? static_cast<double>(BuffStats->GetApplyedValueAll(ItemOption::MPBarrier)) : 0.0);
  // Raised after HP and MP are back in place, so listeners read the final values, and before the
  // death check below.
  if (statRefreshEvent != nullptr) statRefreshEvent->Raise(this);
  if (IsLive()) {
    // The AI keeps its reach from the last time it was told, so it has to hear of a change on
    // either side.
    if ((stat.Get(StatType::RangeRight) != rangeRight || stat.Get(StatType::RangeLeft) != rangeLeft) &&
        aiController != nullptr)
      aiController->OnChangeRange();
  } else {
    // A refresh can leave the character without life, so the death is started from here as well,
    // not forced.
    StartAction(CharacterActionType::Death, false);
  }
}

void Character::RefreshStatByChangeEquipItem() {
  // A change of equipment touches look, stats, AI and actions, in this order. Unlike Refresh, it
  // keeps the current HP and MP within their limits and does not send the character back to idle.
  LoadSkins();
  RefreshByStatChange();
  if (aiController != nullptr) aiController->Refresh();
  if (actionController != nullptr) actionController->Refresh();
}

void Character::RefreshByPhaseChange() {
  RefreshByStatChange();
  if (!IsBattle()) {
    if (actionController != nullptr) actionController->Refresh();
  } else {
    // In battle the actions are left as they are, and OnUpdate refreshes them once the battle is
    // over. The stats above change at once in both cases.
    reserveSkillRefresh = true;
  }
}

void Character::LoadSkins() {
  if (look == nullptr) return;
  look->LoadSkins(Data);
  // Pushing to the pool switches the collider off, so loading skins for a new use makes sure it is
  // on again.
  look->SetColliderActive(true);
}

// ---- targeting and facing

bool Character::Attack(Character* target) {
  // Null keeps the target already chosen, which is how the attack key comes in.
  if (target != nullptr) SetAttackTarget(target);
  // Turns before the attack starts. When the target has been cleared or is no longer registered,
  // the facing stays as it is.
  if (Character* current = FindRegistered(AttackTargetID)) LookAt(current->LocalPosition());
  return StartAction(CharacterActionType::AttackWeapon, false);
}

bool Character::IsAttackable() {
  return actionController != nullptr && actionController->IsStartable(CharacterActionType::AttackWeapon);
}

void Character::SetAttackTarget(Character* target) {
  // A target that is not alive counts as none, so passing one clears the current target.
  const int newID = target != nullptr && target->IsLive() ? target->RuntimeID() : INVALID_ID;
  const int oldID = AttackTargetID;
  AttackTargetID = newID;
  // Sent after the new id is stored, so actions that read the target see the new one. Going from
  // no target to a first one sends nothing; switching and clearing do.
  if (oldID != INVALID_ID && oldID != newID && actionController != nullptr) actionController->OnChangeTarget();
}

bool Character::IsTarget(ProjectileTarget targetMask, const Unit* target) const {
  return Unit::IsTarget(RuntimeID(), AttackTargetID, CurrentParty, targetMask, target);
}

void Character::LookAt(platform::Vector3 position) {
  const float x = LocalPosition().x;
  // A point straight above or below has no side, so the facing is kept.
  if (position.x == x) return;
  SetDirection(position.x > x ? DirectionType::Right : DirectionType::Left, false);
}

void Character::SetDirection(DirectionType direction, bool force) {
  if (!force && direction == Direction) return;
  // Stored even when there is no model to turn, since other code reads the facing from here.
  Direction = direction;
  if (modelRoot == nullptr) {
    LogUtil::LogWarning("Character.modeRoot 가 할당되지 않았습니다. 임의로 할당합니다.");
    modelRoot = node();
    return;
  }
  modelRoot->SetLocalEulerAngles(direction == DirectionType::Right ? rightDirectionAngles : leftDirectionAngles);
}

void Character::UpdateDirection() {
  Character* target = FindRegistered(AttackTargetID);
  // A live target wins over the walking direction, so a character that backs away keeps facing its
  // enemy.
  if (target != nullptr && target->IsLive()) {
    LookAt(target->LocalPosition());
    return;
  }
  if (Data == nullptr) return;
  const float x = Data->RuntimeStat.MoveDirection().x;
  // Walking straight up or down leaves x at 0 and keeps the last facing.
  if (x != 0.0f) SetDirection(x > 0.0f ? DirectionType::Right : DirectionType::Left, false);
}

// ---- skills

bool Character::UseActiveSkill(int skillNo, bool forece) {
  if (actionController == nullptr) return false;
  SkillActionData data;
  data.skillNo = skillNo;
  return actionController->StartAction(CharacterActionType::Skill, data, forece);
}

void Character::OnKeyDownAttack() { Attack(nullptr); }

void Character::OnKeyDownSkill(KeyType skillKey) {
  const int key = static_cast<int>(skillKey);
  if (key < static_cast<int>(KeyType::Skill01) || key > static_cast<int>(KeyType::Skill08)) return;
  const int skillNo = GetEquipActiveSkillNo(key - 2);
  // The usable test may show the player why the skill is refused, since this path comes from a key
  // press. The start itself is not forced.
  if (skillNo != 0 && IsUsableSkillSkill(skillNo, true)) UseActiveSkill(skillNo, false);
}

// The base has no skill slots, and 0 makes the skill keys do nothing until a derived class answers
// with a number.
int Character::GetEquipActiveSkillNo(int) const { return 0; }

bool Character::TryGetUsableActiveSkill(int& skillNo) {
  auto* skill = actionController != nullptr ? actionController->FindAs<ISkillAction>(CharacterActionType::Skill)
                                            : nullptr;
  // The out value is written on failure too: without a skill action, or when none is usable, the
  // caller's number becomes 0 or whatever the action gave.
  skillNo = skill != nullptr ? skill->GetUseableAutoSkillNo() : 0;
  return skillNo > 0;
}

bool Character::TryGetGetUseableActiveBuffSkill(int& skillNo) {
  auto* skill = actionController != nullptr ? actionController->FindAs<ISkillAction>(CharacterActionType::Skill)
                                            : nullptr;
  skillNo = skill != nullptr ? skill->GetUseableAutoBuffSkillNo() : 0;
  return skillNo > 0;
}

void Character::ShowAutoSkillFailMessage(bool noneUsable) {
  if (auto* skill = actionController != nullptr ? actionController->FindAs<HeroSkill>(CharacterActionType::Skill)
                                                : nullptr)
    skill->ShowAutoSkillFailMessage(noneUsable);
}

bool Character::IsUsableSkillSkill(int skillNo, bool showAlert) {
  return actionController != nullptr && actionController->IsStartableSkill(skillNo, showAlert);
}

void Character::OnUseSkill(const ActiveSkillData* skill) {
  if (skill == nullptr) return;
  // The cooldown manager is told before the event goes out, so code that reacts to the event runs
  // after the use has been reported.
  CooltimeManager::Instance()->OnUseSkill(this, skill);
  if (actionController != nullptr) actionController->SendUseSkillEvent(skill->no);
}

void Character::OnUseSkill(const MonsterSkillInfo* skill) {
  if (skill == nullptr) return;
  CooltimeManager::Instance()->OnUseSkill(this, skill);
  if (actionController != nullptr) actionController->SendUseSkillEvent(skill->no);
}

bool Character::ConsumeMP(int64_t useMp) {
  // A free skill succeeds even without data and raises no event.
  if (useMp == 0) return true;
  if (Data == nullptr) return false;
  CharacterRuntimeStat& stat = Data->RuntimeStat;
  const double mp = stat.Get(StatType::MP);
  // All or nothing: with 30 MP a cost of 40 returns false and leaves the 30 untouched.
  if (mp < static_cast<double>(useMp)) return false;
  stat.Set(StatType::MP, mp - static_cast<double>(useMp));
  // A cost goes out as a negative amount, 40 as -40, on the same channel that carries recovery as
  // a positive one.
  GameEventHelper::Raise(onChangeMpEvent, this, static_cast<int>(-useMp));
  return true;
}

void Character::SkillSample() {
  // The old target is cleared first, so the attack starts without one.
  SetAttackTarget(nullptr);
  StartAction(CharacterActionType::AttackWeapon, false);
}

// The base gives no bonus and returns the damage unchanged; derived classes can override it.
double Character::GetApplyBossDamageBonus(double damage, double) const { return damage; }

// ---- movement

void Character::MoveDir(platform::Vector3 direction) {
  // Stored even when it is zero, because IsRun and UpdateDirection read it later and would
  // otherwise see the last walk.
  if (Data != nullptr) Data->RuntimeStat.SetMoveDirection({direction.x, direction.y});
  // A direction shorter than 0.00001 in the plane counts as standing; z plays no part in this
  // test.
  if (platform::Vector2(direction.x, direction.y).sqrMagnitude() < 1e-10f)
    Idle();
  else
    StartRun(direction);
}

void Character::Blink(Character* target, const std::string& fxName) {
  if (!IsLive() || IsFinish || target == nullptr || Data == nullptr) return;
  const platform::Vector3 targetPosition = target->Data != nullptr ? target->Data->position : target->LocalPosition();
  const platform::Vector3 direction = (Data->position - targetPosition).normalized();
  // Lands at the right-hand range on the side the character came from: with the target at x 500,
  // the character at x 100 and a range of 150, that is 500 - 150 = 350.
  platform::Vector3 position = targetPosition + direction * RangeRight();
  // The spot can fall outside the map when the target stands near its edge, so the world gets to
  // correct it.
  if (const World* world = World::CurrentWorld()) position = world->GetContainsPosition(position);
  if (position == Data->position) return;
  // Both kinds of walk are ended before the position is written, so that an old walk does not go
  // on from the new place.
  EndAction(CharacterActionType::MoveToPosition);
  EndAction(CharacterActionType::Run);
  Data->position = position;
  PositionDataSync();
  if (!fxName.empty() && Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->Play(fxName, this, RuntimeID());
}

namespace {

// The dash or jump of a projectile that dashes; false when it does not dash.
bool DashByProjectile(Character& character, ProjectileHitAction hitAction, const ProjectileData* projectile,
                      const ProjectileHitData& hitData) {
  if (!ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Dash)) return false;
  // A height above 0 makes it a jump, with the projectile's curve when it has one; otherwise the
  // character dashes along the ground.
  if (projectile != nullptr && projectile->jumpHeight > 0.0f)
    character.Jump(hitData, projectile->jumpHeight, projectile->jumpCurve ? &*projectile->jumpCurve : nullptr);
  else
    character.Dash(hitData);
  return true;
}

}  // namespace

void Character::UseActionSkill(const ActiveSkillData* skill, const ProjectileHitData& hitData) {
  const ActiveSkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
  if (info == nullptr) return;
  const ProjectileData* projectile = info->ProjectileInfo();
  const ProjectileHitAction hitAction = info->ProjectileHitAction();
  // A dash takes precedence: a skill marked with both Dash and Rotate only dashes.
  if (DashByProjectile(*this, hitAction, projectile, hitData)) return;
  if (ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Rotate) && projectile != nullptr)
    RotateSkillAction(skill, projectile, hitData);
}

void Character::UseActionSkill(const MonsterSkillInfo* skill, const ProjectileHitData& hitData) {
  if (skill == nullptr) return;
  // The result is not needed, as monster skills have no rotation to fall back on.
  DashByProjectile(*this, skill->ProjectileHitAction(), skill->ProjectileInfo(), hitData);
}

// A dash is a jump of height 0 without a curve, so both share the target checks and the same
// action.
void Character::Dash(const ProjectileHitData& hitData) { Jump(hitData, 0.0f, nullptr); }

void Character::Jump(const ProjectileHitData& hitData, float jumpHeight, const platform::AnimationCurve* jumpCurve) {
  if (hitData.targetID == INVALID_ID || actionController == nullptr) return;
  Character* target = FindRegistered(hitData.targetID);
  // The target may have left between the hit and this call, and then nothing starts.
  if (target == nullptr) return;
  DashData data;
  data.targetID = target->RuntimeID();
  data.jumpHeight = jumpHeight;
  // Passed as a pointer, not a copy: from a skill it points into the projectile's own data.
  data.jumpCurve = jumpCurve;
  data.hitData = hitData;
  actionController->StartAction(CharacterActionType::Dash, data, false);
}

void Character::RotateSkillAction(const ActiveSkillData* skill, const ProjectileData* projectileInfo,
                                  const ProjectileHitData& hitData) {
  if (!IsLive() || IsFinish || projectileInfo == nullptr || actionController == nullptr) return;
  RotateData data;
  data.skillNo = skill != nullptr ? skill->no : 0;
  // Asked for as a non-ranged attack, so an alter ego whose weapon has no projectile name gets an
  // empty one instead of the item image.
  data.weaponFxName = GetBaseWeaponFxName(false, EquipSlot::Weapon);
  data.hitData = hitData;
  actionController->StartAction(CharacterActionType::Rotate, data, false);
}

// ---- input

void Character::OnInputEvent(const InputEventData& inputEvent) {
  if (!IsControllable()) return;
  for (KeyType key : inputEvent.pressKeys) {
    if (key == KeyType::Attack)
      OnKeyDownAttack();
    else if (key >= KeyType::Skill01 && key <= KeyType::Skill08)
      OnKeyDownSkill(key);
  }
  // Runs for each input event after the keys, so an event with no direction asks for idle and
  // thereby stops a run.
  MoveDir({inputEvent.direction.x, inputEvent.direction.y, 0.0f});
  // The battle type is taken over just when the event carries the auto battle key; otherwise its
  // value is ignored.
  if (inputEvent[KeyType::AutoBattle]) AutoBattleType = inputEvent.battleType;
}

// ---- look

platform::Vector3 Character::GetEffectTargetPosition(std::string_view baseBoneName) {
  return look != nullptr ? look->GetEffectTargetPosition(baseBoneName) : Unit::GetEffectTargetPosition(baseBoneName);
}

void Character::SetTintColor(platform::Color color) {
  if (look != nullptr) look->SetTintColor(color);
}

// Without a look the node's position stands in, and without a node zero, so callers get a point in
// every case. The status bar and target positions below follow the same rule.
platform::Vector3 Character::GetProjectileStartPosition(bool isRight, bool forceRange) {
  return look != nullptr ? look->GetProjectileStartPosition(isRight, forceRange)
                         : (node() != nullptr ? node()->position() : platform::Vector3::zero());
}

platform::Vector3 Character::GetStatusBarWorldPosition() const {
  return look != nullptr ? look->GetStatusBarWorldPosition()
                         : (node() != nullptr ? node()->position() : platform::Vector3::zero());
}

platform::Vector3 Character::GetProjectileTargetPosition() const {
  return look != nullptr ? look->GetProjectileTargetPosition()
                         : (node() != nullptr ? node()->position() : platform::Vector3::zero());
}

void Character::PositionDataSync() {
  // The copy goes one way, from data to node. Code that moves a character has to write
  // Data->position and then sync, as Blink does, or the next sync undoes the move.
  if (Data != nullptr) SetLocalPosition(Data->position);
}

void Character::PositionDataSyncWithHeight() {
  PositionDataSync();
  // The height lifts the model root alone, so the character's own position, used for facing and
  // distances, stays at ground level during a jump.
  if (Data != nullptr && modelRoot != nullptr) modelRoot->SetLocalPosition({0.0f, Data->height, 0.0f});
}

// ---- actions

bool Character::StartAction(CharacterActionType actionType, bool force) {
  // False means either that there is no action controller or that it refused the action; the
  // helpers below report in the same way.
  return actionController != nullptr && actionController->StartAction(actionType, force);
}
bool Character::EndAction(CharacterActionType actionType) {
  return actionController != nullptr && actionController->ExitAction(actionType);
}
bool Character::Idle() { return StartAction(CharacterActionType::Idle, false); }
bool Character::StopMoveToAction() { return EndAction(CharacterActionType::MoveToPosition); }
bool Character::IsActiveAction(CharacterActionType type) const {
  return actionController != nullptr && actionController->IsActive(type);
}
bool Character::IsActiveSkillAction() const { return actionController != nullptr && actionController->IsActiveSkill(); }
bool Character::IsBattle() const { return actionController != nullptr && actionController->IsBattle(); }
bool Character::StartRun(platform::Vector3 direction) {
  return actionController != nullptr && actionController->StartRun(direction);
}
bool Character::MoveToPosition(platform::Vector3 position, bool force) {
  return actionController != nullptr && actionController->StartMoveToPositionAction(position, force);
}
bool Character::MoveToAttackPosition(platform::Vector3 position, bool force) {
  return actionController != nullptr && actionController->StartMoveToTargetPositionAction(position, force);
}
std::optional<platform::Vector3> Character::GetMoveToTargetPosition() const {
  return actionController != nullptr ? actionController->GetMoveToTargetPosition() : std::nullopt;
}
bool Character::PlayDeathAction(bool force) { return StartAction(CharacterActionType::Death, force); }

bool Character::IsRun() const {
  // A stored direction alone is not a run: it may remain after the walk has stopped, so the move
  // action has to be active as well. Without an action controller the direction decides.
  if (Data == nullptr || Data->RuntimeStat.MoveDirection() == platform::Vector2::zero()) return false;
  if (actionController == nullptr) return true;
  return actionController->IsMoveActionActive();
}

// ---- crowd control

int Character::AddCC(CharacterCCType ccType) {
  // Gives the id of the lock, which EndCC needs to lift it again; -1 means that nothing was
  // locked.
  return actionController != nullptr && actionController->CC ? actionController->CC->Lock(ccType) : -1;
}

int Character::AddCC(CharacterCCType ccType, const KnockbackData& ccData) {
  if (actionController == nullptr || !actionController->CC) return -1;
  // An immune character gets no lock and the caller gets -1, the same answer as without a
  // controller.
  if (ccType == CharacterCCType::Knockback && actionController->Immune[ImmuneType::Knockback]) return -1;
  return actionController->CC->Lock(ccType, ccData);
}

bool Character::IsCC(CharacterCCType ccType) const {
  return actionController != nullptr && actionController->CC && actionController->CC->IsCC(ccType);
}

void Character::EndCC(CharacterCCType ccType, int ccId) {
  if (actionController != nullptr && actionController->CC) actionController->CC->Unlock(ccType, ccId);
}

// ---- events and state

bool Character::AddBuff(int no, int level, int bufferID, int spredDepth, int overrideSecondsTime) {
  if (buffController == nullptr) return false;
  const bool started = buffController->StartBuff(no, level, bufferID, spredDepth, overrideSecondsTime);
  // A buff that has started changes BuffStats, so the stats are rebuilt at once. This also raises
  // the stat event and can start the death action. A refused buff leaves everything as it was.
  if (started) RefreshByStatChange();
  return started;
}

void Character::RemoveBuff(int no) {
  if (buffController != nullptr) buffController->EndBuff(no);
}

Buff* Character::GetBuff(int no) const { return buffController != nullptr ? buffController->GetBuff(no) : nullptr; }

bool Character::HasBuffFlag(BuffFlag::FlagType flag) const {
  return buffController != nullptr && buffController->Flag[flag];
}

void Character::OnBuffStartEvent(int buffNo) { GameEventHelper::Raise(onBuffStartEvent, this, buffNo); }
void Character::OnBuffEndEvent(int buffNo) { GameEventHelper::Raise(onBuffEndEvent, this, buffNo); }
void Character::SendSpawnEvent() {
  if (spawnEvent != nullptr) spawnEvent->Raise(this);
}
void Character::SendSkillResetEvent() {
  if (skillResetEvent != nullptr) skillResetEvent->Raise(this);
}
void Character::PauseAI() {
  if (aiController != nullptr) aiController->Pause();
}
void Character::Finish() {
  IsUI = false;
  // This just marks the character: it is not removed here. The next result of OnUpdate reports it,
  // and recovery, Blink and the rotation skill refuse to run from now on.
  IsFinish = true;
}
