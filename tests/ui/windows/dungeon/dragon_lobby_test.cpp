// The Dragon lobby over its built template on the battle scene's field map, opened as the hub opens
// it: this week's step and score from the loopback server's ranking, the maintenance countdown
// from the last ping, and the sweep (a stored best score, one roll of the reward group per count,
// merged, tickets cut to those held).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/world/modes/dragon/dragon_map_info.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/dragon_clear_data.h"
#include "net/login_type.h"
#include "battle/characters/hero_portrait_data.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/random.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "support/english_texts.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/dungeon/dragon_dungeon_window.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/dungeon_window.h"

namespace {

using namespace dungeon_test;
using ZELRA::Dragon::DragonClearData;

// Fixture for the lobby tests. SetUp fixes the random seed and finds the hero's Dragon record,
// Open walks the same buttons as a player, and UntilIdle lets the loopback server's answers
// arrive. Tests change the record or the wealth before Open, so the lobby is built from those
// values.
class DragonLobbyTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so the fatal failure is
    // checked here before anything that may not exist is used.
    if (HasFatalFailure()) return;
    test_support::InstallEnglishTexts({
        {"sweep_text", "Sweep [n] times?"},
        {"confirm2", "OK"},
        {"cancel", "Cancel"},
        {"normal", "Normal"},
        {"rank_limit_time", "Ranking ends in {0}"},
        {"rank_maintenance", "Maintenance ends in {0}"},
        {"day", "d"},
        {"need_more_level", "Needs level {0}"},
        {"sweep_notscore_text2", "No score yet"},
        {"dragon_stage_info", "Stage {0}"},
        {"dragon_score", "Score {0}"},
        {"equip_level_fail", "Level too low"},
    });
    Frames(1);
    // A fixed seed makes the rolls repeat from run to run; the sweep test sets its own seed again
    // right before the rolls it compares.
    platform::Random::InitState(3);
    // The cast gives null both for a missing record and for one of another type, so the one ASSERT
    // covers both.
    record = dynamic_cast<DragonClearData*>(Hero().modeProgress.GetClearData(MapType::Dragon));
    ASSERT_NE(record, nullptr);
    // The sign-in test leaves an access token on the network manager. Token and address are kept
    // here, and TearDown puts them back.
    keptToken = net->accessToken;
    keptUrl = net->gameApiUrl;
  }
  void TearDown() override {
    // TearDown runs even when SetUp ended early, so net may still be null. The values go back
    // before the base fixture takes its own things down.
    if (net != nullptr) {
      net->accessToken = keptToken;
      net->gameApiUrl = keptUrl;
    }
    DungeonTest::TearDown();
  }

  // The lobby as the player opens it: the bottom bar's Dungeon toggle, then the hub's Dragon button.
  DragonDungeonWindow* Open() {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    EXPECT_NE(menu, nullptr);
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // hence the plain null return. Callers ASSERT on the result.
    if (menu == nullptr) return nullptr;
    // The toggles are indexed from 0 while the window types used here count from 1, so the type's
    // value less one picks the toggle.
    EXPECT_TRUE(menu->MainToggles().at(static_cast<size_t>(UI::Battle::BottomWindow::WindowType::Dungeon) - 1)->Click());
    Frames(5);
    auto* hub = UI::UIManager::Instance()->GetActiveWidget<DungeonWindow>();
    EXPECT_NE(hub, nullptr);
    if (hub == nullptr) return nullptr;
    EXPECT_TRUE(UI::FindPart<platform::Button>(hub->node(), "btnDragon")->Click());
    // The window may take some frames to appear. The wait ends as soon as it is active, and after
    // 60 frames null is returned.
    for (int i = 0; i < 60 && Lobby() == nullptr; ++i) Frames(1);
    return Lobby();
  }
  static DragonDungeonWindow* Lobby() { return UI::UIManager::Instance()->GetActiveWidget<DragonDungeonWindow>(); }
  // Frames with a little real time for the transport until the request queue is idle.
  void UntilIdle() {
    // With 5 ms of sleep a round, 400 rounds allow at least two seconds. The condition i > 3 asks
    // for five frames first, so a request that is queued a few frames late is not mistaken for an
    // idle queue. Running out of rounds reports nothing here; the caller's expectations then fail.
    for (int i = 0; i < 400; ++i) {
      Frames(1);
      if (!net->IsRequestInFlight() && net->QueuedRequestCount() == 0 && i > 3) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // A missing label counts as hidden. Only the node's own active flag is read, not those of its
  // parents.
  static bool Shown(const platform::Label* label) { return label != nullptr && label->node()->activeSelf(); }
  // A ping answer as the server's plain reply.
  void Ping(const std::string& data) {
    // useEncrypt is static and so shared by every test in the process. It is off just for this
    // call, which lets OnPing read plain JSON, and then gets its former value back.
    const bool encrypted = NetworkManager::useEncrypt;
    NetworkManager::useEncrypt = false;
    net->OnPing(NetworkRequestResult::Success, R"({"success":true,"status":{"code":0,"message":""},"data":)" + data + "}");
    NetworkManager::useEncrypt = encrypted;
  }

  // Points into the hero's own progress and is not owned here; what a test writes through it is
  // what the lobby reads.
  DragonClearData* record = nullptr;
  std::optional<std::string> keptToken;
  std::string keptUrl;
};

// Two rows are ranked, and the labels must come from the row whose userId is the player's own. The
// rival's step 6 and score 990000 differ from the player's 4 and 412500, so picking the wrong row
// would show in both labels.
TEST_F(DragonLobbyTest, ThisWeeksStepAndScoreComeFromThePlayersOwnRankingRow) {
  // The player signs in on the loopback server, which ranks them third this week.
  bool created = false;
  net->CreateUser(ZELRALoginType::Guest, "pot-dragon", "Hanbyeol", HeroPortraitData(),
                  [&](NetworkRequestResult, const auto&, const auto&) { created = true; });
  // The callback writes to a local by reference, so the request has to finish while this test body
  // is still running.
  UntilIdle();
  ASSERT_TRUE(created);
  ASSERT_TRUE(net->accessToken.has_value());
  Game::Network::Server::RankResponse::RankUser rival;
  rival.userId = "rival";
  rival.rank = 1;
  rival.score = "990000";
  rival.step = 6;
  server->AddRankRow("dragontw", rival);
  Game::Network::Server::RankResponse::RankUser self;
  // The id is read after the sign-in and has to equal the one the lobby looks for, or the row
  // would count as another player's.
  self.userId = NetworkManager::GetUUID();
  self.rank = 2;
  self.score = "412500";
  self.step = 4;
  server->AddRankRow("dragontw", self);

  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(Shown(lobby->txtBestStep)) << "hidden while the ranking has not answered";
  EXPECT_FALSE(Shown(lobby->txtBestScore));
  UntilIdle();
  // The answer has arrived by now; two more frames let the labels follow it.
  Frames(2);
  EXPECT_EQ(lobby->ThisWeekBestStep(), 4);
  ASSERT_TRUE(Shown(lobby->txtBestStep));
  EXPECT_EQ(lobby->txtBestStep->text(), "Stage 4");
  ASSERT_TRUE(Shown(lobby->txtBestScore));
  EXPECT_EQ(lobby->txtBestScore->text(), "Score 412500");
}

// A reply can succeed as a transfer and still carry no usable data. It must be logged as a failure
// and leave the lobby as it was before any answer: labels hidden, step 0.
TEST_F(DragonLobbyTest, ARankingReplyThatDoesNotDecipherFailsAndKeepsTheLabelsHidden) {
  // The ranking is answered 200 with a plain body: a Success reply that does not decipher.
  server->FailNext(200, 1);
  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  UntilIdle();
  Frames(3);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "GAME_API_RANK [Fail]FAIL(no data)"));
  EXPECT_FALSE(Shown(lobby->txtBestStep));
  EXPECT_FALSE(Shown(lobby->txtBestScore));
  EXPECT_EQ(lobby->ThisWeekBestStep(), 0);

  // The reply handler itself: a Success text that is no cipher becomes no record.
  NetworkRequestResult result = NetworkRequestResult::Success;
  std::optional<NetworkManager::Response<Game::Network::Server::RankResponse>> reply;
  std::string info;
  // Called directly, without a request: result goes in as Success, and reply and info are filled
  // by reference. The text cannot be read, so reply stays empty and info holds the same words that
  // the log line above ends with.
  NetworkManager::PreProcess(result, "not a cipher", reply, info);
  EXPECT_FALSE(reply.has_value());
  EXPECT_EQ(info, "FAIL(no data)");
}

// Until the start time the countdown runs to the start; from then on it runs to the end, and after
// the end the label is hidden.
TEST_F(DragonLobbyTest, TheMaintenanceCountdownShowsDaysOrHoursAndMinutes) {
  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsCheckTimeRunning());
  struct Case {
    int64_t start;  // seconds from now
    int64_t end;
    const char* text;  // empty: hidden
  };
  // 90061 s is 1 day, 1 hour, 1 minute and 1 second, and from a day upwards only the days are
  // shown. 3720 s is 1 hour and 2 minutes. A start of 0 has already been reached, so the 1800 s to
  // the end count as 30 minutes. In the last row the end is reached too.
  const std::vector<Case> cases = {
      {90061, 100000, "Ranking ends in 1d"},
      {3720, 8000, "Ranking ends in 01:02"},
      {0, 1800, "Maintenance ends in 00:30"},
      {-60, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Read again for each case, because the ping carries absolute server times and the offsets are
    // meant from this moment.
    const int64_t now = NetworkManager::ServerTime();
    Ping(R"({"dragonTime":[)" + std::to_string(now + c.start) + "," + std::to_string(now + c.end) + "]}");
    // Called by hand so that the label follows this ping at once, without waiting for the
    // routine's next tick.
    lobby->UpdateDragonCheckTime();
    EXPECT_EQ(Shown(lobby->txtRewardCheckTime), c.text[0] != '\0');
    if (c.text[0] != '\0') {
      EXPECT_EQ(lobby->txtRewardCheckTime->text(), c.text);
    }
  }
  lobby->OnClickClose();
  Frames(2);
  EXPECT_EQ(Lobby(), nullptr);
}

// The toggle asks for ten sweeps, but three tickets are held, so min(10, 3) = 3 are asked for,
// rolled and paid. The same seed is then used to work out the expected rewards independently.
TEST_F(DragonLobbyTest, ThreeTicketsAtTheTenToggleSweepThreeRollsMerged) {
  // Any score above zero will do; at zero the sweep is refused before the dialog opens.
  record->BestScore = CustomBigInteger(125000);
  Hero().wealth.Set(GoodsType::Dragon, 3);
  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  UntilIdle();
  EXPECT_FALSE(lobby->PreviewRewards().empty()) << "one roll previewed";
  lobby->quickClearCountToggles.at(1)->SetIsOn(true);
  ASSERT_TRUE(UI::FindPart<platform::Button>(lobby->node(), "btnQuickClear")->Click());
  UICommonPopup* ask = lobby->QuickClearConfirmPopup();
  ASSERT_NE(ask, nullptr);
  EXPECT_NE(ask->MessageLabel()->text().find("Sweep 3 times?"), std::string::npos) << ask->MessageLabel()->text();

  // The preview has already used the generator, so the seed is set again just before the
  // confirmation. The sweep's rolls then start from a known state that can be repeated below. A
  // roll added between here and the sweep's own would break the comparison.
  platform::Random::InitState(77);
  ASSERT_TRUE(ask->OkButton()->Click());
  // Four seconds are 80 frames of 1/20 s, enough for the spinner to close and the result window to
  // open.
  Seconds(4.0f);
  EXPECT_NE(UI::UIManager::Instance()->GetActiveWidget<DragonQuickClearWindow>(), nullptr);
  EXPECT_EQ(lobby->QuickClearLockUIId(), 0);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow()) << "the spinner closed with the completion";
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Dragon), 0);
  const auto* result = lobby->QuickClearResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->clearCount, 3);
  EXPECT_EQ(result->phase, 0) << "no ranking row: step 0";
  EXPECT_FALSE(result->isNewRecord);

  // The rewards are three rolls of the group, merged as the drop tables merge them.
  platform::Random::InitState(77);
  std::vector<Item::RewardItemData> expected;
  const auto* row = TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1);
  TableManager::Instance()->GetDropItems(expected, row->reward, 3, true);
  ASSERT_NE(result->rewards, nullptr);
  ASSERT_EQ(result->rewards->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*result->rewards)[i].no, expected[i].no);
    EXPECT_EQ((*result->rewards)[i].count, expected[i].count);
    // Each reward is compared with those before it: no two entries may share both number and type,
    // which is what merging means here.
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE((*result->rewards)[j].no == expected[i].no && (*result->rewards)[j].type() == expected[i].type());
  }

  // Other logs may have been written as well, so only those with the Dragon content name are kept.
  // Exactly one must remain, and it carries the ticket change as the string "-3".
  std::vector<json> logs;
  for (const auto& stored : Logs(1))
    if (stored.body["content"] == "드래곤 던전") logs.push_back(stored.body);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_1_소탕");
  EXPECT_EQ(logs[0]["record"][0]["incDecQty"], "-3");
}

// Tickets alone are not enough. With no score the button gives a toast instead of the dialog, and
// all five tickets stay.
TEST_F(DragonLobbyTest, ABestScoreOfZeroCannotSweep) {
  Hero().wealth.Set(GoodsType::Dragon, 5);
  // Makes sure the sample player starts without a score, as the test does not set one.
  ASSERT_EQ(record->BestScore.CompareTo(int64_t{0}), 0);
  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(UI::FindPart<platform::Button>(lobby->node(), "btnQuickClear")->Click());
  EXPECT_EQ(lobby->QuickClearConfirmPopup(), nullptr);
  EXPECT_EQ(Toasts().back(), "No score yet");
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Dragon), 5);
}

// The rewards are rolled before anything is paid. When the roll gives nothing, the sweep stops
// with both tickets kept, no spinner, no result and nothing marked for saving.
TEST_F(DragonLobbyTest, AnEmptyRollRefusesTheSweepBeforeATicketIsTaken) {
  // The row belongs to the shared table, so a change to it would reach later tests if it were not
  // undone.
  auto* row = const_cast<ZELRA::Dragon::DragonMapInfo*>(TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1));
  ASSERT_NE(row, nullptr);
  // A drop group without rows, put back however the case ends.
  struct Restore {
    ZELRA::Dragon::DragonMapInfo* row;
    int32_t group;
    // Runs on every way out of the test, including the return inside a failed ASSERT. The old
    // group was copied when restore was made, before the row is changed below.
    ~Restore() { row->reward = group; }
  } restore{row, row->reward};
  row->reward = 987654;
  record->BestScore = CustomBigInteger(10);
  Hero().wealth.Set(GoodsType::Dragon, 2);
  DragonDungeonWindow* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  lobby->quickClearCountToggles.at(0)->SetIsOn(true);
  ASSERT_TRUE(UI::FindPart<platform::Button>(lobby->node(), "btnQuickClear")->Click());
  // The dialog still opens, since score and tickets are fine; the refusal comes only after OK.
  ASSERT_NE(lobby->QuickClearConfirmPopup(), nullptr);
  ASSERT_TRUE(lobby->QuickClearConfirmPopup()->OkButton()->Click());
  // Two frames are enough, as no spinner is expected to be waited out.
  Frames(2);
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Dragon), 2);
  EXPECT_EQ(lobby->QuickClearLockUIId(), 0) << "no spinner";
  EXPECT_EQ(lobby->QuickClearResult(), nullptr);
  EXPECT_FALSE(net->SaveUserSheetTypeList().Contains(UserSheetType::tix));
}

}  // namespace
