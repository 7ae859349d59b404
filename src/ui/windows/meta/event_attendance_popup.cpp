/*
 * Binds the attendance window to one event. Refresh follows the event id to its group row and from
 * there to the attendance type, which the inherited overload then draws. The description and the
 * header row come from the same event. On closing, the listeners for event information are called.
 */
#include "ui/windows/meta/event_attendance_popup.h"

#include <functional>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/attendance_data.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/open_event_window.h"

using Game::Network::EventInfo;

void EventAttendancePopup::Show(const EventInfo& eventInfo) { UI::OpenEventWindow<EventAttendancePopup>(eventInfo, isLoading); }

void EventAttendancePopup::Awake() {
  AttendancePopup::Awake();
  uiEventListItem = UI::FindPart<EventListItem>(node(), "Popup/EventListItem");
}

void EventAttendancePopup::Refresh(const std::any& data) {
  // Calls the window base directly, because AttendancePopup's part is done below with the event's
  // own attendance type.
  UI::UIWindow::Refresh(data);
  const auto* shown = std::any_cast<EventInfo>(&data);
  const auto* groups = TableManager::Instance()->GetTable<ZELRA::Data::EventGroupDataTable>();
  // Each lookup yields null when the one before it failed, so the single test on attendance covers
  // every missing link and also guarantees that shown and row are valid after it.
  const ZELRA::Data::EventGroupData* row = shown != nullptr && groups != nullptr ? groups->GetValue(shown->eventId) : nullptr;
  const auto* types = TableManager::Instance()->GetTable<ZELRA::Data::AttendanceDataTable>();
  const ZELRA::Data::AttendanceData* attendance = row != nullptr && types != nullptr ? types->GetValue(row->eventInfo) : nullptr;
  // Without its event, group row or attendance type the window has nothing to claim: it closes.
  if (attendance == nullptr) {
    LogUtil::LogError(shown == nullptr ? std::string("EventAttendancePopup opened without an EventInfo")
                                       : core::Format("EventAttendancePopup: event {0} has no attendance to show",
                                                      shown->eventId));
    if (IsActive()) Close();
    return;
  }
  eventInfo = *shown;
  // The text id must be set for each event: a row without one gets the general attendance text.
  SetDescription(row->txtId.empty() ? std::string("attendance_text") : row->txtId);
  // Picks the AttendancePopup overload that takes attendance data, not this method again.
  Refresh(*attendance);
  if (uiEventListItem != nullptr) uiEventListItem->Refresh(eventInfo);
}

void EventAttendancePopup::OnClose() {
  // The basic attendance's red dot is not this window's: only the base close runs.
  UI::UIWindow::OnClose();
  // A copy: a listener may change the list while it is told.
  const std::vector<std::function<void()>> listeners = NetworkManager::onEventInfo;
  // Empty std::function entries are skipped, since calling one throws.
  for (const auto& listener : listeners)
    if (listener) listener();
}
