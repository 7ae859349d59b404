/*
 * Checks what the static NetworkManager calls answer with no manager in place and just after
 * Instance() is first asked for one: server time zero and no event available.
 */
#include "net/network_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/engine.h"

namespace {

TEST(NetworkManagerTest, ClockReadsZeroAndNoEventRunsWithoutAManager) {
  EXPECT_FALSE(NetworkManager::HasInstance());
  EXPECT_EQ(NetworkManager::ServerTime(), 0);
  EXPECT_FALSE(NetworkManager::AvailableEvent(1));
  // Reading never creates a manager.
  EXPECT_FALSE(NetworkManager::HasInstance());
}

TEST(NetworkManagerTest, FreshManagerHasNoServerTimeAndNoEventList) {
  // The engine exists before Instance() is called; the test above has neither.
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  ASSERT_NE(NetworkManager::Instance(), nullptr);
  EXPECT_EQ(NetworkManager::ServerTime(), 0);
  EXPECT_FALSE(NetworkManager::AvailableEvent(0));
  EXPECT_FALSE(NetworkManager::AvailableEvent(7));
}

}  // namespace
