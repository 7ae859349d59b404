// Clip operations over a skeleton, and the frame-by-frame sprite animators.
#include "battle/characters/spine_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/characters/sprite_animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace {

using platform::LogLevel;
using platform::SkeletonInstance;

// Each clip has a different length, so a returned length tells which clip was used. The bounds
// start at y = 5, which makes their offset visible in the collider's centre.
constexpr const char* kSlime = R"({"name": "slime", "skeleton": {
  "bounds": {"x": -20, "y": 5, "width": 40, "height": 90},
  "bones": [{"name": "root"}],
  "animations": [{"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.6},
                 {"name": "attack", "duration": 1.2}, {"name": "death", "duration": 0.8}]}})";

class SpineExtensionTest : public ::testing::Test {
 protected:
  // With manualUpdate set, time moves only through the Update calls a test makes, so track times
  // can be compared with exact numbers. The asset is read before the skeleton is initialised from
  // it.
  void SetUp() override {
    asset.ReadAssetText(kSlime);
    node = platform::SceneNode::CreateTemplate("slime");
    skeleton = node->AddComponent<SkeletonInstance>();
    skeleton->skeletonDataAsset = &asset;
    skeleton->manualUpdate = true;
    skeleton->Initialize(false);
  }
  // Track 0 must hold a clip when this is called; it reads the current entry without checking for
  // one.
  float TrackTime() { return skeleton->state()->GetCurrent(0)->trackTime(); }

  // Declared before node, so it is destroyed after it: the skeleton inside the node points to this
  // asset until the end.
  platform::SkeletonDataAsset asset;
  std::unique_ptr<platform::SceneNode> node;
  // Owned by node; this is only a shortcut to the component.
  SkeletonInstance* skeleton = nullptr;
};

TEST_F(SpineExtensionTest, ALoopingClipAlreadyLoopingIsNotRestartedAndTimeScaleDividesTheLength) {
  EXPECT_FLOAT_EQ(SpineExtension::PlayAnimation(skeleton, "idle", true), 1.0f);
  skeleton->Update(0.3f);
  // Already looping, the clip goes on from 0.3 s, but the call still returns the full length and
  // not 0.
  EXPECT_FLOAT_EQ(SpineExtension::PlayAnimation(skeleton, "idle", true), 1.0f);
  EXPECT_FLOAT_EQ(TrackTime(), 0.3f);
  SpineExtension::PlayAnimation(skeleton, "idle", false);
  EXPECT_FLOAT_EQ(TrackTime(), 0.0f) << "asked without the loop flag it restarts";

  // At twice the speed the 1.2 s attack takes 1.2 / 2 = 0.6 s.
  SpineExtension::UpdateAnimationSpeed(skeleton, 2.0f);
  EXPECT_FLOAT_EQ(SpineExtension::PlayAnimation(skeleton, "attack", false), 0.6f);

  platform::LogCapture log;
  EXPECT_EQ(SpineExtension::PlayAnimation(skeleton, "fly", true), 0.0f);
  EXPECT_EQ(SpineExtension::AddAnimation(skeleton, "fly", true, 0.0f), 0.0f);
  // One warning from each of the two calls, and no others.
  EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>(2, "존재하지 않는 애니메이션입니다.[fly]")));
  // A queued clip reports its plain length: the time scale is still 2, yet the answer is 0.6 and
  // not 0.3.
  EXPECT_FLOAT_EQ(SpineExtension::AddAnimation(skeleton, "run", true, 0.0f), 0.6f);
  // The cast picks the overload; a bare nullptr would fit the SkeletonGraphic one as well.
  EXPECT_EQ(SpineExtension::PlayAnimation(static_cast<SkeletonInstance*>(nullptr), "idle", true), 0.0f);
}

TEST_F(SpineExtensionTest, IsPlayingFollowsLoopAndCompletion) {
  SpineExtension::PlayAnimation(skeleton, "attack", false);
  EXPECT_TRUE(SpineExtension::IsPlaying(skeleton, "attack"));
  EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, ""));
  // 1.3 s is past the 1.2 s clip, but the finished entry stays on the track, which the next checks
  // rely on.
  skeleton->Update(1.3f);
  EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, "attack")) << "a completed one-shot on the track";
  EXPECT_TRUE(SpineExtension::IsPlaying(skeleton, std::vector<std::string>{"attack", "run"}))
      << "a clip of the list that is not its last counts while on the track";
  // With "attack" last in the list its completion counts, so the same finished clip now gives
  // false.
  EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, std::vector<std::string>{"run", "attack"}));
  SpineExtension::PlayAnimation(skeleton, "idle", true);
  // Five rounds of a 1 s loop: passing the clip's end does not make a looping clip count as
  // finished.
  skeleton->Update(5.0f);
  EXPECT_TRUE(SpineExtension::IsPlaying(skeleton, std::vector<std::string>{"idle"}));
  skeleton->state()->SetEmptyAnimation(0, 0.0f);
  EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, "idle"));
}

TEST_F(SpineExtensionTest, IsPlayingMatchesTheWholeNameAtEveryLength) {
  // Names of 1 to 17 characters: a change at any one position, or one character more or less, is
  // another clip.
  const std::string letters = "abcdefghijklmnopq";
  // The clips are "a", "ab", "abc" and so on, so every shorter name is also a real clip and a
  // match on the beginning alone would be noticed.
  std::string animations;
  for (size_t n = 1; n <= letters.size(); ++n)
    animations += std::string(n > 1 ? "," : "") + R"({"name": ")" + letters.substr(0, n) + R"(", "duration": 1.0})";
  platform::SkeletonDataAsset names;
  names.ReadAssetText(R"({"name": "names", "skeleton": {"bones": [{"name": "root"}], "animations": [)" + animations +
                      "]}}");
  skeleton->skeletonDataAsset = &names;
  // The skeleton was already initialised with the fixture's asset, so it has to be rebuilt for the
  // new one.
  skeleton->Initialize(true);
  for (size_t n = 1; n <= letters.size(); ++n) {
    const std::string name = letters.substr(0, n);
    SCOPED_TRACE(name);
    ASSERT_GT(SpineExtension::PlayAnimation(skeleton, name, true), 0.0f);
    EXPECT_TRUE(SpineExtension::IsPlaying(skeleton, name));
    // The same text in another string object: the match must go by content, not by address.
    EXPECT_TRUE(SpineExtension::IsPlaying(skeleton, std::string(name)));
    for (size_t at = 0; at < n; ++at) {
      std::string other = name;
      // The capital Z is in none of the names, so a change at any position gives a name that
      // differs.
      other[at] = 'Z';
      EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, other)) << at;
    }
    EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, name + "r"));
    // A name of one letter would be cut down to the empty string, which is checked in the test
    // above.
    if (n > 1) {
      EXPECT_FALSE(SpineExtension::IsPlaying(skeleton, name.substr(0, n - 1)));
    }
  }
  skeleton->skeletonDataAsset = &asset;  // the local asset goes first
  // Rebuilds the skeleton on the fixture's asset before names is destroyed, so teardown finds no
  // state that still points into it.
  skeleton->Initialize(true);
}

TEST_F(SpineExtensionTest, FixedFramesAdvanceInWholeFramesAndKeepTheRest) {
  constexpr float kFrame = 1.0f / 15.0f;
  SpineExtension::PlayAnimation(skeleton, "idle", true);
  float accumulated = 0.0f;
  // Three calls gather 0.06 s, just under the frame of about 0.0667 s; the fourth makes 0.08 s,
  // which gives one frame and leaves about 0.0133 s.
  for (int call = 1; call <= 3; ++call)
    EXPECT_FALSE(SpineExtension::OnUpdateFixedTime(skeleton, 0.02f, accumulated, kFrame, 4)) << call;
  EXPECT_TRUE(SpineExtension::OnUpdateFixedTime(skeleton, 0.02f, accumulated, kFrame, 4));
  EXPECT_NEAR(TrackTime(), kFrame, 1e-6f);
  EXPECT_NEAR(accumulated, 0.08f - kFrame, 1e-6f);

  accumulated = 0.0f;
  SpineExtension::PlayAnimation(skeleton, "run", false);
  // 0.5 s is seven and a half frames. Four are played, about 0.267 s, and the other 0.233 s stay
  // in accumulated instead of being dropped.
  EXPECT_TRUE(SpineExtension::OnUpdateFixedTime(skeleton, 0.5f, accumulated, kFrame, 4));
  EXPECT_NEAR(TrackTime(), 4 * kFrame, 1e-5f) << "at most four frames a call";
  EXPECT_NEAR(accumulated, 0.5f - 4 * kFrame, 1e-5f);

  // Without a clip the time stays accumulated.
  skeleton->state()->ClearTracks();
  accumulated = 0.0f;
  EXPECT_FALSE(SpineExtension::OnUpdateFixedTime(skeleton, 0.1f, accumulated, kFrame, 0));
  EXPECT_FLOAT_EQ(accumulated, 0.1f);
}

TEST_F(SpineExtensionTest, UpdateAnimationFrameStartsAClipAtATimeWithTheScaleRestored) {
  SpineExtension::UpdateAnimationSpeed(skeleton, 3.0f);
  SpineExtension::PlayAnimation(skeleton, "attack", false);
  // Past the 1.2 s of a clip that does not loop, the clip stands at 0, not at its end.
  SpineExtension::UpdateAnimationFrame(skeleton, 2.0f);  // beyond a one-shot's length
  EXPECT_FLOAT_EQ(TrackTime(), 0.0f);
  // The time is in clip seconds: at a time scale of 3 the track stands at 0.5 and not at 1.5.
  SpineExtension::UpdateAnimationFrame(skeleton, 0.5f);
  EXPECT_FLOAT_EQ(TrackTime(), 0.5f);
  SpineExtension::PlayAnimation(skeleton, "idle", true);
  SpineExtension::UpdateAnimationFrame(skeleton, 2.25f);
  EXPECT_NEAR(TrackTime(), 0.25f, 1e-6f) << "a loop takes the time modulo its length";
  EXPECT_FLOAT_EQ(skeleton->timeScale, 3.0f);
}

TEST_F(SpineExtensionTest, TheColliderSizeAddsTheXScaleToTheWidth) {
  node->SetLocalScale({3.0f, 3.0f, 1.0f});
  platform::Vector3 position;
  // Width 40 + 3 = 43 and height 90 × 3 = 270. The centre is half of that height, plus the scale
  // 3, plus the bounds' y of 5 taken unscaled: 143.
  const platform::Vector2 size = SpineExtension::GetColliderSize(skeleton, position);
  EXPECT_FLOAT_EQ(size.x, 43.0f);
  EXPECT_FLOAT_EQ(size.y, 270.0f);
  EXPECT_FLOAT_EQ(position.y, 135.0f + 3.0f + 5.0f);
  // Without a skeleton the position is reset too; it still held 143 from the call above.
  EXPECT_EQ(SpineExtension::GetColliderSize(nullptr, position), platform::Vector2::zero());
  EXPECT_EQ(position, platform::Vector3::zero());

  SpineExtension::SetColor(skeleton, platform::Color(1, 0, 0, 1));
  EXPECT_EQ(SpineExtension::GetColor(skeleton), platform::Color(1, 0, 0, 1));
  skeleton->ClearState();
  // Once the state is cleared the red set before is no longer reported, and white is the answer.
  EXPECT_EQ(SpineExtension::GetColor(skeleton), platform::Color::white());
}

TEST_F(SpineExtensionTest, AUISkeletonGraphicPlaysAndQueuesTheSameWay) {
  platform::SkeletonGraphic* graphic = node->AddComponent<platform::SkeletonGraphic>();
  EXPECT_EQ(SpineExtension::PlayAnimation(graphic, "idle", true), 0.0f) << "no data";
  graphic->SetSkeletonDataAsset(&asset);
  graphic->timeScale = 0.5f;
  // At half speed 1.2 s take 1.2 / 0.5 = 2.4 s. The queued clip below again reports its unscaled
  // 0.8.
  EXPECT_FLOAT_EQ(SpineExtension::PlayAnimation(graphic, "attack", false), 2.4f);
  EXPECT_EQ(graphic->animationName(), "attack");
  EXPECT_FLOAT_EQ(SpineExtension::AddAnimation(graphic, "death", false, 0.0f), 0.8f);
  graphic->Update(2.6f);  // 1.3 s of clip time: the attack ends, the death follows
  EXPECT_EQ(graphic->state()->GetCurrent(0)->animationName(), "death");
}

// ---- sprite animators

class WorldSpriteAnimatorTest : public platform_test::EngineTest {
 protected:
  // The fields are set before Initialize. No image is given, so the animator has to find the
  // renderer on its own node, which is why that is added first.
  WorldSpriteAnimator* Make(bool playOnAwake, std::vector<const platform::Sprite*> frames) {
    platform::SceneNode* root = engine->CreateNode("gold");
    root->AddComponent<platform::SpriteRenderer>();
    auto* animator = root->AddComponent<WorldSpriteAnimator>();
    animator->sprites = std::move(frames);
    animator->playOnAwake = playOnAwake;
    animator->defaultSize = {100.0f, 50.0f, 1.0f};
    animator->Initialize();
    return animator;
  }
  const platform::Sprite* Shown(const WorldSpriteAnimator* animator) { return animator->image->sprite(); }
  static platform::Sprite Named(const char* name) {
    platform::Sprite sprite;
    sprite.name = name;
    return sprite;
  }
  // The animators are given pointers to these, so the tests can check the shown frame by identity.
  platform::Sprite a = Named("a"), b = Named("b"), c = Named("c");
};

TEST_F(WorldSpriteAnimatorTest, ThreeFramesAtThreeFramesASecond) {
  WorldSpriteAnimator* animator = Make(false, {});
  animator->Play({&a, &b, &c}, true, 2.0f);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(Shown(animator), &a);
  // The last argument of Play scales defaultSize in x and y: 100 × 2 and 50 × 2, with z left at 1.
  EXPECT_EQ(animator->image->node()->localScale(), platform::Vector3(200.0f, 100.0f, 1.0f));
  animator->OnUpdate(0.3f);
  EXPECT_EQ(Shown(animator), &a);
  // 0.3 + 0.04 = 0.34 s, just over the third of a second that one frame lasts.
  animator->OnUpdate(0.04f);
  EXPECT_EQ(Shown(animator), &b);

  animator->Play();
  // 1.5 s hold four frames of 1/3 s with 1/6 s left; from frame 0, 4 modulo 3 is frame 1.
  animator->OnUpdate(1.5f);
  EXPECT_EQ(animator->currentFrame, 1) << "four frames on, wrapped";
  EXPECT_EQ(Shown(animator), &b);
  EXPECT_NEAR(animator->elapsed, 1.0f / 6.0f, 1e-5f);

  animator->ChangeFPS(9);
  EXPECT_EQ(Shown(animator), &b) << "frame floor((1/6) / (1/9)) = 1";
  animator->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(animator->image->color().a, 0.25f);
}

TEST_F(WorldSpriteAnimatorTest, ALoopTurnsOnTheStepItsTimeReachesAFrameEvenByRounding) {
  // Steps that land on or a rounding below a frame's end: the frame turns exactly where the
  // quotient of the kept time by the frame length first reaches a whole frame.
  struct Case {
    int fps;
    float dt;
  };
  // Four steps make a frame in the first two cases and one step in the third; in the last, ten
  // steps of 0.0142857 fall just short of 1/7.
  for (const Case k : {Case{3, 1.0f / 12.0f}, Case{9, 1.0f / 36.0f}, Case{60, 1.0f / 60.0f}, Case{7, 0.0142857f}}) {
    SCOPED_TRACE(k.fps);
    WorldSpriteAnimator* animator = Make(false, {});
    animator->Play({&a, &b, &c}, true, 1.0f);
    animator->ChangeFPS(k.fps);
    const float frame = 1.0f / static_cast<float>(k.fps);
    // Starts from the animator's own values, so both counts begin equal after the change of rate.
    float kept = animator->elapsed;
    int expected = animator->currentFrame;
    for (int step = 0; step < 400; ++step) {
      animator->OnUpdate(k.dt);
      kept += k.dt;
      // The reference divides and rounds down in float, then subtracts whole frames. Comparing the
      // kept time with the frame length could round differently and turn one step early or late.
      const int steps = static_cast<int>(std::floor(kept / frame));
      if (steps > 0) {
        kept -= static_cast<float>(steps) * frame;
        expected = (expected + steps) % 3;
      }
      // An assertion, because after one difference the later steps would mostly repeat the same
      // failure.
      ASSERT_EQ(animator->currentFrame, expected) << step;
    }
  }
}

TEST_F(WorldSpriteAnimatorTest, AOneShotStopsOnItsLastFrameAndASingleSpriteIsNotPlayed) {
  WorldSpriteAnimator* animator = Make(false, {});
  animator->Play({&a, &b, &c}, false, 1.0f);
  animator->OnUpdate(5.0f);
  EXPECT_EQ(Shown(animator), &c);
  EXPECT_FALSE(animator->enabled());
  // Playing again without arguments reuses the same sprites, goes back to the first and switches
  // the animator on again.
  animator->Play();
  EXPECT_EQ(Shown(animator), &a);
  EXPECT_TRUE(animator->enabled());

  // One sprite is shown but needs no updates, so the animator stays off.
  animator->Play({&b}, true, 1.0f);
  EXPECT_EQ(Shown(animator), &b);
  EXPECT_FALSE(animator->enabled());
  animator->Play({}, true, 1.0f);
  EXPECT_EQ(Shown(animator), nullptr);
  EXPECT_FALSE(animator->image->enabled()) << "the renderer is off without a sprite";
}

TEST_F(WorldSpriteAnimatorTest, PlayOnAwakeWithSeveralSprites) {
  platform::SceneNode* root = engine->CreateNode("coin");
  root->AddComponent<platform::SpriteRenderer>();
  platform::SceneNode* holder = engine->CreateNode("holder");
  // While the holder is inactive the new component does not start, which leaves time to set its
  // fields; activating it below starts it with all of them in place.
  holder->SetActive(false);
  auto* animator = holder->AddComponent<WorldSpriteAnimator>();
  animator->image = root->GetComponent<platform::SpriteRenderer>();
  animator->sprites = {&a, &b};
  animator->playOnAwake = true;
  // A zero size means none was given, so the animator takes the renderer's scale of 7, which has
  // to be set before the activation.
  animator->defaultSize = platform::Vector3::zero();
  root->SetLocalScale({7.0f, 7.0f, 1.0f});
  holder->SetActive(true);
  EXPECT_TRUE(animator->isInitialized);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(animator->image->sprite(), &a);
  EXPECT_EQ(animator->defaultSize, platform::Vector3(7.0f, 7.0f, 1.0f)) << "the renderer's scale, taken before the first frame";
  EXPECT_EQ(root->localScale(), platform::Vector3(7.0f, 7.0f, 1.0f));
}

}  // namespace
