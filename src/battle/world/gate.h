#pragma once
// The gate to the previous or next map: open or closed by its animator, and, while open, noticing
// the characters that step into the circle of its "gate_on" child.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/unit.h"
#include "platform/math_types.h"

namespace platform {
class Animator;
class CircleCollider2D;
class Collider2D;
}  // namespace platform

class Gate : public Unit {
 public:
  static constexpr int HIT_BUFFER_SIZE = 5;

  Gate() = default;
  // A copy links its own parts again.
  Gate(const Gate& other)
      : Unit(other), WarpNo(other.WarpNo), animatorPath(other.animatorPath), gateOnAnimatorPath(other.gateOnAnimatorPath),
        gateColliderPath(other.gateColliderPath) {}

  UnitType GetUnitType() const override { return UnitType::Gate; }

  // WarpNo = warpNo; open only when warpNo is not 0; "Opend" or "Closed"; the unit lists emptied.
  void Refresh(bool isOpen, int32_t warpNo);
  // Nothing for WarpNo 0; else "Open", the gate-open sound, open, the lists emptied.
  void Open();
  void SetActive(bool active);
  bool IsActive() const;
  bool IsOpen() const { return isOpen; }
  // Steps the animators; while open, finds the characters in the gate. Never finishes.
  bool OnUpdate(float dt) override;
  // The unit arrived in the gate in the last update.
  bool IsEnterUnit(const Unit* unit) const;

  platform::Animator* animator = nullptr;
  platform::Animator* gateOnAnimator = nullptr;
  platform::CircleCollider2D* gateCollider = nullptr;
  int32_t WarpNo = 0;
  float colliderRadius = 0.0f;
  platform::Vector3 colliderPosition;

  // Links given by the template, as paths from the gate ("" is the gate itself); a missing one is
  // found by its usual path with a warning to link it in the template.
  std::optional<std::string> animatorPath, gateOnAnimatorPath, gateColliderPath;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearLists();
  void TakeRadius();

  static std::array<platform::Collider2D*, HIT_BUFFER_SIZE> hitColliders;
  bool isOpen = false;
  std::vector<Unit*> lastCollisionList, currentCollisionList, onEnterUnitList;
};
