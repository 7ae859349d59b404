/*
 * Runs two kinds of weapon effect on top of GameEffect. The thrown one plays its row's sprites on
 * a SpriteAnimator, and a row that does not loop ends with the animator. The swing one copies a
 * weapon's sprite and pose once, then follows its owner until its lifetime is over. OnCreat looks
 * up the animator or renderer that Refresh fills, so it has to run before Refresh unless that
 * component was set by hand.
 */
#include "battle/characters/weapon_effect.h"

#include "battle/characters/character.h"
#include "battle/characters/sprite_animator.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

namespace Game::Effect {

// ---- thrown weapon

void WeaponThrowEffect::OnCreat() {
  GameEffect::OnCreat();
  if (spriteAnimator == nullptr && node() != nullptr)
    spriteAnimator = node()->GetComponentInChildren<SpriteAnimator>(true);
  currentTransform = spriteAnimator != nullptr ? spriteAnimator->node() : nullptr;
}

void WeaponThrowEffect::Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId) {
  GameEffect::Refresh(data, target, targetId, attackerId);
  // A row of another type, or none, starts only the base effect and leaves the animator as it was.
  const auto* weapon = dynamic_cast<const WeaponEffectInfo*>(Data);
  if (weapon == nullptr || spriteAnimator == nullptr) return;
  // StopAnimator switched this node off when the effect was last pushed, so a reused effect has to
  // switch it on again.
  if (spriteAnimator->node() != nullptr) spriteAnimator->node()->SetActive(true);
  spriteAnimator->Play(weapon->Sprites(), weapon->isLoop, weapon->scale);
}

bool WeaponThrowEffect::OnUpdate(float deltaTime) {
  if (GameEffect::OnUpdate(deltaTime)) return true;
  if (spriteAnimator != nullptr) {
    spriteAnimator->OnUpdate(deltaTime);
    // The animator switches itself off on the last frame of a one-shot list, and is never switched
    // on for a list of fewer than two sprites, so such a non-looping effect finishes on its first
    // update.
    if (!spriteAnimator->enabled() && Data != nullptr && !Data->isLoop) IsFinish = true;
  }
  return IsFinish;
}

void WeaponThrowEffect::StopAnimator() {
  if (spriteAnimator == nullptr) return;
  // Playing an empty list clears the shown sprite, drops the sprite pointers held from the row and
  // leaves the animator disabled.
  spriteAnimator->Play({}, false, 1.0f);
  if (spriteAnimator->node() != nullptr) spriteAnimator->node()->SetActive(false);
}

void WeaponThrowEffect::OnPush() {
  StopAnimator();
  GameEffect::OnPush();
}

void WeaponThrowEffect::OnPoolDestroy() {
  StopAnimator();
  GameEffect::OnPoolDestroy();
}

// ---- swing trail

namespace {

// The world scale of `source` seen from under `parent`.
platform::Vector3 ScaleUnder(platform::Vector3 world, const platform::SceneNode* parent) {
  const platform::Vector3 base = parent != nullptr ? parent->lossyScale() : platform::Vector3::one();
  // A world scale of 2 under a parent scaled by 4 gives a local 0.5. An axis where the parent's
  // scale is 0 keeps the world value, which avoids dividing by zero.
  const auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
  return {divide(world.x, base.x), divide(world.y, base.y), divide(world.z, base.z)};
}

}  // namespace

void WeaponSwingEffect::OnCreat() {
  GameEffect::OnCreat();
  if (tmpData == nullptr) {
    // One static row serves all swing effects and lives until the program ends, so the Data
    // pointers to it stay valid.
    static const EffectInfo shared = [] {
      EffectInfo row;
      row.isWorld = true;
      row.scale = 1.0f;
      return row;
    }();
    tmpData = &shared;
  }
  if (img == nullptr && node() != nullptr) img = node()->GetComponentInChildren<platform::SpriteRenderer>(true);
  currentTransform = img != nullptr ? img->node() : nullptr;
}

platform::Vector3 WeaponSwingEffect::OwnerOffset() const { return {0.0f, isFront ? -1.0f : 1.0f, 0.0f}; }

void WeaponSwingEffect::Refresh(platform::SpriteRenderer* weaponSprite, float animationSpeed, Character* owner,
                                bool front, bool world, std::optional<platform::Vector2> offset) {
  // The base Refresh is not called here, so the state left by an earlier use is reset field by
  // field.
  Data = tmpData;
  elapsed = 0.0f;
  IsFinish = false;
  traceTarget = platform::ObjectRef<Unit>(owner);
  traceTargetID = -1;
  childFxId = -1;
  // Five frames of 1/30 s make about 0.167 s; at animation speed 2 the trail lasts about 0.083 s.
  constexpr float kLife = REMAIN_FRAME_COUNT * FRAME_TIME;
  lifeTime = kLife / animationSpeed;
  // Must be set before OwnerOffset is called below, which picks its side from it.
  isFront = front;
  isWorld = world;
  // The effect's node moves before the image is placed; moving it afterwards would carry a child
  // image away from the weapon's position.
  if (node() != nullptr && owner != nullptr && owner->node() != nullptr)
    node()->SetPosition(owner->node()->position() + OwnerOffset());
  const platform::SceneNode* weaponNode = weaponSprite != nullptr ? weaponSprite->node() : nullptr;
  worldPosition = weaponNode != nullptr ? weaponNode->position() : platform::Vector3::zero();
  if (offset) worldPosition = worldPosition + platform::Vector3(offset->x, offset->y, 0.0f);
  if (img == nullptr || img->node() == nullptr) return;
  if (weaponNode != nullptr) {
    img->node()->SetLocalScale(ScaleUnder(weaponNode->lossyScale(), node()));
    img->node()->SetRotation(weaponNode->rotation());
  }
  img->node()->SetPosition(worldPosition);
  img->SetSprite(weaponSprite != nullptr ? weaponSprite->sprite() : nullptr);
}

bool WeaponSwingEffect::OnUpdate(float deltaTime) {
  if (GameEffect::OnUpdate(deltaTime)) return true;
  if (elapsed >= lifeTime) IsFinish = true;
  // When the owner is gone the node stays at its last place and the trail just runs out its time.
  if (const Unit* owner = traceTarget.Get(); owner != nullptr && owner->node() != nullptr && node() != nullptr)
    node()->SetPosition(owner->node()->position() + OwnerOffset());
  // The node has just followed the owner, so the image is put back where the weapon was. Without
  // isWorld it moves along with the owner.
  if (isWorld && img != nullptr && img->node() != nullptr) img->node()->SetPosition(worldPosition);
  return IsFinish;
}

}  // namespace Game::Effect
