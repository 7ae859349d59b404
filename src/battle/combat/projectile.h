#pragma once
// The moving hit object of every attack and skill. It carries a copy of the hit payload and the row
// of its kind, moves by a pooled move behaviour, looks for targets in its radius once per fixed
// step, queues what it hit, and rolls the absorbs and criticals of each hit when the projectile
// manager takes it. Projectiles are pooled scene objects owned by the projectile manager.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/unit.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/projectile_types.h"
#include "core/object_pool.h"
#include "core/random_index_generator.h"
#include "platform/math_types.h"

class Character;
class Party;
class ProjectileData;
class ProjectileMoveBehaviour;
namespace platform {
class Collider2D;
}
namespace Game::Effect {
class GameEffect;
}

class Projectile : public Unit, public IPoolItem {
 public:
  struct HitInfo;
  using HitInfoList = std::vector<HitInfo>;

  // One hit found by a hit test, waiting for the manager.
  struct HitInfo {
    HitInfo() = default;
    HitInfo(const Unit* owner, platform::Collider2D* collider);

    // The hit character's runtime id; -1 for a hit at a point.
    int targetID = -1;
    // The rolled payload, set when the manager pops the hit.
    std::optional<ProjectileHitData> hitData;
    platform::Collider2D* collider = nullptr;
    // The characters in the splash radius around this target; from the list pool, or none.
    HitInfoList* splashTargets = nullptr;
    // The hit did not use up the projectile.
    bool penetrate = false;
    platform::Vector3 hitPosition;

    // The registered character of targetID; none for -1.
    Character* Target() const;

    static const HitInfo empty;
  };

  // Reusable hit lists: the per-wave target lists and the splash lists. A list taken is cleared;
  // the pool keeps every list it ever made.
  class ListPool {
   public:
    static HitInfoList* Get();
    static void Release(HitInfoList*& list);
    // Lists waiting to be taken again.
    static int IdleCount();
  };

  static constexpr float WAVE_TERM = 0.4f;
  static constexpr int HIT_CAPACITY = 10;
  static constexpr int COLLIDER_BUFFER_SIZE = 100;

  // The "Character" layer's mask; -1 until the first projectile is made.
  static inline int CollisionMask = -1;
  static void InitializeCollisionMask();
  // The direction of an unrotated effect image.
  static constexpr platform::Vector3 DEFAULT_DIRECTION{0.0f, 1.0f, 0.0f};

  Projectile();
  Projectile(const Projectile& other);
  ~Projectile() override;

  UnitType GetUnitType() const override { return UnitType::Projectile; }

  // Prepares a popped projectile for the payload and row; the overrides replace the row's hit
  // counts (hits per wave and in all) and bounce count.
  void Refresh(const ProjectileHitData& hitData, const ProjectileData* data, const std::string& weaponFxName,
               int registId, std::optional<int32_t> overrideHitCount = std::nullopt,
               std::optional<int32_t> overrideBounceCount = std::nullopt);
  // One fixed step; true when finished. Hits queued in the last step are still taken.
  bool OnUpdate(float deltaTime) override;

  // Takes the oldest queued hit with freshly rolled payloads (its own and its splash entries').
  bool PopHitTarget(HitInfo& hitInfo);
  // For a row that traces its character: finishes when forced or when that character is gone.
  bool TraceTargetCheck(bool forceFinish);
  // A bounce target near the projectile other than the excepted ids; the next wave comes at once.
  bool TryFindNextBounceTarget(int& newTargetID, const std::vector<int>& exceptionList);
  // A new target near the owner.
  bool TryFindNewTarget(int& newTargetID);
  // Turns the following effect, when there is one, and keeps the angle.
  void SetImageAngle(float angle);
  void Finish() { IsFinish = true; }
  void OnLostTarget() { IsFinish = true; }
  bool IsHitTarget(const Unit* unit) const;
  // The characters around the pivot that the projectile may hit, in the physics' order, at most
  // maxTarget (0: no limit).
  bool TryGetTargetList(HitInfoList& list, const Unit* pivot, float distance, int maxTarget);
  static bool GetRandomRandomRate(int32_t rate);
  // The rolls of one hit: HP absorb, MP absorb, physical then spell critical, the damage-type merge.
  static void ComputeRate(ProjectileHitData& hitData);

  // Empties the queues and lists and lets go of the row, the payload and the move behaviour.
  void Clear();

  const ProjectileData* Data() const { return data; }
  const ProjectileHitData& HitData() const { return hitData; }
  ProjectileHitAction HItAction() const;
  ProjectileTarget HitTargetType() const;
  ProjectileMoveBehaviour* MoveBehaviour() const { return moveBehaviour.get(); }
  // Queued hits, for the manager and its checks.
  size_t QueuedHitCount() const { return hitInfoQueue.size(); }
  size_t ReservedHitCount() const { return hitInfoReserveQueue.size(); }
  int HitCount() const { return hitCount; }
  int HitWaveCount() const { return hitWaveCount; }
  float LastHitTime() const { return lastHitTime; }
  // The angle the effect image is turned to.
  float ImageAngle() const { return imageAngle; }
  // The effect that follows the projectile while it is still the one played for it; none otherwise.
  Game::Effect::GameEffect* Effect() const;
  int EffectID() const { return effectId; }

  // IPoolItem
  void OnCreat() override;
  void OnPop() override { Clear(); }
  void OnPush() override { Clear(); }
  void OnPoolDestroy() override { Clear(); }

  std::string WeaponFxName;
  int BounceCount = 0;
  float Elapsed = 0.0f;
  bool IsFinish = false;

 private:
  void ReserveIds();
  // Picks and prepares the move behaviour by the row's move type.
  void GetMoveBehaviour();
  void NormalHitCheck();
  void AreaOfEffectHitCheck();
  void AreaOfEffectWave();
  void PositionHitCheck();
  // Attaches the splash list around the hit's target when someone is there.
  void AttachSplash(HitInfo& hit);
  bool IsWaveDue() const;
  int RemainHitCount() const;
  static void ReleaseSplash(HitInfo& hit);
  static void ClearQueue(std::deque<HitInfo>& queue);
  // Plays the row's effect (or the weapon's) following this projectile of id registId.
  void PlayEffect(int registId);
  // Lets the effect run out (remainEffect) or stops it, then forgets it.
  void ReleaseEffect();

  const ProjectileData* data = nullptr;
  ProjectileHitData hitData;
  std::shared_ptr<ProjectileMoveBehaviour> moveBehaviour;
  float radius = 1.0f;
  float splashRadius = 0.0f;
  const Party* ownerParty = nullptr;
  std::deque<HitInfo> hitInfoQueue;
  std::deque<HitInfo> hitInfoReserveQueue;
  std::vector<int> lastHitIds;
  std::vector<int> currentHitIds;
  int hitCount = 0;
  int usedHitCount = 0;
  int hitWaveCount = 0;
  float penetration = 0.0f;
  int frameHitCount = 0;
  int totalHitCount = 0;
  bool ignoreWaveTerm = false;
  float waveTerm = 0.0f;
  float lastHitTime = 0.0f;
  float imageAngle = 0.0f;
  // The following effect: pooled by the effect manager, so it is reached only while the manager
  // still holds it under effectId, playing for this projectile's id.
  Game::Effect::GameEffect* effect = nullptr;
  int effectId = -1;
  int effectOwnerId = -1;
  int penetrationCheckerArrayForNormal[2] = {0, 0};
  RandomIndexGenerator penetrationChecker{2};
};

// The "Projectile" component of the projectile template.
void RegisterProjectileComponentTypes();
