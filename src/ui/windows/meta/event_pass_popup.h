#pragma once
// The event pass window of one Pass event: the event's banner row, its information text and the
// event pass panel of the event's pass group. Closing it tells the HUD that event information may
// have changed.
//
// The template's parts: "Popup/Header/EventListItem" (EventListItem, alone
// in its node: the row moves itself to the child position of its sort), "Popup/TxtInfo" (label),
// "Popup/EventPassGroup" (UiEventPassGroup).
#include <any>
#include <cstdint>
#include <string>

#include "net/event_info.h"
#include "ui/framework/ui_window.h"

class EventListItem;
class UiEventPassGroup;
namespace platform {
class Label;
}

class EventPassPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EventPassPopup";

  EventPassPopup() = default;
  EventPassPopup(const EventPassPopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs, with "content_lock_txt" while Event is locked and with
  // "event_finish" when the event is not (or no longer) shown.
  static void Show(const Game::Network::EventInfo& eventInfo);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  // The data is the event's Game::Network::EventInfo; anything else, or an event without its
  // group or pass rows, closes the window with an error log.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  const Game::Network::EventInfo& ShownEvent() const { return eventInfo; }
  int32_t EventPassGroupId() const { return event_pass_group_id; }

  EventListItem* uiEventListItem = nullptr;
  UiEventPassGroup* uiEventPassGroup = nullptr;
  platform::Label* txtInfo = nullptr;

 protected:
  void Awake() override;

 private:
  // Logs why and closes; the window shows nothing of an event it cannot build.
  void CloseUnusable(const std::string& reason);

  static inline bool isLoading = false;
  Game::Network::EventInfo eventInfo;
  int32_t event_pass_group_id = 0;
};
