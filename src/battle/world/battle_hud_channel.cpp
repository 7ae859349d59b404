/*
 * Forwards the battle's HUD calls to the one route set, and drops them silently while there is
 * none.
 */
#include "battle/world/battle_hud_channel.h"

namespace BattleHudChannel {

namespace {

// Borrowed, so it must be cleared with SetRoute(nullptr) before the route is destroyed.
Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

void ShowDeathConfirm(GameScene* scene) {
  if (route != nullptr) route->ShowDeathConfirm(scene);
}

void ShowMonsterRemainCount(GameScene* scene) {
  if (route != nullptr) route->ShowMonsterRemainCount(scene);
}

void RefreshMonsterRemainCount() {
  if (route != nullptr) route->RefreshMonsterRemainCount();
}

void RefreshMonsterRemainAutoMoveNext() {
  if (route != nullptr) route->RefreshMonsterRemainAutoMoveNext();
}

}  // namespace BattleHudChannel
