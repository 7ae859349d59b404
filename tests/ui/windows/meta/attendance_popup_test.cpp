// The attendance window over the battle scene's cloud save and loopback game server: the claim
// order of both columns, claim-all with and without ads, the group shown and its progress bar,
// the ad path, the opening rules and a failed save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/game_event_new_mark.h"
#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "model/player/hero_attendance_data.h"
#include "net/ads_settings.h"
#include "net/movie_ads_manager.h"
#include "platform/scene_node.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/top_window_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/attendance_list_item.h"
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"

namespace {

using namespace battle_scene_test;

// Drives the attendance window through its own buttons, then checks what it shows, what the hero's
// record and wealth became, and which toasts, saves and game logs followed. Each test writes three
// counters into the record: days attended, and the days claimed in the free and the premium
// column. A cell's status comes from comparing its day with those counters. Opening, saving and
// ads finish over later frames, so the helpers pump frames, with a limit, before anything is
// checked. The opening flag and the ad settings are static and outlast a window, so the fixture
// clears them around every test.
constexpr int64_t kNoon = 1798718400;  // 2026-12-31 12:00 UTC
// The id also appears in the expected log titles as "(3)", so a change here has to be made in
// those strings too.
constexpr int32_t kBasic = 3;          // four groups of seven days; day 7 of each pays Gem, then a weapon ticket

// Fixture with helpers that reach the window's public widgets directly. Those returning a value
// use EXPECT, because gtest's fatal ASSERT macros work only in functions returning void; callers
// therefore check the window for null themselves.
class AttendancePopupTest : public BattleSceneTest {
 protected:
  // The base set-up goes first, since the lines after it already use net and hero().
  void SetUp() override {
    BattleSceneTest::SetUp();
    // The flag is static, so one left set by an earlier test would make the first Show here look
    // like a second tap.
    AttendancePopup::ResetLoading();
    UseSampleEnglishTexts();
    // A fixed server time keeps the attendance day the same on every run, whatever the machine's
    // clock says.
    net->UpdateServerTime(kNoon);
    hero().attendanceInfo.Reset();
    Frames(1);
  }
  // Clears the static state before the base takes the scene down. Ad settings or scripted outcomes
  // left behind would otherwise reach the next test in the same process.
  void TearDown() override {
    AttendancePopup::ResetLoading();
    AdsSettings::Set(std::nullopt);
    platform::MediationAds::Reset();
    platform::PlacementAds::Reset();
    BattleSceneTest::TearDown();
  }

  // Returns a reference into the hero's live data, so tests can change counters in place. The
  // result is dereferenced unchecked: a record for kBasic has to exist.
  HeroAttendanceInfo& Record() { return *hero().attendanceInfo.GetAttendanceInfo(kBasic); }
  // With c days claimed in a column, day d is Rewarded when d <= c, RewardAbleTo when d == c + 1
  // and d <= days, Previous when further ahead but attended, and NotEnough when d > days. For (3,
  // 0, 0) that gives day 1 claimable, days 2-3 Previous and day 4 onwards NotEnough. Only the
  // record is written, so call this before opening, or refresh afterwards.
  void SetRecord(int32_t days, int32_t free, int32_t premium) {
    Record().days = days;
    Record().reward_days = free;
    Record().preminum_reward_days = premium;
  }
  // Show does not produce the window at once; the three frames let the opening finish. A null
  // result is recorded as a failure but still returned.
  AttendancePopup* Open(int32_t type = kBasic) {
    AttendancePopup::Show(type, "");
    Frames(3);
    auto* window = UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>();
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Goes through the window's own close handler, because closing also updates the top menu's dot.
  // Don't use the pointer after this call.
  void Close(AttendancePopup* window) {
    window->OnClickClose();
    Frames(2);
  }
  static std::vector<AttendanceListItem*> Rows(AttendancePopup* window) { return window->uiPassList->ShownRows(); }
  // The row is a zero-based position in the shown group, not a day: row 0 is day 1 in group 1 but
  // day 8 in group 2. at() throws if that row is not shown.
  static UiAttendanceRewardItem* Cell(AttendancePopup* window, size_t row, bool premium) {
    AttendanceListItem* item = Rows(window).at(row);
    return premium ? item->uiPremiumRewardItem : item->uiRewardItem;
  }
  static std::vector<int32_t> Days(AttendancePopup* window) {
    std::vector<int32_t> days;
    for (AttendanceListItem* row : Rows(window)) days.push_back(row->DayCount());
    return days;
  }
  // Gives one entry per shown row, so comparing with a seven-element vector checks the number of
  // rows as well.
  static std::vector<UiStatus> Statuses(AttendancePopup* window, bool premium) {
    std::vector<UiStatus> out;
    for (AttendanceListItem* row : Rows(window)) out.push_back((premium ? row->uiPremiumRewardItem : row->uiRewardItem)->Status());
    return out;
  }
  // Taps a cell's claim button and waits for its save's answer.
  void Claim(UiAttendanceRewardItem* cell) {
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_TRUE(cell->btnGetReward->Click());
    // The limit of 60 frames turns a save that never answers into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 60 && cell->Busy(); ++i) Frames(1);
    EXPECT_FALSE(cell->Busy());
  }
  // Needs something to claim, since it starts by asserting that the enabled form is shown. It
  // waits on the window's busy state, not on a cell's.
  void ClaimAll(AttendancePopup* window) {
    ASSERT_TRUE(Shown(window->objBtnRewardAllEnable));
    auto* button = window->objBtnRewardAllEnable->GetComponent<platform::Button>();
    ASSERT_TRUE(button->Click());
    for (int i = 0; i < 60 && window->Busy(); ++i) Frames(1);
    EXPECT_FALSE(window->Busy());
  }
  // Sees just the newest toast. When a failure toast follows a claim toast, read the last two from
  // Toasts() instead.
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  // The attendance game logs stored so far (the first `count` logs of the server).
  std::vector<json> AttendanceLogs(size_t count) {
    // The count covers game logs of every kind and the filter runs afterwards, so the result can
    // be shorter than count.
    std::vector<json> out;
    for (const auto& stored : Logs(count))
      if (stored.body["content"] == "출석") out.push_back(stored.body);
    return out;
  }
  // The placeholder makes a null label fail the comparison with a readable message instead of
  // crashing.
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // A node under a hidden parent counts as not shown, and so does null. EXPECT_FALSE(Shown(x))
  // therefore also passes when x does not exist.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  static bool Shown(const platform::Component* part) { return part != nullptr && Shown(part->node()); }
};

TEST_F(AttendancePopupTest, WithNoDayAttendedEveryCellIsLockedAndClaimAllIsDisabled) {
  SetRecord(0, 0, 0);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->txtRewardDays), "Day 0 checked in");
  EXPECT_EQ(Text(window->txtAttendanceDescription), "Check in every day for rewards.") << "an empty key";
  EXPECT_EQ(Text(window->txtTitle), "Attendance Basic");
  EXPECT_EQ(Days(window), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Statuses(window, false), std::vector<UiStatus>(7, UiStatus::NotEnough));
  EXPECT_EQ(Statuses(window, true), std::vector<UiStatus>(7, UiStatus::NotEnough));
  // The enabled and disabled forms are separate objects, so both are checked to prove that exactly
  // one is visible.
  EXPECT_FALSE(Shown(window->objBtnRewardAllEnable));
  EXPECT_TRUE(Shown(window->objBtnRewardAllDisable));
  EXPECT_FALSE(Shown(window->uiPassList->imgProgressEnableDeco));
  EXPECT_TRUE(Shown(window->uiPassList->imgProgressDisableDeco));
  EXPECT_FLOAT_EQ(window->uiPassList->ProgressFill(), 0.0f);
  EXPECT_FALSE(Shown(Rows(window)[0]->imgCountEnable));
  EXPECT_EQ(Text(Rows(window)[2]->txtPassCount), "Day 3");
  // The materials are compared by pointer, so this relies on two requests for the same colour
  // returning the same material.
  const platform::FontMaterial* outline =
      UIHelper::GetFontMaterial(nullptr, platform::Color(96 / 255.0f, 103 / 255.0f, 155 / 255.0f, 1.0f));
  EXPECT_EQ(window->txtBtnRewardAllEnable->fontMaterial(), outline);
  EXPECT_EQ(window->txtBtnRewardAllDisable->fontMaterial(), outline);

  // The disabled form still carries a working button; its tap explains why nothing happens.
  ASSERT_TRUE(window->objBtnRewardAllDisable->GetComponent<platform::Button>()->Click());
  EXPECT_EQ(LastToast(), "Nothing to claim.");
  // The locked cell answers through its cover.
  ASSERT_TRUE(UI::FindPart<platform::Button>(Cell(window, 0, false)->node(), "Lock")->Click());
  EXPECT_EQ(LastToast(), "Nothing to claim.");
  // Neither refused tap may reach the cloud save.
  EXPECT_TRUE(saved.empty());
}

TEST_F(AttendancePopupTest, ACellClaimsItsDayInOrderSavesLogsAndRefreshesTheNextRow) {
  SetRecord(3, 0, 0);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->txtRewardDays), "Day 3 checked in");
  EXPECT_EQ(Statuses(window, false), (std::vector<UiStatus>{UiStatus::RewardAbleTo, UiStatus::Previous, UiStatus::Previous,
                                                            UiStatus::NotEnough, UiStatus::NotEnough, UiStatus::NotEnough,
                                                            UiStatus::NotEnough}));
  // Row 2 is day 3, the last day attended; row 3 is day 4, not yet reached.
  EXPECT_TRUE(Shown(Rows(window)[2]->imgCountEnable));
  EXPECT_FALSE(Shown(Rows(window)[3]->imgCountEnable));
  EXPECT_TRUE(Shown(Cell(window, 0, true)->objPremiumIcon)) << "not ad-free";

  // A day ahead of its column answers and claims nothing.
  ASSERT_TRUE(UI::FindPart<platform::Button>(Cell(window, 1, false)->node(), "Lock")->Click());
  EXPECT_EQ(LastToast(), "Claim the previous reward first.");

  // The balance is read before the claim so that the check is on the gain, whatever gold the
  // fixture starts with.
  const int64_t gold = hero().wealth.Get(GoodsType::Gold);
  Claim(Cell(window, 0, false));
  EXPECT_EQ(Record().reward_days, 1);
  // The columns count separately: a free claim must leave the premium counter alone.
  EXPECT_EQ(Record().preminum_reward_days, 0);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 5000);
  EXPECT_EQ(LastToast(), "Day 1 attendance reward claimed.");
  EXPECT_EQ(Cell(window, 0, false)->Status(), UiStatus::Rewarded);
  EXPECT_TRUE(Shown(Cell(window, 0, false)->objRewardComplete));
  EXPECT_EQ(Cell(window, 1, false)->Status(), UiStatus::RewardAbleTo) << "the next row refreshed";
  EXPECT_EQ(Cell(window, 2, false)->Status(), UiStatus::Previous);
  // Zero means that every opening of the wait spinner was matched by a close.
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  // Fatal on purpose, because back() on an empty vector is undefined.
  ASSERT_FALSE(saved.empty());
  EXPECT_TRUE(saved.back()["data"].contains("attendance"));

  const std::vector<json> logs = AttendanceLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Attendance Basic(3) - 1");
  // The size is asserted first because index 1, the counter entry, is read next.
  ASSERT_EQ(logs[0]["record"].size(), 2u);
  EXPECT_EQ(logs[0]["record"][1]["code"], "보상받은 날짜");
  EXPECT_EQ(logs[0]["record"][1]["prevQty"], "0");
  EXPECT_EQ(logs[0]["record"][1]["incDecQty"], "1");
  EXPECT_EQ(logs[0]["record"][1]["nowQty"], "1");

  // A claimed cell answers; the window's claim-all keeps what it showed.
  ASSERT_TRUE(UI::FindPart<platform::Button>(Cell(window, 0, false)->node(), "Lock")->Click());
  EXPECT_EQ(LastToast(), "Reward claimed.");
}

TEST_F(AttendancePopupTest, ClaimAllTakesFreeCellsOnlyUnlessTheAccountIsAdFree) {
  struct Case {
    bool adFree;
    int32_t premiumAfter;
    int64_t gemGain;  // the premium days 1-3 pay 10 Gem each
    // One entry for each reward paid plus two counters: 3 + 2 = 5 with free days alone, 3 + 3 + 2
    // = 8 when the premium days are paid too.
    size_t records;
  };
  for (const Case& c : {Case{false, 0, 0, 5}, Case{true, 3, 30, 8}}) {
    SCOPED_TRACE(c.adFree);
    user->info.AdFree = c.adFree;
    // Both cases share one hero, so the counters have to go back to zero on each pass.
    SetRecord(3, 0, 0);
    // The server keeps the first case's logs, so the new log is looked for at logsBefore + 1.
    const size_t logsBefore = server->GameLogs().size();
    AttendancePopup* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(Cell(window, 0, true)->objPremiumIcon), !c.adFree);
    EXPECT_EQ(Cell(window, 0, true)->Status(), UiStatus::RewardAbleTo) << "whether or not ad-free";
    const int64_t gold = hero().wealth.Get(GoodsType::Gold);
    const int64_t gem = hero().wealth.Get(GoodsType::Gem);
    ClaimAll(window);
    EXPECT_EQ(Record().reward_days, 3);
    EXPECT_EQ(Record().preminum_reward_days, c.premiumAfter);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 15000);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), gem + c.gemGain);
    EXPECT_EQ(LastToast(), "All rewards claimed.");
    EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
    EXPECT_EQ(Cell(window, 2, false)->Status(), UiStatus::Rewarded) << "refreshed after the save";
    // Holds without ad-free as well, although premium day 1 is still RewardAbleTo there: cells
    // that need an ad do not keep claim-all enabled.
    EXPECT_FALSE(Shown(window->objBtnRewardAllEnable)) << "nothing left to take";

    const std::vector<json> logs = AttendanceLogs(logsBefore + 1);
    ASSERT_FALSE(logs.empty());
    const json& log = logs.back();
    EXPECT_EQ(log["subcontent"], "Attendance Basic(3) 모두받기");
    const json& records = log["record"];
    ASSERT_EQ(records.size(), c.records);
    // rfind with position 0 is a prefix test: it returns 0 only when the text starts with "1-".
    EXPECT_EQ(records[0]["code"].get<std::string>().rfind("1-", 0), 0u) << records[0]["code"];
    if (c.adFree) {
      // Day 1's premium entry comes straight after its free one, so rewards are logged day by day,
      // not column by column.
      EXPECT_EQ(records[1]["code"].get<std::string>().rfind("1-P-", 0), 0u) << records[1]["code"];
    }
    // The counters close the list, so they are indexed from the end: 3 and 4 of five entries, 6
    // and 7 of eight.
    const json& freeCounter = records[c.records - 2];
    const json& premiumCounter = records[c.records - 1];
    EXPECT_EQ(freeCounter["code"], "보상받은 날짜");
    EXPECT_EQ(freeCounter["prevQty"], "0");
    EXPECT_EQ(freeCounter["incDecQty"], "3");
    EXPECT_EQ(freeCounter["nowQty"], "3");
    EXPECT_EQ(premiumCounter["code"], "고급 보상받은 날짜");
    // The premium counter is logged even when it did not move, with a change of "0".
    EXPECT_EQ(premiumCounter["incDecQty"], std::to_string(c.premiumAfter));

    // Used up: a tap of the disabled form explains.
    ASSERT_TRUE(window->objBtnRewardAllDisable->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(LastToast(), "Nothing to claim.");
    Close(window);
  }
}

TEST_F(AttendancePopupTest, TheGroupMovesOnOnlyOnceBothColumnsPassItsLastDay) {
  // Being ad-free lets the premium tap below claim without showing an ad.
  user->info.AdFree = true;
  // Free column done through day 7, premium behind: still group 1.
  SetRecord(9, 7, 6);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The column that is further behind picks the group: with 7 and 6 claimed, day 7 is still open,
  // so days 1-7 stay.
  EXPECT_EQ(Days(window), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(window->uiPassList->LastDayInGroup(), 7);
  EXPECT_FLOAT_EQ(window->uiPassList->ProgressFill(), 1.0f) << "9 days over a 7-day group, shown full";
  EXPECT_EQ(Statuses(window, false), std::vector<UiStatus>(7, UiStatus::Rewarded));
  EXPECT_EQ(Cell(window, 6, true)->Status(), UiStatus::RewardAbleTo);
  EXPECT_FALSE(Shown(Cell(window, 6, true)->objPremiumIcon)) << "ad-free: no ad mark";

  // Claiming the group's last day refreshes the whole frame onto group 2.
  Claim(Cell(window, 6, true));
  EXPECT_EQ(Record().preminum_reward_days, 7);
  EXPECT_EQ(Days(window), (std::vector<int32_t>{8, 9, 10, 11, 12, 13, 14}));
  // With 9 days attended, day 8 is next to claim, and index 2 is day 10, not reached yet.
  EXPECT_EQ(Statuses(window, false)[0], UiStatus::RewardAbleTo);
  EXPECT_EQ(Statuses(window, false)[2], UiStatus::NotEnough);
  // Days before the group are left out: (9 - 7) / 7 = 2/7.
  EXPECT_NEAR(window->uiPassList->ProgressFill(), 2.0f / 7.0f, 1e-5);
  Close(window);

  // Once both columns reach the table's last day the last group stays, every cell claimed.
  SetRecord(40, 28, 28);
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Days(window), (std::vector<int32_t>{22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ(Statuses(window, true), std::vector<UiStatus>(7, UiStatus::Rewarded));
  EXPECT_FALSE(Shown(window->objBtnRewardAllEnable));
}

// The fill is (days - 7) / 7 for group 2, held between 0 and 1: 10 days give 3/7, 7 days give 0,
// and 20 days give 13/7, shown as 1. The enabled decoration appears once the fill is above zero.
TEST_F(AttendancePopupTest, TheBarFillsByDaysFromTheGroupsFirstDay) {
  struct Case {
    int32_t days;
    float fill;
    bool enableDeco;
  };
  // Group 2 holds days 8-14.
  for (const Case& c : {Case{10, 3.0f / 7.0f, true}, Case{7, 0.0f, false}, Case{20, 1.0f, true}}) {
    SCOPED_TRACE(c.days);
    // Seven days claimed in both columns is what moves the window on to group 2.
    SetRecord(c.days, 7, 7);
    AttendancePopup* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Days(window).front(), 8);
    EXPECT_NEAR(window->uiPassList->ProgressFill(), c.fill, 1e-5);
    EXPECT_EQ(Shown(window->uiPassList->imgProgressEnableDeco), c.enableDeco);
    EXPECT_EQ(Shown(window->uiPassList->imgProgressDisableDeco), !c.enableDeco);
    Close(window);
  }
}

TEST_F(AttendancePopupTest, APremiumCellWaitsForTheAdAndAPremiumDayAheadIsPrevious) {
  SetRecord(3, 1, 0);
  {
    // No provider ready: refused at once, the cell still claimable.
    AttendancePopup* window = Open();
    ASSERT_NE(window, nullptr);
    // Free day 1 is already claimed, yet premium day 2 is still Previous: it waits for premium day
    // 1.
    EXPECT_EQ(Cell(window, 1, true)->Status(), UiStatus::Previous);
    UiAttendanceRewardItem* cell = Cell(window, 0, true);
    // Clicked directly instead of through Claim, because the refusal has to come within the tap,
    // with no frame in between.
    ASSERT_TRUE(cell->btnGetReward->Click());
    EXPECT_EQ(LastToast(), "The ad could not be loaded.");
    EXPECT_FALSE(cell->Busy());
    EXPECT_EQ(cell->Status(), UiStatus::RewardAbleTo);
    Close(window);
  }
  AdsSettings settings;
  settings.isTest = true;
  for (platform::AdStandInTimes* times :
       {static_cast<platform::AdStandInTimes*>(&settings.mediation), static_cast<platform::AdStandInTimes*>(&settings.placement)}) {
    // In steps of 0.1 s, loading takes about one frame and playing about five, far inside the loop
    // limits below.
    times->initSeconds = 0.0f;
    times->loadSeconds = 0.1f;
    times->playSeconds = 0.5f;
  }
  // Far longer than the roughly 20 simulated seconds this test can run, so a loaded ad does not
  // expire between taps.
  settings.mediation.adLifetimeSeconds = 600.0f;
  // The settings go in before the window opens and before the ads manager is asked for, so that
  // both meet the short times.
  AdsSettings::Set(settings);
  AdsSettings::ConfigureStandIns(settings);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiAttendanceRewardItem* cell = Cell(window, 0, true);
  MovieAdsManager::Instance();
  // Two simulated seconds, ample for a 0.1 s load before the first tap.
  for (int i = 0; i < 20; ++i) Frames(1, 0.1f);
  struct Case {
    platform::AdShowOutcome outcome;
    const char* toast;
    int32_t premiumAfter;
  };
  // The order matters: the cancelled ad has to leave the counter at 0, so that the same cell can
  // be claimed by the watched one.
  for (const Case& c : {Case{platform::AdShowOutcome::ClosedEarly, "Cancelled.", 0},
                        Case{platform::AdShowOutcome::Watched, "Day 1 attendance reward claimed.", 1}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Both providers get the same outcome, so the result does not depend on which of them shows
    // the ad.
    platform::MediationAds::ScriptShow(c.outcome);
    platform::PlacementAds::ScriptShow(c.outcome);
    ASSERT_TRUE(cell->btnGetReward->Click());
    for (int i = 0; i < 80 && cell->Busy(); ++i) Frames(1, 0.1f);
    EXPECT_FALSE(cell->Busy());
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(Record().preminum_reward_days, c.premiumAfter);
    // Gives the next ad time to load before the following tap.
    for (int i = 0; i < 20; ++i) Frames(1, 0.1f);
  }
  EXPECT_EQ(Cell(window, 1, true)->Status(), UiStatus::RewardAbleTo) << "the next premium day opened";
  // Looks at the server's first log alone, so it also shows that the cancelled ad logged nothing
  // ahead of the claim.
  const std::vector<json> logs = AttendanceLogs(1);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back()["subcontent"], "Attendance Basic(3) - 1(P)");
  EXPECT_EQ(logs.back()["record"][1]["code"], "고급 보상받은 날짜");
}

TEST_F(AttendancePopupTest, AFailedSaveClosesTheSpinnerToastsAndKeepsTheClaim) {
  SetRecord(2, 0, 0);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  // Never cleared in this test, so the claim-all further down fails its save as well.
  saveError = "down";
  Claim(Cell(window, 0, false));
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  EXPECT_EQ(Record().reward_days, 1) << "the claim stands";
  std::vector<std::string> toasts = Toasts();
  // Guards the size() - 2 index, which would wrap around with fewer than two toasts.
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts[toasts.size() - 2], "Day 1 attendance reward claimed.");
  // Just the start is compared, because more text may follow the fixed sentence.
  EXPECT_EQ(toasts.back().rfind("The request failed.", 0), 0u) << toasts.back();
  // The next row opens even though the save failed, because statuses follow the record in memory.
  EXPECT_EQ(Cell(window, 1, false)->Status(), UiStatus::RewardAbleTo);

  ClaimAll(window);
  // Claim-all takes free day 2, the one free day left; the account is not ad-free, so the premium
  // column stays.
  EXPECT_EQ(Record().reward_days, 2);
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  toasts = Toasts();
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts[toasts.size() - 2], "All rewards claimed.");
  EXPECT_EQ(toasts.back().rfind("The request failed.", 0), 0u) << toasts.back();

  // Closing sets the top menu's attendance dot from the basic record.
  Close(window);
  ASSERT_NE(UI::UIManager::Instance()->newMarkEvent, nullptr);
  EXPECT_FALSE(hero().attendanceInfo.NotiBadge()) << "day 2 free taken; premium needs the ad";
  EXPECT_FALSE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopCheckAttendance));
  // A third day leaves a free reward open. The dot is set on closing, so the window has to be
  // opened and closed again before the check.
  Record().days = 3;
  window = Open();
  ASSERT_NE(window, nullptr);
  Close(window);
  EXPECT_TRUE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopCheckAttendance));
}

TEST_F(AttendancePopupTest, TheShortcutOpensTheBasicAttendanceOnceAndLockedOrUnknownTypesOpenNothing) {
  SetRecord(1, 0, 0);
  // Two taps in one frame: the second meets the opening flag.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::CheckAttendance);
  UIShortcut::Shortcut(UIShortcut::ShortcutType::CheckAttendance);
  Frames(1);
  // Checked while the window is still opening; the flag has to fall once it is up.
  EXPECT_TRUE(AttendancePopup::IsLoading());
  Frames(3);
  EXPECT_FALSE(AttendancePopup::IsLoading());
  AttendancePopup* window = UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->AttendanceTypeId(), kBasic);
  EXPECT_EQ(Days(window).front(), 1);
  EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "has no window yet"));
  Close(window);
  // Confirms that the first window is gone; otherwise the null checks below would fail because of
  // it.
  ASSERT_EQ(UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>(), nullptr);

  AttendancePopup::Show(99, "");
  EXPECT_FALSE(AttendancePopup::IsLoading()) << "the flag cleared";
  // An opening started by mistake would need frames to appear, so checking for null at once would
  // prove nothing.
  Frames(3);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Not exist AttendanceData type_id : 99"));

  // Attendance (8) locked: only the basic type is refused.
  net->UpdateContentLock(R"({"values":[8]})");
  AttendancePopup::Show(kBasic, "");
  EXPECT_FALSE(AttendancePopup::IsLoading());
  EXPECT_EQ(LastToast(), "This content is locked.");
  Frames(3);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>(), nullptr);
  // The lock is still in force here, which shows that it does not stop the event type.
  window = Open(11);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->txtTitle), "Attendance Event Spring");
  EXPECT_EQ(Days(window).front(), 1) << "an event type without a record starts at day 1";
}

TEST_F(AttendancePopupTest, TheTopMenuEntryOpensTheWindowAndItsDotFollowsWhatIsLeft) {
  // The top menu is looked up only after the field map has loaded.
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  SetRecord(1, 0, 0);
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  ASSERT_NE(menu, nullptr);
  UITopMenuButton* entry = menu->Button(TopWindowType::CheckAttendance);
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->newMarker, nullptr);
  EXPECT_EQ(entry->newMarker->type, NewMarkType::TopCheckAttendance);
  // Polls for up to 10 frames because the tap opens the window later. It returns null if none
  // appears, so each caller asserts the result.
  const auto openByEntry = [&] {
    EXPECT_TRUE(entry->GetComponent<platform::Button>()->Click());
    for (int i = 0; i < 10 && UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>() == nullptr; ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<AttendancePopup>();
  };
  AttendancePopup* window = openByEntry();
  ASSERT_NE(window, nullptr);
  Claim(Cell(window, 0, false));
  Close(window);
  EXPECT_FALSE(entry->newMarker->enable_badge()) << "day 1 free taken, its premium needs the ad";

  // A new day counted: closing the window shows the dot again.
  Record().days = 2;
  window = openByEntry();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell(window, 1, false)->Status(), UiStatus::RewardAbleTo);
  Close(window);
  EXPECT_TRUE(entry->newMarker->enable_badge());
}

TEST_F(AttendancePopupTest, RowsBeyondTheListAndAMissingDayRowAreLogged) {
  SetRecord(3, 0, 0);
  AttendancePopup* window = Open();
  ASSERT_NE(window, nullptr);
  // A list one row short of the group shows what fits.
  window->uiPassList->listItem.back()->node()->SetActive(false);
  // The row was hidden first, since the list can no longer reach it once it is popped.
  window->uiPassList->listItem.pop_back();
  // Changing the list does not redraw anything, so the window is refreshed by hand with the table
  // row for kBasic.
  window->Refresh(*TableManager::Instance()->GetTable<ZELRA::Data::AttendanceDataTable>()->GetValue(kBasic));
  EXPECT_EQ(Days(window), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "attendance group 1 has 7 days for 6 rows; the rest is not shown"));

  // A cell of a day the table lacks: its counter advances, nothing is paid.
  SetRecord(40, 39, 0);
  UiAttendanceRewardItem* cell = Cell(window, 0, false);
  // Day 40 lies past the table's last day, 28, while the record (40 attended, 39 claimed) makes it
  // the next free day, so the cell is still claimable.
  cell->Refresh(false, kBasic, 40, 10001, 1, nullptr);
  ASSERT_EQ(cell->Status(), UiStatus::RewardAbleTo);
  // Called directly instead of through a tap, to check the returned value: an empty optional means
  // there is no reward to hand out.
  EXPECT_FALSE(cell->GetRewardDataAndSetRewardComplete().has_value());
  EXPECT_EQ(Record().reward_days, 40);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "앞에서 다 걸러져서 여기 오면 안된다."));
}

}  // namespace
