// The power-saving screen's window on the battle scene: the load makes it once, before the load in
// sleep mode asks for the screen, and the template's touch areas reach the screen.
#include "ui/hud/sleeping_mode_window.h"

#include <gtest/gtest.h>

#include "battle/world/battle_scene_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/sleeping_mode_canvas.h"

namespace {

using namespace battle_scene_test;

class SleepingModeWindowTest : public BattleSceneTest {
 protected:
  static int OpenWindows() {
    int count = 0;
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::System))
      if (dynamic_cast<SleepingModeWindow*>(widget) != nullptr) ++count;
    return count;
  }
  static void Touch(SleepingModeCanvas* canvas, const char* path) {
    platform::SceneNode* part = canvas->node()->Find(path);
    ASSERT_NE(part, nullptr) << path;
    auto* binding = part->GetComponent<platform::EventBinding>();
    ASSERT_NE(binding, nullptr) << path;
    binding->OnPointerClick(platform::PointerEventData{});
  }
};

TEST_F(SleepingModeWindowTest, TheLoadMakesItOnceAndALoadInSleepModeShowsTheScreen) {
  BattleScene::IsSleepMode = true;
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Frames(3);  // the load's shortcut closes the windows first, then opens its target a frame later
  SleepingModeCanvas* canvas = SleepingModeCanvas::Instance();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->isActive()) << "the load's ViewOff found the screen";
  EXPECT_NE(canvas->node()->GetComponent<SleepingModeWindow>(), nullptr);
  EXPECT_EQ(OpenWindows(), 1);

  canvas->Hide();
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  EXPECT_EQ(SleepingModeCanvas::Instance(), canvas) << "the next load keeps the same screen";
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_FALSE(canvas->isActive());
}

TEST_F(SleepingModeWindowTest, TheTemplatesTouchAreasReachTheScreen) {
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  SleepingModeCanvas* canvas = SleepingModeCanvas::Instance();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->isActive());
  canvas->Show();
  ASSERT_TRUE(canvas->isActive());

  // A touch elsewhere on the screen drops a slide in progress.
  canvas->sliderUnlock->SetValue(0.5f);
  Frames(2);
  ASSERT_TRUE(canvas->playUnlock);
  Touch(canvas, "Screen");
  EXPECT_FALSE(canvas->playUnlock);
  EXPECT_EQ(canvas->sliderUnlock->value(), 0.0f);

  // A touch on the black cover brings the clock back.
  Frames(205, 0.1f);
  ASSERT_TRUE(canvas->objBlack->activeSelf());
  Touch(canvas, "Screen/Black");
  EXPECT_FALSE(canvas->objBlack->activeSelf());
  EXPECT_TRUE(canvas->objSleep->activeSelf());
  canvas->Hide();
}

}  // namespace
