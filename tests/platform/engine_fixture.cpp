/*
 * Builds each test's engine on a manual clock, keeping a plain pointer to the clock before the
 * engine takes ownership.
 */
#include "platform/engine_fixture.h"

namespace platform_test {

EngineTest::EngineTest() {
  auto c = std::make_unique<platform::ManualClock>();
  clock = c.get();
  engine = std::make_unique<platform::Engine>(std::move(c));
}

EngineTest::~EngineTest() = default;

}  // namespace platform_test
