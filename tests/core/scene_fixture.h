#pragma once
// A fresh engine on a manual clock per test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/engine.h"

namespace core_test {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : engine(std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>())) {}

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
  }

  std::unique_ptr<platform::Engine> engine;
};

}  // namespace core_test
