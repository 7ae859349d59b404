#pragma once
// The shop window over the sample content on the field map of the battle scene, its template loaded
// from the built content as a built-in prefab, opened as the player opens it: the bottom menu's
// Shop toggle.
#include "battle/world/battle_scene_fixture.h"
#include "ui/windows/shop/shop_window.h"

namespace shop_window_test {

class ShopWindowFixture : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;

  // The open shop window, or none.
  static ShopWindow* Window();
  // Taps the bottom menu's Shop toggle and lets the first page build.
  ShopWindow* Open();
};

}  // namespace shop_window_test
