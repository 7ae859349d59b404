/*
 * Implements what a buff does to its owner: stat bonuses, flags, damage and healing ticks, stun,
 * purify, an MP barrier, spreading and provoking. Refresh rebinds a condition to its row, OnEnter
 * applies the effect and OnUpdate drives the timed ones. Conditions that lend a stat, flag or stun
 * keep the id they got for it, and Release uses that id to take back just that loan. Owner and
 * controller are reached through ParentBuff, and values come from the row at the level of the
 * saved entry.
 */
#include "model/buffs/buff_condition.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/battle_hud_channel.h"
#include "battle/world/map_info.h"
#include "battle/world/party.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_status.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

std::string SubTypeName(BuffConditionSubType subType) { return std::string(platform::EnumToString(subType)); }

// The HP amount a tick works on: what is missing, the maximum or what is left.
double HpAmount(const Character* owner, BuffConditionSubType subType) {
  const CharacterRuntimeStat* stat = owner != nullptr ? owner->RuntimeStat() : nullptr;
  if (stat == nullptr) return 0.0;
  switch (subType) {
    // With a maximum of 1000 and 300 HP left, LostHP gives 700, MaxHP 1000 and HP 300.
    case BuffConditionSubType::LostHP: return stat->Get(StatType::MaxHP) - stat->Get(StatType::HP);
    case BuffConditionSubType::MaxHP: return stat->Get(StatType::MaxHP);
    case BuffConditionSubType::HP: return stat->Get(StatType::HP);
    default: return 0.0;
  }
}

// Adds the step to the tick counter; true once a second has gathered, dropping its whole part:
// one tick per step however long the step was.
bool GatherTick(float& tickTime, float deltaTime, float tickSeconds) {
  tickTime += deltaTime;
  if (tickTime < tickSeconds) return false;
  // With a threshold of 1, a counter of 0.75 plus a step of 0.5 fires and keeps 0.25, while a
  // single step of 3.5 fires once and keeps 0.5. The floor removes whole seconds rather than
  // tickSeconds, so a threshold below 1 would not be used up by a tick.
  tickTime -= std::floor(tickTime);
  return true;
}

bool TryParseFlag(BuffConditionSubType subType, BuffFlag::FlagType& flag) {
  // The match is on the enumerator's name, so renaming one of these subtypes would make its rows
  // be refused. On failure flag is left untouched.
  const std::string name(platform::EnumToString(subType));
  if (name == "BossPass") flag = BuffFlag::FlagType::BossPass;
  else if (name == "Purify") flag = BuffFlag::FlagType::Purify;
  else if (name == "Invincibility") flag = BuffFlag::FlagType::Invincibility;
  else return false;
  return true;
}

bool TryParseHealSubType(BuffConditionSubType subType, HealOverTimeCondition::SubType& result) {
  switch (subType) {
    case BuffConditionSubType::HP: result = HealOverTimeCondition::SubType::HP; return true;
    case BuffConditionSubType::MaxHP: result = HealOverTimeCondition::SubType::MaxHP; return true;
    case BuffConditionSubType::LostHP: result = HealOverTimeCondition::SubType::LostHP; return true;
    default: return false;
  }
}

void LogUndefinedSubType(BuffConditionSubType subType) {
  LogUtil::LogError(core::Format("정의되지 않은 subType입니다.[{0}]", SubTypeName(subType)));
}

}  // namespace

// ---- base

void BuffCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool) {
  // Only the pointers are kept, so both objects must outlive their use here. The overrides call
  // this first because releasing and valuing go through ParentBuff.
  ParentBuff = parent;
  Info = info;
}

BuffController* BuffCondition::Controller() const { return ParentBuff != nullptr ? ParentBuff->Controller : nullptr; }

Character* BuffCondition::Owner() const {
  const BuffController* controller = Controller();
  return controller != nullptr ? controller->Owner() : nullptr;
}

float BuffCondition::GetValue() const {
  // No entry means a value of 0, although GetLevel reports 1 in the same case.
  if (ParentBuff == nullptr || ParentBuff->Data == nullptr) return 0.0f;
  return Info->GetValue(ParentBuff->Data->level);
}

int BuffCondition::GetLevel() const {
  return ParentBuff != nullptr && ParentBuff->Data != nullptr ? ParentBuff->Data->level : 1;
}

// ---- stat bonus

std::unordered_map<BuffConditionSubType, ItemOption>& StatBonusCondition::conditionSubTypeToItemOptionTable() {
  static std::unordered_map<BuffConditionSubType, ItemOption> table;
  return table;
}

ItemOption StatBonusCondition::GetItemOption(BuffConditionSubType subType) {
  // A subtype maps to the item option of the same name. The result is cached for all stat bonus
  // conditions, failures included, so an unknown name is parsed once and stays None.
  auto& table = conditionSubTypeToItemOptionTable();
  if (const auto it = table.find(subType); it != table.end()) return it->second;
  ItemOption option = ItemOption::None;
  if (!EnumHelper<ItemOption>::TryParse(platform::EnumToString(subType), option)) option = ItemOption::None;
  table.emplace(subType, option);
  return option;
}

std::unique_ptr<BuffCondition> StatBonusCondition::Create(Buff* parent, const BuffConditionInfo* info) {
  const ItemOption option = GetItemOption(info->subType);
  if (option == ItemOption::None) {
    LogUtil::LogError(core::Format("알수 없는 옵션 타입입니다. [{0}]", SubTypeName(info->subType)));
    return nullptr;
  }
  return std::make_unique<StatBonusCondition>(parent, info, option);
}

void StatBonusCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  // Has to come before optionStat changes, since the lent stat is removed under the option it was
  // added with.
  if (isNew) Release();
  const ItemOption option = GetItemOption(info->subType);
  if (option == ItemOption::None) {
    LogUtil::LogError(core::Format("알수 없는 옵션 타입입니다. [{0}]", SubTypeName(info->subType)));
    return;
  }
  optionStat = option;
}

void StatBonusCondition::OnEnter() {
  // Entering twice would otherwise lend the bonus twice and lose the first id.
  Release();
  const Character* owner = Owner();
  const CharacterImmune* immune = owner != nullptr ? owner->Immune() : nullptr;
  // An owner immune to max HP buffs gets no bonus at all: refId stays 0, so TryGetApplyStat
  // reports nothing lent.
  if (immune != nullptr && (*immune)[ImmuneType::BuffStatMaxHp] &&
      (optionStat == ItemOption::MaxHP || optionStat == ItemOption::MaxHPMul))
    return;
  ApplyBuffStat(Controller()->BuffStat, optionStat, GetValue(), refId);
}

void StatBonusCondition::Release() {
  // An id of 0 means nothing is lent, which makes repeated calls harmless.
  if (refId == 0) return;
  Controller()->BuffStat.RemoveStat(optionStat, refId);
  refId = 0;
}

bool StatBonusCondition::TryGetApplyStat(ItemOption& option, float& value) const {
  if (refId == 0) {
    option = ItemOption::None;
    value = 0.0f;
    return false;
  }
  option = optionStat;
  // Read back from the controller's stats rather than worked out from the row, so it is the value
  // held under this id.
  value = Controller()->BuffStat.GetApplyedStatValue(optionStat, refId);
  return true;
}

bool StatBonusCondition::ApplyBuffStat(::BuffStat& stat, const BuffConditionInfo& info, int level, int& addId) {
  // Cleared up front so that the failing paths leave 0, the id that stands for nothing lent.
  addId = 0;
  if (info.type != BuffConditionType::StatBonus) {
    LogUtil::LogError("발생하면 안됨.!!!!!");
    return false;
  }
  const ItemOption option = GetItemOption(info.subType);
  if (option == ItemOption::None) {
    LogUtil::LogWarning(core::Format("wrong subtype : {0}", SubTypeName(info.subType)));
    return false;
  }
  return ApplyBuffStat(stat, option, info.GetValue(level), addId);
}

bool StatBonusCondition::ApplyBuffStat(::BuffStat& stat, ItemOption option, float value, int& addId) {
  addId = 0;
  if (option == ItemOption::None) return false;
  // Only a warning: a zero bonus is still added, gets an id and counts as success.
  if (value == 0.0f) LogUtil::LogWarning("value is wrong!! value is zero");
  addId = stat.AddStat(option, value);
  if (stat.GetApplyedStatValue(option, addId) == 0.0f)
    LogUtil::LogError(core::Format("apply value is zero! {0}::{1}", platform::EnumToString(option), addId));
  return true;
}

// ---- flags

std::unique_ptr<BuffCondition> SetFlagCondition::Create(Buff* parent, const BuffConditionInfo* info) {
  BuffFlag::FlagType flag{};
  if (!TryParseFlag(info->subType, flag)) {
    LogUtil::LogError(core::Format("알수 없는 플래그 타입입니다. [{0}] buffNo: {1} conditionNo : {2}",
                                   SubTypeName(info->subType), info->buff_no, info->no));
    return nullptr;
  }
  // The boss pass has its own class because gaining the flag also triggers a one-off action.
  if (flag == BuffFlag::FlagType::BossPass) return std::make_unique<BossPassCondition>(parent, info, flag);
  return std::make_unique<SetFlagCondition>(parent, info, flag);
}

void SetFlagCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  // The old flag goes back under the old FlagType, so this must precede the assignment below.
  if (isNew) Release();
  BuffFlag::FlagType flag{};
  if (!TryParseFlag(info->subType, flag)) {
    LogUtil::LogError(core::Format("알수 없는 플래그 타입입니다. [{0}] buffNo: {1} conditionNo : {2}",
                                   SubTypeName(info->subType), info->buff_no, info->no));
    return;
  }
  FlagType = flag;
}

void SetFlagCondition::OnEnter() {
  Release();
  bool isNew = false;
  flagAddId = Controller()->Flag.AddFlag(FlagType, isNew);
  // AddFlag decides whether the flag is new; if it is not, the one-off action is not repeated.
  if (isNew) OnSetNewFlag();
}

void SetFlagCondition::Release() {
  // A failed removal keeps the id, so a later Release tries again.
  if (flagAddId > 0 && Controller()->Flag.RemoveFlag(FlagType, flagAddId)) flagAddId = 0;
}

void BossPassCondition::OnSetNewFlag() {
  // Only the hero of the battle world, on a world that runs a map, uses its pass.
  Character* owner = Owner();
  if (owner == nullptr || owner->Type() != CharacterType::Hero) return;
  World* world = World::CurrentWorld();
  if (world == nullptr || world->CurrentHero() != owner || world->CurrentMapData() == nullptr) return;
  auto* hero = owner->GetData<HeroData>();
  if (hero == nullptr) return;
  // When the pass is not used, the counter is not refreshed.
  if (!hero->progress.UseBossPass(world->CurrentMapData()->no)) return;
  // The kill counter of the battle scene shows the count reached.
  BattleHudChannel::RefreshMonsterRemainCount();
}

// ---- damage and healing over time

DamageOverTimeCondition::DamageOverTimeCondition(Buff* parent, const BuffConditionInfo* info)
    : BuffCondition(parent, info), subType(info->subType) {
  // Filled here as well as in Refresh, so the hit data is set from construction on.
  PrepareHitData();
}

bool DamageOverTimeCondition::IsDamageOverTime(BuffConditionSubType type) {
  return type == BuffConditionSubType::LostHP || type == BuffConditionSubType::MaxHP || type == BuffConditionSubType::HP;
}

std::unique_ptr<BuffCondition> DamageOverTimeCondition::Create(Buff* parent, const BuffConditionInfo* info) {
  if (!IsDamageOverTime(info->subType)) {
    LogUndefinedSubType(info->subType);
    return nullptr;
  }
  return std::make_unique<DamageOverTimeCondition>(parent, info);
}

void DamageOverTimeCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  // An undefined kind is logged but still stored; GetDamage then returns 0 for it.
  if (!IsDamageOverTime(info->subType)) LogUndefinedSubType(info->subType);
  subType = info->subType;
  PrepareHitData();
}

void DamageOverTimeCondition::PrepareHitData() {
  // The giver's identity is copied at this moment. Later ticks keep using the copy, even if the
  // giver levels up, changes party or is no longer registered, until the next Refresh.
  const Character* giver = ParentBuff != nullptr ? Character::FindRegistered(ParentBuff->BufferID) : nullptr;
  if (giver != nullptr) {
    hitData.ownerID = giver->RuntimeID();
    hitData.ownerCharacterType = static_cast<int32_t>(giver->Type());
    hitData.ownerLevel = giver->Data != nullptr ? giver->Data->level : 0;
    hitData.ownerPartyID = giver->CurrentParty != nullptr ? giver->CurrentParty->ID : 0;
  } else {
    // An unregistered giver does not stop the damage; its ticks carry an owner id of -1.
    hitData.ownerID = -1;
    hitData.ownerCharacterType = 0;
    hitData.ownerLevel = 0;
    hitData.ownerPartyID = 0;
  }
  const Character* owner = Owner();
  hitData.targetID = owner != nullptr ? owner->RuntimeID() : -1;
}

int64_t DamageOverTimeCondition::GetDamage() const {
  if (!IsDamageOverTime(subType)) return 0;
  // Damage rows hold negative values, hence the sign change: 1000 HP at -0.25 gives 250. The cast
  // drops fractions, so 3 HP at -0.25 becomes 0, and the maximum below then applies
  // MINIMUM_DAMAGE. A positive row value would also end up at that minimum.
  const double amount = HpAmount(Owner(), subType) * -static_cast<double>(GetValue());
  return std::max<int64_t>(static_cast<int64_t>(amount), MINIMUM_DAMAGE);
}

void DamageOverTimeCondition::OnUpdate(float deltaTime, int64_t) {
  if (!GatherTick(tickTime, deltaTime, TICK_SECONDS)) return;
  Character* owner = Owner();
  if (owner == nullptr) return;
  // Worked out anew for each tick, so the HP and LostHP kinds follow the current health: at -0.25
  // the HP kind deals 250 at 1000 HP and 150 at 600.
  hitData.physicalDamage.finalDamage = GetDamage();
  owner->OnDOT(hitData);
}

std::unique_ptr<BuffCondition> HealOverTimeCondition::Create(Buff* parent, const BuffConditionInfo* info) {
  SubType type{};
  if (!TryParseHealSubType(info->subType, type)) {
    LogUndefinedSubType(info->subType);
    return nullptr;
  }
  return std::make_unique<HealOverTimeCondition>(parent, info, type);
}

void HealOverTimeCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  SubType type{};
  if (!TryParseHealSubType(info->subType, type)) {
    LogUndefinedSubType(info->subType);
    // The earlier kind stays in force when the new one is undefined.
    return;
  }
  subType = type;
}

int64_t HealOverTimeCondition::GetHealValue() const {
  BuffConditionSubType amountOf = BuffConditionSubType::HP;
  if (subType == SubType::MaxHP) amountOf = BuffConditionSubType::MaxHP;
  else if (subType == SubType::LostHP) amountOf = BuffConditionSubType::LostHP;
  // Healing rows hold positive values, unlike damage rows, and there is no minimum. With a maximum
  // of 1000 and 600 HP left, LostHP at 0.25 heals 100, and at full health it heals 0.
  return static_cast<int64_t>(HpAmount(Owner(), amountOf) * static_cast<double>(GetValue()));
}

void HealOverTimeCondition::OnUpdate(float deltaTime, int64_t) {
  if (!GatherTick(tickTime, deltaTime, TICK_SECONDS)) return;
  if (Character* owner = Owner()) owner->OnRecoveryHP(GetHealValue());
}

// ---- stun and purify

void StunCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  // A re-applied buff keeps its running stun; only a new one gives back what the condition still
  // holds.
  if (isNew) Release();
}

void StunCondition::OnEnter() {
  Release();
  // The id lets Release end this stun alone, by number, and not whatever other stuns the owner
  // has.
  if (Character* owner = Owner()) stunId = owner->AddCC(CharacterCCType::Stun);
}

void StunCondition::Release() {
  if (stunId < 1) return;
  if (Character* owner = Owner()) owner->EndCC(CharacterCCType::Stun, stunId);
  // Cleared even when the owner is gone, as there is then nobody to end the stun on.
  stunId = 0;
}

void PurifyCondition::OnEnter() { Controller()->Purify(); }

// ---- MP barrier

void MPBarrierCondition::Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) {
  BuffCondition::Refresh(parent, info, isNew);
  // Only a re-applied buff is recalculated here, so that a changed level or MaxMP can raise the
  // barrier.
  if (!isNew) UpdateBarrier();
}

void MPBarrierCondition::UpdateBarrier() {
  ::BuffStat& stat = Controller()->BuffStat;
  // What is left of the present barrier. It must be read before Release, which removes the stat
  // and clears the id.
  const int64_t current = refId >= 1 ? static_cast<int64_t>(stat.GetApplyedStatValue(ItemOption::MPBarrier, refId)) : 0;
  const Character* owner = Owner();
  const double maxMp = owner != nullptr && owner->RuntimeStat() != nullptr ? owner->RuntimeStat()->Get(StatType::MaxMP) : 0.0;
  // With 2000 MaxMP and a value of 0.5 the barrier is 1000: it replaces a remaining 600, while a
  // remaining 1200 is kept.
  const int64_t barrier = static_cast<int64_t>(maxMp * static_cast<double>(GetValue()));
  // A re-applied barrier never shrinks a larger remaining one.
  if (barrier < current) return;
  Release();
  // Nothing to absorb with, for example when the owner has no MaxMP, so the whole buff is ended
  // and not just this condition.
  if (barrier <= 0) {
    Controller()->EndBuff(ParentBuff->No);
    return;
  }
  refId = stat.AddStat(ItemOption::MPBarrier, static_cast<float>(barrier));
}

void MPBarrierCondition::OnUpdate(float, int64_t) {
  // A used-up barrier ends the whole buff before its time, and so does one that was never added.
  if (refId < 1 || Controller()->BuffStat.GetApplyedStatValue(ItemOption::MPBarrier, refId) == 0.0f)
    Controller()->EndBuff(ParentBuff->No);
}

void MPBarrierCondition::Release() {
  if (refId < 1) return;
  Controller()->BuffStat.RemoveStat(ItemOption::MPBarrier, refId);
  refId = 0;
}

// ---- spread

float SpreadCondition::ColorCurve(float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  // Smoothstep: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.16, so the change starts
  // and ends gently.
  return t * t * (3.0f - 2.0f * t);
}

void SpreadCondition::OnEnter() {
  // The row's value is the radius in local units, scaled to world units and fixed for the run of
  // the buff.
  distance = GetValue() * ProjectileManager::LocalToWorldScale;
  spreadDepth = ParentBuff->Data != nullptr ? ParentBuff->Data->spreadDepth : 0;
  // A copy passed on by another buff arrives with a depth of 1 or more and starts finished: it
  // neither tints its owner nor spreads further.
  isFinish = spreadDepth > 0;
  tickTime = 0.0f;
}

void SpreadCondition::OnUpdate(float deltaTime, int64_t) {
  if (isFinish) return;
  if (spreadDepth >= MAX_SPREAD_DEPTH) {
    isFinish = true;
    return;
  }
  Character* owner = Owner();
  if (owner == nullptr || ParentBuff->Data == nullptr) return;
  tickTime += deltaTime;
  // The fraction of a second drives the tint, so the colour moves from white to SpreadColor within
  // each second and then starts over from white.
  const float t = std::clamp(ColorCurve(std::fmod(tickTime, 1.0f)), 0.0f, 1.0f);
  const platform::Color white = platform::Color::white();
  owner->SetTintColor({white.r + (SpreadColor.r - white.r) * t, white.g + (SpreadColor.g - white.g) * t,
                       white.b + (SpreadColor.b - white.b) * t, white.a + (SpreadColor.a - white.a) * t});
  // The tint is updated on each step, but the search for targets runs only once a tick has
  // gathered.
  if (tickTime < TICK_SECONDS) return;
  tickTime -= std::floor(tickTime);
  const BuffData& data = *ParentBuff->Data;
  Character* giver = Character::FindRegistered(data.bufferID);
  // Targets are chosen from the giver's point of view, so a missing or dead giver ends the
  // spreading until the next OnEnter. The colour is restored at once because later steps return
  // before touching it.
  if (giver == nullptr || !giver->IsLive()) {
    isFinish = true;
    owner->SetTintColor(owner->DefaultColor());
    return;
  }
  if (!TryGetTargetList(targetList, owner, giver, distance)) return;
  // Ids are looked up again one by one, so a target no longer registered is skipped. The copy
  // keeps the original giver, and its raised depth stops it from spreading on.
  for (const int id : targetList)
    if (Character* target = Character::FindRegistered(id)) target->AddBuff(data.no, data.level, data.bufferID, spreadDepth + 1, 0);
}

void SpreadCondition::OnExit() {
  // Needed because the buff can end in the middle of a tint.
  if (Character* owner = Owner()) owner->SetTintColor(owner->DefaultColor());
}

bool SpreadCondition::TryGetTargetList(std::vector<int>& targets, Character* owner, Character* giver, float distance) {
  // Shared by all calls to avoid an allocation per tick. It is filled and read within one call, so
  // calls must not overlap.
  static platform::Collider2D* colliders[MAX_SPRED_COUNT];
  targets.clear();
  if (owner == nullptr || giver == nullptr) return false;
  const platform::Vector3 position = owner->node() != nullptr ? owner->node()->position() : owner->LocalPosition();
  // The limit applies to the colliders found, before filtering. The owner's own collider and
  // rejected ones use up places, so fewer targets than the limit can result.
  const int count = platform::Physics2D::OverlapCircleNonAlloc({position.x, position.y}, distance, colliders,
                                                               MAX_SPRED_COUNT, Projectile::CollisionMask);
  for (int i = 0; i < count && static_cast<int>(targets.size()) < MAX_SPRED_COUNT; ++i) {
    platform::SceneNode* node = colliders[i]->node();
    const CollisionParts* parts = node != nullptr ? node->GetComponent<CollisionParts>() : nullptr;
    // Null at any link, or an owner of the parts that is not a Character, drops the collider.
    auto* character = parts != nullptr ? dynamic_cast<Character*>(parts->Owner()) : nullptr;
    if (character == nullptr || character == owner || node == owner->node()) continue;
    if (!character->IsLive() || character->IsFinish) continue;
    // The giver's targeting rules decide, not those of the character carrying the buff.
    if (!giver->IsTarget(TARGET_MASK, character)) continue;
    targets.push_back(character->RuntimeID());
  }
  return !targets.empty();
}

// ---- provoke

void ProvokeCondition::OnEnter() {
  // Each entry gets a fresh attempt, even if an earlier giver had become unavailable.
  isFinish = false;
  SetAttakTargetToBuffer();
}

void ProvokeCondition::SetAttakTargetToBuffer() {
  Character* owner = Owner();
  if (isFinish || owner == nullptr || owner->AttackTargetID == ParentBuff->BufferID) return;
  Character* giver = Character::FindRegistered(ParentBuff->BufferID);
  // Once the giver is missing, dead or finished, the flag stops further attempts; the owner's
  // present target is left as it is.
  if (giver != nullptr && giver->IsLive() && !giver->IsFinish) owner->SetAttackTarget(giver);
  else isFinish = true;
}
