/*
 * Carries out one skill slot: decides whether it may start, marks places, fires projectiles and
 * summons monsters. Refresh turns the skill row into hit data, reach and a summon list, which the
 * later steps rely on. Targeting may leave marks in targetList, and SkillAction then fires at
 * those marks or, without them, at the owner's attack target. hitData is reused from one use to
 * the next, so GetHitData renews it before CreateProjectile adds start and direction.
 */
#include "battle/combat/npc_skill_action_behaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/game_effect.h"
#include "battle/characters/spine_effect.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "battle/combat/cooltime_manager.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "data/monster_info.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/object.h"
#include "platform/random.h"

namespace {

using Game::Effect::EffectManager;

// A negative rate counts as 0 and the fraction is dropped: 101 at 1.5 gives 151.
int64_t ScaledDamage(int64_t damageBase, float rate) {
  if (damageBase == 0) return 0;
  return static_cast<int64_t>(static_cast<float>(damageBase) * std::max(rate, 0.0f));
}

// Rotates counterclockwise in the x-y plane and keeps z: (0, 1) turned by 90 degrees becomes (-1,
// 0).
platform::Vector3 Turn(platform::Vector3 direction, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, direction.z};
}

// The records of summoned monsters. A summoned monster keeps its record for its whole life, so
// records are owned here and taken again only once their monster has let go of it (a pooled
// character drops its data when it goes back to its pool).
struct SummonRecord {
  // Held by pointer so that the record keeps its address when the list grows; the living monster
  // points at it.
  std::unique_ptr<SummonMonsterData> data = std::make_unique<SummonMonsterData>();
  platform::ObjectRef<Character> monster;

  bool InUse() const {
    const Character* holder = monster.Get();
    return holder != nullptr && holder->Data == data.get();
  }
};

std::vector<SummonRecord>& SummonRecords() {
  static std::vector<SummonRecord> records;
  return records;
}

// Takes the first record no monster holds, or appends one. The reference is good until the next
// append, which may move the list's entries.
SummonRecord& FreeSummonRecord() {
  for (SummonRecord& record : SummonRecords())
    if (!record.InUse()) return record;
  return SummonRecords().emplace_back();
}

// The character that a spawn just made from the record; it is registered at the next pass.
Character* HolderOf(const SummonMonsterData* data) {
  if (!CharacterManager::HasInstance()) return nullptr;
  for (Character* character : CharacterManager::Instance()->GetAll<Character>(true))
    if (character->Data == data) return character;
  return nullptr;
}

}  // namespace

void NPCSkillActionBehaviour::Refresh(int32_t index, const MonsterSkillInfo* skillData, AvailableCheck available,
                                      int32_t prob) {
  Index = index;
  isAvailable = std::move(available);
  SkillData = skillData;
  Prob = prob;
  if (SkillData == nullptr) {
    Clear();
    return;
  }
  AttackActionBehaviour::Refresh(SkillData->projectile_name, 0.0f, 0.0f);
  hitData.hitEffectImg = SkillData->hit_effect;
  weaponFxName = owner != nullptr ? owner->GetBaseWeaponFxName(IsRangeAttack(), EquipSlot::Weapon) : std::string();
  hitData.targetHpDamage = SkillData->target_hp_dam;
  hitData.targetMaxHpDamage = SkillData->target_max_hp_dam;
  switch (SkillData->range_type) {
    case RangeType::None:
      Range = 0.0f;
      break;
    // A sector skill takes its row's reach, as a distance skill does, instead of keeping the
    // reach of whatever the slot held before.
    case RangeType::Distance:
    case RangeType::Sector:
      Range = SkillData->range;
      break;
    // Here the row's range is a factor: 1.5 with a RangeRight of 2 gives 3.
    case RangeType::Weapon:
      Range = SkillData->range * (owner != nullptr ? owner->RangeRight() : 0.0f);
      break;
    // Large enough that the distance test in IsStartable turns no target away.
    case RangeType::Torpedo:
      Range = 3.4028235e38f;
      break;
  }
  UpddateBuffInformation();
  RefreshSummonMonsters();
}

void NPCSkillActionBehaviour::UpddateBuffInformation() {
  const bool hasBuff = SkillData != nullptr && SkillData->buff_no != 0;
  // Zero is written when the row has no buff, so the previous skill's buff does not stay in the
  // reused hitData.
  hitData.applyBuffNo = hasBuff ? SkillData->buff_no : 0;
  hitData.applyBuffLevel = hasBuff ? 1 : 0;
}

void NPCSkillActionBehaviour::RefreshSummonMonsters() {
  // Emptied before the checks, so each early return leaves a slot that summons nothing.
  summonMonsters.clear();
  summonMonsterRandom.RefreshSameRate(0);
  if (SkillData == nullptr || SkillData->summon_map_monster <= 0) return;
  const auto* monster = owner != nullptr ? dynamic_cast<const MonsterData*>(owner->Data) : nullptr;
  // Keeps summons from summoning in turn, which could let their number grow without limit.
  if (monster != nullptr && monster->IsSummoned()) {
    LogUtil::LogWarning("소환된 몬스터는 소환 스킬을 사용할 수 없습니다.");
    return;
  }
  const World* world = World::CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  if (map == nullptr) return;
  // The candidates come from the map current at Refresh, so a change of map needs another Refresh.
  // The size is taken after null rows are skipped, so each drawn index has an entry.
  for (const MonsterInfo* row : map->SpawnMonsters())
    if (row != nullptr) summonMonsters.push_back(row->no);
  summonMonsterRandom.RefreshSameRate(static_cast<int>(summonMonsters.size()));
}

// Checks run in the order cooltime, availability, target, reach, and the first failure decides the
// message. Without a cooltime manager the skill counts as ready, but without an availability check
// it counts as unavailable. A target exactly at Range is accepted.
bool NPCSkillActionBehaviour::IsStartable(bool showAlert) {
  if (SkillData == nullptr || owner == nullptr) return false;
  if (CooltimeManager::HasInstance() &&
      CooltimeManager::Instance()->GetRemainSkillCooltime(owner, SkillData) > 0.0f) {
    if (showAlert) LogUtil::LogWarning("not yet cootime!");
    return false;
  }
  if (!isAvailable || !isAvailable(SkillData->no)) {
    if (showAlert) ToastChannel::Pop("imweapon");
    return false;
  }
  // Other types need neither a target nor reach to start.
  if (SkillData->type != "target") return true;
  float distance = 0.0f;
  if (!CharacterManager::HasInstance() ||
      !CharacterManager::Instance()->TryGetDistance(owner, owner->AttackTargetID, distance)) {
    if (showAlert) LogUtil::LogWarning("this skill is require target");
    return false;
  }
  if (distance > Range) {
    if (showAlert) LogUtil::LogWarning("목표물이 사정거리를 벗어났습니다.");
    return false;
  }
  return true;
}

void NPCSkillActionBehaviour::ClearTargetingAll() {
  if (EffectManager::HasInstance())
    for (const TargetData& target : targetList)
      if (target.fxId != -1) EffectManager::Instance()->Finish(target.fxId);
  targetList.clear();
}

// Marks one place on the target and any others TARGET_SPREAD away from it at random angles. The
// marks are fixed positions that do not follow a moving target, and CreateProjectile later aims at
// them in the same order.
void NPCSkillActionBehaviour::Targeting() {
  ClearTargetingAll();
  if (SkillData == nullptr || owner == nullptr) return;
  Character* target = owner->FindAttackTarget(Range);
  if (target == nullptr || target->node() == nullptr) return;
  const platform::Vector3 center = target->node()->position();
  const int32_t count = std::max(SkillData->count, 1);
  for (int32_t i = 0; i < count; ++i) {
    TargetData place;
    place.position = center;
    if (i > 0) place.position = center + Turn({TARGET_SPREAD, 0.0f, 0.0f}, platform::Random::Range(0.0f, 360.0f));
    if (EffectManager::HasInstance()) {
      Game::Effect::GameEffect* indicator = nullptr;
      Game::Effect::GameEffect* gauge = nullptr;
      const int indicatorId = EffectManager::Instance()->Play(TARGET_FX_NAME, place.position, indicator);
      place.fxId = EffectManager::Instance()->Play(TARGET_GAUGE_FX_NAME, place.position, gauge);
      if (auto* spine = dynamic_cast<Game::Effect::SpineEffect*>(gauge)) {
        spine->ChangeSpeed(TARGET_GAUGE_SPEED);
        // The indicator ends with its gauge.
        spine->SetChildFx(indicatorId);
      }
    }
    // Kept even when no effect could be shown, because the aim depends on the place and not on its
    // effect.
    targetList.push_back(place);
  }
}

// Effect, sound, projectiles and summons do not depend on each other: a row without a projectile
// can still summon.
void NPCSkillActionBehaviour::SkillAction(platform::Vector3 worldPosition) {
  if (SkillData == nullptr || owner == nullptr) return;
  if (!SkillData->attack_effect.empty() && EffectManager::HasInstance())
    EffectManager::Instance()->Play(SkillData->attack_effect, owner, owner->RuntimeID());
  if (!SkillData->attack_sound.empty() && SoundManager::HasInstance())
    SoundManager::Instance()->PlaySkillSFX(SkillData->attack_sound);
  if (!projectileAddress.empty()) CreateProjectile(worldPosition);
  if (SkillData->summon_map_monster >= 1) SummonAction();
}

void NPCSkillActionBehaviour::Create() {
  if (ProjectileManager::HasInstance())
    ProjectileManager::Instance()->CreateProjectile(hitData, projectileAddress, weaponFxName);
}

void NPCSkillActionBehaviour::CreateProjectile(platform::Vector3 worldPosition) {
  if (SkillData == nullptr || owner == nullptr) return;
  // Must come before the assignments below, since it clears moveDirection and sets targetID anew.
  GetHitData();
  hitData.startPosition = worldPosition;
  const int32_t count = SkillData->count;
  // Fires a ring: the first shot goes toward the target, or straight up without one, and the rest
  // are spread evenly. A count of 4 gives steps of 90 degrees, so from straight up the shots go
  // up, left, down and right.
  if (SkillData->range_type == RangeType::Torpedo) {
    platform::Vector3 first{0.0f, 1.0f, 0.0f};
    if (const Character* target = Character::FindRegistered(owner->AttackTargetID)) {
      const platform::Vector3 offset = target->LocalPosition() - owner->LocalPosition();
      first = offset.magnitude() <= 1e-5f ? platform::Vector3{} : offset.normalized();
    }
    const float step = count > 0 ? 360.0f / static_cast<float>(count) : 0.0f;
    for (int32_t k = 0; k < count; ++k) {
      hitData.moveDirection = Turn(first, step * static_cast<float>(k));
      Create();
    }
    return;
  }
  if (targetList.empty()) {
    // Without marks the shots carry the owner's target from GetHitData and no direction.
    for (int32_t k = 0; k < count; ++k) Create();
    return;
  }
  hitData.targetID = -1;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const size_t places = std::min(targetList.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t k = 0; k < places; ++k) {
    hitData.moveDirection = targetList[k].position - hitData.startPosition;
    Create();
  }
}

// Spawns up to summon_map_monster monsters around the owner, each from its own record. The record
// is filled completely, party and life time included, before World::SummonMonster receives it.
void NPCSkillActionBehaviour::SummonAction() {
  if (summonMonsters.empty() || SkillData == nullptr || owner == nullptr || owner->Data == nullptr) return;
  for (int32_t i = 0; i < SkillData->summon_map_monster; ++i) {
    const int pick = summonMonsterRandom.GetRandomIndex();
    if (pick < 0 || pick >= static_cast<int>(summonMonsters.size())) return;
    SummonRecord& slot = FreeSummonRecord();
    SummonMonsterData* record = slot.data.get();
    const platform::Vector2 spread = platform::Random::InsideUnitCircle() * SUMMON_RADIUS;
    const platform::Vector3 at = owner->LocalPosition() + platform::Vector3{spread.x, spread.y, 0.0f};
    record->RefreshSummonMonster(*owner->Data, summonMonsters[static_cast<size_t>(pick)], at);
    record->partyId = owner->Data->partyId;
    record->lifeTime = static_cast<float>(SkillData->cooltime);
    // A failed spawn leaves an empty reference, which makes the record free for the next summon.
    slot.monster = platform::ObjectRef<Character>(World::SummonMonster(owner, record) ? HolderOf(record) : nullptr);
  }
}

// Rebuilds the hit data for one use and returns a reference to the member, so the next call
// changes what an earlier caller still refers to. Without skill, owner or owner data the old
// contents come back unchanged.
const ProjectileHitData& NPCSkillActionBehaviour::GetHitData() {
  if (SkillData == nullptr || owner == nullptr || owner->Data == nullptr) return hitData;
  const CharacterData& data = *owner->Data;
  // One positive rate is enough to fetch both damages: with p_dam 1.5 and s_dam 0, a physical base
  // of 200 becomes 300 and the spell base 0.
  if (SkillData->p_dam > 0.0f || SkillData->s_dam > 0.0f) {
    data.RuntimeStat.GetDamage(hitData.physicalDamage, hitData.spellDamage);
    hitData.physicalDamage.damageBase = ScaledDamage(hitData.physicalDamage.damageBase, SkillData->p_dam);
    hitData.spellDamage.damageBase = ScaledDamage(hitData.spellDamage.damageBase, SkillData->s_dam);
  } else {
    hitData.physicalDamage.damageBase = 0;
    hitData.spellDamage.damageBase = 0;
  }
  if (SkillData->damage_type == StatType::SpellDamage)
    hitData.skillDamageType = SkillDamageType::SpellDamage;
  else if (SkillData->damage_type == StatType::PhysicalDamage)
    hitData.skillDamageType = SkillDamageType::PhysicalDamage;
  else
    hitData.skillDamageType.reset();
  hitData.penetration = Stat(StatType::Penetration);
  hitData.targetID = SkillData->range_type == RangeType::Torpedo ? -1 : owner->AttackTargetID;
  hitData.ownerPosition = owner->LocalPosition();
  hitData.direction = owner->Direction;
  hitData.retargetingRange = Range;
  hitData.absorbHpResult = 0.0f;
  hitData.absorbHpValue = Stat(StatType::AbsorbHPVolume);
  // Stored in ten-thousandths: 0.25 becomes 2500.
  hitData.absorbHpRate = static_cast<int32_t>(Stat(StatType::AbsorbHP) * 10000.0f);
  hitData.absorbMpResult = 0.0f;
  hitData.absorbMpValue = Stat(StatType::AbsorbMPVolume);
  hitData.absorbMpRate = static_cast<int32_t>(Stat(StatType::AbsorbMP) * 10000.0f);
  hitData.ownerLevel = data.level;
  hitData.ownerCharacterType = static_cast<int32_t>(data.Type());
  // Each use aims afresh: a telegraph that marked nothing must not fire along an earlier use's
  // direction.
  hitData.moveDirection.reset();
  hitData.result.reset();
  return hitData;
}

void NPCSkillActionBehaviour::Clear() {
  ClearTargetingAll();
  // A rate of 0 also takes the slot out of the auto pick.
  Prob = 0;
  Range = 0.0f;
  hitData.applyBuffNo = 0;
  hitData.applyBuffLevel = 0;
  weaponFxName.clear();
  summonMonsters.clear();
  summonMonsterRandom.RefreshSameRate(0);
  AttackActionBehaviour::Clear();
}
