/*
 * Opens and fills the event pass window. Show turns down calls that cannot open now, then hands
 * the event to the shared opening code. Refresh follows the event id to its group row and on to
 * the pass group, and fills the header row, the pass panel and the information text only when both
 * exist. Any gap on that path ends in CloseUnusable. Closing calls the event information
 * listeners.
 */
#include "ui/windows/meta/event_pass_popup.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/table_manager.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/open_event_window.h"
#include "ui/windows/meta/ui_event_pass_group.h"

using Game::Network::EventInfo;

void EventPassPopup::Show(const EventInfo& eventInfo) {
  // Tested before the content lock, so repeated presses during an opening do not raise the lock
  // alert.
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::Event)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  UI::OpenEventWindow<EventPassPopup>(eventInfo, isLoading);
}

void EventPassPopup::Awake() {
  UI::UIWindow::Awake();
  uiEventListItem = UI::FindPart<EventListItem>(node(), "Popup/Header/EventListItem");
  uiEventPassGroup = UI::FindPart<UiEventPassGroup>(node(), "Popup/EventPassGroup");
  txtInfo = UI::FindPart<platform::Label>(node(), "Popup/TxtInfo");
}

void EventPassPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* shown = std::any_cast<EventInfo>(&data);
  if (shown == nullptr) {
    CloseUnusable("EventPassPopup opened without an EventInfo");
    return;
  }
  // Kept before the lookups, so ShownEvent() names this event even when the window then closes.
  eventInfo = *shown;
  const auto* groups = TableManager::Instance()->GetTable<ZELRA::Data::EventGroupDataTable>();
  const ZELRA::Data::EventGroupData* row = groups != nullptr ? groups->GetValue(eventInfo.eventId) : nullptr;
  if (row == nullptr) {
    CloseUnusable(core::Format("EventPassPopup: no event group row for event {0}", eventInfo.eventId));
    return;
  }
  // The group row's eventInfo is the key into the pass group table here. The attendance window
  // reads the same field as an attendance type, so its meaning depends on the kind of event.
  event_pass_group_id = row->eventInfo;
  const auto* passes = TableManager::Instance()->GetTable<ZELRA::Data::EventPassGroupDataTable>();
  const ZELRA::Data::EventPassGroupData* pass = passes != nullptr ? passes->GetValue(event_pass_group_id) : nullptr;
  // A missing table and an unknown id are treated alike. The log gives both ids to show which link
  // is broken.
  if (pass == nullptr) {
    CloseUnusable(core::Format("EventPassPopup: event {0} names no event pass group ({1})", eventInfo.eventId,
                               event_pass_group_id));
    return;
  }
  // Parts are filled only after both rows are known, so a failed lookup never leaves a half-filled
  // window. A template without one of the parts still gets the others.
  if (uiEventListItem != nullptr) uiEventListItem->Refresh(eventInfo);
  if (uiEventPassGroup != nullptr) uiEventPassGroup->Refresh(eventInfo.eventId, *pass);
  UIHelper::SetText(txtInfo, StringManager::Instance()->GetText(row->txtId));
}

// Every failed step of Refresh ends here and must return straight after, as this call does not
// stop the caller.
void EventPassPopup::CloseUnusable(const std::string& reason) {
  LogUtil::LogError(reason);
  // Open already (reused, or inside its creation): the deferred close takes it down next pass.
  if (IsActive()) Close();
}

void EventPassPopup::OnClose() {
  // The base close runs before the listeners are told.
  UI::UIWindow::OnClose();
  // A copy: a listener may change the list while it is told.
  const std::vector<std::function<void()>> listeners = NetworkManager::onEventInfo;
  for (const auto& listener : listeners)
    if (listener) listener();
}
