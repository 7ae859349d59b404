// The boss arrow on a loaded sample field map, seen through a main camera over the hero (100 world
// units half-height, so 3.6 pixels a unit on the 1280 x 720 screen): near the hero only the marker
// follows, farther the arrow stands 120 pixels back from the target toward the hero, kept inside
// the screen's margins when the target is off screen, and a dead target finishes it.
#include "ui/hud/ui_character_director.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/monster_data.h"
#include "model/stats/stat_type.h"
#include "platform/camera_rig.h"

namespace {

using namespace battle_scene_test;

class UICharacterDirectorTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (c->Type() == CharacterType::Monster && c->IsLive() && target == nullptr) target = c;
    ASSERT_NE(target, nullptr);
    heroAt = MyHero()->node()->position();
    platform::SceneNode* cameraNode = engine->CreateNode("Main Camera");
    cameraNode->SetPosition(heroAt);
    cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 100.0f;
    cameraNode->AddComponent<platform::Camera>()->isMain = true;

    platform::SceneNode* node = engine->CreateNode("director", UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Floating));
    node->CreateChild("Root")->CreateChild("Direction");
    node->CreateChild("Top");
    director = node->AddComponent<UICharacterDirector>();
  }
  // The target that far to the right of the hero and that far up.
  void PlaceTarget(float dx, float dy) { target->node()->SetPosition({heroAt.x + dx, heroAt.y + dy, heroAt.z}); }

  Character* target = nullptr;
  UICharacterDirector* director = nullptr;
  platform::Vector3 heroAt;
};

TEST_F(UICharacterDirectorTest, ATargetFortyUnitsAwayHidesTheArrowButKeepsTheMarker) {
  PlaceTarget(40.0f, 0.0f);
  director->Refresh(target);
  EXPECT_TRUE(director->node()->activeSelf());
  EXPECT_FALSE(director->root->activeSelf());
  const platform::Vector3 bar = target->GetStatusBarWorldPosition();
  const platform::Vector3 marker = director->topRoot->position();
  EXPECT_NEAR(marker.x, 640.0f + (bar.x - heroAt.x) * 3.6f, 0.01f);
  EXPECT_NEAR(marker.y, 360.0f + (bar.y - heroAt.y) * 3.6f, 0.01f);
  EXPECT_FLOAT_EQ(marker.z, 0.0f);
  EXPECT_FALSE(director->OnUpdate(1.0f / 60.0f));
}

TEST_F(UICharacterDirectorTest, AFartherTargetGetsTheArrowPulledBackAndClampedOffScreen) {
  // 60 units right: on screen at x 856; the arrow 120 pixels back toward the hero, pointing right.
  PlaceTarget(60.0f, 0.0f);
  director->Refresh(target);
  EXPECT_TRUE(director->root->activeSelf());
  EXPECT_NEAR(director->node()->position().x, 736.0f, 0.01f);
  EXPECT_NEAR(director->node()->position().y, 360.0f, 0.01f);
  const platform::Vector3 turned = director->directionRoot->rotation() * platform::Vector3{0.0f, 1.0f, 0.0f};
  EXPECT_NEAR(turned.x, 1.0f, 1e-4f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-4f);

  // 300 right and 150 up: off screen, so kept 100 pixels from the sides and 300 from top and bottom.
  PlaceTarget(300.0f, 150.0f);
  EXPECT_FALSE(director->UpdatePosition());
  EXPECT_NEAR(director->node()->position().x, 1180.0f, 0.01f);
  EXPECT_NEAR(director->node()->position().y, 420.0f, 0.01f);
  EXPECT_FLOAT_EQ(director->node()->position().z, 0.0f);
}

TEST_F(UICharacterDirectorTest, ADeadOrMissingTargetFinishesTheDirector) {
  PlaceTarget(60.0f, 0.0f);
  director->Refresh(target);
  target->Data->RuntimeStat.Set(StatType::HP, 0.0);
  EXPECT_TRUE(director->OnUpdate(1.0f / 60.0f));
  director->OnClose(nullptr);
  EXPECT_FALSE(director->node()->activeSelf());
  EXPECT_EQ(director->Target(), nullptr);

  director->Refresh(nullptr);
  EXPECT_FALSE(director->node()->activeSelf()) << "shown only with a target";
  EXPECT_TRUE(director->UpdatePosition());
}

}  // namespace
