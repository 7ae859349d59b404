#pragma once
// A fresh engine on a manual clock per test, and a component that records its life-cycle calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"

namespace platform_test {

using CallLog = std::vector<std::string>;

// Appends "<tag>.<call>" to a shared log, then runs the hook with the call's name.
class Recorder : public platform::Component {
 public:
  Recorder(CallLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  const std::string& tag() const { return tag_; }
  std::function<void(const std::string&)> hook;

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& call) {
    log_->push_back(tag_ + "." + call);
    if (hook) hook(call);
  }
  CallLog* log_;
  std::string tag_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine->RunFrame(dt);
  }
  // The log since the last call.
  CallLog Take() { return std::exchange(log, {}); }

  CallLog log;  // declared first: the engine's teardown still records into it
  platform::ManualClock* clock = nullptr;
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace platform_test
