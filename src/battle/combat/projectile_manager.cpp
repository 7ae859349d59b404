/*
 * Turns a projectile name and a hit record into a pooled, registered projectile, and turns the
 * hits it queues into calls on characters. Creation takes an id first, finds the row, pops a
 * projectile, refreshes it and registers it; when a step fails the id is given back. Delayed skill
 * projectiles wait in a list under ids already handed out. A hit can itself create a child
 * projectile, so creation may run in the middle of hit handling. Load has to finish first, because
 * it makes the pool that creation pops from.
 */
#include "battle/combat/projectile_manager.h"

#include <utility>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/effect_manager.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_pool.h"
#include "battle/world/battle_assets.h"
#include "core/log_util.h"
#include "model/skills/active_skill_data.h"
#include "platform/scene_node.h"

namespace {

using platform::Vector3;

bool Has(ProjectileHitAction value, ProjectileHitAction flag) {
  return ProjectileTargetExtension::Contains(value, flag);
}

// The row's own name, without the folder of its address.
std::string RowName(const ProjectileData& data) {
  // "a/b/arrow" gives "arrow". Without a slash rfind returns npos, and npos + 1 wraps to 0, so the
  // whole address is kept.
  const std::string& address = data.name();
  return address.substr(address.rfind('/') + 1);
}

}  // namespace

platform::Routine ProjectileManager::Load() {
  if (IsLoaded) co_return;
  ResourceManager* resources = ResourceManager::Instance();
  // Tries once per frame until the template is there, since the pool is built from it.
  while (resources->LoadBuiltInPrefab(ResourceManager::Address::Prefab::PROJECTILE) == nullptr)
    co_await platform::NextFrame{};
  pool = ProjectilePool::CreateProjectilePool(node(), resources->GetProjectilePrefab(), "[ProjectilePool]");
  pool->Initialize(ProjectilePool::POOL_SIZE, true, false);
  // Set last, so a true flag means that the pool exists and has been initialized.
  IsLoaded = true;
}

void ProjectileManager::UpdateProjectileRoot(platform::SceneNode* root) {
  activeProjectileRoot = root;
  // A null root keeps the last scale; parenting and conversion then fall back to the manager's own
  // node.
  if (root == nullptr) return;
  // Subtracting the transformed origin removes the root's position and leaves the length of one
  // local unit: under an unrotated root scaled by 2 the result is 2.
  LocalToWorldScale = (root->TransformPoint({1.0f, 0.0f, 0.0f}) - root->TransformPoint(Vector3::zero())).x;
}

int ProjectileManager::CreateProjectile(const ProjectileHitData& hitData, const std::string& projectileName,
                                        const std::string& weaponFxName) {
  // The id comes first because the projectile is refreshed and registered under it. A failed
  // attempt returns it to the generator.
  const int id = idGenerator.GenerateNewID();
  if (CreateProjectileCmd(id, hitData, projectileName, weaponFxName)) return id;
  idGenerator.Remove(id);
  return -1;
}

bool ProjectileManager::CreateProjectileCmd(int registId, const ProjectileHitData& hitData,
                                            const std::string& projectileName, const std::string& weaponFxName,
                                            std::optional<int32_t> overrideHitCount,
                                            std::optional<int32_t> overrideBounceCount) {
  // The checks down to the pool test run before anything is popped, so their failures leave
  // nothing to undo. The id stays the caller's to free.
  if (projectileName.empty()) {
    LogUtil::Log("프로젝타일 이름이 비어있습니다.");
    return false;
  }
  const ProjectileData* data = BattleAssets::GetProjectileData(*ResourceManager::Instance(), projectileName);
  if (data == nullptr) return false;
  if (pool == nullptr) {
    LogUtil::LogError("ProjectileManager is not loaded. projectile : " + projectileName);
    return false;
  }
  // Without a world's root the projectiles hang under the manager.
  platform::SceneNode* parent = activeProjectileRoot.Get() != nullptr ? activeProjectileRoot.Get() : node();
  Projectile* projectile = pool->Pop(parent);
  if (projectile == nullptr) return false;
  // Only the parent's scale should size the projectile, whatever scale the pooled node had before.
  projectile->node()->SetLocalScale(Vector3::one());
  // Refreshed before it is registered, so the registry does not step a projectile that still has
  // its previous data.
  projectile->Refresh(hitData, data, weaponFxName, registId, overrideHitCount, overrideBounceCount);
  if (Regist(registId, projectile)) return true;
  // A projectile that was not registered can't come back through Unregist, so it is returned to
  // the pool here.
  pool->Push(projectile);
  return false;
}

int ProjectileManager::CreateSkillProjectile(const ProjectileHitData& hitData, const std::string& projectileName,
                                             const std::string& weaponFxName, bool isRangeAttack, float delay,
                                             const ActiveSkillData& skillData) {
  const int id = idGenerator.GenerateNewID();
  // The entry holds its own copy of the hit and both overrides, so skillData is not needed once
  // this returns. A delay of 0 or below creates the projectile at once. The name is not checked
  // until the delay ends, so an id returned here may still end without a projectile.
  if (delay > 0.0f) {
    delayCreateList.push_back({hitData, projectileName, weaponFxName, isRangeAttack, delay, id,
                               skillData.OverrideFrameHitCount(), skillData.OverrideBounceCount()});
    return id;
  }
  if (CreateProjectileCmd(id, hitData, projectileName, weaponFxName, skillData.OverrideFrameHitCount(),
                          skillData.OverrideBounceCount()))
    return id;
  idGenerator.Remove(id);
  return -1;
}

void ProjectileManager::OnUpdate(float deltaTime) {
  // A pause stops the projectiles and the countdown of the queue alike.
  if (IsPause()) return;
  // Runs before the queue, so a projectile made below is not part of this pass and is first
  // stepped by a later one.
  UnitManager::OnUpdate(deltaTime);
  // Backward, so that erasing entry i does not shift the entries still to be visited.
  for (int i = static_cast<int>(delayCreateList.size()) - 1; i >= 0; --i) {
    // Measured again each turn, because creating a projectile runs other code that may shorten the
    // list.
    if (static_cast<size_t>(i) >= delayCreateList.size()) continue;
    CreateProjectileDataForSkill& entry = delayCreateList[static_cast<size_t>(i)];
    // With steps of 0.02, a delay of 0.05 goes to 0.03, then 0.01, and is due in the third step.
    if (entry.delay - deltaTime > 0.0f) {
      entry.delay -= deltaTime;
      continue;
    }
    // Moved out before the erase, which ends the reference, and before the creation, which may
    // change the list.
    CreateProjectileDataForSkill due = std::move(entry);
    delayCreateList.erase(delayCreateList.begin() + i);
    // The owner's right hand of this moment, the range bone when the skill shoots.
    if (Character* owner = Character::FindRegistered(due.hit.ownerID))
      due.hit.startPosition = owner->GetProjectileStartPosition(true, due.isRangeAttack);
    // If the owner is no longer registered, the start position given at queuing is used. On
    // failure the id handed out back then is freed.
    if (!CreateProjectileCmd(due.id, due.hit, due.projectileName, due.weaponFxName, due.overrideHitCount,
                             due.overrideBounceCount))
      idGenerator.Remove(due.id);
  }
}

void ProjectileManager::UpdateCheck(Projectile* projectile) {
  // Most steps hand over nothing: skip making the (large) hit record then.
  if (projectile->QueuedHitCount() == 0) return;
  Projectile::HitInfo hit;
  while (projectile->PopHitTarget(hit)) {
    const ProjectileData* data = projectile->Data();
    // The hit is dropped, but its splash list still has to go back to the list pool.
    if (!hit.hitData || data == nullptr) {
      LogUtil::LogError("not assing hit data");
      Projectile::ListPool::Release(hit.splashTargets);
      continue;
    }
    // Copied first: a hit action may make child projectiles, which can reuse parked ones.
    const std::string weaponFxName = projectile->WeaponFxName;
    // The record is passed by value, so changes made for the main target do not reach the splash
    // records.
    OnHitAction(*data, hit, *hit.hitData, weaponFxName);
    if (hit.splashTargets == nullptr) continue;
    // Every splash target has its own record, halved just before use. Splash lists inside these
    // entries are not followed, so splash does not spread further.
    for (const Projectile::HitInfo& splash : *hit.splashTargets)
      if (splash.Target() != nullptr && splash.hitData)
        OnHitAction(*data, splash, splash.hitData->ToSplashData(), weaponFxName);
    Projectile::ListPool::Release(hit.splashTargets);
  }
}

void ProjectileManager::OnHitAction(const ProjectileData& data, const Projectile::HitInfo& hitInfo,
                                    ProjectileHitData hitData, const std::string& weaponFxName) {
  // The order matters: the record is completed first, then given to the target, then passed on to
  // a child projectile, and the blink comes last. The returns in the child branch also skip the
  // blink.
  const ProjectileHitAction action = data.hitAction;
  // Knockback replaces the value in the record, while absorb adds to it: 5 in the record and 3 in
  // the row give 8.
  if (Has(action, ProjectileHitAction::Knockback))
    hitData.knockbackPower = CharacterKnockback::DistanceToPower(data.knockback);
  if (Has(action, ProjectileHitAction::AbsorbHP) && data.absorbHp > 0.0f) hitData.absorbHpResult += data.absorbHp;
  // A row with none of the Damage, Buff and Knockback flags makes no OnHit call from here.
  if (Has(action, TARGET_ACTION_MASK)) {
    if (Character* target = hitInfo.Target()) {
      // A separate copy, so that what the target writes into it does not reach the child
      // projectile.
      ProjectileHitData copy = hitData;
      target->OnHit(action, copy);
    }
  }
  if (Has(action, ProjectileHitAction::Projectile)) {
    if (data.createProjectileName.empty()) {
      LogUtil::LogError("히트시 생성 프로젝타일 주소가 비어있습니다. [" + RowName(data) + "]");
      return;
    }
    // The child starts from its owner's state, so without a registered, living owner none is made.
    Character* owner = Character::FindRegistered(hitData.ownerID);
    if (owner == nullptr || !owner->IsLive()) return;
    ProjectileHitData child = hitData;
    // Aimed at the character just hit. The child also inherits the knockback and absorb values set
    // above, since it is copied after them.
    child.targetID = hitInfo.targetID;
    child.ownerPosition = owner->LocalPosition();
    child.startPosition = data.inheritPosition ? hitInfo.hitPosition
                                               : (owner->node() != nullptr ? owner->node()->position()
                                                                           : owner->LocalPosition());
    // Otherwise the child would set out with the outcome of an earlier hit, and IsCriticalHit
    // could answer for that one.
    child.result.reset();
    CreateProjectile(child, data.createProjectileName, weaponFxName);
  }
  if (Has(action, ProjectileHitAction::Blink)) {
    // Looked up afresh, as the OnHit call or the child creation above may have changed who is
    // registered or alive.
    Character* owner = Character::FindRegistered(hitData.ownerID);
    if (owner == nullptr || !owner->IsLive()) return;
    const std::string startFx = GetBlinkStartFxName(hitData.hitEffectImg);
    if (!startFx.empty() && Game::Effect::EffectManager::HasInstance())
      Game::Effect::EffectManager::Instance()->Play(startFx, owner, owner->RuntimeID());
    owner->Blink(hitInfo.Target(), GetBlinkEndFxName(hitData.hitEffectImg));
  }
}

void ProjectileManager::OnDeath(int ownerId) {
  // Backward for the erase. These entries have no registered projectile yet, so their ids are
  // freed by hand.
  for (int i = static_cast<int>(delayCreateList.size()) - 1; i >= 0; --i) {
    if (delayCreateList[static_cast<size_t>(i)].hit.ownerID != ownerId) continue;
    idGenerator.Remove(delayCreateList[static_cast<size_t>(i)].id);
    delayCreateList.erase(delayCreateList.begin() + i);
  }
  // Projectiles whose row does not have TraceTargetCheck fly on after the owner's death. The
  // others are only flagged, so the registry is not changed by this loop.
  for (Projectile* projectile : GetAll<Projectile>(true))
    if (projectile->HitData().ownerID == ownerId && projectile->Data() != nullptr &&
        projectile->Data()->TraceTargetCheck)
      projectile->IsFinish = true;
}

void ProjectileManager::RemoveSkillProjectiles(const std::vector<int>& removeIdList) {
  for (int id : removeIdList) {
    // The registry is asked first. A projectile that was found keeps its id until it is
    // unregistered; only a queued entry gives its id back here.
    Projectile* projectile = Get(id, true);
    if (projectile != nullptr && !projectile->IsFinish) {
      projectile->IsFinish = true;
      continue;
    }
    for (auto it = delayCreateList.begin(); it != delayCreateList.end(); ++it) {
      if (it->id != id) continue;
      idGenerator.Remove(id);
      // The erase invalidates the iterator, so the loop has to be left at once.
      delayCreateList.erase(it);
      break;
    }
  }
}

void ProjectileManager::RemoveProjectile(int projectileId) {
  Projectile* projectile = Get(projectileId, true);
  if (projectile != nullptr && !projectile->IsFinish) projectile->IsFinish = true;
}

Vector3 ProjectileManager::GetProjectileStartPosition(Character* owner, bool isRight, bool isSkill) const {
  if (owner == nullptr) return Vector3::zero();
  return WorldToLocalPosition(owner->GetProjectileStartPosition(isRight, isSkill));
}

Vector3 ProjectileManager::GetProjectileTargetPosition(const Character* traceTarget) const {
  if (traceTarget == nullptr) return Vector3::zero();
  return WorldToLocalPosition(traceTarget->GetProjectileTargetPosition());
}

Vector3 ProjectileManager::WorldToLocalPosition(Vector3 worldPosition) const {
  // The same choice of parent as in CreateProjectileCmd, so the result can be set directly as a
  // projectile's local position. With no node at all the point comes back unchanged.
  const platform::SceneNode* root = activeProjectileRoot.Get() != nullptr ? activeProjectileRoot.Get() : node();
  return root != nullptr ? root->InverseTransformPoint(worldPosition) : worldPosition;
}

std::string ProjectileManager::GetBlinkStartFxName(const std::string& fxName) {
  // "slash" gives "slash_start". An empty name stays empty rather than becoming a bare suffix, so
  // callers can test for no effect.
  return fxName.empty() ? std::string() : fxName + "_start";
}

std::string ProjectileManager::GetBlinkEndFxName(const std::string& fxName) {
  return fxName.empty() ? std::string() : fxName + "_end";
}

bool ProjectileManager::Unregist(int id) {
  // Fetched before the base removes the id, after which the lookup would fail. The push waits for
  // the base's success, so a second call with the same id does not push the projectile twice.
  Projectile* projectile = Get(id, true);
  if (!UnitManager::Unregist(id)) return false;
  if (projectile != nullptr && pool != nullptr) pool->Push(projectile);
  return true;
}

void ProjectileManager::Clear() {
  UnitManager::Clear();
  // Queued ids belong to no registered projectile, so they are given back here before the list is
  // emptied.
  for (const CreateProjectileDataForSkill& entry : delayCreateList) idGenerator.Remove(entry.id);
  delayCreateList.clear();
}

template class MonoSingleton<ProjectileManager>;
template class Manager<Projectile, ProjectileManager>;
