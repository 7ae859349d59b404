// The keyboard and axes sampled once a frame into the input channel, and the idle timer.
#include "app/scenes/input_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/battle_scene.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/scene_node.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

using platform::KeyCode;

class InputManagerTest : public platform_test::EngineTest {
 protected:
  InputManagerTest() {
    channel.key = "input";
    channel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("listener");
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventInputListener>();
    listener->gameEvent = &channel;
    listener->response.push_back([this](InputEventData data) { events.push_back(std::move(data)); });
    node->SetActive(true);
    input = InputManager::Instance();
    input->inputEvent = &channel;
    user = GameSceneManager::Instance()->userData.get();
    input->SetUserData(user);
    Frames(1);
    events.clear();
  }
  ~InputManagerTest() override {
    UIChatWidget::SetFocusedChatInputField(false);
    UserInputController::isLock = false;
    BattleScene::IsSleepMode = false;
  }
  void Press(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) engine->keyboard().Press(key);
  }
  void Release(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) engine->keyboard().Release(key);
  }

  GameEventInput channel;
  std::vector<InputEventData> events;
  InputManager* input = nullptr;
  UserData* user = nullptr;
};

TEST_F(InputManagerTest, OneOfTheNineKeysCountsPerFrameAndChattingComesWithIt) {
  Press({KeyCode::Space, KeyCode::Alpha1, KeyCode::Return});
  Frames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0][KeyType::Skill01]);
  EXPECT_FALSE(events[0][KeyType::Attack]);
  EXPECT_TRUE(events[0][KeyType::Chatting]);
  EXPECT_TRUE(GameInput::IsEventFrame());
  // Held keys are not down again: nothing more is raised, and the frame is not an event frame.
  Frames(1);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(GameInput::IsEventFrame());
  Release({KeyCode::Space, KeyCode::Alpha1, KeyCode::Return});
  Frames(1);
  Press({KeyCode::Space});
  Frames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1][KeyType::Attack]);
}

TEST_F(InputManagerTest, AHeldDirectionRaisesEveryFrameAndItsReleaseOnceMore) {
  engine->keyboard().SetAxis("Horizontal", 1.0f);
  Frames(3);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(events[2].direction.x, 1.0f);
  EXPECT_FLOAT_EQ(events[2].lastDirection.x, 1.0f);
  engine->keyboard().SetAxis("Horizontal", 0.0f);
  Frames(3);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_FLOAT_EQ(events[3].direction.x, 0.0f);
  EXPECT_FLOAT_EQ(events[3].lastDirection.x, 1.0f);
}

TEST_F(InputManagerTest, AFocusedChatFieldOrALockedHudStopsTheSamplingButNotTheIdleTimer) {
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 100.0f);
  for (const int blocker : {0, 1}) {
    if (blocker == 0) UIChatWidget::SetFocusedChatInputField(true);
    else UserInputController::isLock = true;
    Press({KeyCode::Alpha2});
    engine->keyboard().SetAxis("Vertical", -1.0f);
    Frames(1);
    EXPECT_TRUE(events.empty()) << blocker;
    EXPECT_FALSE(GameInput::IsEventFrame()) << blocker;
    // A held key resets the idle timer even then.
    EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f) << blocker;
    Release({KeyCode::Alpha2});
    Frames(1);
    EXPECT_GT(input->LastInputTime(), 0.0f) << blocker;
    engine->keyboard().SetAxis("Vertical", 0.0f);
    UIChatWidget::SetFocusedChatInputField(false);
    UserInputController::isLock = false;
    Frames(1);
    events.clear();
  }
}

TEST_F(InputManagerTest, TheIdleTimerRunsOnlyWithAPowerSavingTimeAndOutsideSleepMode) {
  Frames(30);
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f) << "no power-saving time: the timer never runs";
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 1.0f);
  Frames(30);
  EXPECT_NEAR(input->LastInputTime(), 0.5f, 1e-3);
  BattleScene::IsSleepMode = true;
  Frames(30);
  EXPECT_NEAR(input->LastInputTime(), 0.5f, 1e-3);
  BattleScene::IsSleepMode = false;
  Frames(35);  // the option's second passes: the timer starts over
  EXPECT_LT(input->LastInputTime(), 0.2f);
  engine->keyboard().PressPointer(0);
  Frames(1);
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f);
}

TEST_F(InputManagerTest, IdlingPastThePowerSavingTimeOpensThePowerSavingScreen) {
  platform::SceneNode* root = engine->CreateNode("SleepingMode");
  root->CreateChild("Screen")->SetActive(false);
  SleepingModeCanvas* canvas = root->AddComponent<SleepingModeCanvas>();
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 1.0f);
  Frames(55);
  EXPECT_FALSE(canvas->isActive());
  Frames(10);
  EXPECT_TRUE(canvas->isActive());
  EXPECT_TRUE(BattleScene::IsSleepMode);
  Frames(120);  // in sleep mode the timer holds
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f);
  canvas->Hide();
  EXPECT_FALSE(BattleScene::IsSleepMode);
}

}  // namespace
