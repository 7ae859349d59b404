#include "ui/windows/inventory/equip_wealth_strip.h"

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/common_top_widget.h"

namespace {

CommonTopWidget* TopBar() {
  auto* battle = dynamic_cast<BattleScene*>((GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr));
  return battle != nullptr ? battle->CommonTop() : nullptr;
}

}  // namespace

namespace EquipWealthStrip {

void Show() {
  if (CommonTopWidget* top = TopBar()) top->ShowUIWealthExpansion(GOODS);
}

void Hide() {
  if (CommonTopWidget* top = TopBar()) top->HideUIWealthExpansion();
}

}  // namespace EquipWealthStrip
