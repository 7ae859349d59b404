/*
 * Spaces out the trail effects of one swing. Start opens it, OnUpdate adds up the time and emits
 * once elapsed reaches emitLock, and Stop closes it.
 */
#include "battle/combat/weapon_swing_behaviour.h"

#include <optional>

#include "battle/characters/effect_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

void WeaponSwingBehaviour::Refresh(const Item::ItemData* equipItem) {
  enable = equipItem != nullptr;
  elapsed = 0.0f;
  emitLock = 0.0f;
  isEmit = false;
}

void WeaponSwingBehaviour::Start(float speed, bool startWithEmit) {
  elapsed = 0.0f;
  isEmit = true;
  emitLock = emitTerm;
  animationSpeed = speed;
  if (startWithEmit) Emit();
}

void WeaponSwingBehaviour::OnUpdate(float deltaTime) {
  if (!enable || !isEmit) return;
  elapsed += deltaTime;
  if (emitLock <= elapsed) Emit();
}

void WeaponSwingBehaviour::Stop(bool emit) {
  if (isEmit && emit) Emit();
  isEmit = false;
}

void WeaponSwingBehaviour::Emit() {
  std::optional<platform::Vector2> offset;
  if (margin > 0.0f && getPivotPosition) {
    platform::Vector3 direction;
    if (target != nullptr && target->node() != nullptr) direction = target->node()->position() - getPivotPosition();
    // Without a target, or with the pivot on it, the offset is zero instead of a division by zero.
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : platform::Vector3::zero();
    offset = platform::Vector2{direction.x * margin, direction.y * margin};
  }
  ++emitCount;
  if (Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->PlaySwingEffect(target, animationSpeed, owner, isFront, isWorld, offset);
  // Counted from now, so a long frame yields one trail without catching up: a 0.1 s frame with a
  // 0.03 s term sets the next at 0.13.
  emitLock = elapsed + emitTerm;
}
