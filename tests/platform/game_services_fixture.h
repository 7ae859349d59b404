#pragma once
// An engine on a manual clock, a temporary data folder and the embedded game services on it; tasks
// are awaited by running frames.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

  // Every stored cloud-save row of the database file, read past the service.
  static std::vector<std::string> StoredRows(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    const std::string file = (folder / platform::EmbeddedAuthenticationService::kDatabaseFileName).string();
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
      sqlite3_exec(
          db, "SELECT player_id || '|' || key || '|' || value_json || '|' || write_lock FROM cloud_items ORDER BY 1",
          [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
            return 0;
          },
          &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
  }

  std::filesystem::path folder;
  std::unique_ptr<platform::EmbeddedAuthenticationService> auth;
  std::unique_ptr<platform::EmbeddedCloudSaveService> cloud;
};

}  // namespace platform_test
