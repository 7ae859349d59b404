// The event window, its banner rows, event attendance and the HUD event button over the battle
// scene's cloud save and loopback game server, on a manual server clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/battle_state.h"
#include "core/string_manager.h"
#include "model/player/hero_attendance_data.h"
#include "platform/render/draw_list.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/top_window_type.h"
#include "ui/hud/ui_event_add_button.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/event_attendance_popup.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_popup.h"
#include "ui/windows/meta/event_shop_popup.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"

namespace {

using namespace battle_scene_test;
using Schedule = std::map<std::string, std::vector<int64_t>>;

constexpr int64_t kDay = 86400;
constexpr int64_t kNoon = 1798718400;       // 2026-12-31 12:00 UTC
constexpr int64_t kFeb1 = 1801440000;       // 2027-02-01 00:00
constexpr int64_t kFeb15 = 1802649600;      // 2027-02-15 00:00
constexpr int64_t kJan25 = 1800835200;      // 2027-01-25 00:00
constexpr int64_t kStarted = kNoon - kDay;  // 2026-12-30 12:00
constexpr int32_t kEventAttendance = 11;    // type of event 1001: two groups of seven, free Relic

// Fixture for the event list, the attendance window and the HUD button. Tests announce a schedule
// at a fixed server time, run frames by hand and read the rows, toasts and hero records that
// result.
class EventPopupTest : public BattleSceneTest {
 protected:
  // The flags are cleared before the test and again after it, and the attendance record starts
  // empty, so no claim or opening from another test is carried over.
  void SetUp() override {
    BattleSceneTest::SetUp();
    ResetFlags();
    UseSampleEnglishTexts();
    net->UpdateServerTime(kNoon);
    hero().attendanceInfo.Reset();
    Frames(1);
  }
  // The HUD test writes the shown map type directly, so the static is put back to the value read
  // when the fixture was built.
  void TearDown() override {
    BattleState::loadMapType = savedMap;
    ResetFlags();
    BattleSceneTest::TearDown();
  }
  // Each window keeps a static flag while it is being created and ignores a further Show until
  // then. A flag left set would make the next test's opening do nothing.
  static void ResetFlags() {
    EventPopup::ResetLoading();
    EventAttendancePopup::ResetLoading();
    EventPassPopup::ResetLoading();
    EventShopPopup::ResetLoading();
  }

  // Every server-controlled sample event running from a day ago: attendance and pass to Feb 1, the
  // mob shop's exchange to Feb 15, the coin shop ended an hour ago with its exchange open a week.
  static Schedule AllRunning() {
    // The values are start, end and disable time. Only the pass has a fourth, the end of its
    // ticket sale.
    return {{"1001", {kStarted, kFeb1, kFeb1}},
            {"1002", {kStarted, kFeb1, kFeb15}},
            {"1003", {kStarted, kFeb1, kFeb15, kJan25}},
            {"1004", {kStarted, kNoon - 3600, kNoon + 7 * kDay}}};
  }
  void Announce(const Schedule& schedule) { net->UpdateSeverEventInfo(schedule); }

  // The list is created over the next frames. Null means that Show refused or that nothing came
  // up.
  EventPopup* OpenList() {
    EventPopup::Show();
    Frames(3);
    return UI::UIManager::Instance()->GetActiveWidget<EventPopup>();
  }
  // Keeps the order in which the window shows its rows, so comparing the result checks the sorting
  // too.
  static std::vector<int> Ids(const EventPopup* window) {
    std::vector<int> ids;
    for (EventListItem* row : window->ShownRows()) ids.push_back(row->Info().eventId);
    return ids;
  }
  static EventListItem* Row(const EventPopup* window, int eventId) {
    for (EventListItem* row : window->ShownRows())
      if (row->Info().eventId == eventId) return row;
    return nullptr;
  }
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // False for a missing row or button, so a test fails on its assertion and not on a null pointer.
  static bool Select(EventListItem* row) {
    platform::SceneNode* button = row != nullptr ? row->node()->Find("BtnSelect") : nullptr;
    return button != nullptr && button->GetComponent<platform::Button>()->Click();
  }
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }

  // A reference to the hero's live record, so tests can set days and claims through it and see
  // what a claim wrote.
  HeroAttendanceInfo& EventRecord() { return *hero().attendanceInfo.GetAttendanceInfo(kEventAttendance); }
  // Waits up to ten frames and stops as soon as the window is there. If it is already open, no
  // frame runs. Null means that it did not open in that time.
  EventAttendancePopup* OpenAttendance() {
    for (int i = 0; i < 10 && UI::UIManager::Instance()->GetActiveWidget<EventAttendancePopup>() == nullptr; ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<EventAttendancePopup>();
  }

  // The top menu's event button on the field map.
  UiEventAddButton* AddButton() {
    // The button belongs to the top menu, which has to be on screen first, so tests that use it
    // load a field map. Null without that menu.
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
    return menu != nullptr ? UI::FindPart<UiEventAddButton>(menu->node(), "EventAdd") : nullptr;
  }
  // Lets the button's show routine run its frames.
  void Settle() { Frames(4); }

  // Read when the fixture is constructed, which comes before SetUp and before a map is loaded.
  MapType savedMap = BattleState::loadMapType;
};

TEST_F(EventPopupTest, TheListShowsTheRunningEventsBySortWithTheirTimes) {
  // The schedule starts out unknown: nothing to show.
  EventPopup::Show();
  EXPECT_EQ(LastToast(), "There is no event now.");
  EXPECT_FALSE(EventPopup::IsLoading());

  Schedule schedule = AllRunning();
  // Its disable time lies ten days before kStarted, so it must be missing from the ids although
  // the server announces it.
  schedule["9002"] = {kStarted - 30 * kDay, kStarted - 10 * kDay, kStarted - 10 * kDay};  // past its disable time
  Announce(schedule);
  EventPopup* window = OpenList();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(EventPopup::IsLoading());
  // The pass sorts first (0); the client-controlled market comes without times.
  EXPECT_EQ(Ids(window), (std::vector<int>{1003, 1001, 1002, 1004, 1005}));

  struct Case {
    int id;
    const char* remain;  // empty: hidden
    const char* info;
  };
  // From noon on 31 December to 1 February is 2721600 seconds, or 31.5 days. The text comes from
  // the string manager, so the test does not fix its wording. It is kept in a local because the
  // cases below hold pointers into it.
  const std::string running = StringManager::Instance()->GetTextRemainTime(kFeb1 - kNoon);
  // The lines follow from the times. 1001 has the same end and disable time and shows no exchange
  // line, 1002 has a later disable time and shows one, and 1003 adds its ticket sale. 1004 ended
  // an hour before noon, at 11:00, and its exchange runs seven days from noon, to 01.07 12:00.
  for (const Case& c : {Case{1001, running.c_str(), "Event ends 02.01 00:00"},
                        Case{1002, running.c_str(), "Event ends 02.01 00:00\nExchange ends 02.15 00:00"},
                        Case{1003, running.c_str(),
                             "Ticket sale ends 01.25 00:00\nEvent ends 02.01 00:00\nExchange ends 02.15 00:00"},
                        Case{1004, "Ended", "Event ends 12.31 11:00\nExchange ends 01.07 12:00"},
                        Case{1005, "", ""}}) {
    SCOPED_TRACE(c.id);
    EventListItem* row = Row(window, c.id);
    ASSERT_NE(row, nullptr);
    // An empty expectation stands for an event without times, whose two labels must be hidden and
    // not just blank.
    const bool timed = *c.remain != '\0';
    EXPECT_EQ(Shown(row->txtRemainCount), timed);
    EXPECT_EQ(Shown(row->txtInfo), timed);
    if (timed) {
      EXPECT_EQ(Text(row->txtRemainCount), c.remain);
      EXPECT_EQ(Text(row->txtInfo), c.info);
    }
  }
  // A banner found shows the picture; the market's is missing, so its title shows instead.
  EXPECT_TRUE(Shown(Row(window, 1003)->imgBanner));
  EXPECT_EQ(Row(window, 1003)->imgBanner->sprite(), ResourceManager::Instance()->GetUISprite("banner_event_pass"));
  EXPECT_FALSE(Shown(Row(window, 1005)->imgBanner));
  EXPECT_EQ(Text(Row(window, 1005)->txtTitle), "Coin Market");
  // The list lays the rows out in that order, top down, one below the other (screen y grows upwards).
  Frames(1);
  // Taken after one more frame, so the layout has placed the rows before their rectangles are
  // read.
  const std::vector<EventListItem*> rows = window->ShownRows();
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const platform::Rect upper = platform::DrawList::ScreenRect(*rows[i]->node()->GetComponent<platform::RectTransform>());
    const platform::Rect lower = platform::DrawList::ScreenRect(*rows[i + 1]->node()->GetComponent<platform::RectTransform>());
    // The upper row's bottom may touch the lower row's top but not pass below it.
    EXPECT_GE(upper.yMin(), lower.yMax()) << "row " << i;
  }

  // A new opening refills the rows from the pool: one fewer event, no row left over.
  window->OnClickClose();
  // The close has to finish before the list is opened again, so that the rows are filled anew from
  // the changed schedule.
  Frames(2);
  schedule.erase("1002");
  Announce(schedule);
  window = OpenList();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Ids(window), (std::vector<int>{1003, 1001, 1004, 1005}));
}

TEST_F(EventPopupTest, ARowOpensTheWindowOfItsEventType) {
  Announce(AllRunning());
  EventPopup* window = OpenList();
  ASSERT_NE(window, nullptr);
  // A static function pointer for each row, since the flags belong to different window classes.
  struct Case {
    int id;
    bool (*loading)();
  };
  // Attendance comes last because its window is the one looked up after the loop.
  for (const Case& c : {Case{1003, &EventPassPopup::IsLoading}, Case{1002, &EventShopPopup::IsLoading},
                        Case{1004, &EventShopPopup::IsLoading}, Case{1001, &EventAttendancePopup::IsLoading}}) {
    SCOPED_TRACE(c.id);
    // 1002 and 1004 share the shop's flag. Without the reset, the second would pass on the flag
    // left by the first, or its opening would be ignored.
    ResetFlags();
    ASSERT_TRUE(Select(Row(window, c.id)));
    // Read before a frame runs, while the window is still being created and the flag is set.
    EXPECT_TRUE(c.loading()) << "the opening of its window started";
  }
  EventAttendancePopup* attendance = OpenAttendance();
  ASSERT_NE(attendance, nullptr);
  EXPECT_EQ(attendance->Event().eventId, 1001);
}

TEST_F(EventPopupTest, EventAttendanceClaimsOnItsTypeAndClosingTellsTheScheduleListeners) {
  Announce(AllRunning());
  // Three days checked in and none claimed in either column, so claiming all has exactly days 1 to
  // 3 of the free column to give.
  EventRecord().days = 3;
  EventRecord().reward_days = 0;
  EventRecord().preminum_reward_days = 0;
  user->info.AdFree = false;
  Game::Network::EventInfo event(1001, kStarted, kFeb1, kFeb1, kFeb1);
  EventAttendancePopup::Show(event);
  EventAttendancePopup::Show(event);  // the second meets the opening flag
  EventAttendancePopup* window = OpenAttendance();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(EventAttendancePopup::IsLoading());
  EXPECT_EQ(window->AttendanceTypeId(), kEventAttendance);
  EXPECT_EQ(Text(window->txtAttendanceDescription), "Check in during the event for Relics.");
  EXPECT_EQ(Text(window->txtRewardDays), "Day 3 checked in");
  ASSERT_NE(window->uiEventListItem, nullptr);
  EXPECT_EQ(window->uiEventListItem->Info().eventId, 1001);
  EXPECT_EQ(Text(window->uiEventListItem->txtInfo), "Event ends 02.01 00:00");
  // The type has two groups of seven days. Day 3 lies in the first, and the list shows that group
  // alone.
  EXPECT_EQ(window->uiPassList->ShownRows().size(), 7u);

  // Claim all takes the three free days (Relic 10 each) under a failed save: the claim stands, toasted.
  const int relic = hero().eventInfo.GetEventItem(GoodsType::Relic);
  // From here on saves fail, which must neither undo the claim nor leave the window busy.
  saveError = "down";
  ASSERT_TRUE(window->objBtnRewardAllEnable->GetComponent<platform::Button>()->Click());
  // The claim waits for its save over several frames. The limit of 60 keeps a stuck window from
  // hanging the test, and the check below then reports it.
  for (int i = 0; i < 60 && window->Busy(); ++i) Frames(1);
  EXPECT_FALSE(window->Busy());
  EXPECT_EQ(EventRecord().reward_days, 3);
  // Three days of 10 Relic each add 30.
  EXPECT_EQ(hero().eventInfo.GetEventItem(GoodsType::Relic), relic + 30);
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_GE(toasts.size(), 2u);
  // The order matters: the reward is announced first and the failed save is reported after it, so
  // the two are read from the end of the list.
  EXPECT_EQ(toasts[toasts.size() - 2], "All rewards claimed.");
  EXPECT_EQ(toasts.back().rfind("The request failed.", 0), 0u) << toasts.back();
  bool logged = false;
  // Both fields must match in the same entry: the content alone would not show that the claim was
  // logged under this attendance type.
  for (const auto& stored : Logs(1))
    logged = logged || (stored.body["content"] == "출석" && stored.body["subcontent"] == "Attendance Event Spring(11) 모두받기");
  EXPECT_TRUE(logged);
  // Nothing is left to claim, so the button for claiming all is no longer shown.
  EXPECT_FALSE(Shown(window->objBtnRewardAllEnable->GetComponent<platform::Button>()));

  int told = 0;
  NetworkManager::onEventInfo.push_back([&told] { ++told; });
  window->OnClickClose();
  Frames(2);
  // The listener refers to a local counter and was added last, so it is taken off the end before
  // the test returns.
  NetworkManager::onEventInfo.pop_back();
  EXPECT_EQ(told, 1);
}

TEST_F(EventPopupTest, AnEventPastItsEndStillOpensUntilItsDisableTime) {
  Schedule schedule = AllRunning();
  // Over for a minute, with an hour left until the disable time: the row reads "Ended" but can
  // still be opened.
  schedule["1001"] = {kStarted, kNoon - 60, kNoon + 3600};
  Announce(schedule);
  EventPopup* window = OpenList();
  ASSERT_NE(window, nullptr);
  EventListItem* row = Row(window, 1001);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->txtRemainCount), "Ended");
  ASSERT_TRUE(Select(row));
  EXPECT_NE(OpenAttendance(), nullptr);
  // The window is already open, so this call returns it at once without running a frame.
  OpenAttendance()->OnClickClose();
  Frames(2);

  // An hour later its window refuses.
  net->UpdateServerTime(kNoon + 3600);
  // The list has stayed open and its row is still the old one. The clock stands exactly at the
  // disable time, which already refuses.
  ASSERT_TRUE(Select(row));
  EXPECT_EQ(LastToast(), "The event has ended.");
  EXPECT_FALSE(EventAttendancePopup::IsLoading());
  // A few frames more, so that a window created late would be caught by the check below.
  Frames(3);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EventAttendancePopup>(), nullptr);
}

TEST_F(EventPopupTest, TheShortcutAndTheTopMenuEntryOpenTheListOnceAndTheLockRefuses) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Announce(AllRunning());
  // Called twice with no frame between, so the second call meets the list while it is still being
  // created and must not make another.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Event);
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Event);
  Frames(6);
  EXPECT_FALSE(EventPopup::IsLoading());
  EventPopup* window = UI::UIManager::Instance()->GetActiveWidget<EventPopup>();
  ASSERT_NE(window, nullptr);
  // Counts the lists among all windows on the same attach point, as GetActiveWidget would return
  // one even if there were two.
  int open = 0;
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(window->AttachType()))
    open += dynamic_cast<EventPopup*>(widget) != nullptr ? 1 : 0;
  EXPECT_EQ(open, 1);
  EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "has no window yet"));
  // Closed first, so that the list found after the next click can only come from the top menu.
  window->OnClickClose();
  Frames(2);

  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->Button(TopWindowType::Event)->GetComponent<platform::Button>()->Click());
  Frames(6);
  ASSERT_NE(UI::UIManager::Instance()->GetActiveWidget<EventPopup>(), nullptr);
  UI::UIManager::Instance()->GetActiveWidget<EventPopup>()->OnClickClose();
  Frames(2);

  net->UpdateContentLock(R"({"values":[3]})");
  // The refusal comes within the call itself: the toast is there before a frame runs, and the
  // loading flag is not left set.
  EventPopup::Show();
  EXPECT_EQ(LastToast(), "This content is locked.");
  EXPECT_FALSE(EventPopup::IsLoading());
}

TEST_F(EventPopupTest, TheHudButtonShowsTheHighestOrderOnTownAndFieldMapsAndDecidesAgainWhenTold) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UiEventAddButton* button = AddButton();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->objBtn, nullptr);

  struct Case {
    const char* what;
    std::vector<const char*> events;
    int shown;  // 0: hidden
  };
  const Schedule all = AllRunning();
  // The event with the highest order wins: the pass with 5 over attendance with 3, and the mob
  // shop with 2 over the coin shop with 1. An order of 0 never shows the button, so the market
  // alone leaves it hidden.
  for (const Case& c : {Case{"attendance 3 and pass 5", {"1001", "1003"}, 1003},
                        Case{"attendance alone", {"1001"}, 1001},
                        Case{"mob shop 2 and coin shop 1", {"1002", "1004"}, 1002},
                        Case{"only the client market, order 0", {}, 0}}) {
    SCOPED_TRACE(c.what);
    Schedule schedule;
    // at() throws for an id that AllRunning lacks, so a mistyped case cannot pass as an empty
    // schedule.
    for (const char* id : c.events) schedule[id] = all.at(id);
    // A schedule with no server event still tells the listeners once the client events are in.
    if (schedule.empty()) schedule["9002"] = {kStarted - 30 * kDay, kStarted - 10 * kDay, kStarted - 10 * kDay};
    Announce(schedule);
    // The button decides in a routine that runs over frames, so its state is read only after
    // these.
    Settle();
    EXPECT_EQ(button->objBtn->activeSelf(), c.shown != 0);
    EXPECT_EQ(button->ShownEventId(), c.shown);
  }

  // The pass is shown with its sprite; a tap opens its window.
  Announce(all);
  Settle();
  ASSERT_EQ(button->ShownEventId(), 1003);
  EXPECT_EQ(button->imgBtn->sprite(), ResourceManager::Instance()->GetUISprite("btn_event_pass"));
  // Clears the flag before the tap, so that finding it set afterwards proves that this tap started
  // the opening.
  ResetFlags();
  ASSERT_TRUE(button->objBtn->GetComponent<platform::Button>()->Click());
  EXPECT_TRUE(EventPassPopup::IsLoading());
  Frames(6);
  ResetFlags();

  // Attendance claimed through its last day in both columns no longer counts.
  Announce({{"1001", all.at("1001")}});
  Settle();
  EXPECT_EQ(button->ShownEventId(), 1001);
  // Fourteen days are the two groups of seven, claimed to the end in both columns.
  EventRecord().days = 14;
  EventRecord().reward_days = 14;
  EventRecord().preminum_reward_days = 14;
  // Attendance has order 3 and would beat the mob shop's 2 if it still counted, so showing 1002
  // proves that it was passed over.
  Announce({{"1001", all.at("1001")}, {"1002", all.at("1002")}});
  Settle();
  EXPECT_EQ(button->ShownEventId(), 1002);

  // While a dungeon map is the one shown the button stays hidden.
  BattleState::loadMapType = MapType::Chaos;
  // The pass is running here and would win on a field map, so the map type is what hides the
  // button.
  Announce(all);
  Settle();
  EXPECT_FALSE(button->objBtn->activeSelf());
  // Back to the field before the lock is tried, so that the map cannot be the reason for the next
  // hidden result.
  BattleState::loadMapType = MapType::Field;

  // Locked: hidden; switched off, it no longer listens.
  net->UpdateContentLock(R"({"values":[21]})");
  Announce(all);
  Settle();
  EXPECT_FALSE(button->objBtn->activeSelf());
  // The lock is lifted before the button is switched off. With the map and the lock both allowing
  // it, only the disabled state can keep it hidden through the next announcement.
  net->UpdateContentLock(R"({"values":[]})");
  button->SetEnabled(false);
  Announce(all);
  Settle();
  EXPECT_FALSE(button->objBtn->activeSelf());
  button->SetEnabled(true);
  // Nothing is announced between enabling and this wait, so the button has to read the current
  // schedule by itself.
  Settle();
  EXPECT_EQ(button->ShownEventId(), 1003) << "enabled again, it looks at once";
}

}  // namespace
