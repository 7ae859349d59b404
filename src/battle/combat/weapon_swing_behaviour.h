#pragma once
// Swing trails behind a swinging weapon: while a swing runs, one effect drawn from the weapon's
// sprite every emitTerm seconds.
#include <functional>

#include "platform/math_types.h"

class Character;
namespace Item {
class ItemData;
}
namespace platform {
class SpriteRenderer;
}

class WeaponSwingBehaviour {
 public:
  // 1/30 s between two trails, the default.
  static constexpr float DEFAULT_EMIT_TERM = 0.033333335f;
  // 1/45 s, the spin's trails.
  static constexpr float ROTATE_EMIT_TERM = 0.022222223f;
  using PivotPosition = std::function<platform::Vector3()>;

  WeaponSwingBehaviour(Character* owner, platform::SpriteRenderer* target, bool isFront, bool isWorld, float margin,
                       PivotPosition getPivotPosition)
      : owner(owner), target(target), isFront(isFront), isWorld(isWorld), margin(margin),
        getPivotPosition(std::move(getPivotPosition)) {}

  // Trails are allowed only with an item equipped; stops any swing.
  void Refresh(const Item::ItemData* equipItem);
  void Start(float speed, bool startWithEmit);
  void OnUpdate(float deltaTime);
  // A last trail only when a swing runs and it is asked for.
  void Stop(bool emit);
  void SetEmitTermSpeed(float speed) { emitTerm = DEFAULT_EMIT_TERM / speed; }
  void SetEmitTerm(float term) { emitTerm = term; }
  // The speed the next trails play at until a swing starts with its own.
  void SetAnimationSpeed(float speed) { animationSpeed = speed; }

  bool Enable() const { return enable; }
  bool IsEmit() const { return isEmit; }
  float EmitTerm() const { return emitTerm; }
  float AnimationSpeed() const { return animationSpeed; }
  // The trails asked of the effect manager so far, played or not.
  int EmitCount() const { return emitCount; }

 private:
  void Emit();

  Character* owner = nullptr;
  platform::SpriteRenderer* target = nullptr;
  bool enable = false;
  bool isEmit = false;
  float elapsed = 0.0f;
  float emitLock = 0.0f;
  float emitTerm = DEFAULT_EMIT_TERM;
  float animationSpeed = 1.0f;
  bool isFront = false;
  bool isWorld = false;
  float margin = 0.0f;
  PivotPosition getPivotPosition;
  int emitCount = 0;
};
