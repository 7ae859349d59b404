// The rankings popup over the battle scene's loopback game server: the combat and level lists with
// the own row, the Dragon lock and maintenance, the Dragon rewards with the countdown and the
// claim, and the player detail a tapped row opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "core/game_event_new_mark.h"
#include "net/network_manager.h"
#include "platform/render/draw_list.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "support/layout_check_support.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/meta/dragon_my_ranking_reward_list_item.h"
#include "ui/windows/meta/dragon_ranking_list_item.h"
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"
#include "ui/windows/meta/game_server_fixture.h"
#include "ui/windows/meta/page_combat_level.h"
#include "ui/windows/meta/page_dragon.h"
#include "ui/windows/meta/panel_dragon_reward.h"
#include "ui/windows/meta/panel_rank_list.h"
#include "ui/windows/meta/ranking_list_item.h"
#include "ui/windows/meta/ranking_popup.h"
#include "ui/windows/meta/ui_rank_info_value.h"
#include "ui/windows/meta/user_info_detail_popup.h"

namespace {

using namespace battle_scene_test;
using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::RankResponse;
using RankUser = RankResponse::RankUser;

// Noon makes offsets easy to read as clock times, and the last day of the year lets a span of more
// than twelve hours cross midnight and the year.
constexpr int64_t kNoon = 1798718400;  // 2026-12-31 12:00 UTC

// The form in which names and values are expected on the labels: wrapped, so that tags inside a
// player's name are drawn as text and not obeyed.
std::string Inert(const std::string& text) { return "<noparse>" + text + "</noparse>"; }

// Rankings, pings and rewards are put on the loopback server first; then Open or Tap lets the
// popup ask for them, and Settle waits until the answers are drawn. The cases read the row objects
// and labels, and count the server's requests to tell a redraw from a new question.
class RankingPopupTest : public game_server_test::GameServerTest {
 protected:
  // Clocks come first, then the sign-in, then the listener. The case may set pings and count
  // requests only once the login's own traffic is over.
  void SetUp() override {
    GameServerTest::SetUp();
    RankingPopup::ResetLoading();
    UserInfoDetailPopup::ResetLoading();
    UseSampleEnglishTexts();
    // The server and the client get the same time, so a ping that carries the server's clock does
    // not shift the client's.
    server->SetUtcTime(kNoon);
    net->UpdateServerTime(kNoon);
    // Signed in, so the server knows the caller's own row; the login's first ping answered.
    ASSERT_TRUE(SignIn("pot-rank"));
    // An answer to the login's ping that came in later could replace the times that a case has set
    // with SetPing.
    ASSERT_TRUE(Until([&] { return net->LastPingData().has_value() && !net->IsPingInFlight(); }));
    rankChannel.key = "rank_get";  // the top bar listens on it
    rankChannel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("rank listener");
    // The node stays off until the listener has its channel and its response, so it first turns on
    // with something to listen to.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventVector2IntListener>();
    listener->gameEvent = &rankChannel;
    // Events are collected in the order they arrive, which lets a case check both their number and
    // their content, or that none came.
    listener->response.push_back([this](platform::Vector2Int v) { rankEvents.push_back(v); });
    node->SetActive(true);
  }
  // The loading flags are static, so a case that ended in the middle of an opening would otherwise
  // leave the next one unable to tell when its popup is ready.
  void TearDown() override {
    RankingPopup::ResetLoading();
    UserInfoDetailPopup::ResetLoading();
    GameServerTest::TearDown();
  }

  // Frames until every request sent so far was answered.
  void Settle() {
    // Both are asked, because a request may still wait in the queue when none is on its way. The
    // two frames afterwards let the replies reach the labels.
    ASSERT_TRUE(Until([&] { return !net->IsRequestInFlight() && net->QueuedRequestCount() == 0; }));
    Frames(2);
  }
  // Goes through the shortcut, as the game does, and waits for the popup and then for its first
  // list. It returns a value, so it can use only EXPECT; callers must check the result for null.
  RankingPopup* Open() {
    UIShortcut::RunShortcut(UIShortcut::ShortcutType::Ranking, "");
    EXPECT_TRUE(Until([] {
      auto* popup = UI::UIManager::Instance()->GetActiveWidget<RankingPopup>();
      return !RankingPopup::IsLoading() && popup != nullptr && popup->IsActive();
    }));
    Settle();
    return UI::UIManager::Instance()->GetActiveWidget<RankingPopup>();
  }
  void Close(RankingPopup* popup) {
    popup->OnClickClose();
    Frames(3);
  }
  // The cast is unchecked and rests on the page order: index 0 holds combat and level, index 1 the
  // Dragon rankings.
  static PageCombatLevel* Combat(RankingPopup* popup) { return static_cast<PageCombatLevel*>(popup->listPage[0]); }
  static PageDragon* Dragon(RankingPopup* popup) { return static_cast<PageDragon*>(popup->listPage[1]); }
  // A tab may send a request when it is selected, so the reply is awaited here and callers can
  // read the panel at once.
  void Tap(platform::Toggle* toggle) {
    ASSERT_TRUE(toggle->Click());
    Settle();
  }
  // The server's ping answer, and a ping that brings it (with the server's clock).
  void SetPing(const Game::Network::Server::PingResponse& ping) {
    // The new answer must be on the server before the ping is forced. The wait ends only when the
    // callback ran and no ping is under way, so LastPingData then holds this answer.
    server->SetPing(ping);
    bool answered = false;
    net->ForcePing([&](bool) { answered = true; });
    ASSERT_TRUE(Until([&] { return answered && !net->IsPingInFlight(); }));
  }
  // Dragon times around the server clock: maintenance from start to end, the claim deadline.
  void SetDragonTimes(int64_t start, int64_t end, int64_t deadline, int reward = 1) {
    // The three times travel in one array, and their places carry the meaning: start, end,
    // deadline. The reward value of 1 says that a claim is open; closing the popup turns it into
    // the red mark.
    Game::Network::Server::PingResponse ping;
    ping.dragonRwd = reward;
    ping.dragonTime = Game::Network::Server::LongArray{start, end, deadline};
    SetPing(ping);
  }
  // The score is text, since a ranking may hold numbers beyond 64 bits. Title 0 is not in the
  // title table and so shows no title.
  static RankUser Row(const std::string& id, int rank, const std::string& score = "1000", int title = 0) {
    RankUser row;
    row.userId = id;
    row.rank = rank;
    row.nickName = "Player " + std::to_string(rank);
    row.titEquip = title;
    row.score = score;
    return row;
  }
  // The players of a ranking, sent to the server out of order; the caller at `own` when above 0.
  void AddRanking(const std::string& type, int count, int own) {
    // Ranks run from 1 to count. With a count above 50, only the first 50 are mixed, so the first
    // 50 sent are still ranks 1 to 50, and an own rank such as 57 stays outside the shown rows.
    // The fixed seed gives the same order on each run.
    std::vector<int> ranks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) ranks[static_cast<size_t>(i)] = i + 1;
    // The first 50 shuffled among themselves: the rows show the first 50 sent, drawn by rank.
    std::shuffle(ranks.begin(), ranks.begin() + std::min(count, 50), std::mt19937(7));
    // Rank r scores 5,000,000 - 1,000r: rank 4 has 4,996,000 and rank 57 has 4,943,000. The title
    // is r % 3, so rank 4 gets title 1 and rank 3 gets title 0. An own rank of 0 matches no row
    // and leaves the caller unranked.
    for (int rank : ranks)
      server->AddRankRow(type, Row(rank == own ? NetworkManager::GetUUID() : "p" + std::to_string(rank), rank,
                                   std::to_string(5000000 - rank * 1000), rank % 3));
  }
  // The popup's layout faults at the top and at the end of the panel's scroll range.
  void ExpectClearLayoutWhereverItScrolls(RankingPopup* popup, platform::SceneNode* panel) {
    // The panel must carry the scroll rect itself, as children are not searched here.
    auto* scroll = panel->GetComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Frames(3);
    // Without overflow both positions would show the same picture, and the check at the end would
    // prove nothing.
    EXPECT_GT(scroll->ScrollRange().y, 0.0f) << "the rows overflow the viewport";
    // A normalized position of 1 is the top of the list and 0 its end.
    for (float at : {1.0f, 0.0f}) {
      SCOPED_TRACE(at);
      scroll->SetVerticalNormalizedPosition(at);
      // The new position has to reach the layout before the draw list is built from it.
      Frames(3);
      platform::DrawList list;
      list.Build(*engine, platform::Screen::width(), platform::Screen::height());
      // Ties the drawn nodes under the popup to the prefab they came from. Each fault is added as
      // its own failure, so one run lists them all.
      const layout_check::Piece piece{"prefab/window/battle/rank_popup.json", popup->node()};
      for (const std::string& fault : layout_check::Check(list, {piece}, {})) ADD_FAILURE() << fault;
    }
  }
  // Keeps the panel's own slot order, not the drawing order, so index 0 is the first visible slot.
  static std::vector<RankingListItem*> Shown(PanelRankList* panel) {
    std::vector<RankingListItem*> rows;
    for (RankingListItem* row : panel->listItem)
      if (row->node()->activeSelf()) rows.push_back(row);
    return rows;
  }
  // The index of the mark that is on: 0 for the own row, 1 to 3 for the medals, 4 for the plain
  // mark with a number. It gives -1 when none is on, which no expected value equals.
  static int Mark(const RankingListItem* row) {
    for (size_t i = 0; i < row->objIcon.size(); ++i)
      if (row->objIcon[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // The Dragon rows are other types with the same icon list; any type with an objIcon of nodes
  // fits.
  template <class T>
  static int MarkOf(const T* row) {
    for (size_t i = 0; i < row->objIcon.size(); ++i)
      if (row->objIcon[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // Gives an empty text when no toast was shown, since back() on an empty vector is undefined.
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // Parents count: a part that is on but sits on a hidden page is not visible. Null counts as
  // hidden too, so a false result does not show that the part exists.
  static bool Visible(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static bool Visible(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

  // The listener node keeps the address of this channel, and its response writes into the vector
  // below.
  GameEventVector2Int rankChannel;
  std::vector<platform::Vector2Int> rankEvents;
};

// 120 players against 50 rows, with the caller at 57: the own row cannot be found among the shown
// ones and must come from the reply's separate entry.
TEST_F(RankingPopupTest, CombatComesFirstWith120PlayersIn50SortedRowsAndTheOwnRowAt57) {
  AddRanking("combat", 120, 57);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentPage(), RankType::combat);
  // The last request received is the popup's list request, as Open has already waited for it.
  EXPECT_EQ(server->ReceivedRequests().back().body["type"], "combat");
  PanelRankList* panel = Combat(popup)->panelRankList;
  ASSERT_TRUE(Visible(panel));
  EXPECT_FALSE(Visible(Dragon(popup)));
  EXPECT_TRUE(Visible(panel->listObjRankTitle[0]));
  EXPECT_FALSE(Visible(panel->listObjRankTitle[1]));
  const std::vector<RankingListItem*> rows = Shown(panel);
  ASSERT_EQ(rows.size(), 50u) << "the rows bound the list";
  // The first 50 of the list as sent, drawn by rank: the server sent them shuffled.
  std::vector<int> ranks;
  for (RankingListItem* row : rows) ranks.push_back(row->RankInfo()->rank);
  EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
  // Player rows start at sibling 1, so index 0 under their parent belongs to something else. Slot
  // order and drawing order agree after the sort.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->node()->GetSiblingIndex(), static_cast<int>(i) + 1);
  // Medals for 1 to 3, the plain mark with its number after.
  const auto at = [&](int rank) {
    for (RankingListItem* row : rows)
      if (row->RankInfo()->rank == rank) return row;
    // The cast gives both returns the same type, which the lambda needs to deduce its result.
    return static_cast<RankingListItem*>(nullptr);
  };
  ASSERT_NE(at(1), nullptr);
  EXPECT_EQ(Mark(at(1)), 1);
  RankingListItem* fourth = at(4);
  ASSERT_NE(fourth, nullptr);
  {
    EXPECT_EQ(Mark(fourth), 4);
    EXPECT_EQ(Text(fourth->txtRank), "4");
    // 4,996,000 is drawn in units as 4M996K.
    EXPECT_EQ(Text(fourth->txtRankValue), "Best Combat Power " + Inert("4M996K")) << "no second line on others' rows";
    EXPECT_EQ(Text(fourth->txtName), Inert("Player 4"));
    EXPECT_EQ(Text(fourth->txtPlayerTitle), "<color=#ffffff>Title Beginner</color>") << "title 1 of the table";
  }
  ASSERT_NE(at(3), nullptr);
  EXPECT_FALSE(Visible(at(3)->txtPlayerTitle)) << "title 0 is not in the table";
  RankingListItem* own = panel->uiMyRankInfo;
  ASSERT_TRUE(Visible(own));
  EXPECT_EQ(Mark(own), 0);
  // The own row adds a second line with the rank, which the rows of others do not have in this
  // ranking.
  EXPECT_EQ(Text(own->txtRankValue), "Best Combat Power " + Inert("4M943K") + "\n#57");
  ASSERT_EQ(rankEvents.size(), 1u);
  // The event carries the ranking type in x and the rank in y, and the one opening sends it once.
  EXPECT_EQ(rankEvents[0], platform::Vector2Int(static_cast<int>(RankType::combat), 57));

  // The level sub-tab asks for the level ranking and uses its heading.
  AddRanking("level", 3, 0);
  Tap(Combat(popup)->listToggle[1]);
  EXPECT_EQ(popup->CurrentPage(), RankType::level);
  EXPECT_EQ(server->ReceivedRequests().back().body["type"], "level");
  EXPECT_TRUE(Visible(panel->listObjRankTitle[1]));
  EXPECT_EQ(Shown(panel).size(), 3u);
  // The heading changes with the ranking, but the score goes through the same number form: rank 1
  // has 4,999,000.
  EXPECT_EQ(Text(Shown(panel)[0]->txtRankValue), "Lv." + Inert("4M999K"));
}

// The rows scroll in a viewport between the pinned rows: none is drawn under the own row, at rest
// or scrolled to the end.
TEST_F(RankingPopupTest, TheListRowsStayClearOfTheOwnRowWhereverItScrolls) {
  // Enough players to overflow the list, and a ranked caller, so that the pinned own row is there
  // to collide with.
  AddRanking("combat", 120, 57);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  PanelRankList* panel = Combat(popup)->panelRankList;
  ASSERT_TRUE(Visible(panel->uiMyRankInfo));
  ExpectClearLayoutWhereverItScrolls(popup, panel->node());
}

// The request count shows that a second press neither reloads the list nor builds a second popup.
TEST_F(RankingPopupTest, TheTopBarsRankButtonOpensOnePopup) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  auto* bar = UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>();
  ASSERT_NE(bar, nullptr);
  auto* button = bar->node()->Find("Rank")->GetComponent<platform::Button>();
  ASSERT_TRUE(button->Click());
  // Waits here and not through Open, which would run the shortcut itself and hide whether the
  // button works.
  ASSERT_TRUE(Until([] {
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<RankingPopup>();
    return !RankingPopup::IsLoading() && popup != nullptr && popup->IsActive();
  }));
  Settle();
  EXPECT_EQ(Requests("rank/list"), 1);
  // Pressed again while it is open: the shortcut leaves it be.
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::Ranking, "");
  Settle();
  EXPECT_EQ(Requests("rank/list"), 1);
}

// The caller has no row on the server, so name and user id come from the local hero and the value
// line gives way to a text.
TEST_F(RankingPopupTest, ThreePlayersGoFirstAndAnUnrankedOwnRowShowsTheLocalHero) {
  AddRanking("combat", 3, 0);
  hero().name = "Local";
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  PanelRankList* panel = Combat(popup)->panelRankList;
  const std::vector<RankingListItem*> rows = Shown(panel);
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->listItem[i], rows[i]) << "the hidden rows go after the players";
  // Slots past the last player hold no data, so a stale entry from another list cannot be tapped
  // or counted.
  EXPECT_FALSE(panel->listItem[3]->RankInfo().has_value());
  RankingListItem* own = panel->uiMyRankInfo;
  ASSERT_TRUE(Visible(own));
  EXPECT_EQ(Mark(own), 0);
  EXPECT_EQ(Text(own->txtName), Inert("Local"));
  EXPECT_EQ(own->RankInfo()->userId, hero().userId);
  EXPECT_EQ(Text(own->txtRankValue), "No ranking data.");
  EXPECT_TRUE(rankEvents.empty()) << "no rank event below 1";
}

// One live row is enough: the cases call its methods directly, so each ranking's text form can be
// tried without a request.
TEST_F(RankingPopupTest, ValuesTitlesAndNamesAreDrawnFromTheirOwnSources) {
  AddRanking("combat", 1, 0);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  RankingListItem* row = Combat(popup)->panelRankList->listItem[0];
  struct Case {
    RankType type;
    std::string score;
    bool mine;
    std::string expected;
  };
  // 100,000 still shows grouped digits while 1,234,567 shows units, so the switch lies between the
  // two. The 21-digit score would not fit an integer and must be handled as text.
  const std::vector<Case> cases = {
      {RankType::combat, "1234", false, "Best Combat Power " + Inert("1,234")},
      {RankType::combat, "100000", false, "Best Combat Power " + Inert("100,000")},
      {RankType::combat, "1234567", false, "Best Combat Power " + Inert("1M234K")},
      // Past 64 bits: the unit form, which in English's five unit words falls back to the groups.
      {RankType::combat, "123456789012345678901", false, "Best Combat Power " + Inert("123,456,789,012,345,678,901")},
      {RankType::level, "12", true, "Lv." + Inert("12") + "\n#5"},
      {RankType::dragontw, "3500", false, "Score " + Inert("3,500") + "\nStage 4"},
      {RankType::dragonlw, "3500", true, "Score " + Inert("3,500") + "\n#5"},
      {RankType::None, "7", false, "Combat Power " + Inert("7")},
  };
  for (const Case& c : cases) {
    // Rank 5 and stage 4 stay the same throughout, so the second line shows which was chosen: "#5"
    // for the own row, "Stage 4" for another player's Dragon row, and nothing for another's combat
    // row.
    row->SetRankValue(c.mine, 5, c.type, c.score, 4);
    EXPECT_EQ(Text(row->txtRankValue), c.expected) << c.score;
  }
  RankUser marked = Row("x", 9, "1", 999);
  // The name tries to end the wrapper early. Its closing tag must be taken out, while the color
  // tag may stay, as it is drawn as plain text inside.
  marked.nickName = "<color=red>Bad</noparse>";
  row->Refresh(RankType::combat, marked, false);
  EXPECT_FALSE(Visible(row->txtPlayerTitle)) << "an unknown title id";
  EXPECT_EQ(Text(row->txtName), Inert("<color=red>Bad"));
}

TEST_F(RankingPopupTest, AFailedRequestAndAReplyWithoutTopShowTheirTexts) {
  // Set before the opening, so the popup's first list request is the one that fails.
  server->FailNext(500);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  PageCombatLevel* page = Combat(popup);
  EXPECT_TRUE(Visible(page->txtNotData));
  EXPECT_FALSE(Visible(page->panelRankList));
  EXPECT_EQ(Text(page->txtNotData), "Could not load the ranking.");
  // A successful reply without a top list means that nobody is ranked; a success without any
  // reply, as below, counts as a failed load. The two must not show the same text.
  page->SetPage(NetworkRequestResult::Success, RankType::combat, RankResponse{});
  EXPECT_EQ(Text(page->txtNotData), "No ranking data.");
  page->SetPage(NetworkRequestResult::Success, RankType::level, std::nullopt);
  EXPECT_EQ(Text(page->txtNotData), "Could not load the ranking.");
  // SetPage was called without a tap on the tab, so the page has to move its sub-tab by itself.
  EXPECT_TRUE(page->listToggle[1]->isOn()) << "the page selects the sub-tab of the ranking it shows";
}

// Two rules of an opening: the Dragon tab is not remembered, and the lock holds back combat as
// well as Dragon.
TEST_F(RankingPopupTest, TheDragonLockStopsEveryRankingAndReopeningStartsOnCombat) {
  AddRanking("combat", 3, 0);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Tap(popup->listToggle[1]);
  EXPECT_EQ(popup->CurrentPage(), RankType::dragontw);
  EXPECT_TRUE(Visible(Dragon(popup)));
  Close(popup);
  popup = Open();
  EXPECT_EQ(popup->CurrentPage(), RankType::combat) << "every opening starts on combat";
  EXPECT_TRUE(popup->listToggle[0]->isOn());
  Close(popup);

  net->UpdateContentLock(R"({"values":[20]})");  // DungeonDragon
  // Counted before the opening, so the later check shows that the locked popup asked for nothing.
  const int asked = Requests("rank/list");
  popup = Open();
  // The popup itself still opens under the lock; only its pages stay hidden.
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LastToast(), "This content is locked.");
  EXPECT_FALSE(Visible(Combat(popup)));
  EXPECT_FALSE(Visible(Dragon(popup)));
  EXPECT_EQ(Requests("rank/list"), asked);
  net->UpdateContentLock(R"({"values":[]})");
}

TEST_F(RankingPopupTest, TheDragonMaintenanceAsksNothingAndShowsItsTimesInUtc) {
  // 23:50 to 00:10 UTC around the server clock.
  server->SetUtcTime(kNoon + 11 * 3600 + 55 * 60);
  // 12:00 plus 11:55 is 23:55. Both clocks move, so the ping sent below does not set the client
  // back to noon.
  net->UpdateServerTime(kNoon + 11 * 3600 + 55 * 60);
  // Start 23:50, end 00:10 on the next day, deadline 08:00. The end is the smaller clock time, so
  // the window has to be compared in full seconds, not in hours and minutes.
  SetDragonTimes(kNoon + 11 * 3600 + 50 * 60, kNoon + 12 * 3600 + 10 * 60, kNoon + 20 * 3600);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Counted after the opening, which has already asked for the combat list.
  const int asked = Requests("rank/list");
  Tap(popup->listToggle[1]);
  EXPECT_EQ(Requests("rank/list"), asked) << "no request in the maintenance";
  PageDragon* page = Dragon(popup);
  EXPECT_TRUE(Visible(page));
  EXPECT_EQ(Text(page->txtNotData), "Entry is closed while ranking rewards are settled (23:50 - 00:10).");
  EXPECT_FALSE(Visible(page->panelRankList));
}

// The row is built by hand here, so node names and their order are part of the test.
TEST_F(RankingPopupTest, TheDragonRowShowsScoreAndStageApartAndKeepsAnUnrankedOwnRowAsSent) {
  // The row as its part lays it out.
  platform::SceneNode* node = engine->CreateNode("DragonRankingListItem");
  // Off while its children are made, so the component wakes up only when the parts are there to be
  // found.
  node->SetActive(false);
  platform::SceneNode* icons = engine->CreateNode("Icons", node);
  // The order gives the mark indices that MarkOf returns, from 0 for the own mark to 4 for the
  // plain one.
  for (const char* mark : {"Mine", "First", "Second", "Third", "Plain"}) engine->CreateNode(mark, icons);
  engine->CreateNode("Rank", icons->Find("Plain"))->AddComponent<platform::Label>();
  for (const char* label : {"Title", "Name", "Score", "Step"}) engine->CreateNode(label, node)->AddComponent<platform::Label>();
  auto* row = node->AddComponent<DragonRankingListItem>();
  node->SetActive(true);
  hero().name = "Local";
  struct Case {
    int rank;
    bool mine;
    int mark;
    std::string step;
  };
  // An own row keeps mark 0 and shows its rank, even a rank of 0 as "#0". Others show their stage,
  // with a medal at rank 2 and the plain mark at rank 5.
  for (const Case& c : {Case{0, true, 0, "#0"}, Case{2, false, 2, "Stage 6"}, Case{5, true, 0, "#5"}, Case{5, false, 4, "Stage 6"}}) {
    RankUser info = Row("u", c.rank, "3500");
    info.step = 6;
    row->Refresh(info, c.mine);
    EXPECT_EQ(MarkOf(row), c.mark) << c.rank << c.mine;
    EXPECT_EQ(Text(row->txtScore), "Score " + Inert("3,500"));
    EXPECT_EQ(Text(row->txtStep), c.step) << c.rank << c.mine;
    EXPECT_EQ(Text(row->txtName), Inert("Player " + std::to_string(c.rank))) << "not the local hero";
  }
  // Left by the last case, the only one that uses the plain mark and its number.
  EXPECT_EQ(Text(row->txtRank), "5");
}

// Adds two tiers and an own row with an open reward. The times are left to each case, because they
// decide whether the claim button, the disabled button or no countdown is shown.
class DragonRewardTest : public RankingPopupTest {
 protected:
  void SetUp() override {
    RankingPopupTest::SetUp();
    using Tier = RankResponse::DragonRankRewardInfo;
    // A tier gives either a text, as here, or a percent, as in the next one; the unused field
    // stays empty. Rewards are pairs of id and count.
    server->AddDragonTier(Tier{1, "1", "", Game::Network::Server::IntArrays{{10002, 1000}}});
    server->AddDragonTier(Tier{7, "", "30", Game::Network::Server::IntArrays{{10002, 100}, {0, 5}, {10001, 2000}}});
    RankUser own = Row(NetworkManager::GetUUID(), 4, "600000");
    own.reward = Game::Network::Server::IntArrays{{10002, 300}};
    // The part ties three things together: the own row, the reward stored on the server and the
    // claim request that sends it back. The stored reward below must carry the same number, or the
    // claim would not find it.
    own.part = 202652;
    server->AddRankRow("dragonrw", own);
    server->SetRankReward(NetworkManager::GetUUID(), 202652, 0, {{10002, 300}});
  }
  // The popup is handed out through the reference, because the panel alone cannot reach the tabs.
  // The Dragon page has to be chosen before its third sub-tab can be.
  PanelDragonReward* OpenRewards(RankingPopup*& popup) {
    popup = Open();
    if (popup == nullptr) return nullptr;
    Tap(popup->listToggle[1]);
    Tap(Dragon(popup)->listToggle[2]);
    return Dragon(popup)->panelRewardInfo;
  }
  static void Press(platform::SceneNode* button) {
    // A hidden button fails here, so a case cannot press something that a player would not see.
    ASSERT_TRUE(button != nullptr && button->activeInHierarchy());
    ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
  }
};

TEST_F(DragonRewardTest, TiersShowTheirTextOrPercentAndSlotsStayInPlace) {
  // The maintenance ran from 10:00 to 11:00 and is over, and the deadline is 5,000 seconds ahead,
  // so the claim is open.
  SetDragonTimes(kNoon - 7200, kNoon - 3600, kNoon + 5000);
  RankingPopup* popup = nullptr;
  PanelDragonReward* panel = OpenRewards(popup);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(popup->CurrentPage(), RankType::dragonrw);
  ASSERT_TRUE(Visible(panel));
  DragonRankingRewardListItem* first = panel->listItem[0];
  DragonRankingRewardListItem* seventh = panel->listItem[1];
  EXPECT_EQ(MarkOf(first), 1);
  EXPECT_EQ(Text(first->txtGroupDesc), Inert("1"));
  EXPECT_EQ(MarkOf(seventh), 4);
  EXPECT_EQ(Text(seventh->txtRank), "7");
  // Tier 7 has no text, so its percent is used.
  EXPECT_EQ(Text(seventh->txtGroupDesc), "~ " + Inert("30") + "%");
  EXPECT_TRUE(Visible(seventh->listRewardIcon[0]));
  EXPECT_FALSE(Visible(seventh->listRewardIcon[1])) << "[0, 5] leaves its slot hidden";
  EXPECT_TRUE(Visible(seventh->listRewardIcon[2]));
  // The third reward stays in the third slot; the empty second one is not closed up.
  EXPECT_EQ(seventh->listRewardIcon[2]->Data()->count, 2000);
  EXPECT_FALSE(Visible(panel->listItem[2]));
  DragonMyRankingRewardListItem* own = panel->uiMyRewardInfo;
  EXPECT_EQ(MarkOf(own), 0);
  // 600,000 shows in units, while 100,000 in the combat list still showed grouped digits.
  EXPECT_EQ(Text(own->txtScore), "Score " + Inert("600K"));
  EXPECT_EQ(Text(own->txtMyRank), "#4");
  EXPECT_TRUE(Visible(own->objFrameRewardIcons));
  EXPECT_TRUE(Visible(own->btnGetReward));
}

// All six tiers overflow the viewport and scroll between the countdown and the own row.
TEST_F(DragonRewardTest, TheTiersStayClearOfTheCountdownAndTheOwnRowWhereverTheyScroll) {
  using Tier = RankResponse::DragonRankRewardInfo;
  // With tiers 1 and 7 from SetUp this makes six, which fills the slots up to index 5.
  for (int rank : {2, 3, 4, 5})
    server->AddDragonTier(Tier{rank, std::to_string(rank), "", Game::Network::Server::IntArrays{{10002, 500}}});
  SetDragonTimes(kNoon - 7200, kNoon - 3600, kNoon + 5000);
  RankingPopup* popup = nullptr;
  PanelDragonReward* panel = OpenRewards(popup);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Visible(panel->listItem[5]));
  ASSERT_TRUE(Visible(panel->uiMyRewardInfo));
  ExpectClearLayoutWhereverItScrolls(popup, panel->node());
}

TEST_F(DragonRewardTest, TheCountdownShowsDaysThenHoursAndMinutesThenTheLimit) {
  struct Case {
    int64_t left;
    std::string text;
  };
  // 90,000 seconds are a day and an hour, and only the day is shown. 5,000 seconds are 1 hour, 23
  // minutes and 20 seconds, and the seconds are dropped. At 0 the limit text takes over.
  for (const Case& c : {Case{90000, "Claim within 1d"}, Case{5000, "Claim within 01:23"}, Case{0, "You cannot receive the reward now."}}) {
    SetDragonTimes(kNoon - 7200, kNoon - 3600, kNoon + c.left);
    RankingPopup* popup = nullptr;
    PanelDragonReward* panel = OpenRewards(popup);
    ASSERT_NE(panel, nullptr);
    // Still counting at 0 seconds left; only closing the panel ends it.
    EXPECT_TRUE(panel->Counting());
    EXPECT_EQ(Text(panel->txtCheckTime), c.text) << c.left;
    // The claim is disabled once less than one second remains.
    EXPECT_EQ(Visible(panel->uiMyRewardInfo->btnDisableReward), c.left < 1) << c.left;
    Close(popup);
    EXPECT_FALSE(panel->Counting()) << "the countdown stops with the panel";
  }
}

TEST_F(DragonRewardTest, AClaimIsSilentInTheMaintenanceThenPostsAndIsKept) {
  SetDragonTimes(kNoon - 60, kNoon + 3600, kNoon + 7200);
  // Not OpenRewards: during the maintenance the tab asks the server for nothing, so the panel
  // would stay empty. The page is filled by hand below.
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The rewards as drawn before the maintenance began.
  RankResponse reply;
  reply.self = Row(NetworkManager::GetUUID(), 4, "600000");
  reply.self->part = 202652;
  // An empty tier list, but one that is present, so the reply counts as a rewards reply.
  reply.dgrwinfo.emplace();
  Dragon(popup)->node()->SetActive(true);
  Dragon(popup)->SetPage(NetworkRequestResult::Success, RankType::dragonrw, reply);
  DragonMyRankingRewardListItem* own = Dragon(popup)->panelRewardInfo->uiMyRewardInfo;
  const size_t toasts = Toasts().size();
  Press(own->btnGetReward);
  Settle();
  EXPECT_EQ(Requests("rank/reward"), 0);
  EXPECT_EQ(Toasts().size(), toasts) << "nothing shown in the maintenance";
  // The mark is taken down first, so finding it set after the close proves that the close raised
  // it.
  UI::UIManager::Instance()->newMarkEvent->SetNew(NewMarkType::TopRankingDragon, false, true);
  Close(popup);
  EXPECT_TRUE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopRankingDragon)) << "the close sends dragonRwd 1";

  // A new ping ends the maintenance and leaves the deadline two hours ahead; only now may the
  // claim go out.
  SetDragonTimes(kNoon - 7200, kNoon - 3600, kNoon + 7200);
  ASSERT_TRUE(net->LastPingData()->dragonRwd == 1);
  PanelDragonReward* panel = OpenRewards(popup);
  ASSERT_NE(panel, nullptr);
  own = panel->uiMyRewardInfo;
  Press(own->btnGetReward);
  Settle();
  EXPECT_EQ(Requests("rank/reward"), 1);
  // The request must carry the part of the own row, which is how the server finds the reward.
  EXPECT_EQ(server->ReceivedRequests().back().body["part"], 202652);
  EXPECT_EQ(LastToast(), "The ranking reward was sent to your mailbox.");
  EXPECT_TRUE(Visible(own->btnRewardComplete));
  EXPECT_FALSE(Visible(own->btnGetReward));
  EXPECT_FALSE(own->Busy()) << "the refresh after scode 0 clears the guard";
  // The client clears its own copy of the ping data on the reply, without waiting for the next
  // ping.
  EXPECT_EQ(net->LastPingData()->dragonRwd, 0);
  EXPECT_FALSE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopRankingDragon));
  EXPECT_TRUE(server->RankRewardClaimed(NetworkManager::GetUUID(), 202652));
  // The completed button stays active so that it can answer with a text; it sends no second claim.
  Press(own->btnRewardComplete);
  EXPECT_EQ(LastToast(), "You already received this reward.");
  Close(popup);
  // The close sends the reward value again, now 0, so the mark stays off.
  EXPECT_FALSE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopRankingDragon));
  // The server keeps the claim: the row comes back claimed.
  panel = OpenRewards(popup);
  EXPECT_TRUE(Visible(panel->uiMyRewardInfo->btnRewardComplete));
}

TEST_F(DragonRewardTest, ARefusedOrFailedClaimKeepsTheButtonInertUntilTheTabShowsAgain) {
  SetDragonTimes(kNoon - 7200, kNoon - 3600, kNoon + 7200);
  // Replaces the reward from SetUp with one that the server refuses; 0 in this place means that
  // the claim goes through.
  server->SetRankReward(NetworkManager::GetUUID(), 202652, 1501, {});
  RankingPopup* popup = nullptr;
  PanelDragonReward* panel = OpenRewards(popup);
  ASSERT_NE(panel, nullptr);
  DragonMyRankingRewardListItem* own = panel->uiMyRewardInfo;
  Press(own->btnGetReward);
  Settle();
  EXPECT_EQ(LastToast(), "You cannot receive the reward now.");
  // Only a successful claim refreshes the row and frees the guard. After a refusal it stays up
  // until the tab is shown again.
  EXPECT_TRUE(own->Busy());
  EXPECT_EQ(net->LastPingData()->dragonRwd, 0) << "an answer clears the red dot, whatever its scode";
  Press(own->btnGetReward);
  Settle();
  EXPECT_EQ(Requests("rank/reward"), 1) << "inert after a refusal";
  // Shown anew, the row takes a claim again; a failed request shows its text.
  Tap(Dragon(popup)->listToggle[0]);
  // Leaving the tab and coming back loads the rewards anew, and that refresh clears the guard.
  Tap(Dragon(popup)->listToggle[2]);
  EXPECT_FALSE(own->Busy());
  // Set once the tab's own list request has been answered, so the error falls on the claim.
  server->FailNext(500);
  Press(own->btnGetReward);
  Settle();
  EXPECT_EQ(LastToast(), "Could not load the ranking.");
  EXPECT_TRUE(own->Busy());
}

// SetDragonTimes is not called, so there is no deadline. That has to count as no time left, not as
// time without limit.
TEST_F(DragonRewardTest, WithoutDragonTimesTheOwnRowHasNoTimeLeft) {
  RankingPopup* popup = nullptr;
  PanelDragonReward* panel = OpenRewards(popup);
  ASSERT_NE(panel, nullptr);
  DragonMyRankingRewardListItem* own = panel->uiMyRewardInfo;
  EXPECT_FALSE(Visible(panel->txtCheckTime));
  EXPECT_TRUE(Visible(own->btnDisableReward));
  // The disabled button only explains itself: a toast, and no request to the server.
  Press(own->btnDisableReward);
  EXPECT_EQ(LastToast(), "You cannot receive the reward now.");
  EXPECT_EQ(Requests("rank/reward"), 0);
}

TEST_F(RankingPopupTest, ATappedRowOpensTheDetailWithItsRankAndFourStats) {
  // The server answers the rank of the player's first row, 9 of the level ranking.
  server->AddRankRow("level", Row("p50", 9));
  // Rank 50 is the last player that still gets a row. That player is "p50", who also has the level
  // row added above, so the server's own answer would be rank 9.
  AddRanking("combat", 60, 0);
  GetUserInfoDetailResponse detail;
  detail.rank = 1;
  detail.level = 12345;
  detail.nickName = "Player 57";
  detail.maxCombatPower = 4943000;
  detail.rankStat = Game::Network::Server::LongArray{52000, 320, 4100, 2600};
  detail.wpn = Game::Network::Server::IntArray{30501};
  detail.swpn = Game::Network::Server::IntArray{49999};  // not in the item table
  server->SetUserDetail("p57", detail);
  RankingPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  RankingListItem* row = nullptr;
  // Searched by rank, and with a check for data first, since unused slots hold none.
  for (RankingListItem* each : Combat(popup)->panelRankList->listItem)
    if (each->RankInfo() && each->RankInfo()->rank == 50) row = each;
  ASSERT_NE(row, nullptr);
  server->SetUserDetail(row->RankInfo()->userId, detail);
  row->OnBtnUserInfo();
  // The second call comes before any frame has run, so the row's guard alone must stop it.
  row->OnBtnUserInfo();
  Settle();
  EXPECT_EQ(Requests("rank/detail"), 1) << "a second tap before the reply";
  // The reply is in, but the popup loads on its own afterwards, so its flag is awaited separately.
  ASSERT_TRUE(Until([] { return !UserInfoDetailPopup::IsLoading(); }));
  Frames(2);
  auto* shown = UI::UIManager::Instance()->GetActiveWidget<UserInfoDetailPopup>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Text(shown->nameLabel), Inert("Player 57"));
  // Slots 0 to 2 are level, rank and combat power, 3 to 6 the four stats, and the last two stay
  // hidden when only four stats arrive.
  ASSERT_EQ(shown->listUiInfo.size(), 9u);
  EXPECT_EQ(Text(shown->listUiInfo[0]->txtName), "Lv.");
  // The level keeps grouped digits, while the combat power of 4,943,000 below changes to units.
  EXPECT_EQ(Text(shown->listUiInfo[0]->txtValue), "12,345");
  EXPECT_EQ(Text(shown->listUiInfo[1]->txtValue), "50") << "the tapped row's rank, not the server's 9";
  EXPECT_EQ(Text(shown->listUiInfo[2]->txtValue), "4M943K") << "above the unit threshold";
  for (size_t i = 3; i < 7; ++i) EXPECT_TRUE(Visible(shown->listUiInfo[i])) << i;
  for (size_t i = 7; i < 9; ++i) EXPECT_FALSE(Visible(shown->listUiInfo[i])) << i;
  EXPECT_EQ(Text(shown->listUiInfo[3]->txtName), "HP");
  EXPECT_EQ(Text(shown->listUiInfo[3]->txtValue), "52,000");
  EXPECT_EQ(Text(shown->listUiInfo[4]->txtName), "Move Speed");
  EXPECT_EQ(shown->PortraitData()->name, "Player 57");

  // Two quick openings make one popup.
  shown->OnClickClose();
  Frames(3);
  UserInfoDetailPopup::Show(detail);
  // Called while the first is still loading, so the loading flag has to turn it away.
  UserInfoDetailPopup::Show(detail);
  ASSERT_TRUE(Until([] { return !UserInfoDetailPopup::IsLoading(); }));
  Frames(2);
  // Counted over the whole Main root, since GetActiveWidget returns a single popup and would not
  // reveal a second one.
  int open = 0;
  for (UI::UIWidget* each : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
    if (dynamic_cast<UserInfoDetailPopup*>(each) != nullptr && each->IsActive()) ++open;
  EXPECT_EQ(open, 1);
}

}  // namespace
