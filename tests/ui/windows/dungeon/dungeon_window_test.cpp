// The dungeon hub from the bottom menu's Dungeon toggle on its sample template: the mode buttons
// behind their locks and the Dragon level, and the two Dragon notes with the ranking countdown
// from the last ping's times.
#include "ui/windows/dungeon/dungeon_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/modes/dragon/dragon_map_info.h"
#include "data/table_manager.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/dungeon/dungeon_fixture.h"

namespace {

using namespace dungeon_test;
using WindowType = UI::Battle::BottomWindow::WindowType;

// Fixture for the hub. The factories of the five mode windows are replaced by ones that only note
// the mode, so a test can tell which lobby was asked for, and in what order, without building it.
class DungeonWindowTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // The lobbies are counted, not made.
    for (MapType mode : {MapType::Chaos, MapType::Cow, MapType::Dokkebe, MapType::GoldCave, MapType::Dragon})
      BattleBottomWidget::SetModeWindowCreation(mode, [this, mode](GameScene*) { opened.push_back(mode); });
    // The level test edits this row of the shared table, so its open level is kept below and
    // written back in TearDown.
    dragonRow = const_cast<ZELRA::Dragon::DragonMapInfo*>(TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1));
    ASSERT_NE(dragonRow, nullptr);
    openLevel = dragonRow->open_level;
  }
  void TearDown() override {
    // The installed factories capture this fixture, so they have to go before it is destroyed.
    for (MapType mode : {MapType::Chaos, MapType::Cow, MapType::Dokkebe, MapType::GoldCave, MapType::Dragon})
      BattleBottomWidget::SetModeWindowCreation(mode, nullptr);
    // Null when SetUp stopped before the row was found; openLevel then holds no value from the
    // table.
    if (dragonRow != nullptr) dragonRow->open_level = openLevel;
    DungeonTest::TearDown();
  }

  // The hub through the bottom menu's Dungeon toggle.
  DungeonWindow* OpenHub() {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return nullptr;
    // Window types count from 1 here and the toggles from 0, hence the minus one.
    EXPECT_TRUE(menu->MainToggles().at(static_cast<size_t>(WindowType::Dungeon) - 1)->Click());
    Frames(5);
    return UI::UIManager::Instance()->GetActiveWidget<DungeonWindow>();
  }
  // A ping answer as the server's plain reply.
  void Ping(const std::string& data) {
    // The switch is static: it is turned off for this one plain reply and then set back to what it
    // was.
    const bool encrypted = NetworkManager::useEncrypt;
    NetworkManager::useEncrypt = false;
    net->OnPing(NetworkRequestResult::Success, R"({"success":true,"status":{"code":0,"message":""},"data":)" + data + "}");
    NetworkManager::useEncrypt = encrypted;
    // Shows that the answer was really taken in; otherwise a hidden label could pass for the wrong
    // reason.
    ASSERT_TRUE(net->LastPingData().has_value());
  }
  // False when the button is missing as well as when the click is not accepted.
  static bool Press(DungeonWindow* hub, const char* button) {
    auto* found = UI::FindPart<platform::Button>(hub->node(), button);
    return found != nullptr && found->Click();
  }

  // The modes in the order their windows were asked for; tests clear it between steps.
  std::vector<MapType> opened;
  ZELRA::Dragon::DragonMapInfo* dragonRow = nullptr;
  int32_t openLevel = 0;
};

// Three stages: all buttons open their lobby, then two are locked by content, then Dragon alone is
// held back by the hero's level.
TEST_F(DungeonWindowTest, TheButtonsOpenTheLobbiesUnlessLockedAndDragonWaitsForItsLevel) {
  DungeonWindow* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Type(), WindowType::Dungeon);
  for (const char* button : {"btnChaos", "btnCow", "btnDokke", "btnGoldCave", "btnDragon"}) EXPECT_TRUE(Press(hub, button));
  EXPECT_EQ(opened, (std::vector<MapType>{MapType::Chaos, MapType::Cow, MapType::Dokkebe, MapType::GoldCave, MapType::Dragon}));

  opened.clear();
  net->UpdateContentLock(R"({"values":[12,20]})");  // DungeonChaos, DungeonDragon
  // Counted before the presses, so the check below sees only new toasts: one each for Chaos and
  // Dragon, none for Cow, which is not locked.
  const size_t toasts = Toasts().size();
  Press(hub, "btnChaos");
  Press(hub, "btnDragon");
  Press(hub, "btnCow");
  EXPECT_EQ(opened, std::vector<MapType>{MapType::Cow});
  ASSERT_EQ(Toasts().size(), toasts + 2);
  EXPECT_EQ(Toasts().back(), "Locked");

  // Below the Dragon's level: its note shows, and the button names the level.
  net->UpdateContentLock(R"({"values":[]})");
  // Four levels above the hero, whatever the sample's level is. The hub is closed and opened again
  // so that it reads the changed row.
  dragonRow->open_level = Hero().level + 4;
  hub->OnClickClose();
  Frames(3);
  hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(UI::UIManager::Instance()->GetActiveWidget<DungeonWindow>() == hub);
  EXPECT_TRUE(hub->txtDragonLevel->node()->activeSelf());
  EXPECT_EQ(hub->txtDragonLevel->text(), "From level " + std::to_string(Hero().level + 4));
  opened.clear();
  Press(hub, "btnDragon");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Toasts().back(), "Needs level " + std::to_string(Hero().level + 4));
}

// Pop with a mode name goes through the hub: the hub itself is open afterwards, and the named
// lobby was asked for exactly once.
TEST_F(DungeonWindowTest, AModeNamedToTheDungeonToggleOpensItsLobbyOverTheHub) {
  BattleBottomWidget::Pop(WindowType::Dungeon, "Chaos");
  Frames(5);
  EXPECT_NE(UI::UIManager::Instance()->GetActiveWidget<DungeonWindow>(), nullptr);
  EXPECT_EQ(opened, std::vector<MapType>{MapType::Chaos});
}

TEST_F(DungeonWindowTest, TheRankingCountdownTicksFromTheLastPingAndHidesWithoutIt) {
  DungeonWindow* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->IsCheckTimeRunning());
  // No ping answer yet.
  EXPECT_FALSE(hub->txtDragonCheckTime->node()->activeSelf());
  Ping(R"({"closeChat":false})");
  // 1.05 s makes 21 frames of 1/20 s, just over one second, so the routine has ticked at least
  // once since the ping.
  Seconds(1.05f);
  EXPECT_FALSE(hub->txtDragonCheckTime->node()->activeSelf()) << "an answer without dragonTime";

  struct Case {
    int64_t start;  // from now
    int64_t end;
    const char* text;  // empty: hidden
  };
  // 90000 s is 1 day and 1 hour, shown as days only. 3725 s is 1 hour, 2 minutes and 5 seconds,
  // with the seconds dropped. In the third row the start has passed, so the 3570 s to the end
  // count and give 59 full minutes. In the last row both times have passed.
  const std::vector<Case> cases = {
      {86400 + 3600, 90000, "Ranking ends in 1d"},
      {3600 + 120 + 5, 7200, "Ranking ends in 01:02"},
      {-10, 59 * 60 + 30, "Maintenance ends in 00:59"},
      {-10, -5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const int64_t now = NetworkManager::ServerTime();
    // A third time is sent along here; the expected texts depend on the first two only.
    Ping(R"({"dragonTime":[)" + std::to_string(now + c.start) + "," + std::to_string(now + c.end) + "," +
         std::to_string(now + 100000) + "]}");
    hub->UpdateDragonCheckTime();
    EXPECT_EQ(hub->txtDragonCheckTime->node()->activeSelf(), c.text[0] != '\0');
    if (c.text[0] != '\0') {
      EXPECT_EQ(hub->txtDragonCheckTime->text(), c.text);
    }
  }

  // Once a second while shown: a minute later the text follows.
  const int64_t now = NetworkManager::ServerTime();
  Ping(R"({"dragonTime":[)" + std::to_string(now + 3600 + 125) + "," + std::to_string(now + 7200) + "]}");
  // The start is 3725 s away, which reads 01:02. After 61 s, 3664 s are left, or 1 hour, 1 minute
  // and 4 seconds, so the text must have changed to 01:01 without a call by hand.
  Seconds(61.0f);
  EXPECT_EQ(hub->txtDragonCheckTime->text(), "Ranking ends in 01:01");
  // Hidden, the routine stops.
  hub->OnClickClose();
  // The frames let the close take effect before the routine's state is read.
  Frames(3);
  EXPECT_FALSE(hub->IsCheckTimeRunning());
  EXPECT_FALSE(hub->playDragonCheckTime);
}

}  // namespace
