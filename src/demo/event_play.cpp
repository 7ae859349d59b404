// The attendance window and the event windows as a player uses them, after the pet play: the top
// menu's CheckAttendance entry, the next free day and its premium after a video, two UTC midnights
// on the manual server clock (the pings count the days), the claim-all; the top menu's Event entry,
// its rows by sort with their dates, an event attendance day, the pass ticket bought and claimed, a
// Relic row of the event shop; the HUD event button; the ended shop refused past its disable time.
// Days, counters, balances and the stored game logs printed as "play: attendance: ..." and
// "play: events: ...".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "data/attendance_data.h"
#include "data/event_group_data.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/items/purchase_manager.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_event_data.h"
#include "model/player/user_data.h"
#include "net/event_info.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/in_app_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_event_add_button.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/attendance_list_item.h"
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/event_attendance_popup.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_popup.h"
#include "ui/windows/meta/event_shop_popup.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"
#include "ui/windows/meta/ui_event_pass_group.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace demo {

namespace {

using ZELRA::Data::AttendanceDataTable;
using ZELRA::Data::EventGroupData;

// Step limit for waits that need no server answer, such as a window opening or closing; waits on
// the server's work pass kAnswerFrames instead.
constexpr int kFrames = 600;
// In seconds, 86400, the unit of the server time that Clock() prints and PassMidnight() rounds.
constexpr int64_t kDay = 24 * 60 * 60;
// The daily attendance's record. An event attendance keeps its counters under another type, taken
// from its group row's eventInfo, so the two never share a day count.
constexpr int32_t kBasicType = AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID;
// The sample events: the attendance on its own type, the Relic shop, the pass and the shop that has
// ended but stays open until its disable time.
constexpr int kAttendanceEvent = 1001;
constexpr int kRelicShopEvent = 1002;
constexpr int kPassEvent = 1003;
constexpr int kEndedShopEvent = 1004;
// Handed to PrintStoredGameLogs at the end of the play beside the LOG_TITLE texts of the pass and
// the purchases. It has to equal the text the attendance logs are stored with, or the play prints
// none of them.
constexpr const char* kAttendanceLog = "출석";

// Attendance() and Events() share one signature on purpose of use: ClaimFree() takes either as a
// plain function pointer, so a change to one signature must be made to both.
void Attendance(const std::string& line) { std::printf("play: attendance: %s\n", line.c_str()); }
void Events(const std::string& line) { std::printf("play: events: %s\n", line.c_str()); }

// Counts as idle when there is no manager at all, so a wait on it ends at once. The queue is
// checked as well as the request in flight, since between two requests nothing is in flight while
// work is still left.
bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
}

// "YYYY-MM-DD HH:MM:SS" UTC.
std::string Clock(int64_t at) {
  // gmtime_r fills the caller's own tm, so no static buffer is shared. The text takes 19
  // characters of the 32: 86460 gives "1970-01-02 00:01:00".
  const std::time_t seconds = static_cast<std::time_t>(at);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// Reads the live record, so callers take the text before an action and again after it. A type
// without a record is a normal case and gets its own text; callers also pass type 0 when the
// event's group row is missing.
std::string Counters(const HeroData& hero, int32_t type) {
  const HeroAttendanceInfo* info = hero.attendanceInfo.FindAttendanceInfo(type);
  if (info == nullptr) return core::Format("type {0}: no record", type);
  return core::Format("type {0}: days {1}, free claimed to day {2}, premium to day {3}", type, info->days, info->reward_days,
                      info->preminum_reward_days);
}

// Also a live reading: the "before" text must be built ahead of the claim or purchase, or both
// sides of the printed arrow show the same amounts.
std::string Balances(const HeroData& hero) {
  return core::Format("gold {0}, gems {1}, weapon tickets {2}, Relic {3}, Relic2 {4}", hero.wealth.Get(GoodsType::Gold),
                      hero.wealth.Get(GoodsType::Gem), hero.wealth.Get(GoodsType::TicketWeapon),
                      hero.wealth.Get(GoodsType::Relic), hero.wealth.Get(GoodsType::Relic2));
}

// The newest toast on screen (a repeated text shows as the same line).
std::string Toast() {
  const std::string toast = LastToast();
  return toast.empty() ? "no toast" : "toast \"" + toast + "\"";
}

// Presses the window's own close handler and steps until no window of type T is active, then twice
// more so that what follows the closing can settle. T is deduced from the reference passed in, so
// the wait looks for that declared type. If the limit runs out the play simply goes on. Read what
// is needed from the window before this call.
template <class T>
void CloseAndWait(T& window, const std::function<void()>& step) {
  Press(window.node(), "OnClickClose");
  StepUntil(step, [] { return ActiveWindow<T>() == nullptr; }, kFrames);
  step();
  step();
}

// Null stands for a missing table as well as a missing row. Callers check it and fall back to 0 or
// a substitute text, so the play still prints its lines with incomplete data.
const EventGroupData* GroupRow(int id) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventGroupDataTable>();
  return table != nullptr ? table->GetValue(id) : nullptr;
}

// ---- the attendance window ----

std::string CellState(const UiAttendanceRewardItem* cell) {
  return cell != nullptr ? platform::EnumToString(cell->Status()) : std::string("none");
}

// The shown group, its progress and each day's two cells.
std::string WindowLine(const AttendancePopup& window) {
  // Also used for EventAttendancePopup, so it may read nothing but what that window shares with
  // AttendancePopup.
  const FrameAttendancePassList* list = window.uiPassList;
  if (list == nullptr) return "no day list";
  const std::vector<AttendanceListItem*> rows = list->ShownRows();
  std::string days;
  // Each row adds its day and the two states as free/premium. The separator depends on whether the
  // text is still empty, which leaves the first row without a leading comma.
  for (const AttendanceListItem* row : rows)
    days += core::Format("{0}{1} {2}/{3}", days.empty() ? "" : ", ", row->DayCount(), CellState(row->uiRewardItem),
                         CellState(row->uiPremiumRewardItem));
  char fill[16];
  std::snprintf(fill, sizeof fill, "%.3f", list->ProgressFill());
  // The claim-all state is taken from the object shown for an enabled button; a window without
  // that object reads as disabled.
  const bool all = window.objBtnRewardAllEnable != nullptr && window.objBtnRewardAllEnable->activeSelf();
  // The first day falls back to 0 for an empty list, because front() on an empty vector is
  // undefined.
  return core::Format("\"{0}\", days {1}-{2}, progress {3}, claim-all {4}; free/premium {5}", TextOf(window.txtRewardDays),
                      rows.empty() ? 0 : rows.front()->DayCount(), list->LastDayInGroup(), fill, all ? "enabled" : "disabled",
                      days);
}

// Takes the first claimable cell of the chosen column in row order. It looks through the shown
// rows alone, so a claimable day outside the shown group counts as nothing to claim, and null
// means just that.
UiAttendanceRewardItem* NextCell(const AttendancePopup& window, bool premium) {
  if (window.uiPassList == nullptr) return nullptr;
  for (AttendanceListItem* row : window.uiPassList->ShownRows()) {
    UiAttendanceRewardItem* cell = premium ? row->uiPremiumRewardItem : row->uiRewardItem;
    if (cell != nullptr && cell->Status() == UiStatus::RewardAbleTo) return cell;
  }
  return nullptr;
}

// Serves both the daily window and the event's: type picks the counters to print, print the line's
// prefix. Both must fit the window passed in, or the printed counters belong to another record.
void ClaimFree(HeroData& hero, AttendancePopup& window, int32_t type, const std::function<void()>& step,
               void (*print)(const std::string&)) {
  UiAttendanceRewardItem* cell = NextCell(window, false);
  if (cell == nullptr) return print("no free day to claim");
  // Day and balances are read before the claim, since the claim changes the balances and may
  // redraw the cell.
  const int32_t day = cell->DayCount();
  const std::string before = Balances(hero);
  if (!ClaimCell(*cell, step)) return print(core::Format("day {0}'s free cell shows no claim button", day));
  print(core::Format("day {0} free claimed: {1} -> {2}; {3}; {4}", day, before, Balances(hero), Counters(hero, type),
                     Toast()));
}

// The premium cell after its video: the provider that has loaded one plays it to its reward.
void ClaimPremiumAfterVideo(HeroData& hero, AttendancePopup& window, const std::function<void()>& step) {
  // Relies on the ad-free flag being off, which PlayAttendance() sees to. The steps are: find the
  // cell, prepare the video, press, then judge the result by the hero's record.
  UiAttendanceRewardItem* cell = NextCell(window, true);
  MovieAdsManager* ads = MovieAdsManager::HasInstance() ? MovieAdsManager::Instance() : nullptr;
  if (cell == nullptr || ads == nullptr) return Attendance("no premium day waits for a video");
  // Read before the press, so the line tells how the cell looked while it was still waiting for
  // its video.
  const bool adMark = cell->objPremiumIcon != nullptr && cell->objPremiumIcon->activeSelf();
  // Built before the cell is pressed, so it is in place when the cell asks for a video, and kept
  // to the end of the function because Provider() is read after the claim.
  const WatchedVideo video(*ads, step);
  const int32_t day = cell->DayCount();
  const std::string before = Balances(hero);
  if (!ClaimCell(*cell, step)) return Attendance(core::Format("day {0}'s premium cell shows no claim button", day));
  const char* provider = video.Provider();
  // A video closed early claims nothing: the cell says so in its toast.
  const HeroAttendanceInfo* info = hero.attendanceInfo.FindAttendanceInfo(kBasicType);
  // The counter holds the last premium day claimed, so reaching this day proves the claim. For day
  // 3, a counter still at 2 prints "not claimed" and a counter of 3 prints "claimed".
  const bool claimed = info != nullptr && info->preminum_reward_days >= day;
  Attendance(core::Format("day {0} premium (ad mark {1}): a video from {2}, {3}: {4} -> {5}; {6}; {7}", day,
                          adMark ? "shown" : "hidden", provider, claimed ? "claimed" : "not claimed", before, Balances(hero),
                          Counters(hero, kBasicType), Toast()));
}

// Returns null after printing the reason, so callers need no message of their own. The red dot is
// read before the press, as the state that led the player to the entry.
AttendancePopup* OpenAttendance(const std::function<void()>& step) {
  const std::string dot = TopMenuDot(TopWindowType::CheckAttendance);
  if (!PressTopMenuButton(TopWindowType::CheckAttendance, step)) {
    Attendance("the top menu shows no CheckAttendance entry");
    return nullptr;
  }
  AttendancePopup* window = WaitOpened<AttendancePopup>(step);
  // An event's attendance window is an AttendancePopup too, so finding a window is not enough: its
  // type has to be the daily one before the claims below run on it.
  if (window == nullptr || window->AttendanceTypeId() != kBasicType) {
    Attendance("the CheckAttendance entry opened no attendance window");
    return nullptr;
  }
  Attendance(core::Format("the CheckAttendance entry (red dot {0}) opens the window of type {1}: {2}", dot,
                          window->AttendanceTypeId(), WindowLine(*window)));
  return window;
}

// The manual server clock a minute past the next UTC midnight, and a ping, whose answer counts the
// day as the game counts it.
void PassMidnight(HeroData& hero, const std::function<void()>& step) {
  // Moves the clock first and pings second, as the day is counted from the server time the ping
  // meets. The event's counters are printed next to the daily ones, to show that the same midnight
  // moves both records.
  NetworkManager* net = NetworkManager::Instance();
  const EventGroupData* event = GroupRow(kAttendanceEvent);
  const int32_t eventType = event != nullptr ? event->eventInfo : 0;
  // Whole days since the epoch, plus one, back in seconds, plus a minute. For 177800 the division
  // gives day 2, so the result is 3 * 86400 + 60 = 259260, or 1970-01-04 00:01:00. A time exactly
  // on a midnight goes on to the following one, so the clock moves forward in either case.
  const int64_t at = (NetworkManager::ServerTime() / kDay + 1) * kDay + 60;
  const std::string before = Counters(hero, kBasicType);
  const std::string eventBefore = Counters(hero, eventType);
  net->UpdateServerTime(at);
  bool answered = false;
  net->ForcePing([&answered](bool) { answered = true; });
  StepUntil(step, [&] { return answered; }, kAnswerFrames);
  Attendance(core::Format("the server clock set to {0} UTC; the ping {1}: {2} -> {3}; event {4} {5} -> {6}", Clock(at),
                          answered ? "answered" : "did not answer", before, Counters(hero, kBasicType), kAttendanceEvent,
                          eventBefore, Counters(hero, eventType)));
}

// Claims one free and one premium day singly, lets two midnights pass, then claims what has
// gathered in one press. The window is closed before the clock moves and opened anew afterwards,
// so the second listing is built from the new day counts.
void PlayAttendance(UserData& user, const std::function<void()>& step) {
  // Dereferenced unchecked: RunEventWindowPlay() has already returned if there is no current hero.
  HeroData& hero = *user.CurrentHero();
  // The sample player is ad-free: the flag is off for the window, so its premium cells play their
  // video and the claim-all takes the free column only, as in the shop's play.
  const bool adFree = user.info.AdFree;
  // The last line of this function puts the flag back, so nothing in between may return early.
  // Failures below print a line and fall through for that reason.
  user.info.AdFree = false;
  Attendance(core::Format("before, at {0} UTC: {1}; {2}; the ad-free flag ({3}) is off for the window",
                          Clock(NetworkManager::ServerTime()), Counters(hero, kBasicType), Balances(hero), adFree ? "on" : "off"));
  if (AttendancePopup* window = OpenAttendance(step)) {
    ClaimFree(hero, *window, kBasicType, step, Attendance);
    ClaimPremiumAfterVideo(hero, *window, step);
    Attendance("after the two claims: " + WindowLine(*window));
    CloseAndWait(*window, step);
    Attendance("closed; red dot " + TopMenuDot(TopWindowType::CheckAttendance));
  }
  // Two separate midnights with a ping each, because it is the ping's answer that counts a day.
  PassMidnight(hero, step);
  PassMidnight(hero, step);
  if (AttendancePopup* window = OpenAttendance(step)) {
    const std::string before = Balances(hero);
    // Press() returning false means the button's handler could not be reached; the window is still
    // closed below in that case.
    if (Press(window->node(), "OnBtnRewardAll")) {
      // The claim runs on after the press, so balances and counters are read once the window is no
      // longer busy. The extra step gives the cells a frame to show the result before WindowLine()
      // reads them.
      StepUntil(step, [&] { return !window->Busy(); }, kAnswerFrames);
      step();
      Attendance(core::Format("claim-all without the ad-free flag: {0} -> {1}; {2}; {3}", before, Balances(hero),
                              Counters(hero, kBasicType), Toast()));
      Attendance("after the claim-all: " + WindowLine(*window));
    } else {
      Attendance("the window shows no claim-all button");
    }
    CloseAndWait(*window, step);
    Attendance("closed; red dot " + TopMenuDot(TopWindowType::CheckAttendance));
  }
  user.info.AdFree = adFree;
}

// ---- the event windows ----

std::string OneLine(std::string text) {
  // Labels may hold line breaks; turning them into '|' keeps one printed line per event row. The
  // text is a copy, so the label itself stays as it is.
  std::replace(text.begin(), text.end(), '\n', '|');
  return text;
}

// The row's banner, or its title when the banner picture is missing.
std::string RowLine(const EventListItem& row) {
  const EventGroupData* group = GroupRow(row.Info().eventId);
  // A banner counts only if its object is active and a sprite is set. The line below reads the
  // sprite's name just in the banner case, so a row without a picture never touches a null sprite.
  const bool banner = row.imgBanner != nullptr && row.imgBanner->node()->activeSelf() && row.imgBanner->sprite() != nullptr;
  return core::Format("event {0} ({1}, sort {2}): {3}, remain \"{4}\", dates \"{5}\"", row.Info().eventId,
                      group != nullptr ? platform::EnumToString(group->eventType) : std::string("no row"),
                      group != nullptr ? group->sort : 0,
                      banner ? "banner " + row.imgBanner->sprite()->name : "title \"" + TextOf(row.txtTitle) + "\"",
                      TextOf(row.txtRemainCount), OneLine(TextOf(row.txtInfo)));
}

// Null after a printed reason, as with OpenAttendance(). The rows are listed on request, so the
// second opening in PlayPastDisableTime() does not print them again.
EventPopup* OpenEventList(const std::function<void()>& step, bool printRows) {
  if (!PressTopMenuButton(TopWindowType::Event, step)) {
    Events("the top menu shows no Event entry");
    return nullptr;
  }
  EventPopup* window = WaitOpened<EventPopup>(step);
  if (window == nullptr) {
    Events(core::Format("the Event entry opened no event window; toast \"{0}\"", LastToast()));
    return nullptr;
  }
  if (!printRows) return window;
  const std::vector<EventListItem*> rows = window->ShownRows();
  Events(core::Format("the Event entry opens the event window at {0} UTC with {1} rows", Clock(NetworkManager::ServerTime()),
                      rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) Events(core::Format("row {0}: {1}", i + 1, RowLine(*rows[i])));
  return window;
}

// The pointer belongs to the open list, so use it while that window is up. Null means that the
// event is not listed.
EventListItem* RowOf(const EventPopup& window, int eventId) {
  for (EventListItem* row : window.ShownRows())
    if (row->Info().eventId == eventId) return row;
  return nullptr;
}

// True says that the row took the tap, not that a window opened. Callers wait for the window
// themselves, and for the ended shop none is expected.
bool SelectRow(const EventPopup& window, int eventId) {
  EventListItem* row = RowOf(window, eventId);
  if (row == nullptr || !Press(row->node(), "OnBtnSelect")) {
    Events(core::Format("the event window shows no row of event {0} to tap", eventId));
    return false;
  }
  return true;
}

// Leaves the event list open underneath and closes its own window, so the next play can tap
// another row of the same list.
void PlayEventAttendance(HeroData& hero, const EventPopup& list, const std::function<void()>& step) {
  if (!SelectRow(list, kAttendanceEvent)) return;
  EventAttendancePopup* window = WaitOpened<EventAttendancePopup>(step);
  if (window == nullptr) return Events(core::Format("the attendance row opened no window; toast \"{0}\"", LastToast()));
  // Asked of the window rather than the table, so ClaimFree() prints the very record this window
  // claims against.
  const int32_t type = window->AttendanceTypeId();
  Events(core::Format("event {0}'s row opens its attendance window of type {1} under the row {2}: {3}",
                      window->Event().eventId, type, window->uiEventListItem != nullptr ? "shown" : "missing",
                      WindowLine(*window)));
  ClaimFree(hero, *window, type, step, Events);
  CloseAndWait(*window, step);
}

// The panel must not be empty, as its group row and frame are used without a check; both callers
// test Empty() first. Each step prints as free/premium, like the days of the attendance window.
std::string PassLine(HeroData& hero, const UiEventPassGroup& panel) {
  const HeroEventPassProgressInfo& pass = hero.eventInfo.GetEventPassProgressInfo(kPassEvent, panel.GroupRow()->id);
  std::string cells;
  for (const auto* row : panel.Frame()->ShownRows())
    cells += core::Format("{0}{1}/{2}", cells.empty() ? "" : ", ", platform::EnumToString(row->uiRewardItem->Status()),
                          platform::EnumToString(row->uiPremiumRewardItem->Status()));
  return core::Format("progress {0}, claimed free to step {1}, premium to step {2}, tickets {3}; steps {4}", pass.ProgressCount(),
                      pass.BaseRewardedId(), pass.PremiumRewardedId(), EventPassSet::TicketCount(*panel.GroupRow()), cells);
}

// Buys the ticket before the claim-all, so the claim runs with the pass in its bought state.
// Progress and cells are printed on opening, after the ticket and after the claim.
void PlayPass(HeroData& hero, const EventPopup& list, const std::function<void()>& step) {
  if (!SelectRow(list, kPassEvent)) return;
  EventPassPopup* window = WaitOpened<EventPassPopup>(step);
  // A missing window also ends up as a null panel, so the one check below covers both cases.
  UiEventPassGroup* panel = window != nullptr ? window->uiEventPassGroup : nullptr;
  if (panel == nullptr || panel->Empty()) return Events(core::Format("the pass row opened no pass; toast \"{0}\"", LastToast()));
  Events(core::Format("event {0}'s row opens the pass window of pass group {1}: {2}", window->ShownEvent().eventId,
                      window->EventPassGroupId(), PassLine(hero, *panel)));
  // The store stand-in approves as for a paying player.
  platform::InAppStore::SetAnswer(platform::StorePurchaseResult::Approved);
  // A ticket that cannot be pressed or opens no popup is printed and does not end the play: the
  // claim-all below still runs for whatever the pass allows.
  if (!Press(panel->node(), "OnBtnPurchaseTicket")) {
    Events("the pass shows no ticket to buy");
  } else if (BuyItemPopup* buy = WaitOpened<BuyItemPopup>(step); buy == nullptr) {
    Events(core::Format("the ticket opened no buy popup; toast \"{0}\"", LastToast()));
  } else {
    Events(core::Format("the ticket opens the buy popup of shop row {0}", panel->GroupRow()->premiumValue));
    Press(buy->node(), "OnBtnPurchase");
    // The popup being gone does not show that the panel has finished with the purchase, so both
    // are awaited before the ticket count and the cells are read.
    StepUntil(step, [&] { return WindowGone<BuyItemPopup>() && !panel->Busy(); }, kAnswerFrames);
    step();
    Events(core::Format("after the ticket: {0}; premium column {1}; toast \"{2}\"", PassLine(hero, *panel),
                        panel->Frame()->framePremiumDisable != nullptr && panel->Frame()->framePremiumDisable->activeInHierarchy()
                            ? "covered"
                            : "uncovered",
                        LastToast()));
  }
  // Taken after the purchase, so the printed difference is that of the claim-all alone.
  const std::string before = Balances(hero);
  if (Press(panel->node(), "OnBtnEnableRewardAll")) {
    StepUntil(step, [&] { return !panel->Busy(); }, kAnswerFrames);
    step();
    Events(core::Format("pass claim-all: {0} -> {1}; {2}; {3}", before, Balances(hero), PassLine(hero, *panel),
                        Toast()));
  } else {
    Events("the pass shows no claim-all button");
  }
  CloseAndWait(*window, step);
}

// A row 7 priced at 30 Relic reads "7 (Relic 30)". An empty section prints "none" instead of a
// blank.
std::string ShopRows(const EventShopPopup& shop) {
  std::string rows;
  for (const ShopData* row : shop.uiShopSection->ShownRows())
    rows += core::Format("{0}{1} ({2} {3})", rows.empty() ? "" : ", ", row->id, platform::EnumToString(row->priceType),
                         row->priceValue);
  return rows.empty() ? "none" : rows;
}

// Buys one row for Relic: pick a cell, top up the balance if needed, confirm in the buy popup,
// wait for the purchase to finish, then compare balance and purchase count with the values from
// before.
void PlayRelicShop(HeroData& hero, const EventPopup& list, const std::function<void()>& step) {
  if (!SelectRow(list, kRelicShopEvent)) return;
  EventShopPopup* shop = WaitOpened<EventShopPopup>(step);
  if (shop == nullptr || shop->uiShopSection == nullptr)
    return Events(core::Format("the shop row opened no event shop; toast \"{0}\"", LastToast()));
  Events(core::Format("event {0}'s row opens its shop: section \"{1}\", counter {2}; rows {3}", shop->ShownEvent().eventId,
                      TextOf(shop->uiShopSection->txtSectionName), platform::EnumToString(shop->CounterGoods()),
                      ShopRows(*shop)));
  // The first priced Relic row with a purchase left.
  UIShopItem* cell = nullptr;
  // The loop has no break; the null test on cell is what keeps the first match. The active select
  // button marks a row that can still be bought, and the price test passes over free rows.
  for (UIShopItem* item : shop->uiShopSection->ShownItems()) {
    const ShopData* row = item->Row();
    if (cell == nullptr && row != nullptr && row->priceType == GoodsType::Relic && row->priceValue > 0 && item->btnSelect != nullptr &&
        item->btnSelect->node()->activeInHierarchy())
      cell = item;
  }
  // This exit and the one for a refused press close the shop first, so that the event list is back
  // in front for what follows.
  if (cell == nullptr) {
    CloseAndWait(*shop, step);
    return Events("the shop shows no Relic row to buy");
  }
  const ShopData& row = *cell->Row();
  // Tops the balance up to the price and no further. With a price of 50 and 20 held, 30 are added;
  // with 80 held the difference is -30 and the balance stays untouched.
  if (const int64_t shortBy = row.priceValue - hero.wealth.Get(GoodsType::Relic); shortBy > 0) {
    // The field's event monsters would drop them.
    hero.wealth.Add(GoodsType::Relic, shortBy);
    Events(core::Format("row {0} costs {1} Relic: {2} added (standing in for the event monsters' drops)", row.id, row.priceValue,
                        shortBy));
  }
  // Read after the top-up, so the printed drop is the price paid and does not mix in the added
  // Relic.
  const int64_t relic = hero.wealth.Get(GoodsType::Relic);
  const int countBefore = hero.eventInfo.GetPurchaseCount(row);
  if (!cell->btnSelect->Click()) {
    CloseAndWait(*shop, step);
    return Events(core::Format("row {0} takes no press", row.id));
  }
  // If no popup opens, the play still reaches the line below, where an unchanged balance and count
  // show that nothing was bought.
  if (BuyItemPopup* buy = WaitOpened<BuyItemPopup>(step)) {
    Press(buy->node(), "OnBtnPurchase");
    StepUntil(step, [] { return WindowGone<BuyItemPopup>(); }, kFrames);
  }
  // Three waits in order: the popup has closed, the cell has ended its purchase, and no request is
  // running or queued. Balance and count are read after the last one, so late answers are in them.
  StepUntil(step, [&] { return !cell->IsPurchasing(); }, kAnswerFrames);
  StepUntil(step, NetworkIdle);
  Events(core::Format("bought row {0}: Relic {1} -> {2} (counter \"{3}\"), bought {4} -> {5} time(s) in event {6}; {7}", row.id,
                      relic, hero.wealth.Get(GoodsType::Relic),
                      TextOf(shop->uiWealthCost != nullptr ? shop->uiWealthCost->countLabel : nullptr), countBefore,
                      hero.eventInfo.GetPurchaseCount(row), shop->ShownEvent().eventId, Toast()));
  CloseAndWait(*shop, step);
}

// The HUD's event button on the field, once it shows, opens the event of the highest order.
void PlayHudButton(HeroData& hero, const std::function<void()>& step) {
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  UiEventAddButton* button = menu != nullptr ? menu->node()->GetComponentInChildren<UiEventAddButton>(true) : nullptr;
  if (button == nullptr) return Events("the HUD shows no event button");
  // An id of 0 means that the button shows no event yet. It may need some frames to pick one, so
  // the play waits before calling it hidden.
  StepUntil(step, [button] { return button->ShownEventId() != 0; }, kFrames);
  const int shown = button->ShownEventId();
  if (shown == 0) return Events("the HUD's event button stays hidden");
  const EventGroupData* group = GroupRow(shown);
  std::string orders;
  // Lists the order of each enabled event so the choice can be checked against the others; an
  // event without a group row has no order and is left out.
  for (const auto& [id, info] : NetworkManager::GetDicUIEnableEvent())
    if (const EventGroupData* row = GroupRow(id)) orders += core::Format("{0}{1} {2}", orders.empty() ? "" : ", ", id, row->addBtnOrder);
  Events(core::Format("the HUD's event button shows event {0} (order {1}; orders {2})", shown,
                      group != nullptr ? group->addBtnOrder : 0, orders));
  if (!Press(button->node(), "OnBtnEvent")) return Events("the event button takes no press");
  // The window of the shown event's type.
  using ZELRA::Data::ZELRA_EventType;
  // Which window to wait for follows from the type. Anything other than Pass or Attendance,
  // including None for a missing group row, is expected to open the shop. A window that does not
  // open falls through to the last line of the function.
  const ZELRA_EventType type = group != nullptr ? group->eventType : ZELRA_EventType::None;
  if (type == ZELRA_EventType::Pass) {
    if (EventPassPopup* pass = WaitOpened<EventPassPopup>(step)) {
      Events(core::Format("the event button opens the pass window of event {0}: {1}", pass->ShownEvent().eventId,
                          pass->uiEventPassGroup != nullptr && !pass->uiEventPassGroup->Empty()
                              ? PassLine(hero, *pass->uiEventPassGroup)
                              : std::string("no pass shown")));
      return CloseAndWait(*pass, step);
    }
  } else if (type == ZELRA_EventType::Attendance) {
    if (EventAttendancePopup* attendance = WaitOpened<EventAttendancePopup>(step)) {
      Events(core::Format("the event button opens the attendance window of event {0}: {1}", attendance->Event().eventId,
                          WindowLine(*attendance)));
      return CloseAndWait(*attendance, step);
    }
  } else if (EventShopPopup* shop = WaitOpened<EventShopPopup>(step)) {
    Events(core::Format("the event button opens the shop of event {0}: rows {1}", shop->ShownEvent().eventId, ShopRows(*shop)));
    return CloseAndWait(*shop, step);
  }
  Events(core::Format("the event button opened no window of event {0}; {1}", shown, Toast()));
}

// The ended shop's row tapped in a list opened before its disable time, once the clock has passed it;
// the clock is then set back to where the play found it.
void PlayPastDisableTime(const std::function<void()>& step) {
  // The list has to be open before the clock moves: the row tapped below comes from this listing,
  // made while the event was still within its time.
  EventPopup* list = OpenEventList(step, false);
  if (list == nullptr) return;
  const EventListItem* row = RowOf(*list, kEndedShopEvent);
  if (row == nullptr) {
    CloseAndWait(*list, step);
    return Events(core::Format("the event window lists no event {0}", kEndedShopEvent));
  }
  // Kept before the change, since the server time cannot be read back afterwards. The two exits
  // above come before the clock is touched, so they have nothing to restore.
  const int64_t back = NetworkManager::ServerTime();
  // A minute past the row's own time: a disable time of 1000 sets the clock to 1060.
  const int64_t past = row->Info().disableTime + 60;
  NetworkManager::Instance()->UpdateServerTime(past);
  SelectRow(*list, kEndedShopEvent);
  // A fixed few steps instead of WaitOpened(), because the expected outcome is that no shop opens
  // and such a wait would run to its limit.
  for (int i = 0; i < 3; ++i) step();
  Events(core::Format("the server clock set to {0} UTC, past event {1}'s disable time {2}: its row opens {3}; {4}", Clock(past),
                      kEndedShopEvent, Clock(row->Info().disableTime), ActiveWindow<EventShopPopup>() != nullptr ? "its shop" : "no shop",
                      Toast()));
  // Put back after the result is printed and before the list closes, so the rest of the run does
  // not go on with the shifted time.
  NetworkManager::Instance()->UpdateServerTime(back);
  Events(core::Format("the server clock set back to {0} UTC", Clock(back)));
  CloseAndWait(*list, step);
}

// Three plays share one open event list; the HUD button follows once the list is closed, and the
// clock change comes last so that it cannot affect the other event windows.
void PlayEvents(UserData& user, const std::function<void()>& step) {
  HeroData& hero = *user.CurrentHero();
  const EventGroupData* attendance = GroupRow(kAttendanceEvent);
  Events(core::Format("before: {0}; {1}; red dot Event {2}", Balances(hero),
                      Counters(hero, attendance != nullptr ? attendance->eventInfo : 0), TopMenuDot(TopWindowType::Event)));
  EventPopup* list = OpenEventList(step, true);
  if (list == nullptr) return;
  // The plays open and close windows above the list, which could take the list with them. The
  // reference is asked before each further use, as the plain pointer would not tell that the
  // window is gone.
  const platform::ObjectRef<EventPopup> ref(list);
  PlayEventAttendance(hero, *list, step);
  if (ref.Get() != nullptr) PlayPass(hero, *list, step);
  if (ref.Get() != nullptr) PlayRelicShop(hero, *list, step);
  if (ref.Get() == nullptr) return Events("the event window went away");
  CloseAndWait(*list, step);
  PlayHudButton(hero, step);
  PlayPastDisableTime(step);
  Events("after: " + Balances(hero));
}

}  // namespace

void RunEventWindowPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs) {
  // Returns without a line when the hero or a manager is missing; the plays below use all three
  // unchecked.
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance() || !NetworkManager::HasInstance()) return;
  ScenesRunning running;
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; }, kFrames)) return Attendance("no battle map to open the windows on");
  // The number of logs stored before the plays, handed on as the starting point for printing. With
  // 12 stored here, the play's own logs begin at index 12.
  const size_t logsFrom = storedLogs().size();
  // The attendance goes first because its two midnights also advance the event attendance, whose
  // window PlayEvents() then opens with those days counted.
  PlayAttendance(user, step);
  PlayEvents(user, step);
  // Lets the last requests finish before the saved part, the save mark and the logs are read, so
  // that they describe a settled state.
  StepUntil(step, NetworkIdle);
  nlohmann::ordered_json saved;
  to_json(saved, user.CurrentHero()->attendanceInfo.ToServerData());
  Attendance(core::Format("the part as saved: {0}; marked for the next save {1}", saved.dump(),
                          NetworkManager::Instance()->HasChangeData(SaveType::attendance) ? "yes" : "no"));
  // Fetched anew, since the earlier call gave only the count from before the plays.
  const nlohmann::ordered_json logs = storedLogs();
  // One pass per kind of log, so the output is grouped by attendance, pass and purchase rather
  // than by time.
  for (const char* content : {kAttendanceLog, EventPassSet::LOG_TITLE, Game::Shop::PurchaseManager::LOG_TITLE})
    PrintStoredGameLogs(logs, logsFrom, content, true);
}

}  // namespace demo
