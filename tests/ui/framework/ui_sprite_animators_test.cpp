/*
 * Checks the frame animator and the sprite toggler against two clocks, the engine's scaled one and
 * the game's. The fixture supplies ten sprites of one size and image nodes that start inactive, so
 * fields can be set before the components wake. Run moves both clocks, while Frames alone leaves
 * game time standing, and each test picks the one its animator follows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "platform/engine_fixture.h"
#include "platform/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/framework/ui_sprite_animator.h"
#include "ui/framework/ui_sprite_toggle_animator.h"

namespace {

class SpriteAnimatorsTest : public platform_test::EngineTest {
 protected:
  SpriteAnimatorsTest() {
    GameSceneManager::ResetGameTime();
    for (int i = 0; i < 10; ++i) {
      sprites[i].name = "f" + std::to_string(i);
      sprites[i].rectSize = {10, 20};
      frames.push_back(&sprites[i]);
    }
  }
  // Game time is reached through static calls and outlives the fixture, so it is reset on both
  // sides of a test.
  ~SpriteAnimatorsTest() override { GameSceneManager::ResetGameTime(); }

  // Frames of 0.05 s at game speed 2: the engine's clock scaled, the game clock advanced twice as far.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      GameSceneManager::AdvanceGameTime(0.1f);
      Frames(1, 0.05f);
    }
  }
  platform::Image* ImageNode() {
    platform::SceneNode* node = engine->CreateNode("picture");
    node->SetActive(false);
    // The 1 by 1 start differs from the sprites' 10 by 20, so a resize to native size shows, and
    // scale factors can be read straight from the width.
    node->AddComponent<platform::RectTransform>()->SetSizeDelta({1, 1});
    return node->AddComponent<platform::Image>();
  }

  platform::Sprite sprites[10];
  std::vector<const platform::Sprite*> frames;
};

TEST_F(SpriteAnimatorsTest, AnimatorsRunOnTheirClockAtGameSpeed) {
  clock->SetTimeScale(2.0f);
  for (const bool realTime : {true, false}) {
    SCOPED_TRACE(realTime);
    platform::Image* image = ImageNode();
    auto* animator = image->node()->AddComponent<UI::UISpriteAnimator>();
    animator->useRealTime = realTime;
    image->node()->SetActive(true);
    EXPECT_EQ(animator->image, image);  // linked at run time
    animator->Play(frames, true);
    // At 3 per second, 2.1 s is 6.3 frames, clear of the boundary at 2.0 s. An animator on
    // unscaled time would have reached only frame 3.
    Run(21);  // 1.05 s real, 2.1 s on either clock: 6 frames at 3 per second
    EXPECT_EQ(animator->currentFrame, 6);
    EXPECT_EQ(image->sprite(), &sprites[6]);
    EXPECT_EQ(image->GetComponent<platform::RectTransform>()->sizeDelta(), (platform::Vector2{10, 20}));
    engine->DestroyImmediate(image->node());
  }
  clock->SetTimeScale(1.0f);
}

TEST_F(SpriteAnimatorsTest, ScaleCompoundsWithoutNativeSizeAndPivotAngleAlpha) {
  platform::Image* image = ImageNode();
  auto* animator = image->node()->AddComponent<UI::UISpriteAnimator>();
  animator->autoResizeImage = false;
  // Needed here because this test steps with Frames, which does not advance the game clock.
  animator->useRealTime = true;
  image->node()->SetActive(true);
  animator->Play(frames, false, 2.0f);
  const float first = image->GetComponent<platform::RectTransform>()->sizeDelta().x;
  EXPECT_FLOAT_EQ(first, 2.0f);
  Frames(7, 0.05f);  // 0.35 s: one frame more
  // The scale multiplies the current size at each new sprite: 1 to 2 on Play, then 2 to 4.
  EXPECT_FLOAT_EQ(image->GetComponent<platform::RectTransform>()->sizeDelta().x, 4.0f);

  animator->SetNewPivot({0, 1});
  EXPECT_EQ(image->GetComponent<platform::RectTransform>()->pivot(), (platform::Vector2{0, 1}));
  EXPECT_EQ(image->GetComponent<platform::RectTransform>()->anchoredPosition(), (platform::Vector2{0, 0}));
  animator->SetAngle(90);
  EXPECT_NEAR(image->node()->localEulerAngles().z, 90.0f, 1e-3f);
  animator->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  // A one-shot animation stops on its last frame.
  Frames(100, 0.05f);
  // The 100 frames add 5 s, more than the roughly 3.3 s that ten sprites take, so the index has to
  // hold at the last one.
  EXPECT_EQ(animator->currentFrame, 9);
  EXPECT_FALSE(animator->enabled());
}

TEST_F(SpriteAnimatorsTest, ToggleAnimatorCyclesAtSeededIntervals) {
  platform::Random::InitState(11);
  platform::Image* image = ImageNode();
  auto* toggle = image->node()->AddComponent<UI::UISpriteToggleAnimator>();
  toggle->image = image;
  image->node()->SetActive(true);
  toggle->Play({&sprites[1]});
  EXPECT_FALSE(toggle->enabled());  // one sprite: nothing to cycle, but the image shows it
  EXPECT_EQ(image->sprite(), &sprites[1]);
  toggle->Play({&sprites[0], &sprites[1]});
  ASSERT_TRUE(toggle->enabled());
  EXPECT_EQ(image->sprite(), &sprites[0]);
  const float interval = toggle->nextUpdateTime - toggle->lastUpdateTime;
  EXPECT_GE(interval, 10.0f);
  EXPECT_LE(interval, 13.0f);
  // Each step adds 0.1 s of game time. An interval of 11.57 s gives 115 - 2 = 113 steps, or 11.3
  // s, just before the switch; three more reach 11.6 s, just after it.
  Run(static_cast<int>(interval / 0.1f) - 2);
  EXPECT_EQ(toggle->currentIndex, 0);
  Run(3);
  EXPECT_EQ(toggle->currentIndex, 1);
  EXPECT_EQ(image->sprite(), &sprites[1]);
}

}  // namespace
