/*
 * Presses and releases keys on the engine's keyboard and reads them back through the static Input
 * queries. Events take effect when a frame samples them, so each check follows a Frames call.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/engine_fixture.h"

namespace {

using platform::Input;
using platform::KeyCode;

class InputTest : public platform_test::EngineTest {};

TEST_F(InputTest, APressIsDownForOneFrameAndHeldUntilReleased) {
  engine->keyboard().Press(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // not before the next frame samples it
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  engine->keyboard().Release(KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, ATapWithinOneFrameIsBothDownAndUpButNotHeld) {
  // Both events arrive before one sample, so that frame reports both edges although the key ends
  // up released.
  engine->keyboard().Press(KeyCode::Space);
  engine->keyboard().Release(KeyCode::Space);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, PressingAHeldKeyAgainIsNotANewDown) {
  engine->keyboard().Press(KeyCode::A);
  Frames(1);
  engine->keyboard().Press(KeyCode::A);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

// A plain TEST has no fixture to make an engine, so the static queries must answer false by
// themselves.
TEST(InputWithoutEngineTest, ReadsNothing) {
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
