// The focus pulse on a plain node, stepped by engine frames: between its two scales for its life
// time, then back to one and switched off; switched on again, it runs once more.
#include "ui/hud/focus_tween.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"

namespace {

class FocusTweenTest : public platform_test::EngineTest {};

TEST_F(FocusTweenTest, PulsesForItsLifeTimeThenRestsAtOne) {
  platform::SceneNode* node = engine->CreateNode("button");
  auto* tween = node->AddComponent<FocusTween>();
  float lowest = 10.0f, highest = 0.0f;
  for (int i = 0; i < 290; ++i) {
    Frames(1);
    const float scale = node->localScale().x;
    EXPECT_FLOAT_EQ(node->localScale().y, scale);
    EXPECT_FLOAT_EQ(node->localScale().z, 1.0f);
    lowest = std::min(lowest, scale);
    highest = std::max(highest, scale);
  }
  EXPECT_TRUE(tween->enabled()) << "under five seconds";
  EXPECT_NEAR(lowest, 0.8f, 0.02f);
  EXPECT_NEAR(highest, 1.5f, 0.02f);
  Frames(20);
  EXPECT_FALSE(tween->enabled());
  EXPECT_FLOAT_EQ(node->localScale().x, 1.0f);
  tween->SetEnabled(true);
  EXPECT_FLOAT_EQ(tween->Elapsed(), 0.0f);
  Frames(30);
  EXPECT_TRUE(tween->enabled());
  EXPECT_NE(node->localScale().x, 1.0f);
}

}  // namespace
