#pragma once
// The sample player over the sample content for the shop and the summon: saves run the save road
// to a cloud save of the test's own (it records each document and answers at once, with the error
// the test sets), the wait spinner has its template, and the game-log collector starts empty.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/player/user_data_fixture.h"
#include "net/network_manager.h"

namespace shop_test {

class ShopPlayerTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  NetworkManager& net() { return *NetworkManager::Instance(); }
  Wealth& wealth() { return hero().wealth; }

  std::vector<nlohmann::ordered_json> saves;
  std::optional<std::string> saveError;
};

}  // namespace shop_test
