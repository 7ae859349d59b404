#pragma once
// Opens an event's window one frame later, with the event as its data: refused while one of the
// kind is loading and with "event_finish" when the event is not (or no longer) shown.
#include "core/game_context.h"
#include "net/event_info.h"
#include "net/network_manager.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"

namespace UI {

template <class TWindow>
void OpenEventWindow(const Game::Network::EventInfo& eventInfo, bool& isLoading) {
  if (isLoading || !UIManager::HasInstance()) return;
  if (!NetworkManager::EnableEventUI(eventInfo.eventId)) {
    UIAlert::Pop("event_finish");
    return;
  }
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  UIManager::Instance()->StartRoutine(
      OpenNextFrame<TWindow, Game::Network::EventInfo>(platform::ObjectRef<GameScene>(scene), eventInfo));
}

}  // namespace UI
