// The shortcut closes what the back key closes and opens its target one frame later.
#include <gtest/gtest.h>

#include "app/scenes/battle_scene.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_shortcut.h"

namespace {

class UIShortcutTest : public ui_test::PopupTest {
 protected:
  ~UIShortcutTest() override { BattleScene::IsSleepMode = false; }
};

TEST_F(UIShortcutTest, ViewOffClosesTheOpenWindowsAndShowsTheScreenAFrameLater) {
  platform::SceneNode* root = engine->CreateNode("SleepingMode");
  root->CreateChild("Screen")->SetActive(false);
  SleepingModeCanvas* canvas = root->AddComponent<SleepingModeCanvas>();
  ASSERT_NE(manager->CreateSystemWindow<UIExitPopup>(scene), nullptr);

  UIShortcut::Shortcut(UIShortcut::ShortcutType::ViewOff);
  EXPECT_FALSE(canvas->isActive());  // not in the same frame
  for (int i = 0; i < 3; ++i) Pass();  // frames with the window manager's pass
  EXPECT_FALSE(manager->isActiveWidget<UIExitPopup>());
  EXPECT_TRUE(canvas->isActive());
  EXPECT_TRUE(BattleScene::IsSleepMode);
}

}  // namespace
