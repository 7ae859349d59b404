/*
 * Runs one skill of a monster or creature from choice to exit. Refresh loads the row's skills into
 * slots and must come first, because starting, entering and the auto pick all search those slots.
 * OnEnter plays the clip, where the skill has one, and arms attackEvent; OnUpdate watches for the
 * event and triggers the slot's action; OnExit checks that it was carried out. skillIndex ties
 * these steps together by naming the slot in use.
 */
#include "battle/combat/npc_skill.h"

#include <array>

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/effect_manager.h"
#include "battle/combat/character_action_controller.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"
#include "core/composite_format.h"
#include "data/monster_info.h"
#include "model/skills/creature_info.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"

namespace {

// Lets GetSkillAll return a reference that outlives the call even when there is no row.
const std::vector<const MonsterSkillInfo*>& NoSkills() {
  static const std::vector<const MonsterSkillInfo*> none;
  return none;
}

}  // namespace

template <class T>
T* NPCSkill<T>::Slot(int index) {
  if (index < 0 || index >= MAX_SKILL_COUNT) return nullptr;
  // Lower slots are made along the way: asking for slot 2 first also creates 0 and 1.
  while (static_cast<int>(attackBehaviours.size()) <= index)
    attackBehaviours.push_back(CreateSkillActionBehaviour(Owner()));
  return attackBehaviours[static_cast<size_t>(index)].get();
}

template <class T>
float NPCSkill<T>::AnimationSpeed() const {
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr
             ? static_cast<float>(owner->Data->RuntimeStat.Get(StatType::AttackSpeedWeapon))
             : 1.0f;
}

template <class T>
SkillActionType NPCSkill<T>::GetSkillActionType() const {
  if (skillIndex < 0 || skillIndex >= static_cast<int>(attackBehaviours.size())) return SkillActionType::Weapon;
  const MonsterSkillInfo* skill = attackBehaviours[static_cast<size_t>(skillIndex)]->SkillData;
  return skill != nullptr ? skill->action : SkillActionType::Weapon;
}

// Returns the first slot with the number, so of duplicates in a row only the earlier is reachable;
// -1 when none has it.
template <class T>
int NPCSkill<T>::GetSkillIndex(int32_t skillNo) const {
  for (size_t i = 0; i < attackBehaviours.size(); ++i) {
    const MonsterSkillInfo* skill = attackBehaviours[i]->SkillData;
    if (skill != nullptr && skill->no == skillNo) return static_cast<int>(i);
  }
  return -1;
}

template <class T>
bool NPCSkill<T>::IsUseable(int index, bool showLog) {
  // The size test keeps a mere query from creating slots. An index of -1 passes it but gets null
  // from Slot.
  T* slot = index < static_cast<int>(attackBehaviours.size()) ? Slot(index) : nullptr;
  if (slot == nullptr) {
    if (showLog) LogUtil::LogWarning(core::Format("not find SkillAttackActionBehaviour![{0}]", index));
    return false;
  }
  return slot->IsStartable(showLog);
}

template <class T>
void NPCSkill<T>::Refresh() {
  Clear();
  Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  attackEvent.Refresh(look != nullptr ? look->GetCreateProjectileEventTable(AnimationBodyType()) : nullptr);
  // All four are cleared before loading, so with a row of two skills slots 2 and 3 keep no rate or
  // reach from an earlier row.
  for (int i = 0; i < MAX_SKILL_COUNT; ++i) Slot(i)->Clear();
  const std::vector<const MonsterSkillInfo*>& skills = GetSkillAll();
  // Holds the row's full count: a row of six gives 6 here, while only its first four skills get
  // slots.
  skillCount = static_cast<int32_t>(skills.size());
  const auto available = [this](int32_t skillNo) { return IsAvaliableSkill(skillNo); };
  for (int i = 0; i < skillCount && i < MAX_SKILL_COUNT; ++i) {
    const MonsterSkillInfo* skill = skills[static_cast<size_t>(i)];
    if (skill != nullptr) Slot(i)->Refresh(i, skill, available, GetSkillProb(skill->no));
  }
}

template <class T>
void NPCSkill<T>::Clear() {
  for (auto& slot : attackBehaviours) slot->Clear();
  attackEvent.OnClear();
  CharacterAction::Clear();
}

template <class T>
bool NPCSkill<T>::IsStartable() {
  LogUtil::LogError("호출되면 안됨. 대신 IsStartable(SkillActionData data)써야함.");
  return false;
}

// Refuses while this skill or a weapon attack is running, then leaves cooltime, target and reach
// to the slot, without messages.
template <class T>
bool NPCSkill<T>::IsStartable(const SkillActionData& data) {
  if (!CharacterAction::IsStartable() || IsActive()) return false;
  if (Controller != nullptr && Controller->IsActive(CharacterActionType::AttackWeapon)) return false;
  const int index = GetSkillIndex(data.skillNo);
  return index != -1 && Slot(index)->IsStartable(false);
}

template <class T>
bool NPCSkill<T>::IsStartableSkill(int skillNo, bool showAlert) {
  // Stores the slot as well as testing it; an unknown number leaves skillIndex at -1.
  skillIndex = GetSkillIndex(skillNo);
  return IsUseable(skillIndex, showAlert);
}

template <class T>
void NPCSkill<T>::OnEnter() {
  LogUtil::LogError("Error");
}

template <class T>
void NPCSkill<T>::OnEnter(const SkillActionData& data) {
  // Running before the check, so that a refused use leaves the controller's list through the
  // ordinary exit.
  CharacterAction::OnEnter();
  actionData = data;
  skillIndex = GetSkillIndex(data.skillNo);
  T* slot = RunningSlot();
  // Tested again on entry, now with messages, because cooltime or distance may have changed since
  // the start check.
  if (slot == nullptr || !slot->IsStartable(true)) {
    Controller->ExitAction(Type());
    return;
  }
  Character* owner = Owner();
  const MonsterSkillInfo* skill = slot->SkillData;
  owner->OnUseSkill(skill);
  if (!skill->sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlaySkillSFX(skill->sound);
  if (!skill->start_effect.empty() && Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->Play(skill->start_effect, owner, owner->RuntimeID());
  slot->OnSkillEnter();

  // Such a skill is handed to the owner, so this action exits first and passes on freshly built
  // hit data.
  if (skill->UseCharacterAction()) {
    Controller->ExitAction(Type());
    owner->UseActionSkill(skill, slot->GetHitData());
    return;
  }
  if (GetSkillActionType() != SkillActionType::None) {
    CharacterLook* look = owner->Look();
    const float speed = AnimationSpeed();
    float length = 0.0f;
    std::string clipName;
    if (look != nullptr) {
      look->UpdateAnimationSpeed(speed);
      length = look->PlaySkillAnimation(GetSkillActionType(), WeaponSubType);
      clipName = look->GetLastPlayAnimationClipName(AnimationBodyType());
    }
    attackEvent.OnEnter(clipName, length, speed);
    return;
  }
  // With no clip there is no event time to wait for, so the projectile step is called at once and
  // the action ends inside its own entry.
  OnCreateProjectile();
  Controller->ExitAction(Type());
}

template <class T>
bool NPCSkill<T>::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  bool isEventTime = false;
  attackEvent.OnUpdate(elapsed, isEventTime);
  // Handled before the end test, so an event reported on the last update still takes effect.
  if (isEventTime) OnCreateProjectile();
  return elapsed <= attackEvent.AnimationTime;
}

template <class T>
void NPCSkill<T>::OnCreateProjectile() {
  if (!attackEvent.OnEvent()) return;
  Character* owner = Owner();
  T* slot = RunningSlot();
  if (owner == nullptr || slot == nullptr) return;
  slot->SkillAction(owner->GetProjectileStartPosition(true, slot->IsRangeAttack()));
}

template <class T>
void NPCSkill<T>::OnTargeting() {
  if (T* slot = RunningSlot()) slot->Targeting();
}

template <class T>
void NPCSkill<T>::OnExit() {
  // Asked before the base exit, so that it gets isActive as it stood when the exit began.
  if (!attackEvent.OnExit(isActive)) LogUtil::LogError("NpcSkill excute missing!");
  CharacterAction::OnExit();
}

// Packs the startable slots with a rate of at least 1 to the front of candidates and draws one by
// weight; 0 means no skill. If only slots 1 and 3 qualify, with rates 30 and 10, they become
// candidates 0 and 1 and are drawn about three to one. The draw is thus an index into candidates,
// not a slot number.
template <class T>
int NPCSkill<T>::UseableAutoSkillNo(bool onlyBuffSkill) {
  if (skillCount <= 0) return 0;
  std::array<T*, MAX_SKILL_COUNT> candidates{};
  int count = 0;
  for (auto& slot : attackBehaviours) {
    const MonsterSkillInfo* skill = slot->SkillData;
    if (skill == nullptr || slot->Prob < 1) continue;
    if (onlyBuffSkill && skill->buff_no <= 0) continue;
    if (slot->IsStartable(false)) candidates[static_cast<size_t>(count++)] = slot.get();
  }
  if (count == 0) return 0;
  if (count == 1) return candidates[0]->SkillData->no;
  // The generator is shared, so its weights are loaded anew right before each draw.
  skillRandom.Refresh(std::span<T* const>(candidates.data(), static_cast<size_t>(count)),
                      [](const T* slot) { return slot->Prob; });
  const int pick = skillRandom.GetRandomIndex();
  return pick >= 0 && pick < count ? candidates[static_cast<size_t>(pick)]->SkillData->no : 0;
}

// The member bodies live in this source, so another behaviour type needs its own instantiation
// here.
template class NPCSkill<NPCSkillActionBehaviour>;

const std::vector<const MonsterSkillInfo*>& MonsterSkill::GetSkillAll() const {
  const Character* owner = Owner();
  const auto* data = owner != nullptr ? dynamic_cast<const MonsterData*>(owner->Data) : nullptr;
  const MonsterInfo* row = data != nullptr ? data->Info() : nullptr;
  return row != nullptr ? row->SkillDatas() : NoSkills();
}

// Skills and rates are matched by position: with three skills and two rates, the third gets 0 and
// the auto pick passes over it.
int32_t MonsterSkill::GetSkillProb(int32_t skillNo) const {
  const Character* owner = Owner();
  const auto* data = owner != nullptr ? dynamic_cast<const MonsterData*>(owner->Data) : nullptr;
  const MonsterInfo* row = data != nullptr ? data->Info() : nullptr;
  if (row == nullptr) return 0;
  const std::vector<const MonsterSkillInfo*>& skills = row->SkillDatas();
  const std::vector<int32_t>& rates = row->SkillRates();
  for (size_t i = 0; i < skills.size(); ++i)
    if (skills[i] != nullptr && skills[i]->no == skillNo) return i < rates.size() ? rates[i] : 0;
  return 0;
}

const std::vector<const MonsterSkillInfo*>& CreatureSkill::GetSkillAll() const {
  const Character* owner = Owner();
  const auto* data = owner != nullptr ? dynamic_cast<const CreatureData*>(owner->Data) : nullptr;
  const CreatureInfo* row = data != nullptr ? data->Info() : nullptr;
  return row != nullptr ? row->SkillDatas() : NoSkills();
}
