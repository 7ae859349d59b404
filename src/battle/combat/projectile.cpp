/*
 * Drives a projectile from launch to expiry and turns overlap queries into queued hits. Refresh
 * must come first: it wipes the previous use, derives the limits from the row and takes a move
 * behaviour. Each OnUpdate then moves, runs the test of the row's hit type and decides whether the
 * projectile is finished. Hits go from the query through a pooled list into hitInfoQueue, and
 * damage is rolled only when PopHitTarget takes them out. The collider buffer, the duplicate set
 * and the list pool are shared by all projectiles without a lock, so they have to be updated on
 * one thread.
 */
#include "battle/combat/projectile.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/effect_manager.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/combat/projectile_move_behaviour.h"
#include "battle/combat/rate_rule.h"
#include "battle/world/relation_manager.h"
#include "core/math_helper.h"
#include "platform/component_types.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

// The result buffer of every projectile's overlap query.
platform::Collider2D* colliders[Projectile::COLLIDER_BUFFER_SIZE];
// Weights of a projectile that always penetrates: index 0 whatever the draw.
constexpr int penetrationCheckerArrayForAlways[] = {10};
// Scratch set for removing repeated targets from the reserve.
std::vector<int>& CuplicationCheckSet() {
  static std::vector<int> set = [] {
    std::vector<int> s;
    s.reserve(Projectile::COLLIDER_BUFFER_SIZE);
    return s;
  }();
  return set;
}

bool Contains(const std::vector<int>& set, int id) { return std::find(set.begin(), set.end(), id) != set.end(); }
void Insert(std::vector<int>& set, int id) {
  if (!Contains(set, id)) set.push_back(id);
}

// The unit a found collider belongs to.
Unit* OwnerOf(const platform::Collider2D* collider) {
  if (collider == nullptr || collider->node() == nullptr) return nullptr;
  const CollisionParts* parts = collider->node()->GetComponent<CollisionParts>();
  return parts != nullptr ? parts->Owner() : nullptr;
}

// all owns the lists, idle only points at them. Each list is its own heap object, so pointers held
// by hits and by idle stay valid when all grows.
struct ListStore {
  std::vector<std::unique_ptr<Projectile::HitInfoList>> all;
  std::vector<Projectile::HitInfoList*> idle;
};
ListStore& Lists() {
  static ListStore store;
  return store;
}

}  // namespace

const Projectile::HitInfo Projectile::HitInfo::empty{};

// Keeps the id rather than the unit, so a hit may wait in a queue longer than its character lives;
// Target looks the id up again. The position is the collider node's at the time of the query.
Projectile::HitInfo::HitInfo(const Unit* owner, platform::Collider2D* foundCollider)
    : targetID(owner != nullptr ? owner->RuntimeID() : -1), collider(foundCollider) {
  if (foundCollider != nullptr && foundCollider->node() != nullptr) hitPosition = foundCollider->node()->position();
}

Character* Projectile::HitInfo::Target() const { return Character::FindRegistered(targetID); }

Projectile::HitInfoList* Projectile::ListPool::Get() {
  ListStore& store = Lists();
  if (store.idle.empty()) {
    store.all.push_back(std::make_unique<HitInfoList>());
    store.all.back()->reserve(HIT_CAPACITY);
    return store.all.back().get();
  }
  HitInfoList* list = store.idle.back();
  store.idle.pop_back();
  list->clear();
  return list;
}

// Nulls the caller's pointer, so a second release through the same variable does nothing. Copies
// of the pointer are not reset: releasing one as well would put the list into idle twice and hand
// it to two takers.
void Projectile::ListPool::Release(HitInfoList*& list) {
  if (list == nullptr) return;
  list->clear();
  Lists().idle.push_back(list);
  list = nullptr;
}

int Projectile::ListPool::IdleCount() { return static_cast<int>(Lists().idle.size()); }

void Projectile::InitializeCollisionMask() { CollisionMask = platform::LayerMask::GetMask({"Character"}); }

Projectile::Projectile() { ReserveIds(); }

// A copy is a fresh projectile: a template carries no state worth keeping.
Projectile::Projectile(const Projectile& other) : Unit(other), IPoolItem(other) { ReserveIds(); }

void Projectile::ReserveIds() {
  lastHitIds.reserve(HIT_CAPACITY);
  currentHitIds.reserve(HIT_CAPACITY);
}

Projectile::~Projectile() { Clear(); }

ProjectileHitAction Projectile::HItAction() const {
  return data != nullptr ? data->hitAction : ProjectileHitAction::None;
}

ProjectileTarget Projectile::HitTargetType() const {
  return data != nullptr ? data->hitTargetType : ProjectileTarget::None;
}

void Projectile::OnCreat() {
  if (CollisionMask == -1) InitializeCollisionMask();
}

void Projectile::Refresh(const ProjectileHitData& newHitData, const ProjectileData* row,
                         const std::string& weaponFxName, int registId, std::optional<int32_t> overrideHitCount,
                         std::optional<int32_t> overrideBounceCount) {
  // Clear empties hitData and WeaponFxName before they are assigned, so the arguments must not
  // refer to this projectile's own members.
  Clear();
  data = row;
  hitData = newHitData;
  WeaponFxName = weaponFxName;
  Elapsed = 0.0f;
  lastHitTime = 0.0f;
  usedHitCount = 0;
  hitWaveCount = 0;
  // Without a row the projectile is finished at once, and the next OnUpdate returns true before
  // anything reads data.
  if (data == nullptr) {
    IsFinish = true;
    return;
  }
  ignoreWaveTerm = data->hitType == ProjectileHitType::Normal;
  // Stays above zero in either case, which the division in AreaOfEffectHitCheck relies on.
  waveTerm = data->hitType == ProjectileHitType::AreaOfEffect && data->customWaveTerm > 0.0f ? data->customWaveTerm
                                                                                             : WAVE_TERM;
  // One override sets both limits: 3 means up to three stopping hits in a wave and three in all,
  // so a single full wave can use the projectile up.
  frameHitCount = overrideHitCount.value_or(data->frameHitCount);
  totalHitCount = overrideHitCount.value_or(data->totalHitCount);
  BounceCount = overrideBounceCount.value_or(data->bounceCount);
  penetration = hitData.penetration + data->penetration;
  IsFinish = false;
  radius = data->colliderRadius * ProjectileManager::LocalToWorldScale;
  splashRadius = hitData.splashDistance * ProjectileManager::LocalToWorldScale;
  ownerParty = RelationManager::Instance()->operator[](hitData.ownerPartyID);
  if (platform::SceneNode* own = node()) {
    // The start is a world position, while the row's offset, mirrored by facing, is added in local
    // space; the offset therefore has to come second.
    own->SetPosition(hitData.startPosition);
    own->SetLocalPosition(own->localPosition() + data->GetOffset(hitData.direction));
  }
  // The effect starts before the move behaviour is prepared, because SetImageAngle can only turn
  // an effect that is already playing.
  PlayEffect(registId);
  GetMoveBehaviour();
  if (penetration >= 1.0f) {
    penetrationChecker.Refresh(penetrationCheckerArrayForAlways);
  } else {
    // Index 0 of the checker means the hit penetrates, index 1 that it uses up a count. A
    // penetration of 0.25 gives the weights 2500 and MAX_RATE - 2500; a negative sum is clamped to
    // 0.
    const int p = std::clamp(static_cast<int>(penetration * 10000.0f), 0, RateRule::MAX_RATE);
    penetrationCheckerArrayForNormal[0] = p;
    penetrationCheckerArrayForNormal[1] = RateRule::MAX_RATE - p;
    penetrationChecker.Refresh(penetrationCheckerArrayForNormal);
  }
}

bool Projectile::OnUpdate(float deltaTime) {
  if (IsFinish || TraceTargetCheck(false)) return true;
  if (data == nullptr) return IsFinish = true;
  Elapsed += deltaTime;
  // The last step is shortened to end exactly at the lifetime: with a life of 1.0 s, a step of
  // 0.02 that brings Elapsed to 1.01 moves for only 0.01, so the projectile does not overshoot its
  // distance.
  if (Elapsed > data->RealLifeTime)
    deltaTime = std::clamp(deltaTime - (Elapsed - data->RealLifeTime), 0.0f, data->RealLifeTime);
  // Moving comes before the hit test, so the query runs at the new position.
  if (moveBehaviour) moveBehaviour->OnUpdate(deltaTime);
  switch (data->hitType) {
    case ProjectileHitType::Position:
      PositionHitCheck();
      break;
    case ProjectileHitType::AreaOfEffect:
      AreaOfEffectHitCheck();
      break;
    case ProjectileHitType::Normal:
      NormalHitCheck();
      break;
  }
  // IsFinish is kept when the move behaviour or a hit callback has already set it. A
  // LimitHitWaveCount below 1 means no limit on waves.
  IsFinish = IsFinish || Elapsed >= data->RealLifeTime || usedHitCount >= totalHitCount ||
             (data->LimitHitWaveCount >= 1 && hitWaveCount >= data->LimitHitWaveCount);
  return IsFinish;
}

// ignoreWaveTerm lets the first wave of a Normal projectile, and the first after a bounce, come
// without waiting. The other hit types start with it off and wait a full term.
bool Projectile::IsWaveDue() const { return ignoreWaveTerm || waveTerm <= Elapsed - lastHitTime; }

// With 5 hits in all, 4 used and 3 per wave, 1 remains. The result can be zero or less, so callers
// test it before querying.
int Projectile::RemainHitCount() const { return std::min(totalHitCount - usedHitCount, frameHitCount); }

// The pivot is the unit that was hit, which TryGetTargetList leaves out, so the splash list holds
// only its neighbours. An empty list goes back to the pool at once and splashTargets stays null.
void Projectile::AttachSplash(HitInfo& hit) {
  if (splashRadius <= 0.0f) return;
  HitInfoList* splash = ListPool::Get();
  if (TryGetTargetList(*splash, OwnerOf(hit.collider), splashRadius, 0))
    hit.splashTargets = splash;
  else
    ListPool::Release(splash);
}

void Projectile::NormalHitCheck() {
  currentHitIds.clear();
  // Between waves new hits are still recorded, but in the reserve queue, so a unit that is only
  // passed through during the wait is not lost. They are delivered with the next due wave.
  const bool due = IsWaveDue();
  std::deque<HitInfo>& queue = due ? hitInfoQueue : hitInfoReserveQueue;
  const int n = RemainHitCount();
  if (n > 0) {
    HitInfoList* list = ListPool::Get();
    TryGetTargetList(*list, this, radius, frameHitCount);
    int queued = 0;
    int stops = 0;
    for (HitInfo& hit : *list) {
      Insert(currentHitIds, hit.targetID);
      // Still inside since the last step: not hit again.
      if (Contains(lastHitIds, hit.targetID)) continue;
      const int index = penetrationChecker.GetRandomIndex();
      AttachSplash(hit);
      hit.penetrate = index == 0;
      queue.push_back(hit);
      ++queued;
      if (index == 1) {
        // Only a hit that stops the projectile counts against the totals; penetrating hits are
        // free, so more units than totalHitCount can be hit.
        ++usedHitCount;
        if (++stops == n) break;
      }
    }
    if (queued > 0) {
      // Cleared only once something was hit, so an immediate first wave stays available until the
      // projectile meets a target.
      ignoreWaveTerm = false;
      hitCount += queued;
    }
    if (due) {
      // The reserve goes in front, so of two hits on one unit the older one survives. With unit 7
      // in reserve and new hits on 7 and 9, the queue becomes 7, 9.
      if (!hitInfoReserveQueue.empty()) {
        for (HitInfo& hit : hitInfoQueue) hitInfoReserveQueue.push_back(std::move(hit));
        hitInfoQueue.clear();
        list->clear();
        std::vector<int>& taken = CuplicationCheckSet();
        taken.clear();
        for (HitInfo& hit : hitInfoReserveQueue) {
          if (Contains(taken, hit.targetID)) {
            // Undoes the counting done when the dropped hit was queued, and returns its splash
            // list, which no other queue entry holds.
            --hitCount;
            if (!hit.penetrate) --usedHitCount;
            ReleaseSplash(hit);
            continue;
          }
          taken.push_back(hit.targetID);
          // The copy shares the splash pointer with the queue entry. Only the entry releases it;
          // returning list to the pool just clears the copies.
          list->push_back(hit);
          hitInfoQueue.push_back(std::move(hit));
        }
        hitInfoReserveQueue.clear();
      }
      if (!hitInfoQueue.empty()) {
        lastHitTime = Elapsed;
        ++hitWaveCount;
        if (moveBehaviour) moveBehaviour->OnHit(*list);
      }
    }
    ListPool::Release(list);
  }
  // Only the units of this step are remembered, so one that leaves the radius and comes back can
  // be hit again.
  lastHitIds = currentHitIds;
}

void Projectile::AreaOfEffectHitCheck() {
  // Long steps are caught up: with a term of 0.4 and 0.9 s since the last wave, two waves run and
  // lastHitTime advances by 0.8, which carries the other 0.1 over.
  const int waves = static_cast<int>(std::floor((Elapsed - lastHitTime) / waveTerm));
  if (waves < 1) return;
  for (int i = 0; i < waves; ++i) AreaOfEffectWave();
  lastHitTime += static_cast<float>(waves) * waveTerm;
}

void Projectile::AreaOfEffectWave() {
  // Counted even when nobody is found, so the wave limit also runs down over empty ground.
  ++hitWaveCount;
  const int n = RemainHitCount();
  if (n <= 0) return;
  currentHitIds.clear();
  HitInfoList* list = ListPool::Get();
  TryGetTargetList(*list, this, radius, frameHitCount);
  int queued = 0;
  int stops = 0;
  for (HitInfo& hit : *list) {
    // A unit with several colliders is hit once per wave. The ids are cleared for each wave, so a
    // unit that stays inside is hit again by the next.
    if (Contains(currentHitIds, hit.targetID)) continue;
    currentHitIds.push_back(hit.targetID);
    AttachSplash(hit);
    hitInfoQueue.push_back(hit);
    ++queued;
    if (penetrationChecker.GetRandomIndex() == 1) {
      ++usedHitCount;
      if (++stops == n) break;
    }
  }
  if (queued > 0) {
    ignoreWaveTerm = false;
    hitCount += queued;
    if (moveBehaviour) moveBehaviour->OnHit(*list);
  }
  ListPool::Release(list);
}

// Hits a point instead of a unit: nothing is queried, and targetID stays -1. It waits until the
// movement has ended and the wave term has passed.
void Projectile::PositionHitCheck() {
  if (!moveBehaviour || !moveBehaviour->IsMoveFinish) return;
  if (RemainHitCount() <= 0 || !IsWaveDue()) return;
  HitInfo hit;
  hit.targetID = -1;
  hit.hitPosition = node() != nullptr ? node()->position() : LocalPosition();
  hitInfoQueue.push_back(hit);
  lastHitTime = Elapsed;
  ++hitCount;
  ++usedHitCount;
}

bool Projectile::TryGetTargetList(HitInfoList& list, const Unit* pivot, float distance, int maxTarget) {
  list.clear();
  if (pivot == nullptr || pivot->node() == nullptr) return false;
  const platform::Vector3 center = pivot->node()->position();
  // Overwrites the shared buffer. Nested calls from AttachSplash are possible because the outer
  // call has already copied its colliders into its list.
  const int count = platform::Physics2D::OverlapCircleNonAlloc({center.x, center.y}, distance, colliders,
                                                               COLLIDER_BUFFER_SIZE, CollisionMask);
  for (int i = 0; i < count && (maxTarget == 0 || static_cast<int>(list.size()) < maxTarget); ++i) {
    const Unit* owner = OwnerOf(colliders[i]);
    if (owner == nullptr || owner->node() == pivot->node() || !IsHitTarget(owner)) continue;
    list.emplace_back(owner, colliders[i]);
  }
  return !list.empty();
}

bool Projectile::IsHitTarget(const Unit* unit) const {
  return Unit::IsTarget(hitData.ownerID, hitData.targetID, ownerParty, HitTargetType(), unit);
}

bool Projectile::PopHitTarget(HitInfo& hitInfo) {
  if (hitInfoQueue.empty()) {
    hitInfo = HitInfo::empty;
    return false;
  }
  hitInfo = std::move(hitInfoQueue.front());
  hitInfoQueue.pop_front();
  // Rolls on a copy, so the payload kept in hitData stays unrolled and every hit and splash entry
  // gets its own draw. The popped splash list is no longer released by this projectile.
  ProjectileHitData rolled = hitData;
  ComputeRate(rolled);
  hitInfo.hitData = std::move(rolled);
  if (hitInfo.splashTargets != nullptr) {
    for (HitInfo& splash : *hitInfo.splashTargets) {
      ProjectileHitData own = hitData;
      ComputeRate(own);
      splash.hitData = std::move(own);
    }
  }
  return true;
}

bool Projectile::GetRandomRandomRate(int32_t rate) { return RateRule::IsSuccess(rate); }

namespace {
void ComputeCiriticalRate(ProjectileHitData::Damage& damage) {
  damage.finalDamage = damage.damageBase;
  damage.isCritical = false;
  if (Projectile::GetRandomRandomRate(damage.criticalRate)) {
    damage.isCritical = true;
    damage.finalDamage = MathHelper::FloorToLong(damage.criticalDamageRate * static_cast<double>(damage.damageBase));
  }
}
}  // namespace

void Projectile::ComputeRate(ProjectileHitData& hit) {
  hit.absorbHpResult = GetRandomRandomRate(hit.absorbHpRate) ? hit.absorbHpValue : 0.0f;
  hit.absorbMpResult = GetRandomRandomRate(hit.absorbMpRate) ? hit.absorbMpValue : 0.0f;
  ComputeCiriticalRate(hit.physicalDamage);
  ComputeCiriticalRate(hit.spellDamage);
  // Merges after both critical rolls: physical 40 with a critical rate of 1.5 gives 60, and with
  // spell 100 a SpellDamage skill ends at 160 spell and 0 physical. Other types keep both amounts.
  if (hit.skillDamageType == SkillDamageType::SpellDamage) {
    hit.spellDamage.finalDamage += hit.physicalDamage.finalDamage;
    hit.physicalDamage.finalDamage = 0;
  } else if (hit.skillDamageType == SkillDamageType::PhysicalDamage) {
    hit.physicalDamage.finalDamage += hit.spellDamage.finalDamage;
    hit.spellDamage.finalDamage = 0;
  }
}

// forceFinish has no effect on a row that does not trace a character.
bool Projectile::TraceTargetCheck(bool forceFinish) {
  if (data == nullptr || !data->TraceTargetCheck) return false;
  if (forceFinish || moveBehaviour == nullptr || !moveBehaviour->TraceTargetIsLive()) {
    IsFinish = true;
    return true;
  }
  return false;
}

// Only reports the id; neither BounceCount nor the traced target changes here.
bool Projectile::TryFindNextBounceTarget(int& newTargetID, const std::vector<int>& exceptionList) {
  newTargetID = -1;
  if (!CharacterManager::HasInstance()) return false;
  const platform::Vector3 position = node() != nullptr ? node()->position() : LocalPosition();
  Character* found = CharacterManager::Instance()->FindBounceTarget(hitData, position, exceptionList);
  if (found == nullptr) return false;
  newTargetID = found->RuntimeID();
  ignoreWaveTerm = true;
  return true;
}

bool Projectile::TryFindNewTarget(int& newTargetID) {
  newTargetID = -1;
  if (!CharacterManager::HasInstance()) return false;
  Character* found = CharacterManager::Instance()->FindNewAttackTarget(hitData);
  if (found == nullptr) return false;
  newTargetID = found->RuntimeID();
  return true;
}

void Projectile::SetImageAngle(float angle) {
  imageAngle = angle;
  if (Game::Effect::GameEffect* playing = Effect()) playing->SetAngle(angle);
}

Game::Effect::GameEffect* Projectile::Effect() const {
  if (effect == nullptr || !Game::Effect::EffectManager::HasInstance()) return nullptr;
  // A finished effect goes back to its pool and may play elsewhere under another id.
  if (Game::Effect::EffectManager::Instance()->Get(effectId, true) != effect) return nullptr;
  return effect->traceTargetID == effectOwnerId ? effect : nullptr;
}

void Projectile::PlayEffect(int registId) {
  const std::string fxName = data->GetApplyFxName(WeaponFxName);
  if (fxName.empty() || !Game::Effect::EffectManager::HasInstance()) return;
  Game::Effect::GameEffect* played = nullptr;
  const int id = Game::Effect::EffectManager::Instance()->Play(fxName, this, registId, played, hitData.ownerID);
  if (id == -1 || played == nullptr) return;
  effect = played;
  effectId = id;
  effectOwnerId = registId;
}

void Projectile::ReleaseEffect() {
  Game::Effect::GameEffect* playing = Effect();
  if (playing != nullptr && !playing->IsFinish) {
    if (data != nullptr && data->remainEffect)
      playing->TraceEnd();
    else
      playing->Finish();
  }
  effect = nullptr;
  effectId = -1;
  effectOwnerId = -1;
}

void Projectile::ReleaseSplash(HitInfo& hit) { ListPool::Release(hit.splashTargets); }

void Projectile::ClearQueue(std::deque<HitInfo>& queue) {
  for (HitInfo& hit : queue) ReleaseSplash(hit);
  queue.clear();
}

// Runs on pop, push and at the start of Refresh, so it must stay repeatable. Elapsed and
// lastHitTime are left to Refresh.
void Projectile::Clear() {
  lastHitIds.clear();
  currentHitIds.clear();
  ClearQueue(hitInfoQueue);
  ClearQueue(hitInfoReserveQueue);
  ownerParty = nullptr;
  WeaponFxName.clear();
  IsFinish = false;
  ignoreWaveTerm = false;
  hitWaveCount = 0;
  waveTerm = 0.0f;
  hitCount = 0;
  usedHitCount = 0;
  imageAngle = 0.0f;
  // Must come before data is dropped, since the row's remainEffect decides whether the effect runs
  // out or stops.
  ReleaseEffect();
  if (moveBehaviour) moveBehaviour->Release(moveBehaviour);
  data = nullptr;
  hitData = ProjectileHitData::empty;
}

void Projectile::GetMoveBehaviour() {
  if (moveBehaviour) moveBehaviour->Release(moveBehaviour);
  // An explicit move direction wins, then the owner's facing; without either the projectile heads
  // right.
  platform::Vector3 direction{1.0f, 0.0f, 0.0f};
  if (hitData.moveDirection) {
    direction = *hitData.moveDirection;
  } else if (hitData.ownerID > 0) {
    if (const Character* owner = Character::FindRegistered(hitData.ownerID))
      direction = owner->Direction == CharacterDirectionType::Right ? platform::Vector3{1.0f, 0.0f, 0.0f}
                                                                    : platform::Vector3{-1.0f, 0.0f, 0.0f};
  }
  // Circle and FollowOwner replace this with the owner's id, so TraceTargetCheck then depends on
  // the owner and not on the target.
  int traceID = hitData.targetID;
  switch (data->moveType) {
    case ProjectileMoveType::Melee:
      moveBehaviour = ProjectileMeleeMoveBehaviour::Take();
      break;
    case ProjectileMoveType::Bullet:
      if (data->hitType == ProjectileHitType::Position)
        moveBehaviour = ProjectileBulletMoveToPositionBehaviour::Take();
      else
        moveBehaviour = ProjectileBulletMoveBehaviour::Take();
      break;
    case ProjectileMoveType::Missile:
      moveBehaviour = ProjectileMissileMoveBehaviour::Take();
      break;
    case ProjectileMoveType::Circle:
      moveBehaviour = ProjectileCircleMoveBehaviour::Take();
      traceID = hitData.ownerID;
      break;
    case ProjectileMoveType::FollowOwner:
      moveBehaviour = ProjectileFollowMoveBehaviour::Take();
      traceID = hitData.ownerID;
      break;
    case ProjectileMoveType::FollowTarget:
      moveBehaviour = ProjectileFollowMoveBehaviour::Take();
      break;
    default:
      moveBehaviour = ProjectileDontMoveBehaviour::Take();
      break;
  }
  moveBehaviour->Refresh(data, this, traceID, direction);
}

void RegisterProjectileComponentTypes() { platform::ComponentTypes::Register<Projectile>("Projectile"); }
