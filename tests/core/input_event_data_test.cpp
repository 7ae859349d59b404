#include "core/input_event_data.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector2;

TEST(InputEventDataTest, EmptyOnlyWithoutMovementAndWithoutKeys) {
  struct Case {
    Vector2 direction;
    Vector2 lastDirection;
    bool empty;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}, true},
      {{0.0f, 0.0f}, {0.5f, 0.0f}, false},      // the stick was just released
      {{0.5f, 0.0f}, {0.5f, 0.0f}, false},      // held
      {{1e-6f, 0.0f}, {0.0f, 0.0f}, true},      // within the equality tolerance
      {{2e-5f, 0.0f}, {0.0f, 0.0f}, false},     // beyond it
  };
  for (const Case& c : cases) {
    InputEventData data;
    data.direction = c.direction;
    data.lastDirection = c.lastDirection;
    EXPECT_EQ(data.EmptyEvent(), c.empty) << c.direction.x << " " << c.lastDirection.x;
    EXPECT_EQ(data.HasEvent(), !c.empty);
  }
  InputEventData pressed;
  pressed[KeyType::Attack] = true;
  EXPECT_FALSE(pressed.EmptyEvent());
}

TEST(InputEventDataTest, KeysAreAddedOnceAndClearingKeepsTheLastDirectionAndMode) {
  InputEventData data;
  EXPECT_FALSE(data[KeyType::Skill03]);
  data[KeyType::Skill03] = true;
  data[KeyType::Skill03] = true;
  data[KeyType::Attack] = true;
  EXPECT_EQ(data.pressKeys, (std::vector<KeyType>{KeyType::Skill03, KeyType::Attack}));
  data[KeyType::Skill03] = false;
  data[KeyType::Chatting] = false;
  EXPECT_EQ(data.pressKeys, (std::vector<KeyType>{KeyType::Attack}));
  EXPECT_TRUE(data[KeyType::Attack]);

  data.direction = {1.0f, 0.0f};
  data.lastDirection = {0.0f, 1.0f};
  data.battleType = AIBattleType::Hold;
  data.ClearEvent();
  EXPECT_EQ(data.direction, Vector2(0.0f, 0.0f));
  EXPECT_TRUE(data.pressKeys.empty());
  EXPECT_EQ(data.lastDirection, Vector2(0.0f, 1.0f));
  EXPECT_EQ(data.battleType, AIBattleType::Hold);
}

}  // namespace
