#include "battle/world/map_spine_animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/world/map_loader.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/engine_fixture.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

using platform::SkeletonInstance;

// Skeletons with a 2 s loop, decorations built inactive under a world with a map loader and then
// shown, as a placed template is.
class MapSpineAnimatorTest : public platform_test::EngineTest {
 protected:
  MapSpineAnimatorTest() {
    asset.ReadAssetText(R"({"name": "windmill", "skeleton": {"animations": [
      {"name": "turn", "duration": 2.0, "timelines": [{"type": "bone"}]},
      {"name": "spin", "duration": 2.0, "timelines": [{"type": "bone"}]}]}})");
    platform::SceneNode* world = engine->CreateNode("world");
    loader = world->AddComponent<MapLoader>();
    mapRoot = world->CreateChild("map_root");
  }

  SkeletonInstance* Skeleton(platform::SceneNode* node, const char* playing = nullptr) {
    auto* skeleton = node->AddComponent<SkeletonInstance>();
    skeleton->skeletonDataAsset = &asset;
    skeleton->Initialize(false);
    if (playing != nullptr) skeleton->state()->SetAnimation(0, playing, true);
    return skeleton;
  }
  // A decoration with one child skeleton; shown at once unless asked.
  MapSpineAnimator* Decoration(bool randomStart, bool show = true) {
    platform::SceneNode* node = mapRoot->CreateChild("windmill");
    node->SetActive(false);
    Skeleton(node);
    Skeleton(node->CreateChild("sail"), "spin");
    auto* animator = node->AddComponent<MapSpineAnimator>();
    animator->animationName = "turn";
    animator->isRandomStart = randomStart;
    if (show) node->SetActive(true);
    return animator;
  }
  static float Phase(const MapSpineAnimator* animator) { return animator->rootAnimation->state()->GetCurrent(0)->trackTime(); }
  static float ChildPhase(const MapSpineAnimator* animator) {
    return animator->children.at(0)->skeletonAnimation->state()->GetCurrent(0)->trackTime();
  }

  platform::SkeletonDataAsset asset;
  MapLoader* loader = nullptr;
  platform::SceneNode* mapRoot = nullptr;
};

TEST_F(MapSpineAnimatorTest, RandomStartsStayWithinTheRangeAndChildrenFollowTheirParent) {
  float highest = 0.0f;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::InitState(seed);
    MapSpineAnimator* animator = Decoration(true);
    ASSERT_EQ(animator->children.size(), 1u) << "the sail gets a child driver";
    EXPECT_EQ(animator->children[0]->animationName, "spin") << "linked to what the skeleton plays";
    const float phase = Phase(animator);
    EXPECT_GE(phase, 0.0f);
    EXPECT_LE(phase, 0.6f + 1e-5f) << "0.3 of a 2 s loop";
    EXPECT_FLOAT_EQ(ChildPhase(animator), phase);
    highest = std::max(highest, phase);
  }
  EXPECT_GT(highest, 0.3f) << "the phases spread over the range";
  EXPECT_FLOAT_EQ(Phase(Decoration(false)), 0.0f);
}

TEST_F(MapSpineAnimatorTest, OnlyTheFixedStepAdvancesThemAtTheGameSpeed) {
  MapSpineAnimator* animator = Decoration(false);
  ASSERT_TRUE(loader->GetAnimationManager()->IsRegistered(animator));
  Frames(60);
  EXPECT_FLOAT_EQ(Phase(animator), 0.0f) << "their own playback is off";
  const float step = 1.0f / 60.0f;
  for (int i = 0; i < 30; ++i) loader->OnUpdate(step);
  EXPECT_NEAR(Phase(animator), 0.5f, 1e-4f);
  // The world passes the step scaled by the game speed: at double speed they run twice as fast.
  for (int i = 0; i < 30; ++i) loader->OnUpdate(2.0f * step);
  EXPECT_NEAR(Phase(animator), 1.5f, 1e-4f);
  EXPECT_NEAR(ChildPhase(animator), 1.5f, 1e-4f);
}

TEST_F(MapSpineAnimatorTest, SwitchedOffDecorationsLeaveTheManager) {
  MapSpineAnimator* kept = Decoration(false);
  MapSpineAnimator* hidden = Decoration(false);
  MapSpineAnimatorManager* manager = loader->GetAnimationManager();
  EXPECT_EQ(manager->Count(), 2);
  hidden->SetEnabled(false);
  loader->OnUpdate(0.1f);
  EXPECT_EQ(manager->Count(), 1);
  EXPECT_EQ(hidden->runtimeId, -1);
  // Without an animation name it switches itself off and is dropped at the first pass, unadvanced.
  MapSpineAnimator* broken = Decoration(false, false);
  broken->animationName.clear();
  broken->node()->SetActive(true);
  EXPECT_FALSE(broken->enabled());
  manager->Regist(broken);
  loader->OnUpdate(0.1f);
  EXPECT_EQ(manager->Count(), 1);
  EXPECT_FALSE(manager->IsRegistered(broken));
  EXPECT_NEAR(Phase(kept), 0.2f, 1e-5f);
  // A registered animator is not registered twice.
  const int id = kept->runtimeId;
  manager->Regist(kept);
  EXPECT_EQ(kept->runtimeId, id);
  // Loading another map (or clearing) leaves no decoration of the old one registered.
  loader->Clear();
  EXPECT_EQ(manager->Count(), 0);
  EXPECT_EQ(kept->runtimeId, -1);
}

}  // namespace
