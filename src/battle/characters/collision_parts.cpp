/*
 * Links a collider to its unit on waking and keeps the collider's enabled state equal to a stored
 * flag, which may be set before the collider is found.
 */
#include "battle/characters/collision_parts.h"

#include "battle/characters/unit.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

void CollisionParts::Awake() {
  if (node() == nullptr) return;
  if (owner == nullptr) owner = node()->GetComponentInParent<Unit>();
  sensor = node()->GetComponent<platform::Collider2D>();
  if (sensor != nullptr) sensor->SetEnabled(isOn);
}

void CollisionParts::SetIsOn(bool on) {
  isOn = on;
  if (sensor != nullptr) sensor->SetEnabled(on);
}
