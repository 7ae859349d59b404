// The mission pass window over the battle scene's cloud save and loopback game server: the claim
// order of both columns, the Cash ticket bought through the buy popup, claim-all with and without
// ads, the progress bar, the daily reset, the ad path, the tabs and red dots, and a failed save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/event_pass_group_data.h"
#include "data/mission_pass_group_data.h"
#include "data/table_manager.h"
#include "model/player/hero_mission_pass_data.h"
#include "net/ads_settings.h"
#include "platform/scene_node.h"
#include "platform/services/in_app_store.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "core/game_event_new_mark.h"
#include "net/movie_ads_manager.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/ui_event_pass_group.h"
#include "ui/windows/meta/ui_quest_reward_info.h"
#include "ui/windows/meta/ui_mission_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_page.h"
#include "ui/windows/meta/ui_mission_pass_toggle.h"
#include "ui/windows/shop/buy_item_popup.h"

namespace {

using namespace battle_scene_test;
using ZELRA::Data::MissionPassGroupData;
using ZELRA::Data::MissionPassType;

// Noon leaves exactly 43200 s to the next UTC midnight, which the daily reset test crosses by
// adding 12 * 3600 + 1.
constexpr int64_t kNoon = 1798718400;  // 2026-12-31 12:00 UTC
constexpr int32_t kLevelCash = 1;      // Cash ticket 101, init 1, steps at 5, 10, 15
constexpr int32_t kLevelSpan = 4;      // AD, init 10, steps at 10, 20, 30
constexpr int32_t kZeroSpan = 7;       // hidden, init 10, one step at 10
constexpr int32_t kSeasonMissing = 8;  // hidden, one step naming map 999
constexpr int32_t kDaily = 100001;     // AD, steps at 100, 300, 500

// Shared ground for the window tests. They set the hero's level or kill count, act through the
// window's buttons, and then compare three sides of the result: the cell statuses, the hero's
// progress record, and what was saved, logged or toasted.
class MissionPassTest : public BattleSceneTest {
 protected:
  // The base set-up comes first because it provides net and the hero used below. The popups'
  // statics are cleared here as well as in TearDown, so a test does not depend on how the previous
  // one left them.
  void SetUp() override {
    BattleSceneTest::SetUp();
    MissionPassPopup::ResetLoading();
    BuyItemPopup::ResetStatics();
    UseSampleEnglishTexts();
    net->UpdateServerTime(kNoon);
    hero().missionPassInfo.Reset();
    Frames(1);
  }
  // Scripted store answers, ad settings and ad outcomes live in statics, outside the fixture
  // object. Left in place, an approved purchase or a watched ad would carry over into the next
  // test.
  void TearDown() override {
    MissionPassPopup::ResetLoading();
    BuyItemPopup::ResetStatics();
    platform::InAppStore::Reset();
    AdsSettings::Set(std::nullopt);
    platform::MediationAds::Reset();
    platform::PlacementAds::Reset();
    BattleSceneTest::TearDown();
  }

  // The EXPECT records a missing window but does not stop the test, so callers check the returned
  // pointer with ASSERT_NE before using it.
  MissionPassPopup* Open() {
    MissionPassPopup::Show();
    Frames(3);
    auto* window = UI::UIManager::Instance()->GetActiveWidget<MissionPassPopup>();
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Returns null when the window has no tab of that kind. A tab that exists but is hidden is still
  // returned, which lets the tests ask whether its node is shown.
  static UiMissionPassToggle* Tab(MissionPassPopup* window, MissionPassType type) {
    for (UiMissionPassToggle* tab : window->listToggle)
      if (tab->PassType() == type) return tab;
    return nullptr;
  }
  // The window on a kind's tab and one of its groups; the pass panel.
  UiMissionPassGroup* ShowGroup(MissionPassPopup* window, MissionPassType type, int subTab = 0) {
    UiMissionPassToggle* tab = Tab(window, type);
    EXPECT_NE(tab, nullptr);
    if (tab == nullptr) return nullptr;
    tab->SetIsOn(true);
    UiMissionPassPage* page = window->uiMissionPassPage;
    // Sub-tab 0 is not tapped, so a caller that passes nothing gets the group the page selected by
    // itself. An index past the list throws from at().
    if (subTab > 0) page->listToggle.at(subTab)->SetIsOn(true);
    Frames(1);
    return page->uiMissionPassGroup;
  }
  // A group of the table shown in the window's panel directly (hidden groups have no tab).
  UiMissionPassGroup* ShowTableGroup(MissionPassPopup* window, int32_t groupId) {
    const auto* group = TableManager::Instance()->Get<MissionPassGroupData>(groupId);
    EXPECT_NE(group, nullptr);
    UiMissionPassGroup* panel = window->uiMissionPassPage->uiMissionPassGroup;
    // The callback does nothing, so tests that come this way check the panel alone and not the
    // dots on tabs and sub-tabs. An unknown id fails the expectation above and leaves the panel on
    // its earlier group.
    if (group != nullptr) panel->Refresh(*group, [](const MissionPassGroupData&) {});
    return panel;
  }
  static std::vector<PassListRow<MissionPassSet>*> Rows(UiMissionPassGroup* panel) { return panel->Frame()->ShownRows(); }
  // Row is the zero-based position in the list while rewarded ids start at 1, so row 0 is the step
  // with id 1. A row that is not shown throws from at().
  static PassRewardCell<MissionPassSet>* Cell(UiMissionPassGroup* panel, size_t row, bool premium) {
    auto* item = Rows(panel).at(row);
    return premium ? item->uiPremiumRewardItem : item->uiRewardItem;
  }
  // Taps a cell's claim button and waits for its save's answer.
  void Claim(PassRewardCell<MissionPassSet>* cell) {
    // ASSERT in a helper leaves the helper only; the calling test goes on. The wait is capped at
    // 60 frames so that a save without an answer ends as a failed expectation and not as a hang.
    ASSERT_TRUE(cell->btnGetReward->Click());
    for (int i = 0; i < 60 && cell->Busy(); ++i) Frames(1);
    EXPECT_FALSE(cell->Busy());
  }
  void ClaimAll(UiMissionPassGroup* panel) {
    // Needs at least one claimable step: the enabled button must be visible before it is tapped. A
    // test that wants the refusal taps btnDisableRewardAll itself.
    ASSERT_TRUE(panel->btnEnableRewardAll->node()->activeInHierarchy());
    ASSERT_TRUE(panel->btnEnableRewardAll->Click());
    for (int i = 0; i < 60 && panel->Busy(); ++i) Frames(1);
    EXPECT_FALSE(panel->Busy());
  }
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    // With no toast yet this gives an empty string, so a comparison fails readably where back() on
    // an empty vector would be undefined.
    return toasts.empty() ? std::string() : toasts.back();
  }
  // The record is looked up again on each call and dereferenced unchecked, so the group id must be
  // one for which the hero has a progress record.
  HeroMissionPassProgressInfo& Progress(int32_t groupId) { return *hero().missionPassInfo.GetProgressInfo(groupId); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // Asks for the whole parent chain, so a node that is itself on under a switched-off parent
  // counts as hidden. A null node counts as hidden too.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  // One status per shown row, in list order, so a whole column can be compared in a single
  // expectation.
  static std::vector<UiStatus> Statuses(UiMissionPassGroup* panel, bool premium) {
    std::vector<UiStatus> out;
    for (auto* row : Rows(panel)) out.push_back((premium ? row->uiPremiumRewardItem : row->uiRewardItem)->Status());
    return out;
  }
  // Adds one kill per call, as single kills would arrive. Against the daily steps 100, 300 and
  // 500, 120 kills reach one step and 350 reach two.
  void KillForDaily(int count) {
    for (int i = 0; i < count; ++i) hero().missionPassInfo.AddMobKillCount(10001);
  }
};

TEST_F(MissionPassTest, ColumnsAdvanceInOrderAndTheCashLockHoldsThePremiumColumn) {
  hero().level = 12;
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Level);
  ASSERT_EQ(panel->GroupRow()->id, kLevelCash);
  EXPECT_TRUE(Shown(window->uiMissionPassPage->objFrameToggle)) << "three Level groups: sub-tabs";
  // Level 12 passes the steps at 5 and 10 but not 15. The first is claimable, the second is
  // reached but waits for the first, and the third is short of progress.
  EXPECT_EQ(Statuses(panel, false), (std::vector<UiStatus>{UiStatus::RewardAbleTo, UiStatus::Previous, UiStatus::NotEnough}));
  // Without the ticket the first premium cell reads NotEnough even though level 5 is reached. The
  // second still reads Previous, the same as in the free column.
  EXPECT_EQ(Statuses(panel, true), (std::vector<UiStatus>{UiStatus::NotEnough, UiStatus::Previous, UiStatus::NotEnough}));
  EXPECT_TRUE(Shown(Cell(panel, 0, true)->objLock)) << "the ticket is not bought";
  EXPECT_TRUE(Shown(Cell(panel, 0, true)->btnGetReward->node()));
  EXPECT_FALSE(Shown(Cell(panel, 2, false)->btnGetReward->node())) << "progress short: no button";
  EXPECT_TRUE(Shown(panel->Frame()->framePremiumDisable));
  EXPECT_EQ(Text(panel->txtProgressInfo), "Lv.12");
  EXPECT_EQ(Text(Rows(panel)[1]->txtPassCount), "Lv.10");

  // Both refused taps must leave the record alone. Row 1 is out of order and row 0 of the premium
  // column is locked, and each has its own message.
  ASSERT_TRUE(Cell(panel, 1, false)->btnGetReward->Click());
  EXPECT_EQ(LastToast(), "Claim the previous reward first.");
  ASSERT_TRUE(Cell(panel, 0, true)->btnGetReward->Click());
  EXPECT_EQ(LastToast(), "Nothing to claim.");
  EXPECT_EQ(Progress(kLevelCash).PremiumRewardedId(), 0);

  // Taken before the claim so that the check is on the difference and does not depend on what the
  // hero started with.
  const int64_t gold = hero().wealth.Get(GoodsType::Gold);
  Claim(Cell(panel, 0, false));
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 10000);
  // The rewarded id is the last step claimed in that column. Moving it from 0 to 1 marks row 0 as
  // Rewarded and turns row 1 from Previous into RewardAbleTo.
  EXPECT_EQ(Progress(kLevelCash).BaseRewardedId(), 1);
  EXPECT_EQ(LastToast(), "Level pass reward claimed.");
  EXPECT_EQ(Statuses(panel, false), (std::vector<UiStatus>{UiStatus::Rewarded, UiStatus::RewardAbleTo, UiStatus::NotEnough}));
  EXPECT_TRUE(Shown(Cell(panel, 0, false)->objRewardComplete));
  EXPECT_FALSE(Cell(panel, 0, false)->btnGetReward->interactable());
  // The check comes first because back() on an empty list is undefined. The claim must have
  // reached the cloud save, with the pass progress under its own key.
  ASSERT_FALSE(saved.empty());
  EXPECT_TRUE(saved.back()["data"].contains("pass"));

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const json& log = logs[0].body;
  EXPECT_EQ(log["content"], "미션패스");
  EXPECT_EQ(log["subcontent"], "Pass Level 1(1) - 1");
  // A single claim logs two records: the reward and then the rewarded id going from 0 to 1.
  // Quantities are logged as strings, hence the quoted numbers.
  ASSERT_EQ(log["record"].size(), 2u);
  EXPECT_EQ(log["record"][1]["code"], "보상받은 아이디");
  EXPECT_EQ(log["record"][1]["prevQty"], "0");
  EXPECT_EQ(log["record"][1]["nowQty"], "1");
}

TEST_F(MissionPassTest, TheTicketBoughtThroughTheBuyPopupOpensThePremiumColumnForOneClaimAll) {
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);  // the buy popup opens over a scene
  hero().level = 12;
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Level);
  ASSERT_EQ(panel->GroupRow()->id, kLevelCash);
  EXPECT_TRUE(Tab(window, MissionPassType::Level)->NotiBadgeShown()) << "the free column has a step";

  // The store's answer is scripted before the ticket is tapped, so it is in place when the
  // purchase asks for it.
  platform::InAppStore::SetAnswer(platform::StorePurchaseResult::Approved);
  auto* ticket = UI::FindPart<platform::Button>(panel->Frame()->framePremiumDisable, "Ticket");
  ASSERT_NE(ticket, nullptr);
  ASSERT_TRUE(ticket->Click());
  BuyItemPopup* buy = nullptr;
  // The popup is not there right after the tap, so it is polled for up to 60 frames. The loop ends
  // early once it is found, and the assertion after it catches the case where it did not open.
  for (int i = 0; i < 60 && buy == nullptr; ++i) {
    Frames(1);
    buy = UI::UIManager::Instance()->GetActiveWidget<BuyItemPopup>();
  }
  ASSERT_NE(buy, nullptr);
  // The popup carries the pass group's id, here 1, while the purchase is counted below under the
  // ticket's id, 101.
  EXPECT_EQ(buy->SubInfo(), kLevelCash);
  buy->OnBtnPurchase();
  // The panel stays busy from the ticket tap until the purchase is settled, so its flag is what to
  // wait for. The statuses read afterwards depend on that.
  for (int i = 0; i < 120 && panel->Busy(); ++i) Frames(1);
  ASSERT_FALSE(panel->Busy());
  EXPECT_EQ(hero().purchaseInfo.GetPurchaseCount(ShopType::MissionPass, 101), 1);
  EXPECT_FALSE(Shown(panel->Frame()->framePremiumDisable)) << "bought: the premium column uncovered";
  // The ticket removes the lock but not the claim order: step 1 opens, step 2 waits for it, and
  // step 3 still needs level 15.
  EXPECT_EQ(Statuses(panel, true), (std::vector<UiStatus>{UiStatus::RewardAbleTo, UiStatus::Previous, UiStatus::NotEnough}));
  EXPECT_TRUE(window->uiMissionPassPage->listToggleNotibadge.at(0)->activeSelf()) << "the purchase updated the group's dot";
  EXPECT_EQ(Text(panel->txtGroupInfo), "Pass Level Info Bought") << "the bought variant of the info line";

  const int64_t gem = hero().wealth.Get(GoodsType::Gem);
  // Steps 1 and 2 are reached in both columns, so one tap moves both rewarded ids from 0 to 2
  // without Previous getting in the way. The gems of that tap add up to 350.
  ClaimAll(panel);
  EXPECT_EQ(Progress(kLevelCash).BaseRewardedId(), 2);
  EXPECT_EQ(Progress(kLevelCash).PremiumRewardedId(), 2);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), gem + 50 + 100 + 200);
  EXPECT_EQ(LastToast(), "All rewards claimed.");
  // The tab stands for three Level groups, so another group may keep its badge on. It is therefore
  // compared with the model, while group 1's own dot must be off.
  EXPECT_EQ(Tab(window, MissionPassType::Level)->NotiBadgeShown(), hero().missionPassInfo.RewardAbleTo(MissionPassType::Level));
  EXPECT_FALSE(window->uiMissionPassPage->listToggleNotibadge.at(0)->activeSelf()) << "nothing left in group 1";

  bool found = false;
  for (const auto& stored : Logs(3)) {
    const json& log = stored.body;
    // The purchase can leave logs of its own among those fetched, so entries with other content
    // are skipped. The found flag keeps the test from passing when no entry matches.
    if (log["content"] != "미션패스") continue;
    found = true;
    EXPECT_EQ(log["subcontent"], "Pass Level 1(1) 모두받기");
    const json& records = log["record"];
    // Four rewards, from two steps in two columns, come first, followed by one id record per
    // column. That puts the id records at 4 and 5.
    ASSERT_EQ(records.size(), 6u);
    // rfind with position 0 tests for a prefix: the second record must be step 1's premium reward,
    // whatever follows in its code.
    EXPECT_EQ(records[1]["code"].get<std::string>().rfind("1-P-", 0), 0u) << records[1]["code"];
    EXPECT_EQ(records[4]["code"], "보상받은 아이디");
    EXPECT_EQ(records[4]["incDecQty"], "2");
    EXPECT_EQ(records[5]["code"], "고급 보상받은 아이디");
    EXPECT_EQ(records[5]["prevQty"], "0");
    EXPECT_EQ(records[5]["nowQty"], "2");
  }
  EXPECT_TRUE(found);

  // Nothing left: the disabled button explains.
  EXPECT_FALSE(Shown(panel->btnEnableRewardAll->node()));
  // The button looks disabled but still takes a tap, since its job is to say why nothing happens.
  ASSERT_TRUE(panel->btnDisableRewardAll->Click());
  EXPECT_EQ(LastToast(), "Nothing to claim.");
}

TEST_F(MissionPassTest, ClaimAllLeavesAdPricedPremiumsOutUnlessTheAccountIsAdFree) {
  for (const bool adFree : {false, true}) {
    SCOPED_TRACE(adFree);
    // Both rounds share one hero, so progress is cleared before the kills are added. Otherwise the
    // second round would start with the first one's claims and 700 kills.
    hero().missionPassInfo.Reset();
    user->info.AdFree = adFree;
    KillForDaily(350);
    MissionPassPopup* window = Open();
    ASSERT_NE(window, nullptr);
    UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Daily);
    ASSERT_EQ(panel->GroupRow()->id, kDaily);
    EXPECT_FALSE(Shown(window->uiMissionPassPage->objFrameToggle)) << "one Daily group: no sub-tabs";
    // The same reached premium step is priced in an ad for a normal account and directly claimable
    // for an ad-free one.
    EXPECT_EQ(Cell(panel, 0, true)->Status(), adFree ? UiStatus::RewardAbleTo : UiStatus::EnableAd);
    EXPECT_EQ(Shown(Cell(panel, 0, true)->objVideoAdIcon), !adFree);
    ClaimAll(panel);
    EXPECT_EQ(Progress(kDaily).BaseRewardedId(), 2);
    // 350 kills reach the steps at 100 and 300. Claim-all takes both free rewards either way, but
    // moves the premium id to 2 only when no ad is due; otherwise it stays 0.
    EXPECT_EQ(Progress(kDaily).PremiumRewardedId(), adFree ? 2 : 0);
    EXPECT_EQ(Cell(panel, 0, true)->Status(), adFree ? UiStatus::Rewarded : UiStatus::EnableAd);
    // Only an ad cell left: the disabled claim-all.
    EXPECT_EQ(Shown(panel->btnDisableRewardAll->node()), true);
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(MissionPassTest, TheDailyPassStartsOverAfterUtcMidnight) {
  KillForDaily(120);
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Daily);
  // 120 kills reach the step at 100 only. Claiming it first gives the reset a rewarded id as well
  // as a kill count to clear.
  Claim(Cell(panel, 0, false));
  EXPECT_EQ(Progress(kDaily).BaseRewardedId(), 1);
  window->OnClickClose();
  Frames(2);

  net->UpdateServerTime(kNoon + 12 * 3600 + 1);  // past 00:00 UTC
  // Read straight after the clock moved, with the window closed and no frame run, so the reset
  // must not depend on either.
  EXPECT_EQ(Progress(kDaily).BaseRewardedId(), 0) << "a new day";
  EXPECT_EQ(Progress(kDaily).ProgressCount(), 0);
  // Exactly 100 kills, the step's own condition, must be enough: the comparison includes the
  // limit.
  KillForDaily(100);
  window = Open();
  panel = ShowGroup(window, MissionPassType::Daily);
  EXPECT_EQ(Cell(panel, 0, false)->Status(), UiStatus::RewardAbleTo) << "the same row claimable again";
}

TEST_F(MissionPassTest, TheBarFillsFromInitToTheLastConditionAndAZeroSpanIsEmptyOrFull) {
  struct Case {
    int32_t group;
    int32_t level;
    float fill;
  };
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The fill is (level - init) / (last step - init), held between 0 and 1. For group 4, level 20
  // gives (20 - 10) / (30 - 10) = 0.5, level 5 would fall below 0 and level 40 above 1. Group 7
  // has a span of 10 - 10 = 0, which cannot be divided by, so the bar is empty at 9 and full at
  // 10.
  for (const Case& c : {Case{kLevelSpan, 5, 0.0f}, Case{kLevelSpan, 20, 0.5f}, Case{kLevelSpan, 40, 1.0f},
                        Case{kZeroSpan, 9, 0.0f}, Case{kZeroSpan, 10, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.group << " at " << c.level);
    // The level is set before the refresh, which is when the panel works out its bar.
    hero().level = c.level;
    UiMissionPassGroup* panel = ShowTableGroup(window, c.group);
    EXPECT_FLOAT_EQ(panel->Frame()->ProgressFill(), c.fill);
    // The two decorations exclude each other, and an empty bar at exactly 0 counts as the disabled
    // look.
    EXPECT_EQ(Shown(panel->Frame()->imgProgressEnableDeco), c.fill > 0.0f);
    EXPECT_EQ(Shown(panel->Frame()->imgProgressDisableDeco), c.fill <= 0.0f);
  }
}

TEST_F(MissionPassTest, ASeasonMapMissingFromTheFieldTableShowsDashes) {
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowTableGroup(window, kSeasonMissing);
  EXPECT_EQ(Text(Rows(panel).at(0)->txtPassCount), "-/-");
  // The same panel is refreshed with a group whose map exists, so the dashes must not stick from
  // the group before.
  panel = ShowTableGroup(window, 3);
  EXPECT_EQ(Text(Rows(panel).at(0)->txtPassCount), "1/1") << "map 101 is chapter 1, stage 1";
}

TEST_F(MissionPassTest, AGroupWithoutStepsLeavesThePanelEmptyWithAnError) {
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // Built by hand and not taken from the table, so that no step belongs to id 999.
  MissionPassGroupData missing;
  missing.id = 999;
  missing.passType = MissionPassType::Level;
  UiMissionPassGroup* panel = window->uiMissionPassPage->uiMissionPassGroup;
  panel->Refresh(missing, [](const MissionPassGroupData&) {});
  EXPECT_TRUE(panel->Empty());
  EXPECT_FALSE(Shown(panel->Frame()->node()));
  EXPECT_FALSE(Shown(panel->btnEnableRewardAll->node()));
  EXPECT_FALSE(Shown(panel->btnDisableRewardAll->node()));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "pass group 999 has no usable steps; the panel stays empty"));
  // Called directly because the button is hidden and could not be tapped. On an empty panel the
  // handler must return without starting a save.
  panel->OnBtnEnableRewardAll();
  EXPECT_TRUE(saved.empty());
}

TEST_F(MissionPassTest, AnAdThatIsNotReadyOrNotWatchedGrantsNothing) {
  KillForDaily(120);
  {
    // No provider ready: refused at once, the cell still claimable.
    MissionPassPopup* window = Open();
    ASSERT_NE(window, nullptr);
    PassRewardCell<MissionPassSet>* cell = Cell(ShowGroup(window, MissionPassType::Daily), 0, true);
    ASSERT_EQ(cell->Status(), UiStatus::EnableAd);
    // No ad provider has been configured at this point, so the refusal must come in the same call
    // as the tap, without a frame in between, and leave the cell ready for another try.
    ASSERT_TRUE(cell->btnGetReward->Click());
    EXPECT_EQ(LastToast(), "The ad could not be loaded.");
    EXPECT_FALSE(cell->Busy());
    EXPECT_EQ(cell->Status(), UiStatus::EnableAd);
    window->OnClickClose();
    Frames(2);
  }
  AdsSettings settings;
  settings.isTest = true;
  // The casts give both entries one pointer type, which the braced list needs, so the two
  // providers get the same short times.
  for (platform::AdStandInTimes* times :
       {static_cast<platform::AdStandInTimes*>(&settings.mediation), static_cast<platform::AdStandInTimes*>(&settings.placement)}) {
    times->initSeconds = 0.0f;
    times->loadSeconds = 0.1f;
    times->playSeconds = 0.5f;
  }
  // The simulated time below is at most 2 + 2 * (8 + 2) = 22 s, so a loaded ad cannot expire
  // between two taps.
  settings.mediation.adLifetimeSeconds = 600.0f;
  AdsSettings::Set(settings);
  AdsSettings::ConfigureStandIns(settings);
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Daily);
  PassRewardCell<MissionPassSet>* cell = Cell(panel, 0, true);
  ASSERT_EQ(cell->Status(), UiStatus::EnableAd);

  struct Case {
    platform::AdShowOutcome outcome;
    const char* toast;
    int32_t premiumAfter;
  };
  // The manager is brought up before the frames so that it can use them. Twenty frames of 0.1 s
  // make 2 s, well over the 0.1 s an ad needs to load.
  MovieAdsManager::Instance();
  for (int i = 0; i < 20; ++i) Frames(1, 0.1f);
  // The early close comes first: it must leave the premium id at 0 and the cell usable, because
  // the watched ad then goes through that same cell.
  for (const Case& c : {Case{platform::AdShowOutcome::ClosedEarly, "Cancelled.", 0},
                        Case{platform::AdShowOutcome::Watched, "Daily pass reward claimed.", 1}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Both providers are given the same outcome, so the result does not depend on which of them
    // plays the ad.
    platform::MediationAds::ScriptShow(c.outcome);
    platform::PlacementAds::ScriptShow(c.outcome);
    ASSERT_TRUE(cell->btnGetReward->Click());
    // Up to 8 s of game time for an ad that plays 0.5 s. The loop stops as soon as the cell is
    // free.
    for (int i = 0; i < 80 && cell->Busy(); ++i) Frames(1, 0.1f);
    EXPECT_FALSE(cell->Busy());
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(Progress(kDaily).PremiumRewardedId(), c.premiumAfter);
    // Two more seconds between the cases leave time for the next ad to load before the next tap.
    for (int i = 0; i < 20; ++i) Frames(1, 0.1f);
  }

}

TEST_F(MissionPassTest, TabsHideKindsWithoutARunningGroupAndAnEndedGroupKeepsItsDotOff) {
  hero().level = 12;
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ActivePassType(), MissionPassType::Daily);
  for (MissionPassType type : MissionPassPopup::listMissionPassType) EXPECT_TRUE(Shown(Tab(window, type)->node()));
  // Sub-tab 1 is the second chaos group, whose time is over. It stays reachable while its kind
  // still has a running group.
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::ChaosNormal, 1);
  ASSERT_EQ(panel->GroupRow()->id, 6) << "the ended group is still listed";
  EXPECT_EQ(Cell(panel, 0, false)->Status(), UiStatus::NotEnough) << "no chaos record";
  EXPECT_FALSE(window->uiMissionPassPage->listToggleNotibadge.at(1)->activeSelf());
  // Leaves Level as the last tab used, which the final expectation of this test relies on.
  ShowGroup(window, MissionPassType::Level);

  // The season pass (2027-03-31) and both chaos groups over: their tabs go.
  window->OnClickClose();
  Frames(2);
  net->UpdateServerTime(1814400000);  // 2027-07-01
  // The window is closed, the clock moved, and the window shown again, so the tabs are judged
  // against the new time on opening.
  window = Open();
  EXPECT_TRUE(Shown(Tab(window, MissionPassType::Daily)->node()));
  EXPECT_TRUE(Shown(Tab(window, MissionPassType::Level)->node()));
  EXPECT_FALSE(Shown(Tab(window, MissionPassType::ChaosNormal)->node()));
  EXPECT_FALSE(Shown(Tab(window, MissionPassType::Season)->node()));
  // The Level tab was on last and is still shown: the reused window keeps it.
  EXPECT_EQ(window->ActivePassType(), MissionPassType::Level);
}

TEST_F(MissionPassTest, AFailedSaveClosesTheSpinnerToastsAndKeepsTheClaim) {
  hero().level = 12;
  MissionPassPopup* window = Open();
  ASSERT_NE(window, nullptr);
  UiMissionPassGroup* panel = ShowGroup(window, MissionPassType::Level);
  // Set after the window is open and before the tap, so the save of this claim is the one that
  // gets the error.
  saveError = "down";
  Claim(Cell(panel, 0, false));
  // The spinner is counted by reference, so 0 means that each opening was matched by a close even
  // on the failure path.
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  EXPECT_EQ(Progress(kLevelCash).BaseRewardedId(), 1) << "the claim stands";
  const std::vector<std::string> toasts = Toasts();
  // At least two toasts are expected, with the failure as the last one. Only its beginning is
  // compared, as more text may follow.
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts.back().rfind("The request failed.", 0), 0u) << toasts.back();
  EXPECT_EQ(Cell(panel, 1, false)->Status(), UiStatus::RewardAbleTo) << "refreshed as after a saved claim";
  // The closing window sets the HUD's pass dot.
  window->OnClickClose();
  Frames(2);
  ASSERT_NE(UI::UIManager::Instance()->newMarkEvent, nullptr);
  EXPECT_TRUE(hero().missionPassInfo.NotiBadge()) << "row 2 waits";
  EXPECT_TRUE(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopMissionPass));
}

// The event pass panel, built by hand as its window will hold it: two reward slots per cell.
class EventPassPanelTest : public MissionPassTest {
 protected:
  platform::SceneNode* Node(const std::string& name, platform::SceneNode* parent) { return engine->CreateNode(name, parent); }
  // Hides the inherited Cell inside this class, so tests here reach cells through ShownRows(). The
  // item component is added last, once the button, marks and reward slots it works with exist.
  void Cell(platform::SceneNode* row, const std::string& name) {
    platform::SceneNode* cell = Node(name, row);
    platform::SceneNode* rewards = Node("Rewards", cell);
    for (const char* slot : {"RewardInfo0", "RewardInfo1"}) {
      platform::SceneNode* info = Node(slot, rewards);
      for (const char* part : {"GradeBg", "Icon", "Grade"}) Node(part, info)->AddComponent<platform::Image>();
      for (const char* part : {"Name", "Value"}) Node(part, info)->AddComponent<platform::Label>();
      info->AddComponent<UiQuestRewardInfo>();
    }
    Node("BtnGetReward", cell)->AddComponent<platform::Button>();
    for (const char* mark : {"VideoAdIcon", "Lock", "RewardComplete"}) Node(mark, cell);
    Node("Frame", cell)->AddComponent<platform::Image>();
    cell->AddComponent<UiEventPassRewardItem>();
  }
  UiEventPassGroup* MakePanel() {
    platform::SceneNode* root = engine->CreateNode("EventPassGroup");
    // Kept inactive while the tree is incomplete and switched on at the end, so the panel becomes
    // active with all its parts in place.
    root->SetActive(false);
    Node("Bg", root)->AddComponent<platform::Image>();
    Node("TxtProgressInfo", root)->AddComponent<platform::Label>();
    for (const char* button : {"BtnEnableRewardAll", "BtnDisableRewardAll"}) {
      platform::SceneNode* node = Node(button, root);
      node->AddComponent<platform::Image>();
      node->AddComponent<platform::Button>();
      Node("Text", node)->AddComponent<platform::Label>();
    }
    platform::SceneNode* frame = Node("Frame", root);
    platform::SceneNode* cover = Node("PremiumDisable", frame);
    platform::SceneNode* ticket = Node("Ticket", cover);
    ticket->AddComponent<platform::Button>();
    for (const char* image : {"Icon", "DecoL", "DecoR", "Name"}) Node(image, ticket)->AddComponent<platform::Image>();
    Node("Price", ticket)->AddComponent<platform::Label>();
    platform::SceneNode* progress = Node("Progress", frame);
    for (const char* image : {"Frame", "Bar", "EnableDeco", "DisableDeco"}) Node(image, progress)->AddComponent<platform::Image>();
    // Only one row is built although the test expects three shown; the list frame supplies the
    // others from it.
    platform::SceneNode* row = Node("Row0", Node("Content", Node("List", frame)));
    for (const char* image : {"PassCountFrame", "PassCountEnable", "PassCountDeco"}) Node(image, row)->AddComponent<platform::Image>();
    Node("PassCount", row)->AddComponent<platform::Label>();
    Cell(row, "Free");
    Cell(row, "Premium");
    row->AddComponent<UiEventPassListItem>();
    frame->AddComponent<UiEventPassListFrame>();
    auto* panel = root->AddComponent<UiEventPassGroup>();
    root->SetActive(true);
    Frames(1);
    return panel;
  }
};

TEST_F(EventPassPanelTest, AfterTheEndOfSaleTheTicketIsGreyAndTheFreeColumnStillClaims) {
  constexpr int32_t kEvent = 1003;  // the sample pass event, pass group 501 (Summon, Cash ticket 9101)
  // The first time is 1000 s past and the next two are 100000 s ahead, so the event is running.
  // The last lies 10 s back, which makes the ticket state EndOfSale.
  net->UpdateSeverEventInfo({{std::to_string(kEvent), {kNoon - 1000, kNoon + 100000, kNoon + 100000, kNoon - 10}}});
  const auto* group = TableManager::Instance()->Get<ZELRA::Data::EventPassGroupData>(501);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetTicketPurchaseState(kEvent), ZELRA::Data::PassTicketPurchaseState::EndOfSale);
  // Written straight into the hero's record before the panel is refreshed. A count of 35 reaches
  // the first two steps, the first of which is at 10.
  hero().eventInfo.GetEventPassProgressInfo(kEvent, 501).progressCount = 35;
  UiEventPassGroup* panel = MakePanel();
  panel->Refresh(kEvent, *group);
  ASSERT_FALSE(panel->Empty());
  auto* frame = panel->Frame();
  EXPECT_TRUE(Shown(frame->framePremiumDisable));
  EXPECT_FLOAT_EQ(frame->imgTicket->color().r, 0.5f) << "greyed after the sale";
  ASSERT_EQ(frame->ShownRows().size(), 3u);
  EXPECT_EQ(Text(frame->ShownRows()[0]->txtPassCount), "10 runs");
  EXPECT_EQ(Text(panel->txtProgressInfo), "35 runs");

  // The grey ticket still answers a tap, but with a message only: the panel must not turn busy,
  // since no purchase starts.
  panel->OnBtnPurchaseTicket();
  EXPECT_EQ(LastToast(), "The ticket is no longer on sale.");
  EXPECT_FALSE(panel->Busy());

  auto* free = frame->ShownRows()[0]->uiRewardItem;
  ASSERT_EQ(free->Status(), UiStatus::RewardAbleTo);
  EXPECT_EQ(frame->ShownRows()[0]->uiPremiumRewardItem->Status(), UiStatus::NotEnough) << "no ticket";
  EXPECT_EQ(Shown(free->listUiRewardInfo[1]->node()), false) << "the empty second slot is not shown";
  const int64_t gold = hero().wealth.Get(GoodsType::Gold);
  free->OnBtnGetReward();  // the hand-built cell has no template binding
  for (int i = 0; i < 60 && free->Busy(); ++i) Frames(1);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 5000);
  EXPECT_EQ(hero().eventInfo.GetEventPassProgressInfo(kEvent, 501).BaseRewardedId(), 1);
  ASSERT_FALSE(saved.empty());
  // Event progress is saved under its own key, apart from the mission pass's "pass".
  EXPECT_TRUE(saved.back()["data"].contains("evtProc"));
  bool found = false;
  for (const auto& stored : Logs(1))
    if (stored.body["content"] == "이벤트 패스") {
      found = true;
      // The searched text has 9 characters, so finding it at size - 9 means the subcontent ends
      // with it: group 501, step 1.
      EXPECT_EQ(stored.body["subcontent"].get<std::string>().find("(501) - 1"), stored.body["subcontent"].get<std::string>().size() - 9);
    }
  EXPECT_TRUE(found);

  // The Event content lock refuses claims before anything starts.
  net->UpdateContentLock(R"({"values":[3]})");
  // Claiming step 1 has opened step 2, so the lock is the one thing left that can refuse this tap.
  auto* next = frame->ShownRows()[1]->uiRewardItem;
  ASSERT_EQ(next->Status(), UiStatus::RewardAbleTo);
  next->OnBtnGetReward();
  EXPECT_EQ(LastToast(), "This content is locked.");
  EXPECT_FALSE(next->Busy());
  // Still 1: the refused claim did not move the record, and the cell did not turn busy either.
  EXPECT_EQ(hero().eventInfo.GetEventPassProgressInfo(kEvent, 501).BaseRewardedId(), 1);
  net->UpdateContentLock(R"({"values":[]})");
}

}  // namespace
