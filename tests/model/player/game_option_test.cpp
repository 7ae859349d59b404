/*
 * Checks the local options record and its key bindings: the speed limits, the preference key,
 * saving and loading as JSON text, and copying. A save stores the two names and the inventory
 * filter but not the game speed or the keys. A load takes the names from its arguments when
 * nothing usable is stored and then falls back to default values. The tests swap in a preference
 * store held in memory, since the options read and write through the global Preferences.
 */
#include "model/player/game_option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

using platform::KeyCode;
using platform::LogLevel;

// A fresh in-memory preference store per test.
class GameOptionTest : public ::testing::Test {
 protected:
  // SetCurrent hands back the store it replaces; the fixture owns it meanwhile and puts it back in
  // the destructor, so no later test sees this one's entries.
  GameOptionTest() : previous(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {}
  ~GameOptionTest() override { platform::Preferences::SetCurrent(std::move(previous)); }

  std::unique_ptr<platform::PreferenceStore> previous;
};

TEST_F(GameOptionTest, GameSpeedIsClampedToItsRange) {
  GameOption option;
  EXPECT_EQ(option.GameSpeed, 1.0f);
  // Each pair is the speed asked for and the speed kept: 0 and -3 rise to 0.01, 500 drops to 100,
  // and the values inside the range or on its edge pass unchanged.
  for (auto [given, stored] : std::vector<std::pair<float, float>>{{0.0f, 0.01f}, {500.0f, 100.0f}, {-3.0f, 0.01f},
                                                                   {0.5f, 0.5f}, {100.0f, 100.0f}}) {
    option.ApplyGameSpeed(given);
    EXPECT_EQ(option.GameSpeed, stored) << given;
  }
}

TEST_F(GameOptionTest, TheSaveKeyJoinsServerAndHeroNames) {
  EXPECT_EQ(GameOption::GetSaveKey("Asia", "Hero"), "GAME_OPTION_Asia_Hero");
  // Nothing sets the names, so every save lands under the separator alone.
  EXPECT_EQ(GameOption::GetSaveKey("", ""), "GAME_OPTION__");
}

TEST_F(GameOptionTest, SaveToLocalWritesTheNamesAndLoadFromLocalReadsThemBack) {
  GameOption saved("Asia", "Hero");
  saved.GameSpeed = 3.0f;
  saved.invenFilter.insert_or_assign(ItemType::Armor, SubType::Leather);
  saved.invenFilter.insert_or_assign(ItemType::Weapon, SubType::Bow);
  saved.SaveToLocal();
  const std::string text = platform::Preferences::GetString("GAME_OPTION_Asia_Hero");
  // The filter is saved as two parallel arrays in insertion order: Armor (3) pairs with Leather
  // (24), then Weapon (1) with Bow (7). Sorting the keys would change the text.
  EXPECT_EQ(text, R"({"serverName":"Asia","heroName":"Hero","invenFilter":{"keys":[3,1],"values":[24,7]}})");

  GameOption loaded;
  loaded.GameSpeed = 2.0f;
  // This entry is absent from the saved record, so it shows that a load replaces the filter
  // instead of merging into it.
  loaded.invenFilter.insert_or_assign(ItemType::Boot, SubType::Boot);
  loaded.LoadFromLocal("Asia", "Hero");
  EXPECT_EQ(loaded.serverName, "Asia");
  EXPECT_EQ(loaded.heroName, "Hero");
  EXPECT_EQ(loaded.GameSpeed, 2.0f);  // the speed is never stored
  EXPECT_EQ(loaded.invenFilter, saved.invenFilter);
  EXPECT_EQ(loaded.invenFilter.begin()->first, ItemType::Armor);  // in the saved order
}

TEST_F(GameOptionTest, NothingStoredGivesTheDefaults) {
  GameOption option;
  option.GameSpeed = 5.0f;
  option.LoadFromLocal("Asia", "Nobody");
  EXPECT_EQ(option.serverName, "Asia");
  EXPECT_EQ(option.heroName, "Nobody");
  // Unlike a successful load, which leaves the speed alone, a load that finds nothing resets it to
  // 1.
  EXPECT_EQ(option.GameSpeed, 1.0f);
  KeyCode code{};
  EXPECT_TRUE(option.keySet.TryGetValue(KeyType::Attack, code));
  EXPECT_EQ(code, KeyCode::Space);
}

TEST_F(GameOptionTest, AStoredTextThatIsNoRecordIsLoggedAndGivesTheDefaults) {
  // Three ways to fail: text that does not parse, valid JSON that is not an object, and an object
  // whose member has the wrong type.
  for (const char* stored : {"not json", "[1, 2]", "{\"serverName\": 5}"}) {
    SCOPED_TRACE(stored);
    platform::Preferences::SetString(GameOption::GetSaveKey("S", "H"), stored);
    GameOption option;
    option.GameSpeed = 4.0f;
    platform::LogCapture capture;
    option.LoadFromLocal("S", "H");
    const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(errors[0].rfind(GameOption::LOAD_FAIL_ERROR, 0), 0u) << errors[0];
    EXPECT_GT(errors[0].size(), std::string(GameOption::LOAD_FAIL_ERROR).size());  // the failure's message follows
    EXPECT_EQ(option.GameSpeed, 1.0f);
    EXPECT_EQ(option.serverName, "S");
    EXPECT_EQ(option.heroName, "H");
    // The fallback also fills the key table, with one entry for each default binding.
    EXPECT_EQ(option.keySet.codeValueTable.size(), KeySet::keyDatas.size());
  }
}

TEST_F(GameOptionTest, CopyToTakesNamesAndSpeedAndRebuildsTheKeys) {
  GameOption from("A", "B");
  from.GameSpeed = 7.0f;
  from.invenFilter.insert_or_assign(ItemType::Armor, SubType::Silk);
  GameOption to;
  // A binding only the target has; it must be gone after the copy, because the keys are built anew
  // from the defaults and not merged.
  to.keySet.codeValueTable[KeyType::AutoBattle] = KeyCode::Q;
  from.CopyTo(to);
  EXPECT_EQ(to.invenFilter.size(), 0u);  // the filter is not copied
  EXPECT_EQ(to.serverName, "A");
  EXPECT_EQ(to.heroName, "B");
  EXPECT_EQ(to.GameSpeed, 7.0f);
  KeyCode code{};
  EXPECT_FALSE(to.keySet.TryGetValue(KeyType::AutoBattle, code));
}

TEST(KeySetTest, LoadTableGivesTheDefaultBindings) {
  KeySet keys;
  KeyCode code{};
  EXPECT_FALSE(keys.TryGetValue(KeyType::Attack, code));  // empty until loaded
  keys.LoadTable();
  // The numbers are the raw KeyCode values: 32 is the Space that Attack is bound to in the
  // defaults above, and the eight skills take the consecutive codes 49 to 56.
  const std::vector<std::pair<KeyType, int>> expected = {
      {KeyType::Chatting, 13}, {KeyType::Attack, 32},  {KeyType::Skill01, 49}, {KeyType::Skill02, 50},
      {KeyType::Skill03, 51},  {KeyType::Skill04, 52}, {KeyType::Skill05, 53}, {KeyType::Skill06, 54},
      {KeyType::Skill07, 55},  {KeyType::Skill08, 56}};
  for (auto [type, value] : expected) {
    ASSERT_TRUE(keys.TryGetValue(type, code)) << static_cast<int>(type);
    EXPECT_EQ(static_cast<int>(code), value);
  }
  for (KeyType unbound : {KeyType::QuickSlot01, KeyType::QuickSlot02, KeyType::AutoBattle, KeyType::None})
    EXPECT_FALSE(keys.TryGetValue(unbound, code)) << static_cast<int>(unbound);
  // Together with the loop over expected, the count proves that there is no binding beyond those
  // ten.
  EXPECT_EQ(keys.codeValueTable.size(), 10u);
}

}  // namespace
