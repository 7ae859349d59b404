// The fixture's documents are built here once, not in every test unit that loads a player.
#include "model/player/user_data_fixture.h"

#include <fstream>
#include <sstream>

namespace user_data_test {

// Reads the sample from the source tree on each call. If the file can't be opened the text stays
// empty and json::parse throws, so the test fails here and not later on an empty player.
json SampleDocument() {
  std::ifstream in(test_paths::SourceDir() + "/content/saves/sample_player.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

LoginData Record(const json& document) {
  LoginData data;
  from_json(document, data);
  return data;
}

json NewAccountDocument() {
  // Turns item numbers into saved rows of five integers: 30501 becomes [30501,1,0,0,0].
  auto inventory = [](std::vector<int> numbers) {
    json arrays = json::array();
    for (int no : numbers) arrays.push_back({no, 1, 0, 0, 0});
    return arrays;
  };
  // Sheet values are strings even where they hold numbers, while the info part uses real numbers.
  // The five item lists hold 2 + 2 + 2 + 1 + 1 = 8 rows, the count the tests expect after a load.
  return json{
      {"info", {{"userId", "new-player"}, {"deviceIdentifier", "this-device"}, {"nickName", "Player"}, {"closeChat", 0},
                {"joinDateTime", kSampleNoon}, {"lastSaveTime", 0}, {"newMail", 0}}},
      {"userSheet",
       {{"level", "1"}, {"exp", "1"}, {"combatPower", "1"}, {"maxCombatPower", "1"}, {"gold", "0"}, {"cashFree", "0"},
        {"mileage", "0"}, {"AdFree", "0"}, {"lastMap", "1"}, {"recordMap", "1,0,1"}, {"tix", "[0,0,0,0,0]"},
        {"smonTix", "[0,0,0,0,0]"}, {"smonExp", "[0,0,0,0,0]"}, {"smonRwdLev", "[0,0,0,0,0]"},
        {"upgMetal", "[0,0,0,0,0,0,0]"}, {"portrait", "[1,1,0,1,0,0]"}, {"costume", "[0,0]"}, {"titEquip", "0"},
        {"titHold", "[]"}, {"goldUpgrade", "[0,0,0,0,0,0,0,0,0,0,0]"},
        {"gameOptions", "[0,0.5,0.5,1,2,1,0,0,700,0.5,0.5,0,0,0,0,0,0,0,0,100,0]"}, {"statStoneEquip", "[0,0,0,0,0,0]"}}},
      {"invtWpn", inventory({30501, 31001})},
      {"invtSwpn", inventory({40001, 40501})},
      {"invtArm", inventory({60001, 60401})},
      {"invtBoot", inventory({70001})},
      {"invtAcc", inventory({50001})},
      {"invtUse", json::array()},
      {"statStone", json::array()}};
}

void UserDataTest::SetUp() {
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  LoadToEnd();
  NetworkManager::Instance()->UpdateServerTime(kSampleNoon);
  // Borrowed from the scene manager, which keeps ownership; the fixture must not delete it.
  user = GameSceneManager::Instance()->userData.get();
  ASSERT_NE(user, nullptr);
}

// Looks the hero up on every call, so a test that loads twice doesn't hold on to an earlier hero.
HeroData& UserDataTest::hero() { return *user->CurrentHero(); }

}  // namespace user_data_test
