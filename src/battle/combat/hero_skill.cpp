/*
 * Runs one hero skill at a time out of eight quick slots. Refresh loads the slots, the hit event
 * table and the weapon kind; OnEnter with data turns the skill number into a slot, checks it
 * again, pays its MP, then gives the skill to the owner's own action, plays a clip, or goes
 * straight to the hit. During a clip OnUpdate advances the event timer, and OnCreateProjectile
 * lets the slot under skillIndex act. The auto battle queries stand apart from a run: they order
 * the filled slots by last use and return the first usable skill number.
 */
#include "battle/combat/hero_skill.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/combat/character_action_controller.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/log_util.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation/skeleton.h"
#include "platform/enum_names.h"

namespace {

// The shared lists of the auto order: taken and given back on every query of the auto battle. The
// pool owns every list it made; the free ones wait in the idle stack.
struct OrderListPool {
  // Held through unique_ptr so that a list keeps its address when this vector grows; idle and the
  // borrowers keep plain pointers to these lists.
  std::vector<std::unique_ptr<HeroSkill::OrderList>> made;
  std::vector<HeroSkill::OrderList*> idle;

  // One pool serves every HeroSkill, so a list released by one hero may be handed to the next.
  // There is no lock around it, so borrowing and releasing belong on one thread.
  static OrderListPool& Shared() {
    static OrderListPool pool;
    return pool;
  }
};

// The data's exact kind is compared first: the auto battle asks this of every slot each step.
HeroData* HeroDataOf(const Character* owner) { return owner != nullptr ? owner->GetData<HeroData>() : nullptr; }

}  // namespace

HeroSkill::HeroSkill(CharacterActionController* controller)
    : CharacterAction(controller), swingFxBehaviour(Owner(), nullptr, false, true, 0.0f, nullptr) {
  // All eight slots are made here, filled or not, so Slot(i) can index without a bounds test as
  // long as i stays within 0 to 7.
  attackBehaviours.reserve(SLOT_COUNT);
  for (int i = 0; i < SLOT_COUNT; ++i) attackBehaviours.emplace_back(Owner());
  PickParts();
}

// Runs once, from the constructor. With a look that is not a hero look both parts stay null and
// the trail keeps the empty sprite given above, so later code tests the parts before use.
void HeroSkill::PickParts() {
  const Character* owner = Owner();
  auto* heroLook = owner != nullptr ? dynamic_cast<IHeroLook*>(owner->Look()) : nullptr;
  if (heroLook == nullptr) return;
  rightHandParts = dynamic_cast<HeroLookRightHandParts*>(heroLook->GetParts(CharacterLook::MainType::HandRight));
  weaponParts = dynamic_cast<HeroEquipWeaponParts*>(heroLook->GetEquipSlot(LookType::WeaponMain));
  swingFxBehaviour = WeaponSwingBehaviour(Owner(), weaponParts != nullptr ? weaponParts->spriteRederer : nullptr,
                                          false, true, 0.0f, nullptr);
}

// ---- slot look-ups

const ActiveSkillData* HeroSkill::GetEquipSlotSkill(int index) const {
  const HeroData* hero = HeroDataOf(Owner());
  return hero != nullptr ? hero->activeSkill.GetEquipSlotSkill(hero->level, index) : nullptr;
}

// Gives -1 without hero data. Callers compare the result with 0 and SLOT_COUNT before they index a
// slot.
int HeroSkill::GetEquipSlotIndex(int32_t skillNo) const {
  const HeroData* hero = HeroDataOf(Owner());
  return hero != nullptr ? hero->activeSkill.GetEquipSlotIndex(skillNo) : -1;
}

// The returned check captures the bare hero pointer, so it must not be called once the owner's
// data is gone. Without hero data it refuses every skill.
SkillAttackActionBehaviour::AvailableCheck HeroSkill::GetIsAvaliableSkill() const {
  const HeroData* hero = HeroDataOf(Owner());
  if (hero == nullptr) return [](int32_t) { return false; };
  return [hero](int32_t skillNo) { return hero->IsAvaliableWeaponInUseActiveSKill(skillNo); };
}

const ActiveSkillData* HeroSkill::GetActiveSkillByID(int32_t skillNo) const {
  const HeroData* hero = HeroDataOf(Owner());
  return hero != nullptr ? hero->activeSkill.Item(skillNo) : nullptr;
}

bool HeroSkill::IsAutoUse(int index) const {
  const HeroData* hero = HeroDataOf(Owner());
  return hero != nullptr && hero->activeSkill.IsAutoUse(hero->level, index);
}

// ---- life of the action

float HeroSkill::AttackSpeed() const {
  // Without an owner or data the speed falls back to 1, which leaves clip and trail rates
  // unscaled.
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr
             ? static_cast<float>(owner->Data->RuntimeStat.Get(StatType::AttackSpeedWeapon))
             : 1.0f;
}

// Loads what a run reads later: the right hand's event table, the weapon's sub type that picks the
// clip, and each slot's skill. The look-ups are virtual, so a derived class fills the same slots
// from its own source. A change of weapon reaches equipItemSubType only through here.
void HeroSkill::Refresh() {
  Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  attackEvent.Refresh(look != nullptr ? look->GetCreateProjectileEventTable(CharacterLook::MainType::HandRight)
                                      : nullptr);
  const Item::ItemData* weapon = owner != nullptr && owner->Data != nullptr
                                     ? owner->Data->GetEquipItem(static_cast<int>(EquipSlot::Weapon))
                                     : nullptr;
  equipItemSubType = weapon != nullptr ? weapon->GetSubType() : SubType::None;
  exitBySkillAction = false;
  const SkillAttackActionBehaviour::AvailableCheck available = GetIsAvaliableSkill();
  for (int i = 0; i < SLOT_COUNT; ++i) Slot(i).Refresh(i, GetEquipSlotSkill(i), available);
  // Trails only when the main weapon part shows a sprite.
  const bool showsSprite = weaponParts != nullptr && weaponParts->spriteRederer != nullptr;
  swingFxBehaviour.Refresh(showsSprite ? weapon : nullptr);
}

void HeroSkill::Clear() {
  for (SkillAttackActionBehaviour& slot : attackBehaviours) slot.Clear();
  attackEvent.OnClear();
  CharacterAction::Clear();
}

bool HeroSkill::IsStartable() {
  LogUtil::LogError("호출되면 안됨. 대신 IsStartable(SkillActionData data)써야함.");
  return false;
}

// The action's own state is tested before the slot: not locked out by the base, not already
// running, and no weapon attack in progress. A skill number that is in no slot is refused as well,
// and the slot is asked without alerts.
bool HeroSkill::IsStartable(const SkillActionData& data) {
  if (!CharacterAction::IsStartable() || IsActive()) return false;
  if (Controller != nullptr && Controller->IsActive(CharacterActionType::AttackWeapon)) return false;
  const int index = GetEquipSlotIndex(data.skillNo);
  if (index < 0 || index >= SLOT_COUNT) return false;
  return Slot(index).IsStartable(false);
}

// Asks the slot alone: unlike IsStartable with data, it ignores a running skill or weapon attack,
// so a true here does not mean that the action could be entered now.
bool HeroSkill::IsStartableSkill(int skillNo, bool showAlert) {
  const int index = GetEquipSlotIndex(skillNo);
  if (index < 0 || index >= SLOT_COUNT) return false;
  return Slot(index).IsStartable(showAlert);
}

void HeroSkill::OnEnter() { LogUtil::LogError("Error"); }

// Null while skillIndex is outside 0 to 7, as it is before the first run or after a skill that was
// in no slot.
SkillAttackActionBehaviour* HeroSkill::RunningSlot() {
  return skillIndex >= 0 && skillIndex < SLOT_COUNT ? &Slot(skillIndex) : nullptr;
}

// The order matters: the slot is settled and checked before MP is taken, so a refused skill costs
// nothing, and OnUseSkill is told only about skills that passed. Both refusals leave through
// ExitAction and return before any clip, sound or effect.
void HeroSkill::OnEnter(const SkillActionData& data) {
  CharacterAction::OnEnter();
  actionData = data;
  exitBySkillAction = false;
  Character* owner = Owner();
  skillIndex = GetEquipSlotIndex(data.skillNo);
  SkillAttackActionBehaviour* slot = RunningSlot();
  if (slot == nullptr) {
    skillIndex = -1;
    LogUtil::LogError(core::Format("장착되지 않은 스킬을 사용하려고 시도하였습니다. skillNo :{0}", data.skillNo));
    Controller->ExitAction(Type());
    return;
  }
  // Checked again at entry, now with alerts on.
  if (!slot->IsStartable(true)) {
    Controller->ExitAction(Type());
    return;
  }
  const ActiveSkillData* skill = slot->SkillData();
  const ActiveSkillInfo* row = skill->Info();
  if (slot->CheckMp) owner->ConsumeMP(slot->UseMp());
  owner->OnUseSkill(skill);

  if (row->UseCharacterAction()) {
    // Set before ExitAction so that an OnExit run from there already sees it and passes false to
    // the hand. UseActionSkill follows the exit, so this action has been told to end before the
    // owner starts the other one.
    exitBySkillAction = true;
    Controller->ExitAction(Type());
    owner->UseActionSkill(skill, slot->GetHitData());
    return;
  }
  if (row->action != SkillActionType::None) {
    CharacterLook* look = owner->Look();
    const float speed = AttackSpeed();
    float length = 0.0f;
    std::string clipName;
    if (look != nullptr) {
      // The speed is set before the clip is played, and the clip name is read after it, because
      // the look reports the last clip played. Name, length and speed together then start the
      // event timer. Without a look the timer gets an empty name and length 0.
      look->UpdateAnimationSpeed(speed);
      length = look->PlaySkillAnimation(row->action, equipItemSubType);
      clipName = rightHandParts != nullptr ? rightHandParts->GetLastClipName()
                                           : look->GetLastPlayAnimationClipName(CharacterLook::MainType::HandRight);
    }
    attackEvent.OnEnter(clipName, length, speed);
    UpdateAim();
  } else {
    // A skill without an action has no clip to wait for: the hit is asked for at once and the
    // action ends within the same call. The sound and start effect below are still played.
    OnCreateProjectile();
    exitBySkillAction = true;
    Controller->ExitAction(Type());
  }
  if (!row->sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySkillSFX(row->sound);
  if (!row->startEffect.empty() && Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->Play(row->startEffect, owner, owner->RuntimeID());
}

// The hit is made before the end is tested, so an event that falls in the last step is not lost.
// The end itself is inclusive: with an AnimationTime of 0.5, an elapsed of 0.5 still returns true
// and 0.52 returns false.
bool HeroSkill::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  UpdateAim();
  swingFxBehaviour.OnUpdate(deltaTime);
  bool isEventTime = false;
  attackEvent.OnUpdate(elapsed, isEventTime);
  if (isEventTime) OnCreateProjectile();
  return elapsed <= attackEvent.AnimationTime;
}

void HeroSkill::OnCreateProjectile() {
  // OnEvent decides whether this call may act; when it refuses, the slot is left alone.
  if (!attackEvent.OnEvent()) return;
  Character* owner = Owner();
  SkillAttackActionBehaviour* slot = RunningSlot();
  if (owner == nullptr || slot == nullptr) return;
  slot->SkillAction(owner->GetProjectileStartPosition(true, false));
}

void HeroSkill::OnSwingFx(bool isStart) {
  if (isStart)
    swingFxBehaviour.Start(AttackSpeed(), true);
  else
    swingFxBehaviour.Stop(false);
}

void HeroSkill::OnExit() {
  // Both times are copied before attackEvent.OnExit so that the log shows the values of this run
  // whatever that call does to them.
  const float animationTime = attackEvent.AnimationTime;
  const float eventTime = attackEvent.EventTime;
  if (!attackEvent.OnExit(isActive)) {
    const Character* owner = Owner();
    const SkillAttackActionBehaviour* slot = RunningSlot();
    const ActiveSkillInfo* row = slot != nullptr && slot->SkillData() != nullptr ? slot->SkillData()->Info() : nullptr;
    LogUtil::LogError(core::Format(
        "[{0}] skill excute error! {1} animationTotal :  {2} elapsed : {3} actionType : {4} createProjectileTime : {5}",
        owner != nullptr ? owner->RuntimeID() : 0, actionData.skillNo, animationTime, elapsed,
        platform::EnumToString(row != nullptr ? row->action : SkillActionType::None), eventTime));
  }
  // The hand gets true only for an ordinary end of the clip action; a run that handed over to
  // another action or had no clip passes false.
  if (rightHandParts != nullptr) rightHandParts->OnExitAttackAction(!exitBySkillAction);
  swingFxBehaviour.Stop(false);
  CharacterAction::OnExit();
}

// Called on entry and on every update, so the hand follows a moving target. Only a ranged skill
// played with the Weapon action aims; other clips keep their own hand pose.
void HeroSkill::UpdateAim() {
  SkillAttackActionBehaviour* slot = RunningSlot();
  if (slot == nullptr || !slot->IsRangeAttack() || rightHandParts == nullptr) return;
  const ActiveSkillInfo* row = slot->SkillData() != nullptr ? slot->SkillData()->Info() : nullptr;
  if (row == nullptr || row->action != SkillActionType::Weapon) return;
  if (Owner() != nullptr) rightHandParts->AimAtAttackTarget(*Owner());
}

bool HeroSkill::CheckRefreshSkills() {
  bool changed = false;
  // The |= calls CheckRefresh on every slot; a short-circuiting || would stop at the first change
  // and leave later slots stale.
  for (int i = 0; i < SLOT_COUNT; ++i) changed |= Slot(i).CheckRefresh(GetEquipSlotSkill(i));
  return changed;
}

// ---- auto battle

HeroSkill::OrderList* HeroSkill::GetAutoSkillOrderList(bool onlyBuffSkill) {
  OrderListPool& pool = OrderListPool::Shared();
  OrderList* list = nullptr;
  // A new list is made only when none is idle, so the pool grows to the largest number borrowed at
  // once and then stays there.
  if (pool.idle.empty()) {
    list = pool.made.emplace_back(std::make_unique<OrderList>()).get();
    list->reserve(SLOT_COUNT);
  } else {
    list = pool.idle.back();
    pool.idle.pop_back();
  }
  list->clear();
  const Character* owner = Owner();
  // Without a manager every last use counts as 0, and the order is then plain slot order.
  const CooltimeManager* cooltimes = CooltimeManager::HasInstance() ? CooltimeManager::Instance() : nullptr;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    SkillAttackActionBehaviour& slot = Slot(i);
    const ActiveSkillData* skill = slot.SkillData();
    skillUsetimeTable[static_cast<size_t>(i)] = 0.0f;
    if (skill == nullptr) continue;
    // The buff query leaves out skills without a buff and those whose buff goes to the enemy.
    if (onlyBuffSkill && (!skill->HasApplyBuff() || slot.HitData().applyBuffIsHostile)) continue;
    const float lastUse = cooltimes != nullptr ? cooltimes->GetLastSkillUseTime(owner, skill) : 0.0f;
    skillUsetimeTable[static_cast<size_t>(i)] = lastUse;
    // Oldest use first; an insertion keeps slot order among equal times, so a seeded run repeats.
    auto at = list->end();
    while (at != list->begin() && (at - 1)->second > lastUse) --at;
    // With last uses 5, 2 and 5 in slots 0, 1 and 2, slot 1 goes in before slot 0, and slot 2
    // stops behind slot 0 because 5 is not greater than 5: the order is 1, 0, 2.
    list->insert(at, {i, lastUse});
  }
  return list;
}

// The caller's pointer is set to null, so a second release through the same variable does nothing.
// Other copies of the pointer must not be used afterwards, as the list may be lent out again.
void HeroSkill::ReleaseOrderList(OrderList*& list) {
  if (list == nullptr) return;
  list->clear();
  OrderListPool::Shared().idle.push_back(list);
  list = nullptr;
}

// Returns the number of the least recently used skill that is marked for auto use and can start,
// or 0 when there is none. SkillData needs no null test because the order holds filled slots only.
int HeroSkill::UseableAutoSkillNo(bool onlyBuffSkill) {
  OrderList* order = GetAutoSkillOrderList(onlyBuffSkill);
  int skillNo = 0;
  for (const OrderEntry& entry : *order) {
    if (!IsAutoUse(entry.first)) continue;
    SkillAttackActionBehaviour& slot = Slot(entry.first);
    if (slot.IsStartable(false)) {
      skillNo = slot.SkillData()->no;
      // Leaves the loop rather than the function, so the list still goes back to the pool.
      break;
    }
  }
  ReleaseOrderList(order);
  return skillNo;
}

int HeroSkill::GetUseableAutoSkillNo() { return UseableAutoSkillNo(false); }

int HeroSkill::GetUseableAutoBuffSkillNo() { return UseableAutoSkillNo(true); }

void HeroSkill::ShowAutoSkillFailMessage(bool noneUsable) {
  if (Controller != nullptr &&
      (Controller->IsActive(CharacterActionType::Dash) || Controller->IsActive(CharacterActionType::Skill) ||
       Controller->IsActive(CharacterActionType::Rotate)))
    return;
  // The search runs only when the caller has not already made it; any usable skill means there is
  // no failure to report.
  if (!noneUsable && GetUseableAutoSkillNo() != 0) return;
  // Every slot shows the same note, so the first short one in the auto order is any short one: the
  // slots are walked as they stand, without the cooltime look-ups of the order.
  for (int i = 0; i < SLOT_COUNT; ++i)
    if (Slot(i).SkillData() != nullptr && IsAutoUse(i) && Slot(i).TryShowAutoUseFailMessage()) break;
}
