/*
 * Answers the battle's HUD requests by opening the death window or by creating and refreshing the
 * monster counter, and does nothing while no window manager exists.
 */
#include "ui/hud/battle_hud_route.h"

#include "battle/world/battle_hud_channel.h"
#include "core/game_context.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_monster_remain_count.h"

namespace {

class HudRoute final : public BattleHudChannel::Route {
 public:
  void ShowDeathConfirm(GameScene* scene) override {
    if (!UI::UIManager::HasInstance()) return;
    UI::UIManager* ui = UI::UIManager::Instance();
    // A window that is already up is refreshed, so repeated requests do not stack a second one.
    if (UIDeathConfirmWindow* open = ui->GetActiveWidget<UIDeathConfirmWindow>(); open != nullptr && open->IsActive())
      open->Refresh();
    else
      ui->CreateWindow<UIDeathConfirmWindow>(scene);
  }

  void ShowMonsterRemainCount(GameScene* scene) override {
    if (scene != nullptr && UI::UIManager::HasInstance()) scene->CreateWidgetAsync<UIMonsterRemainCount>(nullptr);
  }

  void RefreshMonsterRemainCount() override {
    GameScene* scene = GameContext::CurrentGameScene();
    // A dynamic_cast of null gives null, so the first test covers both a missing scene and one
    // that is not a battle.
    if (dynamic_cast<IBattleScene*>(scene) == nullptr || !UI::UIManager::HasInstance()) return;
    if (UIMonsterRemainCount* counter = scene->GetWidget<UIMonsterRemainCount>()) counter->Refresh();
  }

  void RefreshMonsterRemainAutoMoveNext() override {
    if (!UI::UIManager::HasInstance()) return;
    if (auto* counter = UI::UIManager::Instance()->GetActiveWidget<UIMonsterRemainCount>()) counter->RefreshAutoMoveNext();
  }
};

}  // namespace

void RegisterBattleHudRoute() {
  // The static outlives the call, so the pointer handed to the channel stays valid; registering
  // again passes the same object.
  static HudRoute route;
  BattleHudChannel::SetRoute(&route);
}
