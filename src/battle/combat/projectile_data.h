#pragma once
// The row of one projectile kind, a data asset per projectile name: what a hit does, how it finds
// targets, whom it may hit, how it moves, how many hits it has and how long it lives. The derived
// values are worked out each time the asset is enabled (loaded), not stored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "battle/characters/character_direction.h"
#include "battle/combat/projectile_types.h"
#include "platform/animation_curve.h"
#include "platform/asset.h"
#include "platform/data_asset.h"
#include "platform/math_types.h"

class ProjectileData : public platform::Asset {
 public:
  static constexpr const char* TYPE_NAME = "ProjectileData";
  static constexpr float WAVE_TERM = 0.4f;
  static constexpr int32_t FRAME_HIT_COUNT_MAX = 10;
  static constexpr float DISTANCE_MAX = 1232.0f;
  static constexpr const char* WEAPON_EFFECT_NAME = "weapon";

  // Finds a loaded row by projectile name; none when that name is not loaded.
  using Finder = std::function<const ProjectileData*(std::string_view name)>;

  ProjectileData() { OnEnable(); }

  // The rows' lookup by name, set by whoever loads the rows; none finds nothing.
  static void SetFinder(Finder finder);
  static const ProjectileData* Find(std::string_view name);

  // Reads the stored fields, then enables the row.
  void ReadAsset(const platform::AssetJson& json) override;
  std::string WriteAssetText() override;

  // Caps the hits per wave and works out the derived values.
  void OnEnable();
  void ApplyRealLifeTime();

  // The weapon effect name when effectName says "weapon", else effectName.
  std::string GetApplyFxName(const std::string& weaponFxName) const;
  // offset, with x negated unless facing Right.
  platform::Vector3 GetOffset(CharacterDirectionType direction) const;
  // Whether a hit gives a buff; with includeChild, also through the chain of child projectiles.
  // A chain that comes back to a row already seen ends with false and an error log.
  bool HasBuffAction(bool includeChild) const;

  ProjectileHitAction hitAction = ProjectileHitAction::Damage;
  ProjectileHitType hitType = ProjectileHitType::Normal;
  std::string effectName;
  bool remainEffect = false;
  ProjectileTarget hitTargetType = ProjectileTarget::Enemy;
  float colliderRadius = 10.0f;
  platform::Vector3 offset;
  int32_t totalHitCount = 1;
  int32_t frameHitCount = 10;
  int32_t bounceCount = 0;
  ProjectileMoveType moveType = ProjectileMoveType::Melee;
  float speed = 10.0f;
  float accSpeed = 0.0f;
  float knockback = 0.0f;
  float penetration = 0.0f;
  float absorbHp = 0.0f;
  float jumpHeight = 0.0f;
  float customWaveTerm = 0.0f;
  std::optional<platform::AnimationCurve> jumpCurve;
  std::string createProjectileName;
  bool inheritPosition = false;
  // 0 or below: only the distance limit applies.
  float lifeTime = 1.0f;
  // 0 or below: DISTANCE_MAX.
  float limitDistance = 0.0f;
  // Below 1: no limit.
  int32_t LimitHitWaveCount = 0;

  float RealLifeTime = 1.0f;
  bool UseCharacterAction = false;
  bool TraceTargetCheck = false;

  // The stored fields but the jump curve, which has a form of its own.
  template <class Self = ProjectileData>
  static constexpr auto AssetFields() {
    using P = Self;
    using platform::Field;
    return std::make_tuple(
        Field("hitAction", &P::hitAction), Field("hitType", &P::hitType), Field("effectName", &P::effectName),
        Field("remainEffect", &P::remainEffect), Field("hitTargetType", &P::hitTargetType),
        Field("colliderRadius", &P::colliderRadius), Field("offset", &P::offset),
        Field("totalHitCount", &P::totalHitCount), Field("frameHitCount", &P::frameHitCount),
        Field("bounceCount", &P::bounceCount), Field("moveType", &P::moveType), Field("speed", &P::speed),
        Field("accSpeed", &P::accSpeed), Field("knockback", &P::knockback), Field("penetration", &P::penetration),
        Field("absorbHp", &P::absorbHp), Field("jumpHeight", &P::jumpHeight),
        Field("customWaveTerm", &P::customWaveTerm), Field("createProjectileName", &P::createProjectileName),
        Field("inheritPosition", &P::inheritPosition), Field("lifeTime", &P::lifeTime),
        Field("limitDistance", &P::limitDistance), Field("LimitHitWaveCount", &P::LimitHitWaveCount));
  }
};
