#pragma once
// The actions of monsters, gold and silver monsters and bosses, with the immunities a monster's
// kind and the running map give it.
#include "battle/combat/character_action_controller.h"

class MonsterActionController : public CharacterActionController {
 public:
  static constexpr const char* RESET_ATTACK_ANIMATION_ERROR = "ResetAttackAnimation is not supported";

  using CharacterActionController::CharacterActionController;

  void InitializeActions() override;
  // Registers the monster table in its order with the given idle and skill action; creatures share
  // it with their own.
  static void RegisterMonsterActions(CharacterActionController& controller, std::unique_ptr<CharacterAction> idle,
                                     std::unique_ptr<CharacterAction> skill);
  // The shared refresh, then the immunities in order.
  void Refresh() override;
  // Not supported: logs an error and changes nothing.
  void ResetAttackAnimation(int layerIndex) override;
};
