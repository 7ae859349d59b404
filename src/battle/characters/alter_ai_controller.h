#pragma once
// What an alter ego does by itself: nothing in town or while its master is gone or down;
// otherwise it picks the nearest enemy at any distance and fights it with its master's skills and
// weapons, closing in when out of reach; without an enemy it only keeps its buffs up.
#include "battle/combat/ai_controller.h"
#include "platform/math_types.h"

class Character;

namespace ZELRA {

class Alter;

class AlterAIController : public AIController {
 public:
  // 2 to the 31st: in effect no limit.
  static constexpr float SEARCH_RANGE = 2147483648.0f;
  // The approach stops this much inside the attack range.
  static constexpr float APPROACH_MARGIN = 30.0f;

  explicit AlterAIController(Alter* alter);

  // The base refresh, then the map kind, the right reach and the master.
  void Refresh() override;
  void OnChangeRange() override;
  bool OnUpdate(float deltaTime) override;

  void TryBuffSkill();
  void TryWeaponAttack(Character* target);
  void TrySubWeaponAttack(Character* target);
  // Closes in to the attack range less the margin, unless the target is in range and either
  // stands still or comes closer.
  void TryGoToTarget(Character* target);
  // A new walk only when neither the current walk nor the alter ego's spot is already there.
  void GoToAttackPosition(platform::Vector3 position);

  Alter* alter = nullptr;
  bool isTown = false;
  float attackRange = 0.0f;
  Character* master = nullptr;

 private:
  void RefreshAttackRange();
  // The registered character of the master id; a pooled object reused under another id is not it.
  Character* FindMaster() const;
};

}  // namespace ZELRA
