#pragma once
// The hero's auto battle: it finds a target (the tapped one first, a boss when the player asks for
// bosses), tries a skill before the weapon, swings the off hand on its own, and walks into reach.
// It never acts on a town map and never walks while the player is steering.
#include "battle/combat/ai_controller.h"
#include "platform/math_types.h"

class Hero;
class HeroData;

class HeroAIController : public AIController {
 public:
  // Recorded for hold mode; nothing reads them yet (hold mode does not pull the hero back).
  static constexpr float HOLD_DISTANCE_RANGE_BASE = 100.0f;
  static constexpr float HOLD_DISTANCE_MELEE_BASE = 350.0f;
  static constexpr float HOLD_DISTANCE_RANGE = HOLD_DISTANCE_RANGE_BASE * HOLD_DISTANCE_RANGE_BASE;
  static constexpr float HOLD_DISTANCE_MELEE = HOLD_DISTANCE_MELEE_BASE * HOLD_DISTANCE_MELEE_BASE;
  // The search radius outside hold mode: no limit.
  static constexpr float UNLIMITED_SEARCH_RADIUS = 2147483648.0f;
  // How far inside its reach the hero stops when it walks to a target.
  static constexpr float APPROACH_MARGIN = 30.0f;

  explicit HeroAIController(Hero* owner);

  void Refresh() override;
  void OnChangeRange() override;
  bool OnUpdate(float deltaTime) override;

  void SetMoveLock(bool isMoveLock) { moveLock = isMoveLock; }

  Hero* const hero;
  HeroData* heroData = nullptr;
  bool isTown = false;
  float attackRange = 0.0f;
  float holdSight = 0.0f;
  bool moveLock = false;
  platform::Vector3 holdPosition{0.0f, 0.0f, 0.0f};
  float holdDistance = HOLD_DISTANCE_MELEE;

 private:
  // True when the step goes on to the attacks; target is the pick (none on an input frame
  // without one).
  bool TryFindTarget(Character*& target);
  void TryBuffSkill();
  void TryWeaponAttack(Character* target);
  void TrySubWeaponAttack(Character* target);
  void TryGoToTarget(Character* target);
  void GoToAttackPosition(platform::Vector3 destination);

  bool hasInputEvent = false;
  bool isHold = false;
};
