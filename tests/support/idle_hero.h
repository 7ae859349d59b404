#pragma once
// A hero character that does nothing on its own: no AI, no weapon effect, no step of its own.
#include <memory>
#include <string>

#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"

namespace test_support {

class IdleHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  bool OnUpdate(float) override { return false; }
};

}  // namespace test_support
