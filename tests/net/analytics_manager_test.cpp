// The analytics start-up: the dependency check asked when the component's scene starts, collection
// switched on only when the dependencies are available.
#include "net/analytics_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/services/analytics.h"

namespace {

using platform::Analytics;
using platform::AnalyticsDependencyStatus;
using platform::LogLevel;

// The analytics state is static and outlives a test, so it is reset on both sides: no test
// inherits a status or count, and none leaves one behind.
class AnalyticsManagerTest : public platform_test::EngineTest {
 protected:
  void SetUp() override { Analytics::Reset(); }
  void TearDown() override { Analytics::Reset(); }
};

TEST_F(AnalyticsManagerTest, CollectionIsSwitchedOnOnlyWhenTheDependenciesAreAvailable) {
  struct Case {
    AnalyticsDependencyStatus status;
    bool collecting;
    const char* logged;
    LogLevel level;
  };
  const std::vector<Case> cases = {
      {AnalyticsDependencyStatus::Available, true, "Analytics is ready.", LogLevel::Info},
      {AnalyticsDependencyStatus::UnavailableMissing, false, "Could not resolve all analytics dependencies: UnavailableMissing",
       LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::AnalyticsDependencyStatusName(c.status));
    // Both cases run in one engine, so the counters and the collection switch must go back to
    // their start before the second status is set.
    Analytics::Reset();
    Analytics::SetDependencyStatus(c.status);
    // A capture of its own for each case keeps the first case's line from satisfying the second.
    platform::LogCapture log;
    engine->CreateNode("analytics")->AddComponent<AnalyticsManager>();
    EXPECT_EQ(Analytics::checkCount(), 0) << "asked when the scene starts";
    Frames(1);
    EXPECT_EQ(Analytics::checkCount(), 1);
    // Two frames are needed: the first starts the component and asks, the second runs the
    // continuation that reads the status.
    EXPECT_FALSE(Analytics::collectionEnabled()) << "the answer is a task continued later";
    Frames(1);
    EXPECT_EQ(Analytics::collectionEnabled(), c.collecting);
    EXPECT_TRUE(log.Contains(c.level, c.logged));
    // The extra frames would reveal a check repeated on every update.
    Frames(5);
    EXPECT_EQ(Analytics::checkCount(), 1) << "asked once";
  }
}

}  // namespace
