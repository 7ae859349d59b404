/*
 * Shows the current auto-battle mode as a sprite and an effect, and steps to the next mode on a
 * press. Awake finds the parts and pairs each mode with its sprite name, Refresh draws a mode
 * without telling anyone, and OnToggle calls Refresh before it notifies the listeners.
 */
#include "ui/hud/auto_battle_toggle_button.h"

#include "resources/resource_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_parts.h"

void AutoBattleToggleButton::Awake() {
  button = node()->GetComponent<platform::Button>();
  if (button == nullptr) button = UI::FindPart<platform::Button>(node(), "Button");
  buttonImg = UI::FindPart<platform::Image>(node(), "Image");
  fxObject = UI::FindNode(node(), "Fx");
  spriteTable.reserve(3);
  spriteTable.emplace_back(AIBattleType::None, spriteNone);
  spriteTable.emplace_back(AIBattleType::AutoBattle, spriteAutoBattle);
  spriteTable.emplace_back(AIBattleType::Hold, spriteHold);
}

void AutoBattleToggleButton::Refresh(AIBattleType type) {
  battleType_ = type;
  if (buttonImg != nullptr) {
    ResourceManager* resources = ResourceManager::Instance();
    // An empty sprite name clears the image instead of keeping the previous mode's sprite.
    for (const auto& [mode, sprite] : spriteTable)
      if (mode == type) buttonImg->SetSprite(resources != nullptr && !sprite.empty() ? resources->GetUISprite(sprite) : nullptr);
  }
  if (fxObject != nullptr) fxObject->SetActive(type != AIBattleType::None);
}

void AutoBattleToggleButton::OnToggle() {
  AIBattleType next = AIBattleType::None;
  switch (battleType_) {
    case AIBattleType::None: next = AIBattleType::AutoBattle; break;
    case AIBattleType::AutoBattle: next = AIBattleType::Hold; break;
    case AIBattleType::Hold: next = AIBattleType::None; break;
  }
  Refresh(next);
  // Iterates over a copy, so a listener may add or remove entries in onToggle while it is being
  // called.
  const std::vector<std::function<void(AIBattleType)>> listeners = onToggle;
  for (const auto& listener : listeners)
    if (listener) listener(next);
}
