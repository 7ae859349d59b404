// The window cases of the event windows.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "net/event_info.h"
#include "ui/windows/meta/event_attendance_popup.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_popup.h"
#include "ui/windows/meta/event_shop_popup.h"

namespace ui_test::window_templates {

namespace {

// Opened as the event window opens them: with the running events, or with the attendance event.
EventPopup* OpenWithEvents(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<EventPopup, EventPopup::Events>({{1005, Game::Network::EventInfo(1005)}}, test.scene);
}

EventAttendancePopup* OpenWithAttendanceEvent(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<EventAttendancePopup, Game::Network::EventInfo>(
      Game::Network::EventInfo(1001, 0, 4'000'000'000, 4'000'000'000, 4'000'000'000), test.scene);
}

// Opened as the event list opens them: with their event's schedule.
template <class T, int EVENT_ID>
T* OpenWithEvent(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<T, Game::Network::EventInfo>(
      Game::Network::EventInfo(EVENT_ID, 0, 4'000'000'000, 4'000'000'000, 4'000'000'000), test.scene);
}

}  // namespace

std::vector<WindowCase> CasesPartThree() {
  return {
      Window<EventPopup, OpenWithEvents>("EventPopup"),
      Window<EventAttendancePopup, OpenWithAttendanceEvent>("EventAttendancePopup", {{"Popup/Title", "Label"}}),
      Window<EventPassPopup, OpenWithEvent<EventPassPopup, 1003>>("EventPassPopup"),
      Window<EventShopPopup, OpenWithEvent<EventShopPopup, 1002>>("EventShopPopup"),
  };
}

}  // namespace ui_test::window_templates
