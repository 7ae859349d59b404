/*
 * Checks how a CameraBrain picks the virtual camera it follows and where it ends up, then how a
 * Camera component uses the brain's size to convert points. The fixture builds one brain, one box
 * of bounds and one target. Tests add virtual cameras through Camera(), move nodes, call Step()
 * and read BrainAt(). A moved node shows in the brain's position after the next Step(), so each
 * change is stepped before it is checked.
 */
#include "platform/camera_rig.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/screen.h"

namespace {

using platform::Vector2;

class CameraRigTest : public platform_test::EngineTest {
 protected:
  CameraRigTest() {
    brain = engine->CreateNode("main_camera")->AddComponent<platform::CameraBrain>();
    brain->aspect = 2.0f;
    bounds = engine->CreateNode("bounds")->AddComponent<platform::BoxCollider2D>();
    bounds->size = {100, 60};
    target = engine->CreateNode("hero");
  }
  platform::VirtualCamera* Camera(const char* name, int priority) {
    auto* camera = engine->CreateNode(name)->AddComponent<platform::VirtualCamera>();
    camera->priority = priority;
    camera->orthographicSize = 10.0f;
    return camera;
  }
  Vector2 BrainAt() const { return brain->node()->position(); }

  platform::CameraBrain* brain = nullptr;
  platform::BoxCollider2D* bounds = nullptr;
  platform::SceneNode* target = nullptr;
};

TEST_F(CameraRigTest, FollowsTheLiveCameraOfHighestPriorityInsideItsBounds) {
  platform::VirtualCamera* main = Camera("follow", 10);
  main->Follow = target;
  auto* confiner = main->node()->AddComponent<platform::CameraConfiner2D>();
  confiner->SetBoundingShape(bounds);
  // The view is 40 x 20 in bounds of 100 x 60: the centre stays within (+-30, +-20).
  struct Case {
    Vector2 target, expected;
  };
  // The half view is 10 high and, at aspect 2, 20 wide, so a target at x = 45 stops at 50 - 20 =
  // 30. The target at (-90, -90) is held on both axes and stays there for the checks after the
  // loop.
  for (const Case& c : {Case{{5, 5}, {5, 5}}, Case{{45, 0}, {30, 0}}, Case{{-90, -90}, {-30, -20}}}) {
    target->SetLocalPosition(c.target);
    brain->Step();
    EXPECT_EQ(BrainAt(), c.expected) << c.target.x << "," << c.target.y;
  }
  // The confiner keeps its bounds until told they changed.
  bounds->node()->SetLocalPosition({100, 0, 0});
  brain->Step();
  EXPECT_EQ(BrainAt(), Vector2(-30, -20));
  confiner->InvalidateCache();
  brain->Step();
  // The bounds now span x from 50 to 150, so the centre may go from 70 to 130 and the target at
  // -90 gives 70. The y range has not moved.
  EXPECT_EQ(BrainAt(), Vector2(70, -20));

  // A focus camera of higher priority takes over while shown, and gives back when hidden.
  platform::VirtualCamera* focus = Camera("focus", 20);
  // With no Follow and no confiner, this camera's own node position is what the brain takes.
  focus->node()->SetLocalPosition({3, 4, 0});
  brain->Step();
  EXPECT_EQ(BrainAt(), Vector2(3, 4));
  focus->node()->SetActive(false);
  brain->Step();
  EXPECT_EQ(BrainAt(), Vector2(70, -20));
  EXPECT_FLOAT_EQ(brain->orthographicSize, 10.0f);
}

TEST_F(CameraRigTest, ATieGoesToTheCameraEnabledLast) {
  platform::VirtualCamera* a = Camera("a", 10);
  a->node()->SetLocalPosition({1, 0, 0});
  platform::VirtualCamera* b = Camera("b", 10);
  b->node()->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(brain->ActiveCamera(), b);
  // Switching off and on again makes a the one enabled last, which reverses the tie without
  // touching either priority.
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(brain->ActiveCamera(), a);
}

}  // namespace

namespace {

TEST_F(CameraRigTest, TheMainCameraIsTheFirstLiveOneMarkedMain) {
  EXPECT_EQ(platform::Camera::Main(), nullptr);
  auto* plain = engine->CreateNode("ui_camera")->AddComponent<platform::Camera>();
  EXPECT_EQ(platform::Camera::Main(), nullptr) << "not marked main";
  const auto mainCamera = [&](const char* name) {
    auto* camera = engine->CreateNode(name)->AddComponent<platform::Camera>();
    camera->isMain = true;
    return camera;
  };
  platform::Camera* first = mainCamera("first");
  platform::Camera* second = mainCamera("second");
  EXPECT_EQ(platform::Camera::Main(), first);
  EXPECT_EQ(first->cullingMask, -1) << "draws every layer until told";
  first->node()->SetActive(false);
  EXPECT_EQ(platform::Camera::Main(), second);
  platform::Destroy(second->node());
  // A frame runs before the check. By then second is gone and first is still inactive, so no main
  // camera is left.
  Frames(1);
  EXPECT_EQ(platform::Camera::Main(), nullptr);
  first->node()->SetActive(true);
  EXPECT_EQ(platform::Camera::Main(), first);
  EXPECT_NE(plain, nullptr);
}

}  // namespace

namespace {

// A screen point and the world point drawn there map both ways, through the brain's size.
TEST_F(CameraRigTest, ScreenPointsMapToTheWorldAroundTheCamera) {
  platform::Screen::SetResolution(1280, 720);
  auto* camera = brain->node()->AddComponent<platform::Camera>();
  brain->orthographicSize = 5.0f;  // 72 pixels a unit on a 720-pixel screen
  brain->node()->SetPosition({100, 50, -10});
  const Vector2 centre = camera->ScreenToWorldPoint({640, 360});
  EXPECT_FLOAT_EQ(centre.x, 100.0f);
  EXPECT_FLOAT_EQ(centre.y, 50.0f);
  // The point is 360 pixels right of and 360 below the centre, so 360 / 72 = 5 units each way. The
  // scale comes from the screen's pixels: the fixture's aspect of 2 would give x = 105.625.
  const Vector2 corner = camera->ScreenToWorldPoint({1000, 0});
  EXPECT_FLOAT_EQ(corner.x, 105.0f);
  EXPECT_FLOAT_EQ(corner.y, 45.0f);
  const Vector2 back = camera->WorldToScreenPoint(corner);
  EXPECT_FLOAT_EQ(back.x, 1000.0f);
  // EXPECT_FLOAT_EQ allows a few representable steps, which is next to nothing around zero, so an
  // absolute tolerance is used here.
  EXPECT_NEAR(back.y, 0.0f, 1e-3f);
}

}  // namespace
