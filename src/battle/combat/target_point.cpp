/*
 * Keeps a marker on the hero's current attack target. Awake turns the linked paths into nodes, and
 * Initialize must follow it because it reads the shown state off the resolved root. Each Refresh
 * asks the character manager for the target, moves the marker, rewrites the label if the shown
 * distance changed, and ends in Show or Hide. Those two share isActive and lastTargetID, so
 * objects are switched only when something changed.
 */
#include "battle/combat/target_point.h"

#include <charconv>
#include <cmath>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/battle_state.h"
#include "core/log_util.h"
#include "platform/component_types.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"

namespace {

// The node at the path below the marker ("" is the marker itself); none without a path, and a
// warning when the path names nothing.
platform::SceneNode* LinkedNode(platform::SceneNode* root, const std::optional<std::string>& path) {
  if (root == nullptr || !path) return nullptr;
  platform::SceneNode* found = path->empty() ? root : root->Find(*path);
  if (found == nullptr) LogUtil::LogWarning("TargetPoint : no node at " + *path);
  return found;
}

// Leaves the link unset when the property cannot be read, which Awake takes as "keep the pointer
// as it is".
void ReadPath(const platform::AssetJson& p, const char* key, std::optional<std::string>& path) {
  std::string value;
  if (platform::ReadProperty(p, key, value)) path = value;
}

}  // namespace

void TargetPoint::Awake() {
  platform::SceneNode* root = node();
  // Only a given link overwrites its pointer; a given path that names nothing sets it to null.
  if (links.rootObj) rootObj = LinkedNode(root, links.rootObj);
  if (links.scaleRoot) scaleRoot = LinkedNode(root, links.scaleRoot);
  if (links.fixTargetObj) fixTargetObj = LinkedNode(root, links.fixTargetObj);
  if (links.distanceLabel) {
    platform::SceneNode* labelNode = LinkedNode(root, links.distanceLabel);
    distanceLabel = labelNode != nullptr ? labelNode->GetComponent<platform::Label>() : nullptr;
    if (labelNode != nullptr && distanceLabel == nullptr)
      LogUtil::LogWarning("TargetPoint : no label at " + *links.distanceLabel);
  }
}

void RegisterTargetPointComponentType() {
  platform::ComponentTypes::Register<TargetPoint>("TargetPoint", [](TargetPoint& marker, const platform::AssetJson& p) {
    ReadPath(p, "rootObj", marker.links.rootObj);
    ReadPath(p, "scaleRoot", marker.links.scaleRoot);
    ReadPath(p, "distanceLabel", marker.links.distanceLabel);
    ReadPath(p, "fixTargetObj", marker.links.fixTargetObj);
    platform::ReadProperty(p, "fixTargetOffset", marker.fixTargetOffset);
  });
}

void TargetPoint::Initialize(Hero* newOwner) {
  owner = newOwner;
  // A root that starts out active counts as shown, so the first Hide really switches it off.
  isActive = rootObj != nullptr && rootObj->activeSelf();
}

// Flooring the hundredfold value cuts instead of rounding: 88.9 units are 1.778, then 177.8, then
// 177, shown as 1.77.
float TargetPoint::ToMeters(float distance) { return std::floor(distance / UNITS_PER_METER * 100.0f) / 100.0f; }

std::string TargetPoint::FormatMeters(float meters) {
  char buffer[32];
  // to_chars writes no terminator, so the string is bounded by the returned end pointer; 2.5
  // becomes "2.5 M" and 3 becomes "3 M".
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), meters);
  return std::string(buffer, result.ptr) + " M";
}

void TargetPoint::Refresh() {
  if (BattleState::IsSleepMode || owner == nullptr || !CharacterManager::HasInstance()) {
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
  // Comparing the cut value spares the label needless changes: 88.6 and 88.9 units both give 1.77.
  // The starting -1 lets the first real distance through.
  if (meters != lastDistance) {
    lastDistance = meters;
    if (distanceLabel != nullptr) distanceLabel->SetText(FormatMeters(meters));
  }
  Show();
}

void TargetPoint::Show() {
  if (target == nullptr) return;
  // For a target already shown, only the position and the label text change, and Refresh has done
  // both.
  if (isActive && lastTargetID == target->RuntimeID()) return;
  isActive = true;
  lastTargetID = target->RuntimeID();
  isFixTarget = owner != nullptr && owner->FixAttackTargetID == lastTargetID;
  const CharacterLook* look = target->Look();
  const platform::Vector2 scale = look != nullptr ? look->TargetScale : platform::Vector2{1.0f, 1.0f};
  if (scaleRoot != nullptr) scaleRoot->SetLocalScale({scale.x, scale.y, 1.0f});
  if (rootObj != nullptr) rootObj->SetActive(true);
  // The label's gap grows with the target's vertical scale: 1.5 puts it at -18.
  if (distanceLabel != nullptr && distanceLabel->node() != nullptr)
    distanceLabel->node()->SetLocalPosition({0.0f, -12.0f * scale.y, 0.0f});
  if (fixTargetObj == nullptr) return;
  fixTargetObj->SetActive(isFixTarget);
  if (!isFixTarget) return;
  // The world position comes first, so that the offset can then be applied in local space: x and y
  // are added, while z is replaced and does not depend on the status bar's depth.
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
