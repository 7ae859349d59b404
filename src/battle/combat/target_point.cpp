#include "battle/combat/target_point.h"

#include <charconv>
#include <cmath>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "app/scenes/battle_scene.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"

void TargetPoint::Initialize(Hero* newOwner) {
  owner = newOwner;
  isActive = rootObj != nullptr && rootObj->activeSelf();
}

float TargetPoint::ToMeters(float distance) { return std::floor(distance / UNITS_PER_METER * 100.0f) / 100.0f; }

std::string TargetPoint::FormatMeters(float meters) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), meters);
  return std::string(buffer, result.ptr) + " M";
}

void TargetPoint::Refresh() {
  if (BattleScene::IsSleepMode || owner == nullptr || !CharacterManager::HasInstance()) {
    Hide();
    return;
  }
  bool hasTarget = false;
  Character* found = nullptr;
  const float distance = CharacterManager::Instance()->GetAttackTargetDistance(owner, hasTarget, found);
  if (!hasTarget || found == nullptr) {
    Hide();
    return;
  }
  target = found;
  if (node() != nullptr && found->node() != nullptr) node()->SetPosition(found->node()->position());
  const float meters = ToMeters(distance);
  if (meters != lastDistance) {
    lastDistance = meters;
    if (distanceLabel != nullptr) distanceLabel->SetText(FormatMeters(meters));
  }
  Show();
}

void TargetPoint::Show() {
  if (target == nullptr) return;
  if (isActive && lastTargetID == target->RuntimeID()) return;
  isActive = true;
  lastTargetID = target->RuntimeID();
  isFixTarget = owner != nullptr && owner->FixAttackTargetID == lastTargetID;
  const CharacterLook* look = target->Look();
  const platform::Vector2 scale = look != nullptr ? look->TargetScale : platform::Vector2{1.0f, 1.0f};
  if (scaleRoot != nullptr) scaleRoot->SetLocalScale({scale.x, scale.y, 1.0f});
  if (rootObj != nullptr) rootObj->SetActive(true);
  if (distanceLabel != nullptr && distanceLabel->node() != nullptr)
    distanceLabel->node()->SetLocalPosition({0.0f, -12.0f * scale.y, 0.0f});
  if (fixTargetObj == nullptr) return;
  fixTargetObj->SetActive(isFixTarget);
  if (!isFixTarget) return;
  fixTargetObj->SetPosition(target->GetStatusBarWorldPosition());
  platform::Vector3 local = fixTargetObj->localPosition();
  local.x += fixTargetOffset.x;
  local.y += fixTargetOffset.y;
  local.z = fixTargetOffset.z;
  fixTargetObj->SetLocalPosition(local);
}

void TargetPoint::Hide() {
  if (!isActive) return;
  isActive = false;
  lastTargetID = -1;
  if (rootObj != nullptr) rootObj->SetActive(false);
  if (fixTargetObj != nullptr) fixTargetObj->SetActive(false);
}
