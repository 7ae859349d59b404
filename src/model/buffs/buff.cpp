/*
 * Runs one buff by handing each lifecycle call on to the conditions built from its row. The
 * constructor builds those conditions and derives the two summary flags from them; Refresh then
 * binds the saved entry, whose level and end time the other methods read. OnUpdate reports expiry
 * but removes nothing, so acting on it is left to the caller.
 */
#include "model/buffs/buff.h"

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/effect_manager.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/buffs/buff_condition.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_status.h"
#include "platform/enum_names.h"

Buff::Buff(BuffController* controller, const BuffInfo* buffInfo, int bufferID)
    : BufferID(bufferID), Controller(controller), No(buffInfo != nullptr ? buffInfo->no : 0), info(buffInfo) {
  if (buffInfo == nullptr) return;
  for (const BuffConditionInfo* row : buffInfo->Conditions()) {
    // A refused row yields null and is skipped, so the list can be shorter than the row's but
    // holds no null; the loops below rely on that.
    if (auto condition = CreateBuffCondition(this, row)) conditions.push_back(std::move(condition));
  }
  for (const auto& condition : conditions) {
    HasStatCondition = HasStatCondition || condition->IsStatCondition();
    HasMpBarrier = HasMpBarrier || condition->ActionType() == BuffConditionType::MPBarrier;
  }
}

Buff::~Buff() = default;

std::unique_ptr<BuffCondition> Buff::CreateBuffCondition(Buff* parent, const BuffConditionInfo* info) {
  // The first four kinds go through Create because their subtype can be refused; the others are
  // built whatever their subtype is.
  switch (info->type) {
    case BuffConditionType::StatBonus: return StatBonusCondition::Create(parent, info);
    case BuffConditionType::SetFlag: return SetFlagCondition::Create(parent, info);
    case BuffConditionType::DOT: return DamageOverTimeCondition::Create(parent, info);
    case BuffConditionType::HOT: return HealOverTimeCondition::Create(parent, info);
    case BuffConditionType::Stun: return std::make_unique<StunCondition>(parent, info);
    case BuffConditionType::Purify: return std::make_unique<PurifyCondition>(parent, info);
    case BuffConditionType::MPBarrier: return std::make_unique<MPBarrierCondition>(parent, info);
    case BuffConditionType::Spread: return std::make_unique<SpreadCondition>(parent, info);
    case BuffConditionType::Provoke: return std::make_unique<ProvokeCondition>(parent, info);
    default: break;
  }
  LogUtil::LogWarning(core::Format("정의 되지 않은 condition 입니다. {0}", platform::EnumToString(info->type)));
  return nullptr;
}

bool Buff::IsHostile() const { return Data != nullptr && Data->IsHostile(); }

int Buff::Level() const { return Data != nullptr ? Data->level : 1; }

void Buff::Refresh(BuffData* data, bool isNew) {
  Data = data;
  // Must be set before the conditions refresh, because the damage condition looks up its giver
  // through this id.
  BufferID = data->bufferID;
  for (const auto& condition : conditions) condition->Refresh(this, condition->Info, isNew);
}

void Buff::OnEnter() {
  if (info != nullptr && !info->fx.empty() && Game::Effect::EffectManager::HasInstance())
    effectID = Game::Effect::EffectManager::Instance()->Play(info->fx, Controller != nullptr ? Controller->Owner() : nullptr,
                                                             BufferID);
  if (info != nullptr && !info->sound.empty() && SoundManager::HasInstance())
    SoundManager::Instance()->PlaySkillSFX(info->sound);
  for (const auto& condition : conditions) condition->OnEnter();
}

bool Buff::OnUpdate(float deltaTime, int64_t nowTicks) {
  // The end time is exclusive: with endTime 1000, a step at 999 still runs and one at 1000 ends
  // the buff. A buff without an entry counts as over.
  if (Data == nullptr || nowTicks >= Data->endTime) return true;
  for (const auto& condition : conditions) condition->OnUpdate(deltaTime, nowTicks);
  return false;
}

void Buff::OnExit() {
  ClearEffect();
  for (const auto& condition : conditions) condition->OnExit();
}

void Buff::Reset() {
  Data = nullptr;
  ClearEffect();
  for (const auto& condition : conditions) condition->Reset();
}

void Buff::ClearEffect() {
  // A finish that fails (the effect is still pending) keeps the id.
  if (effectID != -1 && Game::Effect::EffectManager::HasInstance()) {
    if (Game::Effect::EffectManager::Instance()->Finish(effectID)) effectID = -1;
    return;
  }
  // Without a manager there is nothing to finish, so the id is simply dropped.
  effectID = -1;
}

bool Buff::TryConditionValue(BuffConditionType type, float& value) const {
  for (const auto& condition : conditions) {
    if (condition->Info->type != type) continue;
    // Level() falls back to 1, so a buff without an entry still yields its level 1 value here.
    value = condition->Info->GetValue(Level());
    return true;
  }
  value = 0.0f;
  return false;
}

bool Buff::TryGetStatBonusList(std::vector<ItemOption>& optionList, std::vector<float>& valueList) const {
  if (!HasStatCondition) return false;
  for (const auto& condition : conditions) {
    const auto* bonus = dynamic_cast<const StatBonusCondition*>(condition.get());
    ItemOption option = ItemOption::None;
    float value = 0.0f;
    // A bonus that is not lent at the moment is left out, so the result can be true with nothing
    // appended. Both lists grow together and keep matching indexes.
    if (bonus == nullptr || !bonus->TryGetApplyStat(option, value)) continue;
    optionList.push_back(option);
    valueList.push_back(value);
  }
  return true;
}
