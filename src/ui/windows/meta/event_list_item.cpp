/*
 * Draws an event's banner row and opens the event's window. Refresh keeps the event, looks up its
 * group row for the banner, title and sort, and has UpdateInfo write the times. A press on the row
 * passes the kept event to OpenEventWindow, which chooses the popup by type. Rows come from a pool
 * and are reused, so each Refresh must undo what the last event left visible.
 */
#include "ui/windows/meta/event_list_item.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/string_manager.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/event_attendance_popup.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_shop_popup.h"

using Game::Network::EventInfo;
using ZELRA::Data::EventGroupData;
using ZELRA::Data::EventGroupDataTable;
using ZELRA::Data::ZELRA_EventControl;
using ZELRA::Data::ZELRA_EventType;

namespace {

// Null when either the table or the row is missing.
const EventGroupData* GroupRow(int32_t id) {
  const auto* table = TableManager::Instance()->GetTable<EventGroupDataTable>();
  return table != nullptr ? table->GetValue(id) : nullptr;
}

// "MM.dd HH:mm" of a UTC time.
std::string UtcDate(int64_t unixSeconds) {
  namespace chr = std::chrono;
  const chr::sys_seconds at{chr::seconds(unixSeconds)};
  // Rounding down to the day leaves a time of day from 0 to 24 hours, also for times before 1970.
  // For 90061 seconds the day is January 2 and the rest 01:01:01, so the text is "01.02 01:01".
  const chr::sys_days day = chr::floor<chr::days>(at);
  const chr::year_month_day date{day};
  const chr::hh_mm_ss<chr::seconds> clock{at - day};
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u %02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()));
  return text;
}

// Puts the formatted date into the text stored under the key.
std::string DateLine(const char* key, int64_t seconds) {
  return StringManager::Instance()->GetText(key, false, {UtcDate(seconds)});
}

}  // namespace

void EventListItem::FindParts() {
  // The flag is set only once a node exists, so a call made too early does not block a later
  // search.
  if (partsFound_ || node() == nullptr) return;
  partsFound_ = true;
  imgBanner = UI::FindPart<platform::Image>(node(), "Banner");
  txtTitle = UI::FindPart<platform::Label>(node(), "Title");
  txtInfo = UI::FindPart<platform::Label>(node(), "Info");
  txtRemainCount = UI::FindPart<platform::Label>(node(), "RemainCount");
}

void EventListItem::OnPop() {
  if (node() != nullptr) node()->SetActive(true);
}

void EventListItem::OnPush() {
  if (node() != nullptr) node()->SetActive(false);
  // A banner row leaves the title as it is: a title left by the last event would show over it.
  if (txtTitle != nullptr) txtTitle->SetText("");
}

void EventListItem::Refresh(const EventInfo& info) {
  FindParts();
  // Kept before the group row is looked up, so Info() and OnBtnSelect follow the latest event even
  // if the row has nothing to draw.
  eventInfo = info;
  const EventGroupData* row = GroupRow(info.eventId);
  if (row == nullptr) return;
  SetBanner(row->img, row->titleId);
  UpdateInfo(info);
  // Past the last child the row goes last.
  if (platform::SceneNode* self = node(); self != nullptr && self->parent() != nullptr) {
    const int last = static_cast<int>(self->parent()->childCount()) - 1;
    // A negative sort becomes 0. With three children last is 2, so a sort of 7 gives position 2. A
    // row alone in its parent stays at 0 whatever its sort.
    self->SetSiblingIndex(std::min(std::max(row->sort, 0), last));
  }
}

void EventListItem::SetBanner(const std::string& spriteName, const std::string& titleId) {
  // An empty name or a missing resource manager counts as no sprite, which leads to the title
  // text.
  const platform::Sprite* sprite =
      ResourceManager::HasInstance() && !spriteName.empty() ? ResourceManager::Instance()->GetUISprite(spriteName) : nullptr;
  if (sprite != nullptr) {
    UIHelper::SetSprite(imgBanner, sprite);
    UI::SetPartActive(imgBanner, true);
    return;
  }
  // A reused row may still show the last event's banner, so it is hidden before the title takes
  // its place.
  UI::SetPartActive(imgBanner, false);
  UIHelper::SetText(txtTitle, StringManager::Instance()->GetText(titleId));
}

void EventListItem::UpdateInfo(const EventInfo& info) {
  // Events under client control show neither a countdown nor dates.
  if (info.eventControl() == ZELRA_EventControl::Client) {
    UI::SetPartActive(txtRemainCount, false);
    UI::SetPartActive(txtInfo, false);
    return;
  }
  // Switched on again because the row may last have shown a client-controlled event.
  UI::SetPartActive(txtRemainCount, true);
  UI::SetPartActive(txtInfo, true);
  StringManager* texts = StringManager::Instance();
  // Measured against the server's time, not the device clock. Less than 1 second left already
  // reads as ended.
  const int64_t remaining = info.endTime - NetworkManager::ServerTime();
  UIHelper::SetText(txtRemainCount, remaining < 1 ? texts->GetText("event_end_txt") : texts->GetTextRemainTime(remaining));
  const ZELRA_EventType type = info.eventType();
  // The number of lines depends on the type: Attendance has the end date alone, Pass has sale end,
  // event end and exchange end, and the others have event end and exchange end.
  std::string lines;
  if (type == ZELRA_EventType::Pass) lines = DateLine("pass_end", info.endTimeOfSale) + "\n";
  lines += DateLine("event_end", info.endTime);
  if (type != ZELRA_EventType::Attendance) lines += "\n" + DateLine("event_exchange", info.disableTime);
  UIHelper::SetText(txtInfo, lines);
}

void EventListItem::OnBtnSelect() { OpenEventWindow(eventInfo); }

// Both MobSpawn and CoinDrop lead to the shop window. Each popup's Show makes its own checks
// before it opens.
void EventListItem::OpenEventWindow(const EventInfo& info) {
  switch (info.eventType()) {
    case ZELRA_EventType::Attendance: EventAttendancePopup::Show(info); return;
    case ZELRA_EventType::MobSpawn:
    case ZELRA_EventType::CoinDrop: EventShopPopup::Show(info); return;
    case ZELRA_EventType::Pass: EventPassPopup::Show(info); return;
    default: return;
  }
}

void EventListItemPool::FindPrefab() {
  // A template that is already set is kept; the path is searched only when there is none.
  if (prefab == nullptr && !prefabPath.empty() && node() != nullptr) prefab = node()->Find(prefabPath);
}
