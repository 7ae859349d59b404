#pragma once
// The base of every visual effect: a pooled unit that plays a row of the effect table on a unit or
// at a point, follows its unit while that unit keeps its runtime id, faces by the row's rule and is
// removed by its manager once finished.
#include <cstdint>
#include <string>

#include "battle/characters/effect_table.h"
#include "battle/characters/unit.h"
#include "core/object_pool.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace platform {
class SceneNode;
class SortingGroup;
}  // namespace platform

namespace Game::Effect {

class GameEffect : public Unit, public IPoolItem {
 public:
  enum class EffectType : int32_t { Spine = 0, WeaponThrow = 1, WeaponSwing = 2 };

  static constexpr const char* DEFAULT_BASE_BONE = "main";
  static inline const platform::Vector3 LeftScale{1.0f, 1.0f, 1.0f};
  static inline const platform::Vector3 RightScale{-1.0f, 1.0f, 1.0f};

  GameEffect() = default;
  // A template copy keeps nothing but the base: parts are found again when the copy is created.
  GameEffect(const GameEffect& other) : Unit(other), IPoolItem() {}

  UnitType GetUnitType() const override { return UnitType::Effect; }
  // True once finished; follows the traced unit and faces again first.
  bool OnUpdate(float deltaTime) override;

  void OnPop() override {}
  void OnCreat() override;
  void OnPoolDestroy() override {}
  // Forgets the row and the targets, finishes the child effect and faces left again.
  void OnPush() override;

  virtual EffectType SubType() const = 0;
  virtual void Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId);
  virtual void Refresh(const EffectInfo* data, platform::Vector3 position);
  // Nothing in the base.
  virtual void TraceEnd() {}

  // A unit effect: the target's id, or -1 for a row that stays where it starts.
  void Refresh(const EffectInfo* data, Unit* target, int attackerId);
  void Finish() { IsFinish = true; }
  // The visible part's rotation: angle − baseAngle, or none for a row that ignores rotation.
  void SetAngle(float angle);
  void SetChildFx(int childFxIdValue) { childFxId = childFxIdValue; }
  // The target's anchor named by the row, "main" when the row names none.
  platform::Vector3 GetPosition(Unit* target) const;

  platform::SortingGroup* sortGroup = nullptr;
  const EffectInfo* Data = nullptr;
  bool IsFinish = false;
  float elapsed = 0.0f;
  platform::ObjectRef<Unit> traceTarget;
  int traceTargetID = -1;
  int attackerID = -1;
  platform::SceneNode* currentTransform = nullptr;
  int childFxId = -1;

 protected:
  // Faces by the rule; AttackerDir only on the first call, OwnerDir by a character target.
  void SetDirection(Unit* target, EffectAttachType attachType, bool isFirst);
  // Places the own node at the target position + (0, -1, 0).
  void PlaceOwnNode(platform::Vector3 targetPosition);
  // The common end of both start forms: scale, draw layer, facing, angle 0.
  void FinishStart(Unit* facingTarget);
};

class GameEffectPool : public ComponentPool<GameEffect> {};

}  // namespace Game::Effect
