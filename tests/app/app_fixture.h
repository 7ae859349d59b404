#pragma once
// A fresh engine on a manual clock per test, with the frame driver the scene tests share. Each case
// starts as a new process would: no restart reason is pending.
#include <gtest/gtest.h>

#include <memory>

#include "model/player/zelra_statics.h"
#include "platform/clock.h"
#include "platform/engine.h"

namespace app_test {

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    ZELRA::ZELRAStatics::ClearRestartInfo();
    auto c = std::make_unique<platform::ManualClock>();
    clock = c.get();
    engine = std::make_unique<platform::Engine>(std::move(c));
  }

  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine->RunFrame(dt);
  }

  platform::ManualClock* clock = nullptr;
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace app_test
