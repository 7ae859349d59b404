/*
 * Switches the top bar's extra goods line on and off, looking the bar up through the current scene
 * on each call instead of keeping a pointer to it.
 */
#include "ui/windows/inventory/equip_wealth_strip.h"

#include "core/game_context.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/i_battle_scene.h"

namespace {

// A null scene casts to null too, so having no scene and having another kind of scene end alike.
CommonTopWidget* TopBar() {
  auto* battle = dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene());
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
