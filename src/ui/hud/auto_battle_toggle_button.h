#pragma once
// The three-way auto-battle switch of the battle screen: None, AutoBattle, Hold, in a cycle. It
// only shows the mode and reports a press; the input controller saves the choice.
//
// Parts, by path: "" or "Button" (the button whose click is bound to OnToggle), "Image", "Fx" (the
// effect shown in any auto mode). Template properties: spriteNone, spriteAutoBattle, spriteHold.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/characters/ai_battle_type.h"
#include "platform/component.h"

namespace platform {
class Button;
class Image;
class SceneNode;
}  // namespace platform

class AutoBattleToggleButton : public platform::Component {
 public:
  AutoBattleToggleButton() = default;
  AutoBattleToggleButton(const AutoBattleToggleButton& other)
      : platform::Component(other),
        spriteNone(other.spriteNone),
        spriteAutoBattle(other.spriteAutoBattle),
        spriteHold(other.spriteHold) {}

  void Refresh(AIBattleType battleType);
  // The next mode of the cycle is shown, then onToggle is raised with it.
  void OnToggle();
  AIBattleType BattleType() const { return battleType_; }

  std::string spriteNone;
  std::string spriteAutoBattle;
  std::string spriteHold;
  platform::Button* button = nullptr;
  platform::Image* buttonImg = nullptr;
  platform::SceneNode* fxObject = nullptr;
  std::vector<std::function<void(AIBattleType)>> onToggle;

 protected:
  void Awake() override;

 private:
  AIBattleType battleType_ = AIBattleType::None;
  // Mode to sprite name, made when first loaded.
  std::vector<std::pair<AIBattleType, std::string>> spriteTable;
};
