// The Gold Cave lobby over its built template on the battle scene's field map, opened as the hub
// opens it: the opening hours on the manual server clock, the free entry of each UTC date, the
// floor list, and the sweep of the best floor (free entries first, the pay from the best run times
// the gold bonus, worked out before anything is taken).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_slot_option_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/random.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "support/english_texts.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_map_button_list.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"
#include "ui/windows/dungeon/mode_map_button.h"

namespace {

using namespace dungeon_test;
using ZELRA::GoldCave::GoldCaveClearData;

// Seconds in a day. The remainder of a Unix time divided by it is the time of day in UTC, so
// taking that remainder away gives midnight.
constexpr int64_t kDay = 86400;
// 00:00:00 UTC of the sample player's date.
constexpr int64_t kMidnight = user_data_test::kSampleNoon - user_data_test::kSampleNoon % kDay;
// 23:54:59 UTC, the last second in which the cave is open; one second more and it is closed.
constexpr int64_t kLastOpenSecond = kMidnight + 23 * 3600 + 54 * 60 + 59;

// Fixture for the lobby tests. A test describes the hero's best run with BestRun and the tickets
// with Tickets, then opens the lobby at a chosen server second. AskSweep and Confirm carry a sweep
// through in two steps, so a test can look at the dialog in between or stop there.
class GoldCaveLobbyTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from there, so the rest is skipped here.
    if (HasFatalFailure()) return;
    test_support::InstallEnglishTexts({
        {"sweep_text", "Sweep [n] times?"},
        {"confirm2", "OK"},
        {"cancel", "Cancel"},
        {"normal", "Normal"},
        {"hard", "Hard"},
        {"nightmare", "Nightmare"},
        {"youneedbeforeclear", "Clear {0} first"},
        {"update_text", "Coming soon"},
        {"enter_unable", "Closed, opens in {0}"},
        {"free_enter_warning", "Free entries go first"},
        {"not_enough_free_enter", "No free entry"},
        {"sweep_notscore_text", "No record"},
        {"sweep_not_text", "Nothing to sweep"},
        {"equip_level_fail", "Level too low"},
        {"equip_floor_best", "Best {0}F"},
        {"equip_floor_best2", "(Lv.{0})"},
        {"level_pass_level", "Lv.{0}"},
        {"error_request_fail", "Request failed ({0})"},
        {"goldcave_name", "Gold Cave {0}F"},
        {"not_enough_goldcave", "No Gold Cave ticket"},
    });
    Frames(1);
    platform::Random::InitState(5);
    // Null for a missing record or one of another type; the ASSERT catches both.
    record = dynamic_cast<GoldCaveClearData*>(Hero().modeProgress.GetClearData(MapType::GoldCave));
    ASSERT_NE(record, nullptr);
  }

  // A best run on floor 1 of Normal by a hero of level 30 (floors 1 and 2 open); the free entry of
  // the day unused.
  void BestRun(int64_t normalGold, int64_t bossGold) {
    // Every field that a sweep reads is written, so a test can call this again between cases and
    // start from the same state.
    Hero().level = 30;
    // One entry, for Normal; there is none for Hard, which the refused sweep test relies on.
    record->record = {1};
    record->BestFloor = 1;
    record->BestKillCount = 21;
    record->BestGoldNormal = normalGold;
    record->BestGoldBoss = bossGold;
    // A last use at time 0 lies on a long past date, so the free entry counts as unused on the
    // sample day.
    record->LastUseFreeTicketTime = 0;
    record->freeTicketCount = 0;
  }
  void Tickets(int64_t count) { Hero().wealth.Set(GoodsType::GoldCave, count); }
  int64_t Tickets() { return Hero().wealth.Get(GoodsType::GoldCave); }

  // The lobby as the hub opens it, at that server second.
  GoldCaveDungeonWindow* Open(int64_t serverTime) {
    // The clock is set before the window is made, since the opening hours and the free entry both
    // depend on it.
    net->UpdateServerTime(serverTime);
    // Uses the mode's window factory directly, which skips the bottom bar and the hub; OpenFromHub
    // takes the whole way.
    EXPECT_TRUE(BattleBottomWidget::CreateModeWindow(MapType::GoldCave, Scene()));
    // Waits up to 60 frames for the window and stops when it is active. One more frame lets it
    // settle before the labels are read.
    for (int i = 0; i < 60 && Lobby() == nullptr; ++i) Frames(1);
    Frames(1);
    return Lobby();
  }
  // The same through the bottom bar's Dungeon toggle and the hub's Gold Cave button.
  GoldCaveDungeonWindow* OpenFromHub(int64_t serverTime) {
    net->UpdateServerTime(serverTime);
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    // EXPECT goes on after a failure and ASSERT is not possible with a return value, so null is
    // returned by hand for the caller to check.
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return nullptr;
    EXPECT_TRUE(menu->MainToggles().at(static_cast<size_t>(UI::Battle::BottomWindow::WindowType::Dungeon) - 1)->Click());
    Frames(5);
    auto* hub = UI::UIManager::Instance()->GetActiveWidget<DungeonWindow>();
    EXPECT_NE(hub, nullptr);
    if (hub == nullptr) return nullptr;
    EXPECT_TRUE(UI::FindPart<platform::Button>(hub->node(), "btnGoldCave")->Click());
    for (int i = 0; i < 60 && Lobby() == nullptr; ++i) Frames(1);
    Frames(1);
    return Lobby();
  }
  static GoldCaveDungeonWindow* Lobby() { return UI::UIManager::Instance()->GetActiveWidget<GoldCaveDungeonWindow>(); }
  // False when no button is found at the path or when the click is not accepted.
  static bool Press(const UI::UIWidget* lobby, const char* path) {
    auto* button = UI::FindPart<platform::Button>(lobby->node(), path);
    return button != nullptr && button->Click();
  }
  // Sweep with the count toggle (0: x1, 1: x10); the confirm dialog, or null when none opened.
  static UICommonPopup* AskSweep(GoldCaveDungeonWindow* lobby, size_t countToggle) {
    // The count is chosen before the press, as the dialog's text already names the number of
    // sweeps. The result of the press is not checked, because a refused sweep is told by the null
    // dialog.
    lobby->quickClearCountToggles.at(countToggle)->SetIsOn(true);
    Press(lobby, "btnQuickClear");
    return lobby->QuickClearConfirmPopup();
  }
  // Confirms a sweep and waits out the spinner: the sweep result window.
  GoldCaveQuickClearWindow* Confirm(UICommonPopup* ask) {
    EXPECT_TRUE(ask->OkButton()->Click());
    // 80 frames of 1/20 s, long enough for the spinner to end and the result window to open.
    Seconds(4.0f);
    return UI::UIManager::Instance()->GetActiveWidget<GoldCaveQuickClearWindow>();
  }
  std::vector<json> SweepLogs(size_t atLeast) {
    // The minimum applies to all logs; those of other content are dropped afterwards, so fewer
    // than atLeast may come back. Callers check the size.
    std::vector<json> found;
    for (const auto& log : Logs(atLeast))
      if (log.body["content"] == "황금 동굴") found.push_back(log.body);
    return found;
  }

  // Not owned; it points into the hero's progress, so writes reach the lobby directly.
  GoldCaveClearData* record = nullptr;
};

// Checks both sides of the closing second and the first second of the next date. The static check,
// the label, the sweep and both entry buttons have to agree on whether the cave is open.
TEST_F(GoldCaveLobbyTest, TheCaveClosesAt235500UtcAndOpensAtMidnight) {
  BestRun(100, 50);
  Tickets(3);
  struct Case {
    const char* name;
    int64_t time;
    bool open;
    const char* closingLabel;
  };
  // The label counts down to 23:55:00. At 23:54:59 one second is left; at midnight it is the full
  // 23 hours and 55 minutes. While the cave is closed the label is empty.
  const std::vector<Case> cases = {
      {"23:54:59", kLastOpenSecond, true, "01s"},
      {"23:55:00", kLastOpenSecond + 1, false, ""},
      {"00:00:00 the next date", kMidnight + kDay, true, "23:55:00s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GoldCaveDungeonWindow::CheckOpenTime(c.time), c.open);
    GoldCaveDungeonWindow* lobby = Open(c.time);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->remainTimeOpentimeLabel->text(), c.closingLabel);
    // The hero has tickets, a free entry and a cleared floor, so the hour is the only thing that
    // can refuse this sweep.
    UICommonPopup* ask = AskSweep(lobby, 0);
    EXPECT_EQ(ask != nullptr, c.open);
    if (ask != nullptr) {
      // Cancelled, so the open cases spend nothing and the three tickets are still there for the
      // next case.
      ask->CancelButton()->Click();
      Frames(2);
    } else {
      EXPECT_EQ(Toasts().back(), "Closed, opens in 05:00s") << "five minutes until the cave opens";
      // Entry with a ticket and the free entry are refused the same way, nothing spent.
      const size_t toasts = Toasts().size();
      Press(lobby, "btnEnter");
      Press(lobby, "btnEnterFree");
      EXPECT_EQ(Toasts().size(), toasts + 2);
      EXPECT_EQ(Tickets(), 3);
      // Still the field map: neither button has started to load the cave.
      EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
    }
    // Closed so that the next case opens a new lobby at its own time.
    lobby->OnClickClose();
    Frames(2);
  }
}

// The free entry belongs to a UTC date and does not run on a 24 hour wait. Used at 23:00, it is
// gone at 23:54:59 and back at midnight, one hour after the use.
TEST_F(GoldCaveLobbyTest, AFreeEntryUsedAt2300ComesBackAtTheNextMidnightAndEntersTheCave) {
  BestRun(100, 50);
  // Without tickets only the free entry can let the hero in.
  Tickets(0);
  record->LastUseFreeTicketTime = kMidnight + 23 * 3600;
  GoldCaveDungeonWindow* lobby = Open(kLastOpenSecond);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->GetFreeTicketCount(), 0);
  EXPECT_EQ(lobby->freeTicketAmountLabel->text(), "0 / 1");
  Press(lobby, "btnEnterFree");
  EXPECT_EQ(Toasts().back(), "No free entry");

  // The labels follow the clock once per server second, without a refresh.
  net->UpdateServerTime(kMidnight + kDay);
  Frames(1);
  EXPECT_EQ(lobby->freeTicketAmountLabel->text(), "1 / 1") << "a new UTC date, under 24 hours after the use";
  EXPECT_EQ(lobby->remainTimeOpentimeLabel->text(), "23:55:00s");

  // The free button logs the entry with change 0 and enters the selected floor (the record + 1);
  // the run spends it.
  ASSERT_TRUE(Press(lobby, "btnEnterFree"));
  EXPECT_EQ(BattleScene::loadMapType, MapType::GoldCave);
  // The best cleared floor is 1, so floor 2 is selected, as the log's "Normal_2" below also shows.
  // The hero's level 30 is enough for it.
  EXPECT_EQ(BattleScene::loadMapId, 50002);
  // Entering alone does not use up the free entry; it still counts as 1 on the new date.
  EXPECT_EQ(record->GetFreeTicketCount(kMidnight + kDay), 1);
  const std::vector<json> logs = SweepLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_2_무료입장");
  const std::string records = logs[0]["record"].dump();
  EXPECT_NE(records.find("황금 동굴 무료입장권"), std::string::npos) << records;
  // Lets the map load that the button started come to its end before the fixture is taken down.
  RunUntilLoaded(nullptr);
}

// One free entry and four tickets make five, below the ten of the toggle, so five sweeps are
// offered and all of both are spent.
TEST_F(GoldCaveLobbyTest, OneFreeEntryAndFourTicketsSweepFiveTimesAtTheTenToggle) {
  BestRun(100, 20);
  Tickets(4);
  GoldCaveDungeonWindow* lobby = Open(kMidnight + 10 * 3600);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->freeTicketAmountLabel->text(), "1 / 1");
  UICommonPopup* ask = AskSweep(lobby, 1);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->MessageLabel()->text(), "Gold Cave 1F\nSweep 5 times?\nFree entries go first");
  // Taken before the confirmation, so the difference below is the pay of this sweep alone.
  const int64_t goldBefore = Hero().wealth.Get(GoodsType::Gold);
  GoldCaveQuickClearWindow* window = Confirm(ask);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow()) << "the spinner closed with the completion";
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(lobby->GetFreeTicketCount(), 0);
  EXPECT_EQ(lobby->freeTicketAmountLabel->text(), "0 / 1") << "the lobby refreshes after the sweep";
  const auto* result = lobby->QuickClearResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->clearCount, 5);
  // A run brings 100 normal and 20 boss gold, so five runs give 120 x 5 = 600 before the bonus.
  EXPECT_EQ(result->goldBase, 600);
  // The hero gets goldTotal, which includes the gold bonus, and not the base amount.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gold) - goldBefore, result->goldTotal);
  ASSERT_FALSE(saved.empty()) << "the sweep saved at once";

  const std::vector<json> logs = SweepLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_1_소탕");
  // The order of the rows is fixed: tickets first, then the free entry, then the gold. The
  // quantities are strings.
  const json& rows = logs[0]["record"];
  ASSERT_GE(rows.size(), 3u) << rows.dump();
  // Tickets 4 -> 0, then the free entry 1 -> 0, then the gold.
  EXPECT_EQ(rows[0]["prevQty"], "4");
  EXPECT_EQ(rows[0]["incDecQty"], "-4");
  EXPECT_EQ(rows[0]["nowQty"], "0");
  EXPECT_EQ(rows[1]["code"], "황금 동굴 무료입장권");
  EXPECT_EQ(rows[1]["prevQty"], "1");
  EXPECT_EQ(rows[1]["incDecQty"], "-1");
  EXPECT_EQ(rows[1]["nowQty"], "0");
}

// Follows one pay through all its steps with a bonus that does not come out even, so that a change
// in rounding or in the order of the steps can be noticed.
TEST_F(GoldCaveLobbyTest, TheWorkedPayOfTheBestRunAtAGoldBonusOf1Point2345678) {
  BestRun(1234, 500);
  // 01:00 of the same date, so that ten tickets alone pay for the ten sweeps.
  record->LastUseFreeTicketTime = kMidnight + 3600;  // today's free entry is spent
  Tickets(10);
  // A weapon slot-option line of 234568 per million raises the gold bonus to 1.2345678 (as a float).
  Hero().slotOptionInfo.Reset();
  Game::Network::Server::HeroSlotOptionPresetItemResponse line{1, "SlotOption_gold_up", 234568};
  Hero().slotOptionInfo.GetPresetData(0, EquipSlot::Weapon)->current[0].Reset(line);
  // Worked out afresh from the hero, to be sure of the bonus before the sweep is judged by it.
  CharacterRuntimeStat stat;
  stat.Refresh(&Hero(), nullptr);
  // The stat is a float, so it is compared within a small tolerance and not for equality.
  ASSERT_NEAR(stat.Get(StatType::GoldBonus), 1.2345678, 5e-7);
  // Cutting off after six decimals gives 1,234,567. The pay below uses 1,234,570, the same value
  // rounded to tens.
  ASSERT_EQ(static_cast<int64_t>(stat.Get(StatType::GoldBonus) * 1e6), 1234567) << "D before its rounding";

  GoldCaveDungeonWindow* lobby = Open(kMidnight + 12 * 3600);
  ASSERT_NE(lobby, nullptr);
  const int64_t goldBefore = Hero().wealth.Get(GoodsType::Gold);
  UICommonPopup* ask = AskSweep(lobby, 1);
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(Confirm(ask), nullptr);
  const auto* result = lobby->QuickClearResult();
  ASSERT_NE(result, nullptr);
  // Normal and boss gold are multiplied by the ten runs separately: 1234 x 10 = 12340 and 500 x 10
  // = 5000, together 17340.
  EXPECT_EQ(result->normalGetGold, 12340);
  EXPECT_EQ(result->bossGetGold, 5000);
  EXPECT_EQ(result->goldBase, 17340);
  // The exact product is 21407.4438; the fraction is dropped.
  EXPECT_EQ(result->goldTotal, 21407) << "17,340 x 1,234,570 / 1,000,000";
  // The rounded factor 1.23457 as a percentage, so the window shows the same factor that the pay
  // was worked out with.
  EXPECT_NEAR(result->statBonusPercent, 123.457f, 1e-3f);
  EXPECT_TRUE(result->isClear) << "21 kills of a 20 + 1 target";
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gold) - goldBefore, 21407);
  EXPECT_EQ(Tickets(), 0);
}

// The pay is worked out before anything is taken. With no gold in the best run it comes to zero,
// so the sweep ends in an error with both tickets and the free entry kept.
TEST_F(GoldCaveLobbyTest, APayOfNoGoldRefusesTheSweepAndSpendsNothing) {
  BestRun(0, 0);
  Tickets(2);
  GoldCaveDungeonWindow* lobby = Open(kMidnight + 8 * 3600);
  ASSERT_NE(lobby, nullptr);
  UICommonPopup* ask = AskSweep(lobby, 1);
  // The dialog does not look at the pay, so it opens; the refusal follows only on OK.
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(ask->OkButton()->Click());
  Frames(2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "황금 동굴 소탕 보상 지급중 에러 발생"));
  EXPECT_EQ(Toasts().back(), "Request failed (gold cave sweep)");
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(lobby->GetFreeTicketCount(), 1);
  EXPECT_EQ(lobby->QuickClearLockUIId(), 0) << "no spinner";
  // The ticket sheet is not even marked for saving, so nothing was taken and given back.
  EXPECT_FALSE(net->SaveUserSheetTypeList().Contains(UserSheetType::tix));
  EXPECT_EQ(lobby->QuickClearResult(), nullptr);
}

// A sweep needs a best floor, and that floor must be cleared on the difficulty chosen. Each
// failure has its own toast, and neither opens the dialog or takes a ticket.
TEST_F(GoldCaveLobbyTest, ASweepWithoutAClearedBestFloorIsRefused) {
  struct Case {
    const char* name;
    int32_t bestFloor;
    MapDifficulty tab;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"no best floor", 0, MapDifficulty::Normal, "No record"},
      {"best floor cleared on Normal only, Hard chosen", 1, MapDifficulty::Hard, "Nothing to sweep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BestRun(300, 100);
    // Written after BestRun, which sets the best floor to 1 itself.
    record->BestFloor = c.bestFloor;
    Tickets(5);
    GoldCaveDungeonWindow* lobby = Open(kMidnight + 9 * 3600);
    ASSERT_NE(lobby, nullptr);
    // Chosen before the sweep is asked for, as the check goes by the selected difficulty.
    lobby->DifficultyToggle(c.tab)->SetIsOn(true);
    EXPECT_EQ(AskSweep(lobby, 0), nullptr);
    EXPECT_EQ(Toasts().back(), c.toast);
    EXPECT_EQ(Tickets(), 5);
    lobby->OnClickClose();
    Frames(2);
  }
}

// The lobby is reached through the hub here. The hero's level is 30, yet the third floor is listed
// too, with the level 40 that it needs.
TEST_F(GoldCaveLobbyTest, TheFloorButtonsShowTheLevelThatOpensEachFloorAndTheRecordPanel) {
  BestRun(12345, 6789);
  // Two floors are cleared and the best run is moved to floor 2, so the record panel has to show
  // that floor and its level.
  record->record = {2};
  record->BestFloor = 2;
  GoldCaveDungeonWindow* lobby = OpenFromHub(kMidnight + 9 * 3600);
  ASSERT_NE(lobby, nullptr);
  ASSERT_NE(lobby->mapList, nullptr);
  ASSERT_EQ(lobby->mapList->Rows().size(), 3u);
  std::vector<std::string> labels;
  // The list is read through its active items, so the labels are those really on display, in order
  // of floor.
  for (int32_t index : lobby->mapList->ActiveIndexes())
    labels.push_back(UI::FindPart<platform::Label>(lobby->mapList->ActiveItem(index)->node(), "levelLabel")->text());
  EXPECT_EQ(labels, (std::vector<std::string>{"Lv.1", "Lv.20", "Lv.40"}));
  EXPECT_TRUE(lobby->recordToggleObject->IsOn());
  // The level in brackets is that of floor 2, the same Lv.20 as on its button.
  EXPECT_EQ(lobby->levelRecrodLabel->text(), "Best 2F (Lv.20)");
  // Kills of the best run against the floor's target; BestRun gives 21, which just meets it.
  EXPECT_EQ(lobby->killCountRecordLabel->text(), "21 / 21");
  EXPECT_FALSE(lobby->gotGoldSumRecrodLabel->text().empty());
}

}  // namespace
