#pragma once
// The two weapon effects: a thrown weapon drawn frame by frame from hero-skin sprites, and the
// short trail that copies a swung weapon's sprite for a few frames.
#include <optional>

#include "battle/characters/game_effect.h"
#include "core/object_pool.h"
#include "platform/math_types.h"

class Character;
class SpriteAnimator;
namespace platform {
class SpriteRenderer;
}

namespace Game::Effect {

class WeaponThrowEffect : public GameEffect {
 public:
  WeaponThrowEffect() = default;
  WeaponThrowEffect(const WeaponThrowEffect& other) : GameEffect(other) {}

  EffectType SubType() const override { return EffectType::WeaponThrow; }
  using GameEffect::Refresh;
  // The unit start, then the row's sprites played at its scale.
  void Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId) override;
  bool OnUpdate(float deltaTime) override;
  void OnCreat() override;
  void OnPush() override;
  void OnPoolDestroy() override;

  SpriteAnimator* spriteAnimator = nullptr;

 private:
  void StopAnimator();
};

class WeaponSwingEffect : public GameEffect {
 public:
  static constexpr float FRAME_TIME = 0.033333335f;
  static constexpr float EMIT_TERM_SECONDS = FRAME_TIME;
  static constexpr int REMAIN_FRAME_COUNT = 5;
  static constexpr int EMIT_TERM_FRAME = 1;

  WeaponSwingEffect() = default;
  WeaponSwingEffect(const WeaponSwingEffect& other) : GameEffect(other), isWorld(other.isWorld) {}

  EffectType SubType() const override { return EffectType::WeaponSwing; }
  bool OnUpdate(float deltaTime) override;
  void OnCreat() override;

  // Copies the weapon sprite where it is now, on the owner's near or far side.
  void Refresh(platform::SpriteRenderer* weaponSprite, float animationSpeed, Character* owner, bool front, bool world,
               std::optional<platform::Vector2> offset);

  // The row of every swing: stays where it starts, scale 1. Made with the first swing effect.
  static inline const EffectInfo* tmpData = nullptr;

  platform::SpriteRenderer* img = nullptr;
  float lifeTime = 0.0f;
  platform::Vector3 worldPosition;
  bool isFront = false;
  bool isWorld = true;

 private:
  platform::Vector3 OwnerOffset() const;
};

class WeaponSwingEffectPool : public ComponentPool<WeaponSwingEffect> {};

}  // namespace Game::Effect
