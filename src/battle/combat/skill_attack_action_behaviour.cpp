/*
 * Turns an equipped skill into a reusable hit payload and launches what the skill does. Refresh
 * copies the skill into the slot and derives reach, damage type and buff from it; CheckRefresh
 * repeats that when the number or level differs. IsStartable gates a cast, and SkillAction then
 * carries it out as projectiles, a creature summon or an alter ego. Projectile casts share the
 * single hitData member: GetHitData rebuilds it from the owner's current stats, and the aiming
 * code rewrites moveDirection before every shot. A new skill must therefore pass through Refresh
 * before it is tested or cast.
 */
#include "battle/combat/skill_attack_action_behaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/resource_manager.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/world.h"
#include "core/class_pool.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/skills/creature_info.h"
#include "model/stats/character_runtime_stat.h"

namespace {

// damageBase x rate in single precision, truncated; a negative rate counts as 0.
int64_t ScaledDamage(int64_t damageBase, float rate) {
  // The float product rounds large bases: above 16777216 not every integer can be held. A base of
  // 101 at rate 1.5 gives 151.5, stored as 151.
  if (damageBase == 0) return 0;
  return static_cast<int64_t>(static_cast<float>(damageBase) * std::max(rate, 0.0f));
}

}  // namespace

SkillAttackActionBehaviour::SkillAttackActionBehaviour(Character* owner) : AttackActionBehaviour(owner) {}

// Rotates x and y and leaves z alone, so the length is kept. Up (0, 1, 0) turned by 90 becomes
// (-1, 0, 0), which is left.
platform::Vector3 SkillAttackActionBehaviour::Turn(platform::Vector3 direction, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, direction.z};
}

void SkillAttackActionBehaviour::Refresh(int32_t slot, const ActiveSkillData* skillData, AvailableCheck available) {
  index = slot;
  isAvailable = std::move(available);
  hasSkill = skillData != nullptr;
  if (hasSkill) skill = *skillData;
  // No level is recorded yet, which makes UpddateBuffInformation further down write the buff
  // fields instead of returning early on an equal level.
  lastLevel = -1;
  // A creature load still under way belongs to the slot's earlier skill.
  loadToken = std::make_shared<int>(0);
  if (!hasSkill) {
    Clear();
    return;
  }
  // The row may be null. The fields below then fall back to empty names and physical damage, and
  // IsStartable refuses the skill.
  const ActiveSkillInfo* row = skill.Info();
  // MP is tested for heroes whose skill has a cost; for any other owner IsStartable skips the MP
  // test.
  CheckMp = skill.UseMp() > 0 && owner != nullptr && owner->Type() == CharacterType::Hero;

  AttackActionBehaviour::Refresh(row != nullptr ? row->projectile_name : std::string(), 0.0f, 0.0f);
  hitData.hitEffectImg = row != nullptr ? row->hitEffect : std::string();
  weaponFxName = owner != nullptr ? owner->GetBaseWeaponFxName(IsRangeAttack(), EquipSlot::Weapon) : std::string();
  hitData.targetHpDamage = skill.TargetHpDamage();
  hitData.targetMaxHpDamage = 0.0f;

  applyDamageType = row != nullptr ? row->damageType : SkillDamageType::PhysicalDamage;
  // Weapon is a placeholder that has to be resolved to a concrete type here, because GetHitData
  // accepts just physical or spell damage.
  if (applyDamageType == SkillDamageType::Weapon)
    applyDamageType = owner != nullptr ? owner->GetWeaponSkillDamageType() : SkillDamageType::PhysicalDamage;

  SetRange();
  UpddateBuffInformation();
  if (skill.HasSummon()) LoadSummonCreature();

  // A mismatch between the skill's buff and the row's hit action is logged and nothing more; the
  // skill stays in the slot.
  if (skill.HasApplyBuff() && row != nullptr &&
      !ProjectileTargetExtension::Contains(row->ProjectileHitAction(), ProjectileHitAction::Buff))
    LogUtil::LogError(core::Format(
        "skillNo[{0}]ProjectileData의 hitAction에 Buff가 포함되어 있지 않습니다. 확인해주세요.", skill.no));
}

void SkillAttackActionBehaviour::SetRange() {
  const ActiveSkillInfo* row = skill.Info();
  if (row == nullptr) return;
  switch (row->rangeType) {
    case RangeType::None:
      Range = 0.0f;
      break;
    // A sector skill reaches as far as its row says, as a distance skill does: left unset it
    // would keep the reach of whatever skill the slot held before.
    case RangeType::Distance:
    case RangeType::Sector:
      Range = row->range;
      break;
    // The row's range is a multiplier here: 1.5 with a RangeRight of 200 reaches 300. Without an
    // owner the reach is 0.
    case RangeType::Weapon:
      Range = row->range * (owner != nullptr ? owner->RangeRight() : 0.0f);
      break;
    // The largest float, so the distance test in IsStartable cannot fail for being too far.
    case RangeType::Torpedo:
      Range = UNLIMITED_RANGE;
      break;
  }
}

void SkillAttackActionBehaviour::LoadSummonCreature() {
  // Cleared before anything can return early, so a load finished for the previous skill does not
  // make this one startable.
  loadCreatureComplete = false;
  const int32_t summonNo = skill.SummonNo();
  const CreatureInfo* creature =
      TableManager::HasInstance() ? TableManager::Instance()->Get<CreatureInfo>(summonNo) : nullptr;
  if (creature == nullptr) {
    LogUtil::LogError(core::Format("not find creature info. summon_no : {0}", summonNo));
    return;
  }
  const std::string& address = creature->SpineDataAddress();
  if (address.empty() || !ResourceManager::HasInstance()) return;
  // The callback holds the token weakly and tests it before touching any member. Refresh replaces
  // loadToken and destruction drops it; either one expires the token, and the late result is
  // ignored.
  std::weak_ptr<int> token = loadToken;
  ResourceManager::Instance()->LoadNPCSpineData(address, [this, token](bool success, platform::SkeletonDataAsset*) {
    if (token.expired()) return;
    if (success)
      loadCreatureComplete = true;
    else
      LogUtil::LogError("laod fail summon skill creature spine data");
  });
}

// A null skill leaves the slot as it is; emptying it takes Refresh with null. If the slot recorded
// level 3 and the skill is now level 4, the first call refreshes and returns true, and the next
// one returns false.
bool SkillAttackActionBehaviour::CheckRefresh(const ActiveSkillData* skillData) {
  if (skillData == nullptr) return false;
  if (!hasSkill || skillData->no != skill.no || skillData->level != lastLevel) {
    Refresh(index, skillData, isAvailable);
    return true;
  }
  CheckWeaponRangeType();
  return false;
}

void SkillAttackActionBehaviour::CheckWeaponRangeType() {
  const ActiveSkillInfo* row = hasSkill ? skill.Info() : nullptr;
  if (row != nullptr && row->rangeType == RangeType::Weapon)
    Range = row->range * (owner != nullptr ? owner->RangeRight() : 0.0f);
}

void SkillAttackActionBehaviour::UpddateBuffInformation() {
  if (!hasSkill) return;
  const ActiveSkillInfo* row = skill.Info();
  const BuffInfo* buff = row != nullptr && row->buffNo != 0 ? row->ApplyBuffInfo() : nullptr;
  // The level is recorded even without a buff, since CheckRefresh compares against lastLevel and
  // would otherwise refresh the slot on every call.
  if (buff == nullptr) {
    hitData.applyBuffNo = 0;
    hitData.applyBuffLevel = 0;
    hitData.applyBuffIsHostile = false;
    lastLevel = skill.level;
    return;
  }
  // The payload already holds this level's buff. Another skill at the same level still gets
  // through, because Refresh resets lastLevel first.
  if (lastLevel == skill.level) return;
  lastLevel = skill.level;
  hitData.applyBuffNo = buff->no;
  hitData.applyBuffLevel = skill.ApplyBuffLevel();
  hitData.applyBuffIsHostile = buff->IsHostile();
}

int64_t SkillAttackActionBehaviour::UseMp() const { return hasSkill ? skill.UseMp() : 0; }

// The tests run in a fixed order and the first failure decides the alert, so a hero short of MP
// with no target hears about the MP.
bool SkillAttackActionBehaviour::IsStartable(bool showAlert) {
  if (!hasSkill || owner == nullptr) return false;
  const ActiveSkillInfo* row = skill.Info();
  if (row == nullptr) return false;
  if (CheckMp) {
    const CharacterRuntimeStat* stat = owner->RuntimeStat();
    // A missing stat counts as 0 MP. Having exactly the cost is enough.
    const double mp = stat != nullptr ? stat->Get(StatType::MP) : 0.0;
    if (mp < static_cast<double>(UseMp())) {
      if (showAlert) ToastChannel::Pop("notenoughmp");
      return false;
    }
  }
  if (CooltimeManager::HasInstance() && CooltimeManager::Instance()->GetRemainSkillCooltime(owner, &skill) > 0.0f) {
    if (showAlert) LogUtil::LogWarning("not yet cootime!");
    return false;
  }
  // An unset check refuses the skill just as a failed one does.
  if (!isAvailable || !isAvailable(skill.no)) {
    if (showAlert) ToastChannel::Pop("imweapon");
    return false;
  }
  // A summon skill waits for its creature's skeleton; one without a skeleton never starts.
  const bool summonReady = !skill.HasSummon() || loadCreatureComplete;
  // Skills without a target stop here and skip the distance and reach tests.
  if (row->type == ActiveSkillType::NonTarget) return summonReady;

  float distance = 0.0f;
  if (!CharacterManager::HasInstance() ||
      !CharacterManager::Instance()->TryGetDistance(owner, owner->AttackTargetID, distance)) {
    if (showAlert) ToastChannel::Pop("target_none");
    return false;
  }
  // The owner's RangeRight may have changed since the last refresh, so a weapon reach is
  // recomputed right before the comparison.
  CheckWeaponRangeType();
  // Both limits are inclusive: with a minimum of 50 and a reach of 300, distances of 50 and 300
  // pass while 49 and 301 fail.
  if (distance > Range) {
    if (showAlert) ToastChannel::Pop("target_away");
    return false;
  }
  if (distance < skill.MinRange()) {
    if (showAlert) LogUtil::LogWarning("목표물이 너무 가까이 있습니다.");
    return false;
  }
  return summonReady;
}

// Returns a reference to the slot's own payload, which the next call overwrites. With no owner,
// character data or skill, it comes back unchanged.
const ProjectileHitData& SkillAttackActionBehaviour::GetHitData() {
  if (owner == nullptr || owner->Data == nullptr || !hasSkill) return hitData;
  const CharacterData& data = *owner->Data;
  const ActiveSkillInfo* row = skill.Info();

  if (skill.HasHitDamage()) {
    // The bases are fetched from the stats before being scaled, so repeated calls do not multiply
    // the rates onto an already scaled value.
    data.RuntimeStat.GetDamage(hitData.physicalDamage, hitData.spellDamage);
    hitData.physicalDamage.damageBase = ScaledDamage(hitData.physicalDamage.damageBase, skill.PhysicalDamageRate());
    hitData.spellDamage.damageBase = ScaledDamage(hitData.spellDamage.damageBase, skill.SpellDamageRate());
    hitData.skillNo = skill.no;
  } else {
    hitData.physicalDamage.damageBase = 0;
    hitData.spellDamage.damageBase = 0;
  }

  if (applyDamageType == SkillDamageType::PhysicalDamage || applyDamageType == SkillDamageType::SpellDamage) {
    hitData.skillDamageType = applyDamageType;
  } else {
    hitData.skillDamageType.reset();
    LogUtil::LogError("something worng! set skill damage type error!");
  }
  hitData.penetration = Stat(StatType::Penetration);
  const RangeType rangeType = row != nullptr ? row->rangeType : RangeType::None;
  // Torpedo and sector shots fan out in several directions, so they carry -1 instead of the
  // owner's attack target.
  hitData.targetID = rangeType == RangeType::Torpedo || rangeType == RangeType::Sector ? -1 : owner->AttackTargetID;
  hitData.ownerPosition = owner->LocalPosition();
  hitData.direction = owner->Direction;
  hitData.retargetingRange = Range;
  hitData.ownerLevel = data.level;
  hitData.ownerCharacterType = static_cast<int32_t>(data.Type());
  hitData.absorbHpResult = 0.0f;
  hitData.absorbHpValue = Stat(StatType::AbsorbHPVolume);
  // The fraction becomes an integer rate out of 10000, truncated: 0.25 gives 2500.
  hitData.absorbHpRate = static_cast<int32_t>(Stat(StatType::AbsorbHP) * 10000.0f);
  hitData.absorbHpByDamage = skill.GetValue(SkillValueType::AbsorbHPVolumeByDamage, 0.0f);
  hitData.bossDamageBonus = Stat(StatType::BossDamage);
  hitData.absorbMpResult = 0.0f;
  hitData.absorbMpValue = Stat(StatType::AbsorbMPVolume);
  hitData.absorbMpRate = static_cast<int32_t>(Stat(StatType::AbsorbMP) * 10000.0f);
  if (skill.HasApplyBuff()) UpddateBuffInformation();
  // The payload is reused from cast to cast, so the result left by an earlier one must be dropped.
  hitData.result.reset();
  return hitData;
}

// The three parts are independent, and one skill may have several. The position given serves the
// projectiles; summons appear at the caster's own data position.
void SkillAttackActionBehaviour::SkillAction(platform::Vector3 worldPosition) {
  if (!hasSkill) return;
  if (skill.HasProjectile()) CreateProjectile(worldPosition);
  if (skill.HasSummon()) SummonAction();
  if (skill.HasSummonAlter()) SummonAlterEgo();
}

void SkillAttackActionBehaviour::SummonAlterEgo() {
  // The cast supplies the Hero that AlterData::Refresh takes; any other caster is logged and
  // nothing is spawned.
  auto* caster = dynamic_cast<Hero*>(Owner());
  if (caster == nullptr || caster->Type() != CharacterType::Hero || caster->Data == nullptr) {
    LogUtil::LogError("분신스킬은 영웅만 사용 가능합니다.");
    return;
  }
  // The alter ego lives as long as the skill needs to be ready again.
  std::shared_ptr<ZELRA::AlterData> data = ClassPool<ZELRA::AlterData>::Get(true);
  data->Refresh(*caster, skill.level, skill.Cooltime(), skill.GetValue(SkillValueType::Alter, 0.0f));
  World::SpawnAlter(skill.no, std::move(data), caster->Data->position, 1);
}

void SkillAttackActionBehaviour::SummonAction() {
  Character* caster = Owner();
  if (caster == nullptr || caster->Type() != CharacterType::Hero || caster->Data == nullptr) {
    LogUtil::LogError("소환스킬은 영웅만 사용 가능합니다.");
    return;
  }
  const int32_t summonNo = skill.SummonNo();
  // The creature number is checked before pooled data is taken, so an unknown one costs no pool
  // object.
  if (!TableManager::HasInstance() || TableManager::Instance()->Get<CreatureInfo>(summonNo) == nullptr) {
    LogUtil::LogWarning(core::Format("소환수 정보를 찾을 수 없습니다. no :{0}", summonNo));
    return;
  }
  // The creatures live as long as the skill needs to be ready again.
  std::shared_ptr<CreatureData> data = ClassPool<CreatureData>::Get(true);
  data->Refresh(summonNo, skill.level, caster->RuntimeID(), caster->Data->partyId, skill.Cooltime());
  World::SpawnCreature(skill.no, std::move(data), caster->Data->position, skill.SummonCount());
}

void SkillAttackActionBehaviour::CreateProjectile(platform::Vector3 worldPosition) {
  const ActiveSkillInfo* row = skill.Info();
  if (row == nullptr) return;
  // The single-shot overload sends hitData as it stands, so the stats, target and buff have to be
  // brought up to date before the first shot.
  GetHitData();
  hitData.startPosition = worldPosition;
  // Must come before the new shots: their ids go into the same list and would be removed with the
  // old ones.
  if (row->resetProjectile) RemoveProjectiles(skill.no);
  const int32_t count = skill.ProjectileCount();
  // Also keeps the divisions by count below away from zero.
  if (count <= 0) return;
  switch (row->rangeType) {
    case RangeType::Torpedo: {
      const platform::Vector3 first = GetProjectilePivotDirection(platform::Vector3{0.0f, 1.0f, 0.0f});
      // Spreads the shots evenly over a full circle from the first direction. Four shots starting
      // upward go up, left, down and right.
      const float step = 360.0f / static_cast<float>(count);
      for (int32_t k = 0; k < count; ++k) {
        hitData.moveDirection = Turn(first, step * static_cast<float>(k));
        CreateProjectile(0.0f);
      }
      break;
    }
    case RangeType::Sector: {
      const platform::Vector3 first = GetProjectilePivotDirection(std::nullopt);
      // Three shots give a step of 30 and angles 0, +30 and -30. Four give 22.5 and angles 0,
      // +22.5, -22.5 and +45, so an even count has one more shot on the counter-clockwise side.
      const float step = 90.0f / static_cast<float>(count);
      for (int32_t k = 0; k < count; ++k) {
        // 0, +s, -s, +2s, -2s ...
        const int32_t turns = (k + 1) / 2;
        const float angle = (k % 2 == 1 ? 1.0f : -1.0f) * step * static_cast<float>(turns);
        hitData.moveDirection = Turn(first, angle);
        CreateProjectile(0.0f);
      }
      break;
    }
    default: {
      const platform::Vector3 direction = GetProjectilePivotDirection(std::nullopt);
      const bool delayed = skill.HasShootDelay();
      // The shots share one direction, worked out once. With a shoot delay, three of them get
      // delays of 0, 0.2 and 0.4; otherwise they start together.
      for (int32_t k = 0; k < count; ++k) {
        hitData.moveDirection = direction;
        CreateProjectile(delayed ? SHOOT_TERM * static_cast<float>(k) : 0.0f);
      }
      break;
    }
  }
}

int SkillAttackActionBehaviour::CreateProjectile(float delay) {
  if (!ProjectileManager::HasInstance() || !hasSkill) return -1;
  const int id = ProjectileManager::Instance()->CreateSkillProjectile(hitData, projectileAddress, weaponFxName,
                                                                      IsRangeAttack(), delay, skill);
  const ActiveSkillInfo* row = skill.Info();
  // Ids are kept just for rows that reset their projectiles, because CreateProjectile looks them
  // up at the next cast.
  if (id != -1 && row != nullptr && row->resetProjectile) resetProjectileList[skill.no].push_back(id);
  return id;
}

platform::Vector3 SkillAttackActionBehaviour::GetProjectilePivotDirection(
    std::optional<platform::Vector3> defaultDirection) {
  Character* target = owner != nullptr ? Character::FindRegistered(owner->AttackTargetID) : nullptr;
  if (target != nullptr && target->IsLive() && ProjectileManager::HasInstance()) {
    const ProjectileManager* projectiles = ProjectileManager::Instance();
    const platform::Vector3 offset = projectiles->GetProjectileTargetPosition(target) -
                                     projectiles->GetProjectileStartPosition(owner, true, true);
    // Start and target practically coincide, so there is no direction to normalize.
    if (offset.magnitude() <= 1e-5f) return {};
    return offset.normalized();
  }
  if (defaultDirection) return *defaultDirection;
  const bool right = owner == nullptr || owner->Direction == Character::DirectionType::Right;
  return {right ? 1.0f : -1.0f, 0.0f, 0.0f};
}

void SkillAttackActionBehaviour::RemoveProjectiles(int32_t skillNo) {
  // The list may include projectiles that have already ended, since ids leave it here and not when
  // a projectile finishes.
  const auto it = resetProjectileList.find(skillNo);
  if (it == resetProjectileList.end()) return;
  if (ProjectileManager::HasInstance()) ProjectileManager::Instance()->RemoveSkillProjectiles(it->second);
  resetProjectileList.erase(it);
}

bool SkillAttackActionBehaviour::TryShowAutoUseFailMessage() {
  if (!CheckMp || owner == nullptr) return false;
  const CharacterRuntimeStat* stat = owner->RuntimeStat();
  const double mp = stat != nullptr ? stat->Get(StatType::MP) : 0.0;
  // The same comparison as in IsStartable, so false means that the failure, if there was one, has
  // another cause.
  if (static_cast<double>(UseMp()) <= mp) return false;
  ToastChannel::PopWithRepeatCheck("notenoughmp");
  return true;
}

// Resets values derived from the skill but keeps resetProjectileList, so projectiles of a skill
// that left the slot can still be removed when it is cast from here again.
void SkillAttackActionBehaviour::Clear() {
  Range = 0.0f;
  weaponFxName.clear();
  hitData.applyBuffNo = 0;
  hitData.applyBuffLevel = 0;
  CheckMp = false;
  AttackActionBehaviour::Clear();
}
