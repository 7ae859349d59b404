// How a character takes a hit, a tick and a reflection, heals, and starts and ends its death.
#include <algorithm>
#include <cstdint>

#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/world/battle_assets.h"
#include "battle/world/game_config.h"
#include "core/game_event_channels.h"
#include "core/math_helper.h"
#include "model/buffs/buff_stat.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/random.h"

namespace {

using HitResult = ProjectileHitData::HitResult;

int64_t Truncate(double value) { return MathHelper::FloorToLong(value); }
int64_t Truncate(float value) { return MathHelper::FloorToLong(value); }

// Both final damages times the rate, each product in single precision.
void ApplyRate(ProjectileHitData& hitData, float rate) {
  hitData.physicalDamage.finalDamage = Truncate(rate * static_cast<float>(hitData.physicalDamage.finalDamage));
  hitData.spellDamage.finalDamage = Truncate(rate * static_cast<float>(hitData.spellDamage.finalDamage));
}

// A chance that is certain at 1 or more, else holds when it is at least a fresh draw.
bool Roll(double chance) { return chance >= 1.0 || chance >= static_cast<double>(platform::Random::Value()); }

}  // namespace

bool Character::TryGetLevelDamageRate(int32_t heroLevel, const Character* victim, float& damageRate,
                                      platform::Color& monsterNameColor) {
  const GameConfig* config = BattleAssets::GetGameConfig();
  if (config == nullptr) {
    damageRate = 1.0f;
    monsterNameColor = platform::Color::white();
    return false;
  }
  return config->TryGetLevelDamageRate(heroLevel, victim, damageRate, monsterNameColor);
}

void Character::OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) {
  if (!IsLive() || IsFinish) return;
  hitData.targetID = RuntimeID();
  bool isAvoid = false;
  bool invincibility = false;
  if (ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Damage))
    OnHitDamage(hitData, isAvoid, invincibility);
  // A hostile buff needs a hit that landed; a friendly one always comes.
  if (ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Buff) && hitData.applyBuffNo > 0 && IsLive() &&
      (!hitData.applyBuffIsHostile || (!isAvoid && !invincibility)))
    AddBuff(hitData.applyBuffNo, hitData.applyBuffLevel, hitData.ownerID, 0, 0);
  if (aiController != nullptr) aiController->OnHit();
  if (onHitEvent != nullptr) onHitEvent->Raise(hitData);
}

void Character::OnHitDamage(ProjectileHitData& hitData, bool& isAvoid, bool& Invincibility) {
  isAvoid = false;
  Invincibility = false;
  if (Data == nullptr) return;
  CharacterRuntimeStat& stat = Data->RuntimeStat;
  const CharacterImmune* immune = Immune();
  const auto isImmune = [immune](ImmuneType type) { return immune != nullptr && (*immune)[type]; };

  LastAttackerID = hitData.ownerID;

  // Evasion: a miss does nothing more.
  const double avoid = stat.Get(StatType::Avoid);
  if (avoid > 0.0 && (avoid >= 1.0 || avoid > static_cast<double>(platform::Random::Value()))) {
    hitData.result = HitResult{HitResult::Type::Miss, false, 0, 0, 0, 0, false, 0};
    isAvoid = true;
    return;
  }

  int64_t& physical = hitData.physicalDamage.finalDamage;
  int64_t& spell = hitData.spellDamage.finalDamage;

  // A share of the current HP joins the spell part.
  if (!isImmune(ImmuneType::TargetHpDamage) && hitData.targetHpDamage > 0.0f)
    spell += Truncate(static_cast<float>(stat.Get(StatType::HP)) * hitData.targetHpDamage);

  // What a reflection sends back is taken from here, before the level gap.
  const int64_t rawPhysical = physical;
  const int64_t rawSpell = spell;

  // Level gap, for heroes' hits.
  float rate = 1.0f;
  platform::Color nameColor;
  if (hitData.ownerCharacterType == static_cast<int32_t>(CharacterType::Hero) &&
      TryGetLevelDamageRate(hitData.ownerLevel, this, rate, nameColor))
    ApplyRate(hitData, rate);

  bool isHit = false;
  bool isBlocking = false;
  int64_t blockingDamage = 0;
  int64_t damage = 0;
  if (BuffFlags != nullptr && (*BuffFlags)[BuffFlag::FlagType::Invincibility]) {
    // Invincible: nothing but the max-HP share below gets through.
    physical = 0;
    spell = 0;
    isHit = true;
    Invincibility = true;
  } else {
    // Defence.
    const auto defence = [&stat](StatType type) {
      return Truncate(static_cast<double>(stat.FloatValue[type] * 0.6f));
    };
    int64_t p = std::max<int64_t>(0, physical - defence(StatType::PhysicalDefence));
    int64_t s = std::max<int64_t>(0, spell - defence(StatType::SpellDefence));
    // Block.
    const double blockRate = stat.Get(StatType::BlockRate);
    if (blockRate > 0.0 && Roll(blockRate)) {
      const double f = std::clamp(1.0 - stat.Get(StatType::Block), 0.0, 1.0);
      const int64_t blockedP = Truncate(static_cast<double>(p) * f);
      const int64_t blockedS = Truncate(static_cast<double>(s) * f);
      isBlocking = true;
      blockingDamage = p + s - blockedP - blockedS;
      p = blockedP;
      s = blockedS;
    }
    // Boss bonus, where the kind applies one.
    p = Truncate(GetApplyBossDamageBonus(static_cast<double>(p), hitData.bossDamageBonus));
    s = Truncate(GetApplyBossDamageBonus(static_cast<double>(s), hitData.bossDamageBonus));
    // Reduction.
    const float reduce = stat.FloatValue[StatType::ReduceDamage];
    if (reduce > 0.0f) {
      const float r = std::clamp(1.0f - reduce, 0.0f, 1.0f);
      p = Truncate(r * static_cast<float>(p));
      s = Truncate(r * static_cast<float>(s));
    }
    physical = p;
    spell = s;
    // A hit that lands does at least 1.
    isHit = true;
    damage = std::max<int64_t>(1, p + s);
  }

  // A share of the maximum HP, also through invincibility.
  if (!isImmune(ImmuneType::TargetHpDamage) && hitData.targetMaxHpDamage > 0.0f) {
    const int64_t m =
        Truncate(hitData.targetMaxHpDamage * static_cast<float>(Truncate(stat.Get(StatType::MaxHP))));
    if (m >= 1) damage += m;
  }

  // The MP barrier takes what it can.
  int64_t mpBarrierDamage = 0;
  if (BuffStats != nullptr) {
    int64_t absorbed = 0;
    damage = BuffStats->ReduceStat(ItemOption::MPBarrier, damage, absorbed);
    if (absorbed >= 1) {
      mpBarrierDamage = absorbed;
      stat.Set(StatType::MPBarrier, stat.Get(StatType::MPBarrier) - static_cast<double>(absorbed));
    }
  }

  const HitResult::Type type = hitData.physicalDamage.isCritical || hitData.spellDamage.isCritical
                                   ? HitResult::Type::HitCritical
                                   : HitResult::Type::Hit;

  // Developer switch of the attacking hero.
  if (hitData.ownerCharacterType == static_cast<int32_t>(CharacterType::Hero)) {
    const Character* owner = FindRegistered(hitData.ownerID);
    if (owner != nullptr && owner->IsMaxDamage()) damage = 2 * Truncate(stat.Get(StatType::HP));
  }

  hitData.result = HitResult{type, isHit, damage, mpBarrierDamage, 0, 0, isBlocking, blockingDamage};

  // HP, then death or the hit reaction; a hit that does nothing plays nothing.
  if (damage >= 1) {
    if (!isImmune(ImmuneType::Damage)) stat.Set(StatType::HP, stat.Get(StatType::HP) - static_cast<double>(damage));
    if (stat.Get(StatType::HP) <= 0.0) {
      if (_isUltimate) {
        stat.Set(StatType::HP, 1.0);
        if (actionController != nullptr) actionController->StartHitAction(hitData);
      } else {
        stat.Set(StatType::HP, 0.0);
        FinalAttackerID = hitData.ownerID;
        StartAction(CharacterActionType::Death, false);
      }
    } else if (actionController != nullptr) {
      actionController->StartHitAction(hitData);
    }
  }

  // Without the attacker there is no knockback, absorption or reflection.
  Character* attacker = FindRegistered(hitData.ownerID);
  if (attacker == nullptr) return;

  // Knockback, away from the attacker.
  if (hitData.knockbackPower > 0.0f && !isImmune(ImmuneType::Knockback)) {
    const platform::Vector3 from = attacker->Data != nullptr ? attacker->Data->position : attacker->LocalPosition();
    platform::Vector3 direction = Data->position - from;
    direction.z = 0.0f;
    if (direction.sqrMagnitude() < 1e-10f)
      direction = {attacker->Direction == DirectionType::Right ? 1.0f : -1.0f, 0.0f, 0.0f};
    const float length = direction.magnitude();
    direction = length > 1e-5f ? direction / length : platform::Vector3::zero();
    KnockbackData knockback;
    knockback.power = direction * hitData.knockbackPower;
    AddCC(CharacterCCType::Knockback, knockback);
  }

  attacker->OnAbsorb(hitData);

  // Reflection of the incoming damage as it was before the level gap.
  if (IsLive() && rawPhysical + rawSpell >= 1) {
    const double reflectRate = stat.Get(StatType::ReflectDamageRate);
    if (reflectRate > 0.0 && Roll(reflectRate)) {
      const double reflect = stat.Get(StatType::ReflectDamage);
      ProjectileHitData reflected;
      reflected.ownerID = RuntimeID();
      reflected.targetID = attacker->RuntimeID();
      reflected.physicalDamage.finalDamage = Truncate(reflect * static_cast<double>(rawPhysical));
      reflected.spellDamage.finalDamage = Truncate(reflect * static_cast<double>(rawSpell));
      if (reflected.physicalDamage.finalDamage + reflected.spellDamage.finalDamage >= 1)
        attacker->OnRefrectDamage(reflected);
    }
  }
}

namespace {

// HP less the tick; at 0 or below the death starts unless the ultimate switch holds the last point.
void TakeTick(Character& victim, ProjectileHitData& hitData, bool ultimate, HitResult::Type type) {
  CharacterRuntimeStat& stat = victim.Data->RuntimeStat;
  const int64_t damage = hitData.physicalDamage.finalDamage + hitData.spellDamage.finalDamage;
  const CharacterImmune* immune = victim.Immune();
  if (immune == nullptr || !(*immune)[ImmuneType::Damage])
    stat.Set(StatType::HP, stat.Get(StatType::HP) - static_cast<double>(damage));
  CharacterActionController* actions = victim.ActionController();
  if (stat.Get(StatType::HP) > 0.0) {
    if (actions != nullptr) actions->StartHitAction(hitData);
  } else if (ultimate) {
    stat.Set(StatType::HP, 1.0);
    if (actions != nullptr) actions->StartHitAction(hitData);
  } else {
    stat.Set(StatType::HP, 0.0);
    victim.FinalAttackerID = hitData.ownerID;
    victim.StartAction(CharacterActionType::Death, false);
  }
  hitData.result = HitResult{type, true, damage, 0, 0, 0, false, 0};
  if (victim.onHitEvent != nullptr) victim.onHitEvent->Raise(hitData);
}

}  // namespace

void Character::OnDOT(ProjectileHitData hitData) {
  if (!IsLive() || IsFinish) return;
  if (BuffFlags != nullptr && (*BuffFlags)[BuffFlag::FlagType::Invincibility]) {
    hitData.physicalDamage.finalDamage = 0;
    hitData.spellDamage.finalDamage = 0;
  }
  // Ticks take the level gap whatever kind their owner is.
  float rate = 1.0f;
  platform::Color nameColor;
  if (TryGetLevelDamageRate(hitData.ownerLevel, this, rate, nameColor)) ApplyRate(hitData, rate);
  TakeTick(*this, hitData, _isUltimate, HitResult::Type::Hit);
}

void Character::OnRefrectDamage(ProjectileHitData hitData) {
  if (!IsLive() || IsFinish) return;
  if (BuffFlags != nullptr && (*BuffFlags)[BuffFlag::FlagType::Invincibility]) {
    hitData.physicalDamage.finalDamage = 0;
    hitData.spellDamage.finalDamage = 0;
  }
  TakeTick(*this, hitData, false, HitResult::Type::HitReflect);
}

void Character::OnAbsorb(const ProjectileHitData& hitData) {
  // A dead attacker still absorbs until it is finished.
  if (IsFinish || Data == nullptr || !hitData.result || !hitData.result->isHit || hitData.result->damage < 1) return;
  const CharacterRuntimeStat& stat = Data->RuntimeStat;
  int64_t hp = 0;
  if (hitData.absorbHpResult > 0.0f)
    hp += Truncate(hitData.absorbHpResult * static_cast<float>(Truncate(stat.Get(StatType::MaxHP))));
  if (hitData.absorbHpByDamage > 0.0f)
    hp += Truncate(hitData.absorbHpByDamage * static_cast<float>(hitData.result->damage));
  if (hp >= 1) RecoveryByAmountValue(StatType::HP, StatType::MaxHP, hp, onChangeHpEvent);
  if (hitData.absorbMpResult > 0.0f) {
    const int64_t mp = Truncate(hitData.absorbMpResult * static_cast<float>(Truncate(stat.Get(StatType::MaxMP))));
    if (mp >= 1) RecoveryByAmountValue(StatType::MP, StatType::MaxMP, mp, onChangeMpEvent);
  }
}

void Character::OnRecoveryHP(int64_t amount) {
  if (amount >= 1 && !IsFinish) RecoveryByAmountValue(StatType::HP, StatType::MaxHP, amount, onChangeHpEvent);
}

void Character::OnStartDeathAction() {
  if (deathStartEvent != nullptr) deathStartEvent->Raise(this);
  if (look != nullptr) look->SetColliderActive(false);
}

void Character::OnFinishDeathAction(bool destroyCharacterObj) {
  if (deathFinishEvent != nullptr) deathFinishEvent->Raise(this);
  // The registry takes a finished character out after its pass and returns it to its pool.
  if (destroyCharacterObj) IsFinish = true;
}
