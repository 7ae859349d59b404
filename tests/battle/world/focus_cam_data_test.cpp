/*
 * Checks that a FocusCamData turns a virtual camera on for a target and off again, either when its
 * time has run out or when the target's runtime ID changes.
 */
#include "battle/world/focus_cam_data.h"

#include <gtest/gtest.h>

#include "battle/characters/unit.h"
#include "platform/camera_rig.h"
#include "platform/engine_fixture.h"
#include "platform/scene_node.h"

namespace {

class Target : public Unit {
 public:
  UnitType GetUnitType() const override { return UnitType::Character; }
};

class FocusCamDataTest : public platform_test::EngineTest {
 protected:
  FocusCamDataTest() {
    camera = engine->CreateNode("focus_cam")->AddComponent<platform::VirtualCamera>();
    target = engine->CreateNode("gate")->AddComponent<Target>();
    target->SetRuntimeID(7);
  }
  platform::VirtualCamera* camera = nullptr;
  Target* target = nullptr;
};

TEST_F(FocusCamDataTest, FollowsForItsTimeThenGoesOff) {
  FocusCamData focus(camera);
  EXPECT_EQ(focus.targetID, -1);
  focus.On(target, 5.0f);
  EXPECT_TRUE(camera->IsLive());
  EXPECT_EQ(camera->Follow, target->node());
  EXPECT_EQ(focus.targetID, 7);
  focus.OnUpdate(4.9f);
  EXPECT_TRUE(focus.isOn);
  // 4.9 s and 0.2 s make 5.1 s, past the 5 s given to On; the remaining time then reads exactly 0,
  // not -0.1.
  focus.OnUpdate(0.2f);
  EXPECT_FALSE(focus.isOn);
  EXPECT_FALSE(camera->node()->activeSelf());
  EXPECT_EQ(focus.target, nullptr);
  EXPECT_EQ(focus.remainTime, 0.0f);
}

TEST_F(FocusCamDataTest, AReusedUnitEndsTheFocus) {
  FocusCamData focus(camera);
  focus.On(target, 5.0f);
  // The same object under a new ID counts as another unit, so the focus ends with most of its 5 s
  // left.
  target->SetRuntimeID(8);
  focus.OnUpdate(0.1f);
  EXPECT_FALSE(focus.isOn);
  EXPECT_EQ(focus.targetID, -1);
  EXPECT_FALSE(camera->IsLive());
}

}  // namespace
