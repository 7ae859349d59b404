#pragma once
// The whole player loaded the way the login loads it: the sample saved player and a new account's
// record, over the sample content's tables and the scene manager's user.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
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

json SampleDocument();
LoginData Record(const json& document);
// The record a new account logs in with, as the login builds it.
json NewAccountDocument();

class UserDataTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override;
  HeroData& hero();

  UserData* user = nullptr;
};

}  // namespace user_data_test
