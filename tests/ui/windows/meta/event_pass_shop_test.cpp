// The event pass window and the event shop over the battle scene's cloud save and loopback game
// server, on the sample events: the pass event 1003 (pass group 501), the Relic shop 1002 and the
// Relic2 shop 1004. Opening rules around the end and disable times, buying through the cells and
// the buy popup, the per-event limits, the counter, a failed save, and events the windows cannot show.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "data/event_pass_group_data.h"
#include "data/shop_type.h"
#include "model/player/hero_event_data.h"
#include "net/event_info.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_shop_popup.h"
#include "ui/windows/meta/ui_event_pass_group.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace {

using namespace battle_scene_test;
using Game::Network::EventInfo;

constexpr int64_t kNoon = 1798718400;  // 2026-12-31 12:00 UTC
constexpr int kAttendanceEvent = 1001;  // attendance type 11: names no event pass group
constexpr int kRelicShop = 1002;        // rows 2001-2004 in Relic; 2004 is Account_diff, limit 2
constexpr int kPassEvent = 1003;        // pass group 501: steps at 10, 30, 60, Cash ticket 9101
constexpr int kRelic2Shop = 1004;       // rows 2101 (30, Account limit 3) and 2102 in Relic2

// Fixture for both windows. A test announces a schedule, opens a window with an EventInfo, drives
// its buttons and reads back labels, toasts, the hero's records and the captured cloud saves.
class EventPassShopTest : public BattleSceneTest {
 protected:
  // The base fixture goes first because the later steps use its net and hero. The loading flags
  // and the buy popup's statics outlive a test, so they are cleared here and again in TearDown.
  void SetUp() override {
    BattleSceneTest::SetUp();
    EventPassPopup::ResetLoading();
    EventShopPopup::ResetLoading();
    BuyItemPopup::ResetStatics();
    UseSampleEnglishTexts();
    net->UpdateServerTime(kNoon);
    hero().eventInfo.Reset();
    listeners = NetworkManager::onEventInfo;
    Frames(1);
  }
  // Tests push lambdas that capture their own locals by reference into the static listener list.
  // Putting the copy back drops them before anything can call into a finished test. The lock list
  // is emptied too, as some tests leave a value in it.
  void TearDown() override {
    NetworkManager::onEventInfo = listeners;
    net->UpdateContentLock(R"({"values":[]})");
    EventPassPopup::ResetLoading();
    EventShopPopup::ResetLoading();
    BuyItemPopup::ResetStatics();
    BattleSceneTest::TearDown();
  }

  // The server's schedule: each event running from an hour before noon, with its end, disable
  // time and end of ticket sale.
  struct Times {
    // All three are absolute server times in seconds. A window may still open between end and
    // disable, and endOfSale is given as 0 for the shops, which sell no ticket.
    int64_t end;
    int64_t disable;
    int64_t endOfSale;
  };
  // The server's format is keyed by the event id as text, with the values in the order start, end,
  // disable, end of sale.
  void Schedule(const std::map<int, Times>& events) {
    std::map<std::string, std::vector<int64_t>> data;
    for (const auto& [id, t] : events) data[std::to_string(id)] = {kNoon - 3600, t.end, t.disable, t.endOfSale};
    net->UpdateSeverEventInfo(data);
  }
  // An event with a day left before its end and two before its disable time. It is built by hand,
  // so its times need not match those given to Schedule.
  static EventInfo Running(int id) { return EventInfo(id, kNoon - 3600, kNoon + 86400, kNoon + 2 * 86400, kNoon + 86400); }

  // Show returns nothing and creates its window over the next frames, so the result is looked up
  // afterwards. It is null when the opening was refused.
  template <class T>
  T* Open(void (*show)(const EventInfo&), const EventInfo& info) {
    show(info);
    Frames(3);
    return UI::UIManager::Instance()->GetActiveWidget<T>();
  }
  EventPassPopup* OpenPass(const EventInfo& info) { return Open<EventPassPopup>(&EventPassPopup::Show, info); }
  EventShopPopup* OpenShop(const EventInfo& info) { return Open<EventShopPopup>(&EventShopPopup::Show, info); }
  // The two frames let the close finish, so a later GetActiveWidget no longer finds this window.
  void Close(UI::UIWidget* window) {
    window->OnClickClose();
    Frames(2);
  }

  // Buys one unit of the cell's row through its button and the buy popup; false when no popup came.
  bool Buy(UIShopItem* cell) {
    auto* button = UI::FindPart<platform::Button>(cell->node(), "BtnSelect");
    if (button == nullptr || !button->Click()) return false;
    BuyItemPopup* buy = nullptr;
    // The popup is created some frames after the click, so it is polled for at most 30 frames. A
    // refused click then ends in false and not in a hang.
    for (int i = 0; i < 30 && buy == nullptr; ++i) {
      Frames(1);
      buy = UI::UIManager::Instance()->GetActiveWidget<BuyItemPopup>();
    }
    if (buy == nullptr) return false;
    buy->OnBtnPurchase();
    // The purchase runs over several frames with its save. True means only that it has finished
    // within 120 frames: a purchase whose save failed also returns true, so callers check the
    // balance and the count themselves.
    for (int i = 0; i < 120 && cell->IsPurchasing(); ++i) Frames(1);
    Frames(2);
    return !cell->IsPurchasing();
  }
  // Null when the row is not listed. Cells without a row are skipped before their id is read.
  static UIShopItem* CellOf(EventShopPopup* window, int rowId) {
    for (UIShopItem* cell : window->uiShopSection->ShownItems())
      if (cell->Row() != nullptr && cell->Row()->id == rowId) return cell;
    return nullptr;
  }
  static std::vector<int> RowIds(EventShopPopup* window) {
    std::vector<int> ids;
    for (const ShopData* row : window->uiShopSection->ShownRows()) ids.push_back(row->id);
    return ids;
  }
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  static std::string Text(const std::string& key) { return StringManager::Instance()->GetText(key); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // Takes the parents into account, so a part under a hidden panel counts as hidden. A missing
  // part counts as hidden as well.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }

  // The listeners as they stood at the end of SetUp's resets, before a test adds its own.
  std::vector<std::function<void()>> listeners;
};

TEST_F(EventPassShopTest, ThePassWindowOpensUntilTheDisableTimeWithTheTicketsSaleOverAndItsRowsClaimable) {
  struct Case {
    const char* name;
    Times times;
    bool locked;
    bool opens;
    const char* toast;
  };
  // The first case ended a minute ago but has an hour until its disable time, so it opens. The
  // second passed its disable time a minute ago. The third has all its times ahead, which leaves
  // the lock as the one reason to refuse.
  const Case cases[] = {
      {"ended, still shown", {kNoon - 60, kNoon + 3600, kNoon - 120}, false, true, ""},
      {"past its disable time", {kNoon - 120, kNoon - 60, kNoon - 120}, false, false, "The event has ended."},
      {"content locked", {kNoon + 3600, kNoon + 7200, kNoon + 3600}, true, false, "This content is locked."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule({{kPassEvent, c.times}});
    net->UpdateContentLock(c.locked ? R"({"values":[3]})" : R"({"values":[]})");
    // Toasts pile up over the cases, so the count before the opening shows that a refusal adds
    // exactly one.
    const size_t toastsBefore = Toasts().size();
    EventPassPopup* window =
        OpenPass(NetworkManager::GetEventInfo(kPassEvent, {kNoon - 3600, c.times.end, c.times.disable, c.times.endOfSale}));
    EXPECT_FALSE(EventPassPopup::IsLoading());
    if (!c.opens) {
      EXPECT_EQ(window, nullptr);
      ASSERT_EQ(Toasts().size(), toastsBefore + 1);
      EXPECT_EQ(LastToast(), c.toast);
      continue;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ShownEvent().eventId, kPassEvent);
    EXPECT_EQ(window->EventPassGroupId(), 501);
    EXPECT_EQ(window->uiEventListItem->Info().eventId, kPassEvent);
    EXPECT_EQ(Text(window->uiEventListItem->txtRemainCount), Text("event_end_txt")) << "past its end";
    EXPECT_EQ(Text(window->txtInfo), Text("event_txt_pass"));
    UiEventPassGroup* panel = window->uiEventPassGroup;
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->Empty());
    EXPECT_EQ(panel->GroupRow()->id, 501);
    // The sale ended at kNoon - 120, two minutes before the clock, although the event itself is
    // still shown.
    EXPECT_EQ(panel->GroupRow()->GetTicketPurchaseState(kPassEvent), ZELRA::Data::PassTicketPurchaseState::EndOfSale);
    EXPECT_TRUE(panel->Frame()->framePremiumDisable->activeInHierarchy()) << "no ticket, none on sale";
    ASSERT_EQ(panel->Frame()->ShownRows().size(), 3u);

    // The reached step claims through the template's button, as after the end.
    hero().eventInfo.GetEventPassProgressInfo(kPassEvent, 501).progressCount = 35;
    // Progress 35 passes the steps at 10 and 30 but not the one at 60. The window is closed and
    // opened again so that its rows are built from the new progress.
    window->Close();
    Frames(2);
    window = OpenPass(NetworkManager::GetDicUIEnableEvent().at(kPassEvent));
    ASSERT_NE(window, nullptr);
    // Row 0 is the step at 10, whose free reward must now be claimable.
    auto* free = window->uiEventPassGroup->Frame()->ShownRows().at(0)->uiRewardItem;
    ASSERT_EQ(free->Status(), UiStatus::RewardAbleTo);
    const int64_t gold = hero().wealth.Get(GoodsType::Gold);
    ASSERT_TRUE(free->btnGetReward->Click());
    // The claim is finished over later frames, so the gold is read once the item is no longer
    // busy, with 60 frames as the limit.
    for (int i = 0; i < 60 && free->Busy(); ++i) Frames(1);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold + 5000);
    // The free column now records step 1 as its last claimed one, although 35 also reaches the
    // second step: a tap on a row claims that row's step.
    EXPECT_EQ(hero().eventInfo.GetEventPassProgressInfo(kPassEvent, 501).BaseRewardedId(), 1);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved.back()["data"].contains("evtProc"));
    Close(window);
  }
}

TEST_F(EventPassShopTest, ASecondShowWhileTheFirstIsCreatedDoesNothingAndClosingAlwaysRaisesEventInfo) {
  Schedule({{kPassEvent, {kNoon + 3600, kNoon + 7200, kNoon + 3600}}, {kRelicShop, {kNoon + 3600, kNoon + 7200, 0}}});
  int raised = 0;
  NetworkManager::onEventInfo.push_back([&raised] { ++raised; });
  // No frame runs between the two calls, so the first window is still being created when the
  // second call comes. The calls carry different events, which lets the shown id tell whose call
  // won.
  EventPassPopup::Show(Running(kPassEvent));
  EventPassPopup::Show(Running(kRelicShop));
  EXPECT_TRUE(EventPassPopup::IsLoading());
  Frames(3);
  EXPECT_FALSE(EventPassPopup::IsLoading());
  EventPassPopup* window = UI::UIManager::Instance()->GetActiveWidget<EventPassPopup>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ShownEvent().eventId, kPassEvent) << "the second call did nothing";
  // GetActiveWidget returns a single window and would not reveal a duplicate, so the windows on
  // the same attach point are counted.
  size_t passWindows = 0;
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(window->AttachType()))
    if (dynamic_cast<EventPassPopup*>(widget) != nullptr) ++passWindows;
  EXPECT_EQ(passWindows, 1u);
  // Opening raises nothing, so the single call counted after the close can come from the close
  // alone.
  EXPECT_EQ(raised, 0);
  Close(window);
  EXPECT_EQ(raised, 1) << "closed without a claim";
}

TEST_F(EventPassShopTest, AnEventThePassWindowCannotShowClosesItWithAnErrorLog) {
  struct Case {
    const char* name;
    // The window takes its data as std::any, so a plain int can be handed over where an EventInfo
    // is expected.
    std::any data;
    const char* error;
  };
  // The reused window is given what it cannot show.
  Schedule({{kPassEvent, {kNoon + 3600, kNoon + 7200, kNoon + 3600}}});
  // Opening and closing a valid event first leaves a parked window that still holds that event's
  // contents. Each bad case is then given to a window that has been used before.
  EventPassPopup* shown = OpenPass(Running(kPassEvent));
  ASSERT_NE(shown, nullptr);
  Close(shown);
  const Case cases[] = {
      {"not an EventInfo", std::any(kPassEvent), "EventPassPopup opened without an EventInfo"},
      {"no event group row", std::any(Running(9999)), "EventPassPopup: no event group row for event 9999"},
      {"no event pass group row", std::any(Running(kAttendanceEvent)), "EventPassPopup: event 1001 names no event pass group (11)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so an error logged by the case before cannot satisfy this one.
    log.Clear();
    int raised = 0;
    // The previous case's lambda refers to a counter that went out of scope with its iteration.
    // Restoring the list removes it before the next close raises the event.
    NetworkManager::onEventInfo = listeners;
    NetworkManager::onEventInfo.push_back([&raised] { ++raised; });
    // The window is created directly and not through Show, whose parameter must be an EventInfo
    // and could not carry the first case.
    auto* window = UI::UIManager::Instance()->CreateWindow<EventPassPopup, std::any>(c.data, nullptr);
    // The creation still returns the window. It closes itself, and the two frames below let it go.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.error));
    Frames(2);
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EventPassPopup>(), nullptr);
    EXPECT_EQ(raised, 1) << "the close tells the HUD";
  }
}

TEST_F(EventPassShopTest, TheShopSellsBetweenEndAndDisableThenRefusesAndNoLongerOpens) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);  // the buy popup opens over a scene
  // Ended a minute ago with an hour left until the disable time, which is the span in which the
  // shop still sells.
  Schedule({{kRelic2Shop, {kNoon - 60, kNoon + 3600, 0}}});
  hero().wealth.Set(GoodsType::Relic2, 12345);
  // The shop asks no content lock.
  net->UpdateContentLock(R"({"values":[3]})");
  // The lock list now holds 3, the same value that refuses the pass window in the first test, yet
  // the shop opens.
  EventShopPopup* window = OpenShop(NetworkManager::GetDicUIEnableEvent().at(kRelic2Shop));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->uiEventListItem->Info().eventId, kRelic2Shop);
  EXPECT_EQ(Text(window->txtDescription), Text("event_txt_coin"));
  EXPECT_EQ(Text(window->txtEventInfo), Text("event_info_coin"));
  EXPECT_EQ(RowIds(window), (std::vector<int>{2101, 2102}));
  EXPECT_EQ(Text(window->uiShopSection->txtSectionName), "Coin exchange");
  EXPECT_FALSE(Shown(window->uiShopSection->uiWealthCost)) << "the section's own counter stays hidden";
  EXPECT_EQ(window->CounterGoods(), GoodsType::Relic2);
  ASSERT_TRUE(Shown(window->uiWealthCost));
  EXPECT_EQ(Text(window->uiWealthCost->countLabel), "12,345");

  UIShopItem* ticket = CellOf(window, 2101);
  ASSERT_NE(ticket, nullptr);
  ASSERT_TRUE(Buy(ticket));
  // Row 2101 costs 30: 12345 - 30 = 12315.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Relic2), 12315);
  EXPECT_EQ(Text(window->uiWealthCost->countLabel), "12,315") << "the spend moved the counter";
  EXPECT_EQ(hero().eventInfo.GetPurchaseCount(*ticket->Row()), 1);
  EXPECT_EQ(Text(ticket->txtRestrictionCount), "1/3");
  ASSERT_FALSE(saved.empty());
  EXPECT_TRUE(saved.back()["data"].contains("evtProc"));
  bool logged = false;
  // The log is searched for an entry with the shop's content, since other entries may stand before
  // or after it.
  for (const auto& stored : Logs(1)) logged = logged || stored.body["content"] == "상점";
  EXPECT_TRUE(logged);

  // Past the disable time the open window's cells refuse, and the shop no longer opens.
  net->UpdateServerTime(kNoon + 3600);
  // The clock now equals the disable time exactly, and that moment already counts as over. The
  // window stays open, so it is the cell that has to refuse the click.
  ASSERT_TRUE(UI::FindPart<platform::Button>(ticket->node(), "BtnSelect")->Click());
  EXPECT_EQ(LastToast(), "Not available now.");
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<BuyItemPopup>(), nullptr);
  EXPECT_EQ(hero().eventInfo.GetPurchaseCount(*ticket->Row()), 1);
  // Closed before the next opening, or the lookup in OpenShop would find this window and not the
  // refusal's null.
  Close(window);
  EXPECT_EQ(OpenShop(NetworkManager::GetEventInfo(kRelic2Shop, {kNoon - 3600, kNoon - 60, kNoon + 3600})), nullptr);
  EXPECT_EQ(LastToast(), "The event has ended.");
}

TEST_F(EventPassShopTest, AnAccountDiffRowCountsOnlyThisEventsPurchasesInTheFirstRowsSection) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Schedule({{kRelicShop, {kNoon + 3600, kNoon + 7200, 0}}});
  hero().wealth.Set(GoodsType::Relic, 100);
  // Bought elsewhere: account-wide under its shop type, and in another event's progress.
  hero().purchaseInfo.OnPurchase(ShopType::EventShop, 2004, 2);
  // Puts two purchases of row 2004 into event 1004's progress, which is already the row's full
  // limit of 2. Were they counted here, the cell would start at 2/2 and refuse to sell.
  hero().eventInfo.dicEventProgressInfo.try_emplace(kRelic2Shop, kRelic2Shop).first->second.buyInfo.try_emplace(2004, 2004, 2, 0);
  EventShopPopup* window = OpenShop(Running(kRelicShop));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(RowIds(window), (std::vector<int>{2001, 2002, 2003, 2004}));
  EXPECT_EQ(Text(window->uiShopSection->txtSectionName), "Relic exchange") << "2004's own section is listed under it";

  UIShopItem* limited = CellOf(window, 2004);
  ASSERT_NE(limited, nullptr);
  EXPECT_EQ(Text(limited->txtRestriction), "Per event 0/2");
  for (int bought = 1; bought <= 2; ++bought) {
    SCOPED_TRACE(bought);
    ASSERT_TRUE(Buy(limited));
    EXPECT_EQ(Text(limited->txtRestriction), "Per event " + std::to_string(bought) + "/2");
  }
  // Both purchases cost 30 each: 100, then 70, then 40.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Relic), 40);
  EXPECT_EQ(Text(window->uiWealthCost->countLabel), "40");
  EXPECT_TRUE(limited->objComplete->activeInHierarchy()) << "sold out in this event";
  EXPECT_EQ(hero().eventInfo.dicEventProgressInfo.at(kRelic2Shop).buyInfo.at(2004).count, 2) << "the other event keeps its own";
}

TEST_F(EventPassShopTest, TheCounterFollowsOnlyAnnouncedChangesOfItsEventGoods) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);  // the balance is the scene's player's
  Schedule({{kRelicShop, {kNoon + 3600, kNoon + 7200, 0}}});
  hero().wealth.Set(GoodsType::Relic, 500);
  EventShopPopup* window = OpenShop(Running(kRelicShop));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CounterGoods(), GoodsType::Relic);
  EXPECT_EQ(Text(window->uiWealthCost->countLabel), "500");
  // One announced change: the goods, the difference, the amount left after it, and the counter's
  // expected text.
  struct Change {
    GoodsType goods;
    int64_t delta;
    int64_t remain;
    const char* shown;
  };
  // Gold and Relic2 carry amounts of their own, 999 and 7, so a counter that failed to check the
  // goods would show them. The last row adds 1000 to 490 and also checks the thousands separator.
  const Change changes[] = {
      {GoodsType::Relic, -10, 490, "490"},
      {GoodsType::Gold, 5, 999, "490"},
      {GoodsType::Relic2, 1, 7, "490"},
      {GoodsType::Relic, 1000, 1490, "1,490"},
  };
  for (const Change& change : changes) {
    // The test does not set the hero's balance again after the 500, so the label has to take the
    // announced remaining amount.
    UI::UIManager::SendWealthChangeEvent(change.goods, change.delta, change.remain);
    EXPECT_EQ(Text(window->uiWealthCost->countLabel), change.shown) << static_cast<int>(change.goods);
  }
}

TEST_F(EventPassShopTest, AFailedSaveShowsItsToastAndKeepsThePurchase) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Schedule({{kRelicShop, {kNoon + 3600, kNoon + 7200, 0}}});
  hero().wealth.Set(GoodsType::Relic, 100);
  EventShopPopup* window = OpenShop(Running(kRelicShop));
  ASSERT_NE(window, nullptr);
  // Set after the window is open, so that the save made by the purchase is the one to fail.
  saveError = "down";
  UIShopItem* gold = CellOf(window, 2001);
  ASSERT_NE(gold, nullptr);
  ASSERT_TRUE(Buy(gold));
  // The wait window counts its holders. Zero shows that the failed request released it too, or
  // input would stay covered.
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  // Searching backwards from position 0 matches only at the start, so this tests the toast's
  // beginning and leaves the error detail after it free.
  EXPECT_EQ(LastToast().rfind("The request failed.", 0), 0u) << LastToast();
  // Row 2001 costs 10, and the failure does not give it back: 100 - 10 = 90.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Relic), 90);
  EXPECT_EQ(hero().eventInfo.GetPurchaseCount(*gold->Row()), 1) << "the purchase stands";
  EXPECT_EQ(Text(gold->txtRestrictionCount), "1/10");
}

TEST_F(EventPassShopTest, AnEventWithoutRowsEmptiesTheReusedShopAndHidesItsCounter) {
  // The pass event is scheduled as well, because the shop is later opened with it: an event that
  // has a banner and texts but no shop rows.
  Schedule({{kRelicShop, {kNoon + 3600, kNoon + 7200, 0}}, {kPassEvent, {kNoon + 3600, kNoon + 7200, kNoon + 3600}}});
  hero().wealth.Set(GoodsType::Relic, 100);
  EventShopPopup* window = OpenShop(Running(kRelicShop));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->uiShopSection->ShownItems().size(), 4u);
  Close(window);
  EventShopPopup* reused = OpenShop(Running(kPassEvent));
  // The same pointer comes back, so whatever the Relic shop left in the window has to be cleared
  // by the new opening.
  ASSERT_EQ(reused, window) << "the parked window";
  EXPECT_EQ(reused->uiEventListItem->Info().eventId, kPassEvent);
  EXPECT_EQ(Text(reused->txtDescription), Text("event_txt_pass"));
  EXPECT_TRUE(reused->uiShopSection->ShownItems().empty()) << "none of the last event's products";
  EXPECT_EQ(Text(reused->uiShopSection->txtSectionName), "");
  EXPECT_EQ(reused->CounterGoods(), GoodsType::None);
  EXPECT_FALSE(Shown(reused->uiWealthCost));
  // The counter followed Relic for the last event. With its goods now None, a Relic change must
  // not bring it back.
  UI::UIManager::SendWealthChangeEvent(GoodsType::Relic, -10, 90);
  EXPECT_FALSE(Shown(reused->uiWealthCost));
}

}  // namespace
