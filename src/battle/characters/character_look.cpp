/*
 * Supplies the parts common to all looks: linking the owner and shadow, switching the body
 * collider and answering position queries. Projectile start and effect target come from the
 * owner's node, while the status bar and projectile target use the look's own anchor or collider
 * and fall back to its own node. Where no node is left to ask, the answer is the zero vector, so a
 * result of zero may mean "unknown".
 */
#include "battle/characters/character_look.h"

#include "battle/characters/character.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

CharacterLook::CharacterLook() = default;
CharacterLook::CharacterLook(const CharacterLook&) = default;

void CharacterLook::Initialize(Character* newOwner) {
  owner = newOwner;
  if (node() == nullptr) return;
  if (platform::SceneNode* shadow = node()->Find("shadow")) {
    shadowImg = shadow->GetComponent<platform::SpriteRenderer>();
    // A child without a sprite renderer leaves shadowTransform as it was.
    if (shadowImg != nullptr) shadowTransform = shadow;
  }
}

namespace {
platform::Vector3 WorldOf(const Character* owner) {
  return owner != nullptr && owner->node() != nullptr ? owner->node()->position() : platform::Vector3::zero();
}
}  // namespace

platform::Vector3 CharacterLook::GetProjectileStartPosition(bool, bool) { return WorldOf(owner); }
platform::Vector3 CharacterLook::GetEffectTargetPosition(std::string_view) { return WorldOf(owner); }

platform::Vector3 CharacterLook::GetStatusBarWorldPosition() const {
  if (statusBarPos != nullptr) return statusBarPos->position();
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

platform::Vector3 CharacterLook::GetProjectileTargetPosition() const {
  if (bodyCollider != nullptr) return platform::Vector3(bodyCollider->WorldCenter());
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

void CharacterLook::SetColliderActive(bool active) {
  if (bodyCollider != nullptr) bodyCollider->SetEnabled(active);
}
