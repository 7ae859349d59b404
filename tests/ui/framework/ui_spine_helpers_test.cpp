/*
 * Checks the helper that replays a clip after a pause and the one that plays a chain of clips
 * once. The fixture loads a small skeleton from JSON, records the Start events of its graphics
 * with the test's own time, and steps the engine in fixed frames. Tests that read start times must
 * advance through Run, since calling Frames directly would leave that time behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/engine_fixture.h"
#include "ui/framework/ui_spine_fx_handler.h"
#include "ui/framework/ui_spine_loop_animation_with_delay.h"

namespace {

constexpr const char* kFx = R"({"name": "fx", "skeleton": {
  "bounds": {"x": 0, "y": 0, "width": 10, "height": 10},
  "bones": [{"name": "root"}], "slots": [], "skins": [],
  "animations": [{"name": "open", "duration": 1.0}, {"name": "glow", "duration": 0.5}, {"name": "close", "duration": 0.5}]}})";

class SpineHelpersTest : public platform_test::EngineTest {
 protected:
  SpineHelpersTest() { asset.ReadAssetText(kFx); }

  // A graphic on an inactive node, so that helpers added to it wake with it.
  platform::SkeletonGraphic* Graphic() {
    platform::SceneNode* node = engine->CreateNode("spine");
    node->SetActive(false);
    auto* graphic = node->AddComponent<platform::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(&asset);
    graphic->state()->Start.push_back([this](platform::TrackEntry* e) { starts.push_back({e->animationName(), time}); });
    return graphic;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so 4.6 s gives 92 frames even if the float
    // quotient falls just short. Time moves on after the frame, so a start within it is stamped
    // with the frame's beginning.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      Frames(1, kStep);
      time += kStep;
    }
  }

  static constexpr float kStep = 0.05f;
  platform::SkeletonDataAsset asset;
  struct Start {
    std::string name;
    float at;
  };
  std::vector<Start> starts;
  float time = 0.0f;
};

TEST_F(SpineHelpersTest, DelayedLoopWaitsBetweenPlays) {
  platform::SkeletonGraphic* graphic = Graphic();
  graphic->node()->SetActive(true);
  auto* loop = UI::UISpineLoopAnimationWithDelay::GetOrCreate(graphic, 1.5f);
  EXPECT_EQ(UI::UISpineLoopAnimationWithDelay::GetOrCreate(graphic, 1.5f), loop);
  loop->PlayAnimation("glow");
  Run(4.6f);
  // Played at 0, done at 0.5, again 1.5 s later at 2.0 and at 4.0.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1].at, 2.0f, 2 * kStep);
  // Ends and delays are noticed on frame boundaries, so lateness can add up over two cycles.
  EXPECT_NEAR(starts[2].at, 4.0f, 3 * kStep);
  loop->Stop();
  EXPECT_FALSE(graphic->node()->activeSelf());
  EXPECT_TRUE(graphic->animationName().empty());
  graphic->node()->SetActive(true);
  // This runs past 6.0, when the next play was due, so a surviving restart would add a fourth
  // start.
  Run(4.0f);
  EXPECT_EQ(starts.size(), 3u);  // the pending restart went with Stop
}

TEST_F(SpineHelpersTest, NoDelayLoopsWithoutRestarting) {
  platform::SkeletonGraphic* graphic = Graphic();
  graphic->node()->SetActive(true);
  auto* loop = UI::UISpineLoopAnimationWithDelay::GetOrCreate(graphic, 0.0f);
  loop->PlayAnimation("glow");
  Run(0.3f);
  platform::TrackEntry* entry = graphic->state()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->loop());
  loop->PlayAnimation("glow", 0.0f);
  // The same entry shows that the repeated call left the running track alone.
  EXPECT_EQ(graphic->state()->GetCurrent(0), entry);
  Run(2.0f);
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_FALSE(loop->isPlaying);
}

TEST_F(SpineHelpersTest, FxChainPlaysOnceThenSwitchesItselfOff) {
  platform::SkeletonGraphic* graphic = Graphic();
  auto* fx = graphic->node()->AddComponent<UI::UISpineFxHandler>();
  fx->clipNames = {"open", "glow", "close"};
  int completed = 0;
  fx->onComplete.AddListener([&completed] { ++completed; });
  graphic->node()->SetActive(true);
  EXPECT_FALSE(graphic->enabled());  // hidden until played
  fx->Play();
  EXPECT_TRUE(graphic->enabled());
  fx->Play();  // already playing
  // The clips last 1.0 + 0.5 + 0.5 = 2.0 s, which leaves four frames for the hand-overs.
  Run(2.2f);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].name, "open");
  EXPECT_EQ(starts[1].name, "glow");
  EXPECT_EQ(starts[2].name, "close");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(fx->enabled());
  EXPECT_FALSE(fx->isPlay);
  EXPECT_TRUE(graphic->enabled());
}

}  // namespace
