#pragma once
// The login as the game runs it, in one process: the sample content's tables, the embedded game
// services in a temporary data folder, a loopback game server, the window manager with the title
// window, the notices and the toasts, the remote configuration from a file of the test's own, and
// English texts for the keys the login shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "app/scenes/game_scenes.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/plain_game_scene.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_window.h"
#include "model/player/zelra_statics.h"
#include "core/language_manager.h"
#include "core/string_manager.h"
#include "data/table_test_support.h"
#include "game_server/game_server.h"
#include "net/auth_manager.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "platform/localization.h"
#include "support/english_texts.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/services/attribution.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_save_service.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/remote_config_service.h"
#include "platform/template_asset.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_root_template.h"
#include "ui/hud/alert_text.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

namespace login_test {

using TextRows = std::vector<std::pair<std::string, std::string>>;

inline const TextRows& LoginTexts() {
  static const TextRows rows = {
      {"confirm2", "OK"},
      {"cancel", "Cancel"},
      {"guest_login_warring", "Guest data is lost if the game is deleted."},
      {"itsguest2", "You are playing as a guest."},
      {"notice_gameserver_connect_fail", "Could not connect to the game server."},
      {"notice_banned_user", "This account is banned."},
      {"notice_game_restart", " Please restart the game."},
      {"notice_go_title", "Back to the title in {0} s."},
      {"error_duplicate_connection", "Connected from another device."},
      {"error_access_token", "Disconnected from the game server. ({0})"},
      {"Auto_Update", "Please update the game."},
      {"warning_account_delete_info", "Deleted in {0} d {1} h {2} min."},
  };
  return rows;
}

class LoginTest : public table_test::TableLoadTest {
 protected:
  LoginTest();
  void SetUp() override;
  ~LoginTest() override;

  void AddBuiltIn(const std::string& address, const std::string& file);
  void InstallTexts(const TextRows& rows) {
    test_support::InstallEnglishTexts(rows);
    Frames(1);
  }

  void WriteRemoteConfig(const std::string& json) { std::ofstream(folder / "remote_config.json") << json; }

  // Frames (the services answer from other threads) until done holds; false at the deadline.
  template <class Predicate>
  bool RunUntil(Predicate done, int seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
      if (UIManager::HasInstance()) UIManager::Instance()->OnUpdate(1.0f / 60.0f);
    }
    return true;
  }
  template <class Task>
  Task Await(const Task& task) {
    EXPECT_TRUE(RunUntil([&task] { return task.isDone(); }));
    return task;
  }

  int64_t NowSeconds() const { return (clock->UtcNowTicks() - platform::ticks::kUnixEpoch) / platform::ticks::kPerSecond; }

  // Signs in as a guest straight through the service; the player id.
  std::string SignedInGuest() {
    EXPECT_TRUE(Await(auth->InitializeAsync()).succeeded());
    const auto task = Await(auth->SignInAnonymouslyAsync());
    EXPECT_TRUE(task.succeeded());
    return task.succeeded() ? task.result() : std::string();
  }

  // What the player's cloud save holds, key -> value JSON and write lock.
  std::map<std::string, std::pair<std::string, std::string>> Stored() {
    std::map<std::string, std::pair<std::string, std::string>> stored;
    const auto task = Await(cloud->LoadAllAsync());
    if (!task.succeeded()) return stored;
    for (const auto& [key, item] : task.result()) stored[key] = {item.valueJson, item.writeLock};
    return stored;
  }
  void Store(const platform::CloudSaveValues& values) {
    ASSERT_TRUE(Await(cloud->SaveAsync(values)).succeeded());
  }

  // The texts of the toasts on screen, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines())
        if (line->Label() != nullptr) texts.push_back(line->Label()->text());
    return texts;
  }

  static std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }

  std::filesystem::path folder;
  std::unique_ptr<platform::PreferenceStore> previousPreferences;
  std::unique_ptr<platform::PreferenceStore> previousProtected;
  ResourceManager* resources = nullptr;
  std::unique_ptr<platform::SceneNode> uiTemplate;
  std::unique_ptr<platform::EmbeddedAuthenticationService> auth;
  std::unique_ptr<platform::EmbeddedCloudSaveService> cloud;
  std::unique_ptr<platform::GoogleSignIn> google;
  std::unique_ptr<platform::EmbeddedRemoteConfigService> remote;
  std::unique_ptr<servers::GameServer> server;
};

}  // namespace login_test
