#pragma once
// An engine on a manual clock, a temporary data folder and the embedded game services on it; tasks
// are awaited by running frames.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/engine_fixture.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_save_service.h"
#include "platform/services/identity_token.h"

namespace platform_test {

class GameServicesTest : public EngineTest {
 protected:
  GameServicesTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rpg-gsvc-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    auth = std::make_unique<platform::EmbeddedAuthenticationService>(engine->dispatcher(), folder);
    cloud = std::make_unique<platform::EmbeddedCloudSaveService>(engine->dispatcher(), folder, *auth);
  }
  ~GameServicesTest() override {
    cloud.reset();
    auth.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Runs frames until the task ends (the work is on another thread, so a frame may come too early).
  template <class Task>
  Task Await(const Task& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.isDone()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the task did not end");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    return task;
  }

  // Initialised and signed in as a guest; the player id.
  std::string SignedInGuest() {
    EXPECT_TRUE(Await(auth->InitializeAsync()).succeeded());
    const auto& task = Await(auth->SignInAnonymouslyAsync());
    EXPECT_TRUE(task.succeeded());
    return task.succeeded() ? task.result() : std::string();
  }

  static std::string GoogleToken(const std::string& subject) {
    return platform::IdentityToken::Issue({subject, subject + "@example.com"});
  }

  std::filesystem::path folder;
  std::unique_ptr<platform::EmbeddedAuthenticationService> auth;
  std::unique_ptr<platform::EmbeddedCloudSaveService> cloud;
};

}  // namespace platform_test
