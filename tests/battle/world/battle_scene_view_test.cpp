// What a window shows of the battle scene: a main camera kept across loads, as the windowed run
// makes it, follows the game's virtual cameras, and the draw list of the loaded town or field has
// the hero inside the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "platform/camera_rig.h"
#include "platform/render/draw_list.h"
#include "platform/scene_node.h"

namespace {

using namespace battle_scene_test;

constexpr int kWidth = 1280, kHeight = 720;

struct ViewCase {
  MapType type;
  int mapId;
};

class BattleSceneViewTest : public BattleSceneTest, public ::testing::WithParamInterface<ViewCase> {
 protected:
  bool UsesTestCharacters() const override { return false; }
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    platform::SceneNode* node = engine->CreateNode("Main Camera");
    engine->DontDestroyOnLoad(node);
    camera = node->AddComponent<platform::Camera>();
    camera->isMain = true;
    brain = node->AddComponent<platform::CameraBrain>();
    brain->aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
  }

  // The draw items made by the hero's node or a node under it.
  std::vector<platform::DrawItem> HeroItems(const platform::DrawList& list) const {
    std::vector<platform::DrawItem> found;
    for (const platform::DrawItem& item : list.items())
      for (const platform::SceneNode* n = item.node; n != nullptr; n = n->parent())
        if (n == MyHero()->node()) {
          found.push_back(item);
          break;
        }
    return found;
  }

  platform::Camera* camera = nullptr;
  platform::CameraBrain* brain = nullptr;
};

TEST_P(BattleSceneViewTest, TheMainCameraFollowsTheHeroCameraAndTheHeroIsDrawnOnTheScreen) {
  // The lens size of a new account's options.
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::CameraOrthographicSize, 700.0f);
  ASSERT_NE(LoadMap(GetParam().type, GetParam().mapId), nullptr);
  Frames(2);
  ASSERT_NE(MyHero(), nullptr);
  World* world = Scene()->CurrentSceneWorld();
  ASSERT_NE(world, nullptr);
  // The focus cameras are off until the world shows something with them.
  EXPECT_EQ(brain->ActiveCamera(), world->heroCam);
  EXPECT_EQ(brain->orthographicSize, world->heroCam->orthographicSize);
  EXPECT_EQ(brain->orthographicSize, 700.0f) << "the lens size of the hero's options";

  platform::DrawList list;
  list.Build(*engine, kWidth, kHeight);
  const std::vector<platform::DrawItem> hero = HeroItems(list);
  ASSERT_FALSE(hero.empty()) << "the hero is drawn";
  for (const platform::DrawItem& item : hero) {
    EXPECT_EQ(item.target, nullptr);
    const float cx = item.rect.x + item.rect.width / 2.0f, cy = item.rect.y + item.rect.height / 2.0f;
    EXPECT_TRUE(cx >= 0.0f && cx <= kWidth && cy >= 0.0f && cy <= kHeight)
        << item.pictureName << " at " << cx << "," << cy;
    EXPECT_TRUE(std::isfinite(item.rect.width) && item.rect.width > 1.0f && item.rect.width < kWidth)
        << item.pictureName << " is " << item.rect.width << " pixels wide";
  }

  // After each frame's moves the view stands at the hero camera, kept inside the map's bounds.
  const platform::Vector3 at = MyHero()->node()->position();
  MyHero()->node()->SetPosition({at.x + 60.0f, at.y + 30.0f, at.z});
  Frames(1);
  auto* confiner = world->heroCam->node()->GetComponent<platform::CameraConfiner2D>();
  ASSERT_NE(confiner, nullptr);
  const platform::Vector2 expected =
      confiner->Confine(world->heroCam->State(), world->heroCam->orthographicSize, brain->aspect);
  EXPECT_NEAR(camera->node()->position().x, expected.x, 1e-3f);
  EXPECT_NEAR(camera->node()->position().y, expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(TownAndField, BattleSceneViewTest,
                         ::testing::Values(ViewCase{MapType::Town, kTown}, ViewCase{MapType::Field, kField}));

}  // namespace
