#pragma once
// What a projectile does on a hit, how it finds targets, whom it may hit and how it moves.
#include <cstdint>

#include "platform/enum_names.h"

enum class ProjectileHitAction : int32_t {
  None = 0,
  Damage = 1,
  Buff = 2,
  // Makes the child projectile.
  Projectile = 4,
  Knockback = 8,
  AbsorbHP = 16,
  // The owner blinks to the target.
  Blink = 32,
  Dash = 64,
  Rotate = 128,
  All = 255,
};

enum class ProjectileHitType : int32_t {
  // Hits targets that come into its radius, in waves.
  Normal = 0,
  // Hits everything in its radius once per wave term.
  AreaOfEffect = 1,
  // Flies to a point and hits there.
  Position = 2,
};

// Neutral, Ally and Enemy are the relation bits of the parties.
enum class ProjectileTarget : int32_t {
  None = 0,
  Self = 1,
  Neutral = 2,
  Ally = 4,
  Enemy = 8,
  All = 15,
  // Only the payload's target.
  TargetOnly = 16,
};

enum class ProjectileMoveType : int32_t {
  None = -1,
  Melee = 0,
  Bullet = 1,
  Missile = 2,
  Circle = 3,
  FollowOwner = 4,
  FollowTarget = 5,
};

constexpr ProjectileHitAction operator|(ProjectileHitAction a, ProjectileHitAction b) {
  return static_cast<ProjectileHitAction>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ProjectileTarget operator|(ProjectileTarget a, ProjectileTarget b) {
  return static_cast<ProjectileTarget>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class ProjectileTargetExtension {
 public:
  static constexpr bool Contains(ProjectileTarget value, ProjectileTarget flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
  }
  static constexpr bool Contains(ProjectileHitAction value, ProjectileHitAction flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
  }
};


template <class = void>

constexpr auto DescribeEnum(ProjectileHitAction) {
  using enum ProjectileHitAction;
  return platform::MakeFlagsTable<ProjectileHitAction>(
      "ProjectileHitAction", {{"None", None}, {"Damage", Damage}, {"Buff", Buff}, {"Projectile", Projectile},
                              {"Knockback", Knockback}, {"AbsorbHP", AbsorbHP}, {"Blink", Blink}, {"Dash", Dash},
                              {"Rotate", Rotate}, {"All", All}});
}

template <class = void>
constexpr auto DescribeEnum(ProjectileHitType) {
  using enum ProjectileHitType;
  return platform::MakeEnumTable<ProjectileHitType>(
      "ProjectileHitType", {{"Normal", Normal}, {"AreaOfEffect", AreaOfEffect}, {"Position", Position}});
}

template <class = void>
constexpr auto DescribeEnum(ProjectileTarget) {
  using enum ProjectileTarget;
  return platform::MakeFlagsTable<ProjectileTarget>(
      "ProjectileTarget", {{"None", None}, {"Self", Self}, {"Neutral", Neutral}, {"Ally", Ally}, {"Enemy", Enemy},
                           {"All", All}, {"TargetOnly", TargetOnly}});
}

template <class = void>
constexpr auto DescribeEnum(ProjectileMoveType) {
  using enum ProjectileMoveType;
  return platform::MakeEnumTable<ProjectileMoveType>(
      "ProjectileMoveType", {{"None", None}, {"Melee", Melee}, {"Bullet", Bullet}, {"Missile", Missile},
                             {"Circle", Circle}, {"FollowOwner", FollowOwner}, {"FollowTarget", FollowTarget}});
}
