// The missions window on the field of the battle scene: its tabs, rows, claims, claim-all, live
// progress, shortcuts, failed saves and the top menu's badges, with the hero's mission state set
// by each case and the sample's English texts.
#include "ui/windows/meta/quest_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/game_event_new_mark.h"
#include "data/i_mission_data.h"
#include "data/quest_type.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mission_data.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/quest_list_item.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/meta/ui_quest_reward_info.h"

namespace {

using namespace battle_scene_test;
using platform::LogLevel;
using MissionType = ZELRA::Data::MissionType;
using QuickMove = ZELRA::Data::QuickMove;
using Status = QuestListItem::MissionStatus;

// The server clock and the daily missions' day are both set from this one value, so the two agree
// when the window opens.
constexpr int64_t kNow = 1'800'000'000;
// Sample rows: daily 1 (mob_kill 100, gold 1000 + gems 10), daily 2 (boss_kill 3, gems 20); repeat 6
// (boss_kill 10, gems 5, Rep), repeat 4 (30, weapon tickets 3, Sum); achievement groups 1 (level,
// three steps), 2 (chaos, step 2 closed), 3 (create, one step, listClose), 4 (combat), 5 (chapter).
constexpr int kGroupLevel = 1, kGroupChaos = 2, kGroupCreate = 3, kGroupChapter = 5;

// Each case writes counts straight into the hero's mission data, opens the window with Open, then
// reads the row nodes or taps buttons by path. Tap waits for the save to come back, so the wealth,
// the row state and the save count can be checked right after it. The logs arrive on their own
// time, and QuestLogs polls for them.
class QuestPopupTest : public BattleSceneTest {
 protected:
  // The order matters: the base fixture supplies the net, the user and the scene; the statics are
  // cleared before a window can be shown; the map is loaded before the clock and the daily
  // missions are set.
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base only leaves the base's own SetUp. Without this check the lines
    // below would run on a scene that was never finished.
    if (HasFatalFailure()) return;
    // The remembered tab and the loading flag are static and outlast a popup. The first tab case
    // counts on None meaning tab 0, which holds only when no earlier case has left a tab behind.
    QuestPopup::ResetStatics();
    platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    net->UpdateServerTime(kNow);
    Missions().daily.SetNewDay(kNow);
  }
  // The statics go back before the base takes the scene down, so the next case in the same process
  // starts without this one's tab.
  void TearDown() override {
    QuestPopup::ResetStatics();
    BattleSceneTest::TearDown();
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  HeroMissionData& Missions() const { return Hero_()->missionInfo; }
  // Replaces the whole entry, with the reward field back at 0, which is unclaimed; a claim turns
  // it to 1. The write goes round OnMissionEvent, so an open window is not told of it: call this
  // before Open.
  void Daily(int32_t id, int32_t count) { Missions().daily.progress[id] = HeroMissionDailyProgress{id, count, 0}; }
  int64_t Gems() const { return Hero_()->wealth.Get(GoodsType::Gem); }
  int64_t Gold() const { return Hero_()->wealth.Get(GoodsType::Gold); }

  // The manager may still hand back a popup that is no longer active, so both conditions are
  // asked. Null therefore means closed as well as never opened.
  static QuestPopup* Opened() {
    QuestPopup* popup = UI::UIManager::Instance()->GetActiveWidget<QuestPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Show returns nothing, so the popup is awaited for up to 60 frames, until loading has ended and
  // it is active. Null after that is a valid answer, and the lock case relies on it. Passing None
  // leaves the choice of tab to the window.
  QuestPopup* Open(MissionType type) {
    QuestPopup::Show(type);
    for (int i = 0; i < 60 && (QuestPopup::IsLoading() || Opened() == nullptr); ++i) Frames(1);
    return Opened();
  }
  // Does nothing to the window when it is already closed, so a case may call it after a shortcut
  // that closed the window by itself.
  void Close() {
    if (QuestPopup* popup = Opened()) popup->OnClickClose();
    Frames(3);
  }
  // The shown rows' mission ids in their place order under the list.
  static std::vector<int32_t> Ids(const QuestPopup& popup) {
    std::vector<const QuestListItem*> rows;
    for (const QuestListItem* row : popup.ListItem())
      if (row->node()->activeSelf()) rows.push_back(row);
    // ListItem's order says nothing about where a row is drawn. The sibling index under the list
    // does, and this is how the cases see rows move up when complete and down when claimed.
    std::sort(rows.begin(), rows.end(), [](const QuestListItem* a, const QuestListItem* b) {
      return a->node()->GetSiblingIndex() < b->node()->GetSiblingIndex();
    });
    std::vector<int32_t> ids;
    // A shown row must hold a mission here: unlike Row, this reads the id without a null check.
    for (const QuestListItem* row : rows) ids.push_back(row->MissionData()->GetId());
    return ids;
  }
  // Looks the row up by mission id, since its place changes with its state. Hidden rows are passed
  // over, so null means that the mission is not listed, as after the last step of a listClose
  // group.
  static QuestListItem* Row(const QuestPopup& popup, int32_t id) {
    for (QuestListItem* row : popup.ListItem())
      if (row->node()->activeSelf() && row->MissionData() != nullptr && row->MissionData()->GetId() == id) return row;
    return nullptr;
  }
  static std::string Label(const QuestListItem* row, const std::string& path) {
    const platform::SceneNode* node = row->node()->Find(path);
    const auto* label = node != nullptr ? node->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Asks for the button's own switch, not its parents', so the answer depends on the row's state
  // and not on whether the window is showing.
  static bool ShowsButton(const QuestListItem* row, const std::string& name) {
    const platform::SceneNode* node = row->node()->Find(name);
    return node != nullptr && node->activeSelf();
  }
  // Taps a row's or the window's button and lets the save come back.
  void Tap(platform::SceneNode* root, const std::string& path) {
    // These assertions leave only Tap, not the case that called it. The case goes on, and its own
    // expectations then fail as well.
    platform::SceneNode* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->GetComponent<platform::Button>()->Click()) << path;
    // The wait window is up while the save is out. The loop stops after 60 frames at the latest,
    // so a save that never returns cannot hang the case; the two extra frames let the rows settle.
    for (int i = 0; i < 60 && UI::ServerWaitWindow::IsShow(); ++i) Frames(1);
    Frames(2);
  }
  // The "과제" logs the server stored, as (sub-title, record count).
  std::vector<std::pair<std::string, size_t>> QuestLogs(size_t atLeast) {
    std::vector<std::pair<std::string, size_t>> found;
    // The limit is ten seconds of real time, not a number of frames. When it runs out, the logs
    // found so far are returned, and the caller's comparison prints what was missing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
      // GameLogs gives the whole store on each pass, so the list starts afresh; otherwise a log
      // would be counted once per poll.
      found.clear();
      for (const auto& stored : server->GameLogs())
        if (stored.body.value("content", "") == "과제")
          found.emplace_back(stored.body.value("subcontent", ""), stored.body["record"].size());
      // At least, not exactly: extra logs are returned too, so callers that compare the full
      // vector also notice one too many.
      if (found.size() >= atLeast || std::chrono::steady_clock::now() > deadline) return found;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Null when the menu or its button is absent, which callers assert before they read the badge.
  static UINewMarkHandler* TopBadge(TopWindowType type) {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
    UITopMenuButton* button = menu != nullptr ? menu->Button(type) : nullptr;
    return button != nullptr ? button->newMarker : nullptr;
  }
};

// Also checks that the rows of each tab come in the expected order, and that exactly one toggle is
// on for each opening.
TEST_F(QuestPopupTest, ShowOpensTheTabOfItsTypeAndNoneKeepsTheLastTab) {
  struct Case {
    MissionType asked;
    size_t tab;
    std::vector<int32_t> ids;
  };
  // The cases run in this order on purpose: the third asks for None and must find the Achievement
  // tab that the second left behind.
  const Case cases[] = {
      {MissionType::None, 0, {1, 2, 3, 4, 5}},  // the first time: tab 0; daily 6 is closed
      {MissionType::Achievement, 3, {3, 1, 2, 4, 5}},  // the create group is complete: first
      {MissionType::None, 3, {3, 1, 2, 4, 5}},
      {MissionType::Repeat, 1, {1, 2, 3, 6}},
      {MissionType::Daily, 0, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.asked));
    QuestPopup* popup = Open(c.asked);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentPage(), popup->TabList()[c.tab]);
    for (size_t i = 0; i < popup->ListToggle().size(); ++i) EXPECT_EQ(popup->ListToggle()[i]->IsOn(), i == c.tab) << i;
    EXPECT_EQ(Ids(*popup), c.ids);
    // The asked type is used up by the opening. If it stayed, a later Show with None would go to
    // it and not to the last tab.
    EXPECT_EQ(QuestPopup::OpenPopupPage(), MissionType::None);
    Close();
  }
  // The summon tab lists only its own repeat missions.
  QuestPopup* popup = Open(MissionType::Repeat);
  // The tab changes in the open window, and the rows are read without running a frame, so the list
  // must be rebuilt within the toggle's own call. Repeat missions are split over two tabs: 1, 2, 3
  // and 6 on tab 1, 4 and 5 here.
  popup->ListToggle()[2]->SetIsOn(true);
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{4, 5}));
}

TEST_F(QuestPopupTest, LockedMissionsShowTheLockToastAndOpenNothing) {
  net->UpdateContentLock(R"({"values":[1]})");  // Quest
  // With the lock on, Open spends its full 60 frames and gives null, so a late opening within that
  // time would be caught too.
  EXPECT_EQ(Open(MissionType::Daily), nullptr);
  EXPECT_EQ(Toasts().back(), "This content is locked.");
  // A refused opening must not leave the loading flag up.
  EXPECT_FALSE(QuestPopup::IsLoading());
  // An empty list lifts the lock. The same call then opens the window, which shows that the lock
  // caused the null above.
  net->UpdateContentLock(R"({"values":[]})");
  EXPECT_NE(Open(MissionType::Daily), nullptr);
}

TEST_F(QuestPopupTest, ARepeatRowPaysWholeGoalsAndKeepsTheRemainder) {
  struct Case {
    int32_t count;
    const char* progress;
    const char* reward;
    int64_t gems;
    int32_t left;
  };
  // The goal is 10 for 5 gems. A count of 25 holds two whole goals, so it shows and pays 2 x 5 =
  // 10 and keeps 25 - 20 = 5. A count of 7 holds none: the row shows the reward of a single goal,
  // 5, and nothing is paid.
  const Case cases[] = {{25, "25/10", "10", 10, 5}, {7, "7/10", "5", 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Overwrites what the previous round left: the first case ends at 5, and the second starts
    // from 7.
    Missions().repeat[6] = c.count;
    QuestPopup* popup = Open(MissionType::Repeat);
    ASSERT_NE(popup, nullptr);
    QuestListItem* row = Row(*popup, 6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Label(row, "Progress/Value"), c.progress);
    EXPECT_EQ(Label(row, "Rewards/Reward0/Value"), c.reward);
    EXPECT_EQ(Label(row, "Rewards/Reward0/Name"), "Gem");
    const int64_t gems = Gems();
    // An equal count before and after marks the case with nothing to claim; its row offers the
    // shortcut in place of the reward button.
    Tap(row->node(), c.left == c.count ? "BtnShortcut" : "BtnReward");
    if (c.left != c.count) {
      EXPECT_EQ(Gems(), gems + c.gems);
      EXPECT_EQ(Missions().repeat[6], c.left);
      // The claim must refresh the list without swapping row objects, as the lines below go on
      // reading through the same pointer.
      ASSERT_EQ(Row(*popup, 6), row);
      EXPECT_EQ(row->Status(), Status::Playing) << "below the goal again";
      EXPECT_EQ(Label(row, "Progress/Value"), "5/10");
      EXPECT_TRUE(ShowsButton(row, "BtnShortcut"));
    }
    Close();
  }
}

// Both missions stand at exactly one goal, 10 and 30, so each claim leaves no remainder and writes
// one record.
TEST_F(QuestPopupTest, ClaimOneLogsRepeatAndClaimAllOnTheSummonTabLogsRepeatSummon) {
  Missions().repeat[6] = 10;
  Missions().repeat[4] = 30;
  QuestPopup* popup = Open(MissionType::Repeat);
  ASSERT_NE(popup, nullptr);
  // Taken after the opening, so only the claim's own save is counted.
  const size_t saves = saved.size();
  Tap(Row(*popup, 6)->node(), "BtnReward");
  EXPECT_EQ(saved.size(), saves + 1);
  const int64_t tickets = Hero_()->wealth.Get(GoodsType::TicketWeapon);
  popup->ListToggle()[2]->SetIsOn(true);
  EXPECT_EQ(Row(*popup, 4)->Status(), Status::Complete);
  Tap(popup->node(), "Popup/BtnGetAll");
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::TicketWeapon), tickets + 3);
  EXPECT_EQ(Missions().repeat[4], 0);
  // PlayReward is the guard that is up while a claim runs; it has to be down once the save is
  // back, or the next claim would be blocked.
  EXPECT_FALSE(popup->PlayReward());
  const auto logs = QuestLogs(2);
  // The two claims stay two logs, and the sub-title follows the tab: the summon tab has its own,
  // though both hold repeat missions.
  EXPECT_EQ(logs, (std::vector<std::pair<std::string, size_t>>{{"반복", 1}, {"반복_소환", 1}}));
}

// Rows 1 and 2 are complete: 10 + 20 = 30 gems and 1000 gold. That is three rewards from two rows,
// hence three toasts and three log records, but a single save.
TEST_F(QuestPopupTest, ClaimAllOnTheDailyTabGrantsEveryCompleteRowAndTwoRewardsGiveTwoToasts) {
  Daily(1, 100);
  Daily(2, 3);
  QuestPopup* popup = Open(MissionType::Daily);
  ASSERT_NE(popup, nullptr);
  // The complete rows 1 and 2 already have the lowest ids, so the order looks unsorted here; the
  // move shows only after the claim.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Label(Row(*popup, 1), "Rewards/Reward1/Value"), "10");
  const int64_t gems = Gems(), gold = Gold();
  const size_t toasts = Toasts().size(), saves = saved.size();
  Tap(popup->node(), "Popup/BtnGetAll");
  EXPECT_EQ(Gems(), gems + 30);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(Toasts().size(), toasts + 3) << "one toast per reward";
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(Missions().daily.progress[1].reward, 1);
  // Claimed rows go last.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{3, 4, 5, 1, 2}));
  // A claimed daily row stays in the list with its own mark, unlike the achievement row that
  // leaves it.
  EXPECT_EQ(Row(*popup, 1)->Status(), Status::RewardComplete);
  EXPECT_TRUE(ShowsButton(Row(*popup, 1), "BtnComplete"));
  EXPECT_EQ(QuestLogs(1), (std::vector<std::pair<std::string, size_t>>{{"일일", 3}}));

  // Nothing left: a toast, no save, the claim-all free again.
  Tap(popup->node(), "Popup/BtnGetAll");
  EXPECT_EQ(Toasts().back(), "Nothing to claim.");
  // Still the one save of the first claim: an empty claim-all must not reach the server.
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_FALSE(popup->PlayReward());
}

// The trophy value of a group is the number of steps already claimed, so 2 puts the level group on
// step 3. The three groups cover the three outcomes: a claimed last step that stays, a closed next
// step, and a row that disappears.
TEST_F(QuestPopupTest, AchievementStepsMoveOnStayClaimedOrLeaveTheList) {
  // Level 60 is past the goal of 50 of the third step, so that step is complete as soon as the
  // window opens.
  Hero_()->level = 60;
  Missions().trophy[kGroupLevel] = 2;  // step 3, the last, is reached
  Missions().trophy[kGroupChaos] = 1;  // step 2 is closed
  QuestPopup* popup = Open(MissionType::Achievement);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Row(*popup, kGroupChaos)->Status(), Status::RewardComplete) << "a closed next step shows the claimed one";
  EXPECT_EQ(Row(*popup, kGroupLevel)->Status(), Status::Complete);
  EXPECT_EQ(Label(Row(*popup, kGroupLevel), "Title"), "Reach level 50");
  // No trophy entry was written for this group, which counts as no step claimed; its single step
  // is already fulfilled.
  EXPECT_EQ(Row(*popup, kGroupCreate)->Status(), Status::Complete);
  // Complete rows first, claimed last.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{kGroupLevel, kGroupCreate, 4, kGroupChapter, kGroupChaos}));

  const int64_t gems = Gems(), gold = Gold();
  Tap(Row(*popup, kGroupCreate)->node(), "BtnReward");
  EXPECT_EQ(Gold(), gold + 10000);
  EXPECT_EQ(Row(*popup, kGroupCreate), nullptr) << "the last step of a listClose group leaves the list";
  // The pointer is kept across the claim to check that the same row object still shows the group
  // afterwards.
  QuestListItem* level = Row(*popup, kGroupLevel);
  Tap(level->node(), "BtnReward");
  EXPECT_EQ(Gems(), gems + 200);
  EXPECT_EQ(Missions().trophy[kGroupLevel], 3);
  ASSERT_EQ(Row(*popup, kGroupLevel), level) << "the last step without listClose stays";
  EXPECT_EQ(level->Status(), Status::RewardComplete);
  // Both claimed groups sit at the end, in id order: level is 1, chaos is 2.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{4, kGroupChapter, kGroupLevel, kGroupChaos}));
  // Two single claims give two logs of one record each; they are not merged as in a claim-all.
  EXPECT_EQ(QuestLogs(2), (std::vector<std::pair<std::string, size_t>>{{"업적", 1}, {"업적", 1}}));

  // A new opening lists the same: the create group stays away.
  Close();
  popup = Open(MissionType::None);
  // The new opening builds its rows from the hero's trophies, so the result of the claims must be
  // in the data and not just in the old rows.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{4, kGroupChapter, kGroupLevel, kGroupChaos}));
}

// A map is either cleared or not, so the bar knows two fills, 0 and 1, and the count label stays
// hidden in both states.
TEST_F(QuestPopupTest, TheChapterRowShowsAFullOrEmptyBarAndNoProgressText) {
  QuestPopup* popup = Open(MissionType::Achievement);
  ASSERT_NE(popup, nullptr);
  QuestListItem* row = Row(*popup, kGroupChapter);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Label(row, "Title"), "Clear Field 102 of Chapter 1");
  const auto* fill = row->node()->Find("Progress/Fill")->GetComponent<platform::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_FALSE(row->node()->Find("Progress/Value")->activeSelf());
  Close();

  // Map 102 cleared.
  Hero_()->progress.ClearMap();
  // ClearMap takes no map and works on the current one, so the hero has to be moved on before the
  // second call can clear the next field.
  Hero_()->progress.SetCurrentMap(kNextField);
  Hero_()->progress.ClearMap();
  // None brings back the achievement tab of the first opening.
  popup = Open(MissionType::None);
  row = Row(*popup, kGroupChapter);
  EXPECT_EQ(row->Status(), Status::Complete);
  EXPECT_FLOAT_EQ(row->node()->Find("Progress/Fill")->GetComponent<platform::Image>()->fillAmount(), 1.0f);
  EXPECT_FALSE(row->node()->Find("Progress/Value")->activeSelf());
}

TEST_F(QuestPopupTest, ARowCompletingWhileShownMovesAmongTheCompleteRows) {
  // One below the goal of 3, so a single event completes the row.
  Daily(2, 2);
  QuestPopup* popup = Open(MissionType::Daily);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Label(Row(*popup, 2), "Progress/Value"), "2/3");
  // A boss falls: the model counts it and tells the window.
  Missions().OnMissionEvent(ZELRA::Data::QuestType::boss_kill, 1);
  // No frame runs between the event and this check: the window must re-sort within the event call
  // itself.
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{2, 1, 3, 4, 5}));
  EXPECT_EQ(Row(*popup, 2)->Status(), Status::Complete);
  EXPECT_EQ(Label(Row(*popup, 2), "Progress/Value"), "3/3");
  EXPECT_TRUE(ShowsButton(Row(*popup, 2), "BtnReward"));
  // A closed window hears nothing.
  Close();
  Missions().OnMissionEvent(ZELRA::Data::QuestType::mob_kill, 100);
  // Daily 1 has a goal of 100, so the event would have completed it if the window still listened.
  // The closed popup and its rows still exist and can be read; the status is the one from before
  // the close.
  EXPECT_EQ(Row(*popup, 1)->Status(), Status::Playing);
}

TEST_F(QuestPopupTest, AFailedSaveShowsItsToastAndTheClaimStandsMarkedForTheNextSave) {
  Daily(2, 3);
  QuestPopup* popup = Open(MissionType::Daily);
  ASSERT_NE(popup, nullptr);
  const int64_t gems = Gems();
  // Set after the opening, so that the claim is what meets the error.
  saveError = "cloud down";
  Tap(Row(*popup, 2)->node(), "BtnReward");
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // The reward is given before the save is answered, and a failure does not take it back.
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_EQ(Toasts().back(), "The request failed. (mission)");
  EXPECT_EQ(Row(*popup, 2)->Status(), Status::RewardComplete);
  EXPECT_FALSE(Row(*popup, 2)->PlayReward());
  // The change mark must stay up, since it is what lets a later save carry the claim that this one
  // could not.
  EXPECT_TRUE(net->HasChangeData());
}

TEST_F(QuestPopupTest, ARowWithFewerRewardCellsShowsWhatFitsWithAWarning) {
  Daily(1, 0);
  QuestPopup* popup = Open(MissionType::Daily);
  QuestListItem* row = Row(*popup, 1);
  ASSERT_NE(row, nullptr);
  // Daily 1 pays two rewards, gold and gems. Cutting the cells to one makes the row run out of
  // room at the second.
  row->listUiQuestRewardInfo.resize(1);
  // Cleared after the opening, so the warning found below comes from this Refresh.
  log.Clear();
  row->Refresh(row->MissionData(), nullptr, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "mission 1: 2 rewards, 1 reward cells"));
  EXPECT_EQ(Label(row, "Rewards/Reward0/Value"), "1,000");
  EXPECT_TRUE(row->node()->Find("Rewards/Reward0")->activeSelf());
}

TEST_F(QuestPopupTest, GoodsRewardsShowNoFrameWithoutAnErrorAndLogByTheirGoodsNames) {
  // Repeat 3: 20 equipment level-ups pay 10 Upgrade Gems, goods without a grade.
  Missions().repeat[3] = 20;
  // Cleared before the opening, because the rows fill their cells while the window opens, and an
  // error from that must be seen below.
  log.Clear();
  QuestPopup* popup = Open(MissionType::Repeat);
  ASSERT_NE(popup, nullptr);
  QuestListItem* row = Row(*popup, 3);
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->listUiQuestRewardInfo.empty());
  UiQuestRewardInfo* cell = row->listUiQuestRewardInfo[0];
  EXPECT_FALSE(log.Contains(LogLevel::Error, "unavailable grade")) << "gold, gems and Upgrade Gems have no grade to frame";
  EXPECT_EQ(cell->imgGradeBg->sprite(), nullptr);
  EXPECT_EQ(cell->imgGrade->sprite(), nullptr);

  // A real grade without its frame record is still reported.
  UIItemFrameData* frames = UI::UIManager::Instance()->ItemFrameData();
  ASSERT_NE(frames, nullptr);
  ASSERT_TRUE(frames->table.contains(ItemGrade::Rare));
  // A copy, since the erase below destroys the record that a reference would point to.
  const UIItemFrameData::FrameData rare = frames->table.at(ItemGrade::Rare);
  frames->table.erase(ItemGrade::Rare);
  cell->SetGrade(ItemGrade::Rare);
  // Put back before the check, as the table belongs to the UI manager and other item frames draw
  // from it.
  frames->table.insert_or_assign(ItemGrade::Rare, rare);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unavailable grade : Rare"));

  const size_t logsBefore = server->GameLogs().size();
  Tap(row->node(), "BtnReward");
  // Called only to wait until the log has arrived; its result is not needed.
  QuestLogs(1);
  std::string code;
  const auto stored = server->GameLogs();
  // Starts behind the logs that were there before the tap, so an older one cannot supply the code.
  for (size_t i = logsBefore; i < stored.size(); ++i)
    if (stored[i].body.value("content", "") == "과제" && !stored[i].body["record"].empty())
      code = stored[i].body["record"][0].value("code", "");
  EXPECT_EQ(code, "무기 강화석");
}

TEST_F(QuestPopupTest, ShortcutsFollowTheWindowsOwnTableAndEveryMoveClosesIt) {
  struct Case {
    QuickMove move;
    bool decompose;
  };
  // Only Decompose opens a window from here. The other three moves just close this one, and
  // MissionPass does not lead to the pass window, although such a window exists.
  const Case cases[] = {{QuickMove::Decompose, true}, {QuickMove::Pet, false}, {QuickMove::MissionPass, false},
                        {QuickMove::None, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.move));
    QuestPopup* popup = Open(MissionType::Daily);
    ASSERT_NE(popup, nullptr);
    log.Clear();
    popup->OnShortCut(c.move);
    // Enough frames for the close and for the next window to load; Opened would otherwise still
    // find the old one.
    Frames(30);
    EXPECT_EQ(Opened(), nullptr);
    auto* decompose = UI::UIManager::Instance()->GetActiveWidget<DecomposeWindow>();
    EXPECT_EQ(decompose != nullptr && decompose->IsActive(), c.decompose);
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<MissionPassPopup>(), nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no window yet"));
    // Closed before the next round, whose check expects no active decompose window.
    if (decompose != nullptr) decompose->OnClickClose();
    Frames(5);
  }
  // A row's shortcut button: repeat 3 moves to the equipment page of the inventory.
  QuestPopup* popup = Open(MissionType::Repeat);
  Tap(Row(*popup, 3)->node(), "BtnShortcut");
  Frames(30);
  EXPECT_EQ(Opened(), nullptr);
  // The row's button takes the same way as a direct OnShortCut: the missions window closes and the
  // target opens.
  EXPECT_NE(UI::UIManager::Instance()->GetActiveWidget<InventoryWIndow>(), nullptr);
  // The Quest shortcut names its tab.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Quest, "Achievement");
  Frames(30);
  ASSERT_NE(Opened(), nullptr);
  // The tab name is passed as text and must select the tab, not the one used last, which was
  // Repeat.
  EXPECT_EQ(Opened()->CurrentPage()->missionType, MissionType::Achievement);
}

TEST_F(QuestPopupTest, TheTopMenuOpensTheWindowAndItsBadgesFollowTheMissions) {
  // The menu needs some frames before its buttons and badges can be looked up.
  Frames(10);
  UINewMarkHandler* quest = TopBadge(TopWindowType::Quest);
  UINewMarkHandler* pass = TopBadge(TopWindowType::MissionPass);
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(quest->type, NewMarkType::TopQuest);
  EXPECT_EQ(pass->type, NewMarkType::TopMissionPass);
  // Nothing claimable anywhere, the create achievement aside: claimed first.
  Missions().trophy[kGroupCreate] = 1;
  // Written straight into the data, so no event tells the badge; it is read only after the window
  // has been opened.
  Daily(1, 100);

  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  ASSERT_TRUE(menu->Button(TopWindowType::Quest)->GetComponent<platform::Button>()->Click());
  Frames(30);
  QuestPopup* popup = Opened();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(quest->enable_badge()) << "daily 1 is claimable";
  Tap(popup->node(), "Popup/BtnGetAll");
  // Daily 1 was the only thing left to claim, so the claim-all must put the badge out.
  EXPECT_FALSE(quest->enable_badge());

  // The pass button's badge follows the window manager's channel.
  UI::UIManager::SendEventNewMark(NewMarkType::TopMissionPass, true);
  // Read right after the send without a frame in between, so the channel has to reach its badges
  // within the call.
  EXPECT_TRUE(pass->enable_badge());
  UI::UIManager::SendEventNewMark(NewMarkType::TopMissionPass, false);
  EXPECT_FALSE(pass->enable_badge());

  // The pass button opens the pass window, closing this one.
  ASSERT_TRUE(menu->Button(TopWindowType::MissionPass)->GetComponent<platform::Button>()->Click());
  Frames(30);
  EXPECT_EQ(Opened(), nullptr);
  auto* passWindow = UI::UIManager::Instance()->GetActiveWidget<MissionPassPopup>();
  EXPECT_TRUE(passWindow != nullptr && passWindow->IsActive());
}

}  // namespace
