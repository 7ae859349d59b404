#pragma once
// The whole player loaded the way the login loads it: the sample saved player and a new account's
// record, over the sample content's tables and the scene manager's user.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/table_test_support.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "test_paths.h"

namespace user_data_test {

using Game::Network::Server::LoginData;
using json = nlohmann::ordered_json;

// 2026-01-08 12:00 UTC: the sample player's day.
constexpr int64_t kSampleNoon = 1767873600;

inline json SampleDocument() {
  std::ifstream in(test_paths::SourceDir() + "/content/saves/sample_player.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

inline LoginData Record(const json& document) {
  LoginData data;
  from_json(document, data);
  return data;
}

// The record a new account logs in with, as the login builds it.
inline json NewAccountDocument() {
  auto inventory = [](std::vector<int> numbers) {
    json arrays = json::array();
    for (int no : numbers) arrays.push_back({no, 1, 0, 0, 0});
    return arrays;
  };
  return json{
      {"info", {{"userId", "new-player"}, {"deviceIdentifier", "this-device"}, {"nickName", "Player"}, {"closeChat", 0},
                {"joinDateTime", kSampleNoon}, {"lastSaveTime", 0}, {"newMail", 0}}},
      {"userSheet",
       {{"level", "1"}, {"exp", "1"}, {"combatPower", "1"}, {"maxCombatPower", "1"}, {"gold", "0"}, {"cashFree", "0"},
        {"mileage", "0"}, {"AdFree", "0"}, {"lastMap", "1"}, {"recordMap", "1,0,1"}, {"tix", "[0,0,0,0,0]"},
        {"smonTix", "[0,0,0,0,0]"}, {"smonExp", "[0,0,0,0,0]"}, {"smonRwdLev", "[0,0,0,0,0]"},
        {"upgMetal", "[0,0,0,0,0,0,0]"}, {"portrait", "[1,1,0,1,0,0]"}, {"costume", "[0,0]"}, {"titEquip", "0"},
        {"titHold", "[]"}, {"goldUpgrade", "[0,0,0,0,0,0,0,0,0,0,0]"},
        {"gameOptions", "[0,0.5,0.5,1,2,1,1,0,700,0.5,0.5,0,0,0,0,0,0,0,0,100,0]"}, {"statStoneEquip", "[0,0,0,0,0,0]"}}},
      {"invtWpn", inventory({30501, 31001})},
      {"invtSwpn", inventory({40001, 40501})},
      {"invtArm", inventory({60001, 60401})},
      {"invtBoot", inventory({70001})},
      {"invtAcc", inventory({50001})},
      {"invtUse", json::array()},
      {"statStone", json::array()}};
}

class UserDataTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    NetworkManager::Instance()->UpdateServerTime(kSampleNoon);
    user = GameSceneManager::Instance()->userData.get();
    ASSERT_NE(user, nullptr);
  }
  HeroData& hero() { return *user->CurrentHero(); }

  UserData* user = nullptr;
};

}  // namespace user_data_test
