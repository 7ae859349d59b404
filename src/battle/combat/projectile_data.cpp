/*
 * Loads a projectile row from JSON and derives the values that the running projectile reads from
 * it. ReadAsset fills the fields and then calls OnEnable, which caps the hits per wave, sets the
 * flags and computes RealLifeTime. Rows reach each other by name through one shared finder, which
 * has to be set before Find can return anything.
 */
#include "battle/combat/projectile_data.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/log_util.h"

namespace {
ProjectileData::Finder& SharedFinder() {
  static ProjectileData::Finder finder;
  return finder;
}
}  // namespace

void ProjectileData::SetFinder(Finder finder) { SharedFinder() = std::move(finder); }

const ProjectileData* ProjectileData::Find(std::string_view name) {
  const Finder& finder = SharedFinder();
  return finder ? finder(name) : nullptr;
}

void ProjectileData::ReadAsset(const platform::AssetJson& json) {
  platform::FromAssetJson(json, *this);
  // A missing key leaves the curve as it was, while an explicit null removes it.
  if (auto it = json.find("jumpCurve"); it != json.end()) {
    if (it->is_null())
      jumpCurve.reset();
    else
      jumpCurve = platform::AnimationCurve::FromJson(*it);
  }
  // Has to come last, because the derived values are computed from the fields just read.
  OnEnable();
}

std::string ProjectileData::WriteAssetText() {
  platform::AssetJson json = platform::ToAssetJson(*this);
  json["jumpCurve"] = jumpCurve ? jumpCurve->ToJson() : platform::AssetJson();
  return json.dump();
}

void ProjectileData::OnEnable() {
  frameHitCount = std::min(frameHitCount, FRAME_HIT_COUNT_MAX);
  UseCharacterAction = ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Dash) ||
                       ProjectileTargetExtension::Contains(hitAction, ProjectileHitAction::Rotate);
  TraceTargetCheck = moveType == ProjectileMoveType::Circle || moveType == ProjectileMoveType::FollowOwner ||
                     moveType == ProjectileMoveType::FollowTarget;
  ApplyRealLifeTime();
}

// Solves d = speed * t + accSpeed * t * t / 2 for t: speed 100, acceleration 50 and distance 300
// give (200 - 100) / 50 = 2 s. Zero acceleration with a speed of zero or more divides 0 by 0, and
// the NaN selects the fallbacks below.
void ProjectileData::ApplyRealLifeTime() {
  const float d = limitDistance > 0.0f ? limitDistance : DISTANCE_MAX;
  // The time to cover d from speed under constant acceleration, in single precision.
  const float t = (std::sqrt(speed * speed + 2.0f * accSpeed * d) - speed) / accSpeed;
  if (lifeTime > 0.0f) {
    RealLifeTime = std::isnan(t) ? lifeTime : std::min(t, lifeTime);
  } else if (!std::isnan(t)) {
    RealLifeTime = t;
  } else if (speed > 0.0f) {
    // No acceleration and no life limit: the distance at the plain speed.
    RealLifeTime = d / speed;
  } else {
    RealLifeTime = 1.0f;
    LogUtil::LogWarning("projectile never reaches its distance, it lives 1 s : " + name());
  }
}

std::string ProjectileData::GetApplyFxName(const std::string& weaponFxName) const {
  return effectName == WEAPON_EFFECT_NAME ? weaponFxName : effectName;
}

platform::Vector3 ProjectileData::GetOffset(CharacterDirectionType direction) const {
  platform::Vector3 result = offset;
  if (direction != CharacterDirectionType::Right) result.x = -result.x;
  return result;
}

// Follows the chain of created projectiles until one has a buff or the chain ends. The visited
// names, starting with this row's own, stop a loop such as A, B, A, which is logged and answered
// with false.
bool ProjectileData::HasBuffAction(bool includeChild) const {
  using PTE = ProjectileTargetExtension;
  if (PTE::Contains(hitAction, ProjectileHitAction::Buff)) return true;
  if (!includeChild) return false;
  if (!PTE::Contains(hitAction, ProjectileHitAction::Projectile) || createProjectileName.empty()) return false;
  std::unordered_set<std::string> visited{name()};
  std::string childName = createProjectileName;
  while (true) {
    if (!visited.insert(childName).second) {
      LogUtil::LogError("projectile chain comes back to " + childName + " : " + name());
      return false;
    }
    const ProjectileData* child = Find(childName);
    if (child == nullptr) return false;
    if (PTE::Contains(child->hitAction, ProjectileHitAction::Buff)) return true;
    if (!PTE::Contains(child->hitAction, ProjectileHitAction::Projectile) || child->createProjectileName.empty())
      return false;
    childName = child->createProjectileName;
  }
}
