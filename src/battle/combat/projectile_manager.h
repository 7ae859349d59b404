#pragma once
// The registry of live projectiles. It owns the projectile pool, creates projectiles by name under
// fresh runtime ids, holds the delayed skill projectiles, steps every projectile once per fixed step
// and, right after each projectile's step, hands that projectile's hits to their targets. It also
// converts between world positions and the local space of the node live projectiles hang under.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/unit_manager.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/projectile_types.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/routine.h"

class ActiveSkillData;
class Character;
class ProjectileData;
class ProjectilePool;
namespace platform {
class SceneNode;
}

class ProjectileManager : public UnitManager<Projectile, ProjectileManager> {
 public:
  static constexpr ProjectileHitAction TARGET_ACTION_MASK =
      ProjectileHitAction::Damage | ProjectileHitAction::Buff | ProjectileHitAction::Knockback;

  // A skill projectile waiting for its delay.
  struct CreateProjectileDataForSkill {
    ProjectileHitData hit;
    std::string projectileName;
    std::string weaponFxName;
    bool isRangeAttack = false;
    // Seconds left.
    float delay = 0.0f;
    // The runtime id given out when the entry was queued.
    int id = -1;
    std::optional<int32_t> overrideHitCount;
    std::optional<int32_t> overrideBounceCount;
  };

  // World units per local unit of the projectile root; radii of rows and payloads are multiplied
  // by it before a physics query.
  static inline float LocalToWorldScale = 1.0f;

  // Builds the pool once the projectile template is there; nothing once the pool exists.
  platform::Routine Load();
  // The node live projectiles hang under, and the scale it gives.
  void UpdateProjectileRoot(platform::SceneNode* root);

  // A fresh id and the projectile; -1 when it was not made.
  int CreateProjectile(const ProjectileHitData& hitData, const std::string& projectileName,
                       const std::string& weaponFxName);
  bool CreateProjectileCmd(int registId, const ProjectileHitData& hitData, const std::string& projectileName,
                           const std::string& weaponFxName, std::optional<int32_t> overrideHitCount = std::nullopt,
                           std::optional<int32_t> overrideBounceCount = std::nullopt);
  // With a delay the projectile is queued and its id given at once; it is made, under that id, in
  // the step in which the delay runs out.
  int CreateSkillProjectile(const ProjectileHitData& hitData, const std::string& projectileName,
                            const std::string& weaponFxName, bool isRangeAttack, float delay,
                            const ActiveSkillData& skillData);
  // Ends the registered projectiles of the ids, or drops the first queued entry of each id.
  void RemoveSkillProjectiles(const std::vector<int>& removeIdList);
  // Ends a registered projectile; the queue is not looked at.
  void RemoveProjectile(int projectileId);
  // Drops the owner's queued entries and ends its projectiles that trace a character.
  void OnDeath(int ownerId);

  platform::Vector3 GetProjectileStartPosition(Character* owner, bool isRight, bool isSkill) const;
  platform::Vector3 GetProjectileTargetPosition(const Character* traceTarget) const;
  platform::Vector3 WorldToLocalPosition(platform::Vector3 worldPosition) const;
  static std::string GetBlinkStartFxName(const std::string& fxName);
  static std::string GetBlinkEndFxName(const std::string& fxName);

  // The registry's step, then the delay queue from its last entry to its first.
  void OnUpdate(float deltaTime) override;
  // Hands the projectile's queued hits, and their splash hits, to their targets.
  void UpdateCheck(Projectile* projectile) override;
  void OnHitAction(const ProjectileData& data, const Projectile::HitInfo& hitInfo, ProjectileHitData hitData,
                   const std::string& weaponFxName);

  // Unregisters the projectile and pushes it back to the pool.
  bool Unregist(int id) override;
  // Every projectile back to the pool; the queue emptied.
  void Clear() override;

  const std::vector<CreateProjectileDataForSkill>& DelayCreateList() const { return delayCreateList; }
  platform::SceneNode* ActiveProjectileRoot() const { return activeProjectileRoot.Get(); }

  bool IsLoaded = false;
  ProjectilePool* pool = nullptr;

 private:
  platform::ObjectRef<platform::SceneNode> activeProjectileRoot;
  std::vector<CreateProjectileDataForSkill> delayCreateList;
};

// Compiled once, in projectile_manager.cpp.
extern template class MonoSingleton<ProjectileManager>;
extern template class Manager<Projectile, ProjectileManager>;
