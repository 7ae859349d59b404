#pragma once
// The records handed to actions when they start. Plain values, copied on every call; their field
// names are also the member names of their JSON form when a hero's actions are sent to a room.
#include <cstdint>
#include <string>

#include "battle/combat/projectile_hit_data.h"
#include "platform/math_types.h"

namespace platform {
class AnimationCurve;
}

// Marker of every action data record.
struct ICharacterActionData {};

struct ActionDataEmpty : ICharacterActionData {};

struct MoveData : ICharacterActionData {
  // The run direction; only x and y are used. The name is the wire name.
  platform::Vector3 dirction;
  bool isMove = false;
};

struct MoveToTargetPositionData : ICharacterActionData {
  platform::Vector3 position;
};

struct DashData : ICharacterActionData {
  int32_t targetID = -1;
  int32_t skillNo = 0;
  int32_t skillLevel = 0;
  // 0 for a flat dash.
  float jumpHeight = 0.0f;
  // The jump profile over 0..1; not owned, none for a flat dash.
  const platform::AnimationCurve* jumpCurve = nullptr;
  ProjectileHitData hitData;
};

struct KnockbackData : ICharacterActionData {
  // Push direction times the initial speed.
  platform::Vector3 power;
  // The crowd-control entry the knockback ends when it exits; 0 for none.
  int32_t ccLockId = 0;
};

struct RotateData : ICharacterActionData {
  int32_t skillNo = 0;
  std::string weaponFxName;
  ProjectileHitData hitData;
};

struct SkillActionData : ICharacterActionData {
  int32_t skillNo = 0;
};
