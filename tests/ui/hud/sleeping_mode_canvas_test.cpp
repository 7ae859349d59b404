// The power-saving screen on the manual clock: its black count, the unlock slide and the battery.
#include <gtest/gtest.h>

#include "app/scenes/battle_scene.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/services/system_info.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_shortcut.h"

namespace {

using platform::SceneNode;

// Builds the node tree a SleepingModeCanvas works on and drives it through Show, the ViewOff
// shortcut, slider values and a simulated battery. The outcome is read back from the tree's
// labels, images and active flags. BattleScene::IsSleepMode and the battery report are static and
// outlive a test, so both the constructor and the destructor reset them.
class SleepingModeCanvasTest : public platform_test::EngineTest {
 protected:
  SleepingModeCanvasTest() {
    BattleScene::IsSleepMode = false;
    platform::SystemInfo::SetBattery(-1.0f, platform::BatteryStatus::Unknown);
    SceneNode* root = engine->CreateNode("SleepingMode");
    SceneNode* screen = root->CreateChild("Screen");
    screen->CreateChild("Black");
    SceneNode* sleep = screen->CreateChild("Sleep");
    clockLabel = sleep->CreateChild("Clock")->AddComponent<platform::Label>();
    SceneNode* battery = sleep->CreateChild("Battery");
    batteryLabel = battery->CreateChild("Level")->AddComponent<platform::Label>();
    batteryFill = battery->CreateChild("Fill")->AddComponent<platform::Image>();
    character = sleep->CreateChild("Character")->AddComponent<platform::SkeletonGraphic>();
    background = screen->CreateChild("EnableBg")->AddComponent<platform::Image>();
    slider = screen->CreateChild("Unlock")->AddComponent<platform::Slider>();
    screen->SetActive(false);
    // The canvas goes on last, when the named children already exist. The fixture never assigns
    // objBlack, objSleep or objBatteryPanel, so the canvas has to take them from this tree.
    canvas = root->AddComponent<SleepingModeCanvas>();
  }
  ~SleepingModeCanvasTest() override {
    BattleScene::IsSleepMode = false;
    platform::SystemInfo::SetBattery(-1.0f, platform::BatteryStatus::Unknown);
  }
  // Runs the time in steps of 0.1 s. Adding 0.5 before the cast rounds to the nearest step, so 3.1
  // s gives 31 frames even if the float product falls just below 31.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
  bool Black() const { return canvas->objBlack->activeSelf(); }

  SleepingModeCanvas* canvas = nullptr;
  platform::Label* clockLabel = nullptr;
  platform::Label* batteryLabel = nullptr;
  platform::Image* batteryFill = nullptr;
  platform::SkeletonGraphic* character = nullptr;
  platform::Image* background = nullptr;
  platform::Slider* slider = nullptr;
};

TEST_F(SleepingModeCanvasTest, TheScreenTurnsBlackAfterTwentySecondsAndATouchBringsTheClockBack) {
  // The shortcut below is handed no canvas, so the instance is checked first.
  ASSERT_EQ(SleepingModeCanvas::Instance(), canvas);
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::ViewOff, "");
  ASSERT_TRUE(canvas->isActive());
  EXPECT_TRUE(BattleScene::IsSleepMode);
  EXPECT_EQ(character->animationName(), "sleep");
  Seconds(10.0f);
  canvas->Show();  // already up: the count goes on
  // 19.5 s in all, just short of the limit. The 0.6 s further down makes 20.1 s; had the second
  // Show restarted the count, only 10.1 s would have passed and the screen would still be lit.
  Seconds(9.5f);
  EXPECT_FALSE(Black());
  EXPECT_EQ(clockLabel->text().size(), 5u);  // "HH:mm"
  EXPECT_EQ(clockLabel->text()[2], ':');
  Seconds(0.6f);
  EXPECT_TRUE(Black());
  EXPECT_FALSE(canvas->objSleep->activeSelf());

  canvas->OnReleaseBlack();
  EXPECT_FALSE(Black());
  EXPECT_TRUE(canvas->objSleep->activeSelf());
  // The release starts a full new count: 19.5 s stays lit and 20.1 s is black again.
  Seconds(19.5f);
  EXPECT_FALSE(Black());
  Seconds(0.6f);
  EXPECT_TRUE(Black());
}

TEST_F(SleepingModeCanvasTest, TheUnlockSlideSpringsBackAndOnlyPastNinetyNineHundredthsUnlocks) {
  canvas->Show();
  slider->SetValue(0.5f);
  EXPECT_EQ(character->animationName(), "run");
  EXPECT_FLOAT_EQ(background->alpha(), 0.5f);
  // Sliding on and off for 22 s holds the black count.
  for (int i = 0; i < 11; ++i) {
    // The two values alternate, starting with the one the slider does not hold, so each pass is a
    // real change of value.
    slider->SetValue(i % 2 == 0 ? 0.6f : 0.5f);
    Seconds(2.0f);
  }
  EXPECT_FALSE(Black());
  EXPECT_TRUE(canvas->playUnlock);
  Seconds(3.1f);  // left alone, the slide springs back
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_FLOAT_EQ(background->alpha(), 0.0f);
  EXPECT_EQ(character->animationName(), "sleep");
  EXPECT_FALSE(canvas->playUnlock);
  EXPECT_FALSE(Black());

  // The bound itself does not unlock; the value has to be above it, as 0.995 is.
  slider->SetValue(0.99f);
  EXPECT_TRUE(canvas->isActive());
  slider->SetValue(0.995f);
  EXPECT_FALSE(canvas->isActive());
  EXPECT_FALSE(BattleScene::IsSleepMode);
  // Unlocking also puts the slide back to zero, so the next Show does not start from an unlocked
  // position.
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SleepingModeCanvasTest, TheBatteryPanelShowsOnlyWhatTheDeviceReports) {
  canvas->Show();
  // The panel follows the battery report in the frame update, hence one frame before each check.
  Frames(1);
  EXPECT_FALSE(canvas->objBatteryPanel->activeSelf());
  platform::SystemInfo::SetBattery(0.42f, platform::BatteryStatus::Discharging);
  Frames(1);
  EXPECT_TRUE(canvas->objBatteryPanel->activeSelf());
  EXPECT_EQ(batteryLabel->text(), "42 %");
  EXPECT_FLOAT_EQ(batteryFill->fillAmount(), 0.42f);
  // The level is still a valid 0.42 here; the Unknown status alone hides the panel.
  platform::SystemInfo::SetBattery(0.42f, platform::BatteryStatus::Unknown);
  Frames(1);
  EXPECT_FALSE(canvas->objBatteryPanel->activeSelf());
}

}  // namespace
