#pragma once
// The attendance window bound to an event's attendance type, with the event's row as its header and
// no title. Closing it asks the HUD event button to look again.
//
// The template's parts: those of AttendancePopup without "Popup/Title", and "Popup/EventListItem"
// (the header row).
#include <any>

#include "net/event_info.h"
#include "ui/windows/meta/attendance_popup.h"

class EventListItem;

class EventAttendancePopup : public AttendancePopup {
 public:
  static constexpr const char* ClassName = "EventAttendancePopup";

  EventAttendancePopup() = default;
  EventAttendancePopup(const EventAttendancePopup& other) : AttendancePopup(other) {}

  // Refused while an opening runs and, with "event_finish", for an event not scheduled or past its
  // disable time.
  static void Show(const Game::Network::EventInfo& eventInfo);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  // The data is the event (Game::Network::EventInfo).
  void Refresh(const std::any& data) override;
  using AttendancePopup::Refresh;
  void OnClose() override;

  const Game::Network::EventInfo& Event() const { return eventInfo; }

  EventListItem* uiEventListItem = nullptr;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  Game::Network::EventInfo eventInfo;
};
