#pragma once
// The scene-surviving manager of the server subsystem. Here: the server clock and the known event
// list that every timed rule reads. While no manager exists the clock reads 0 and no event runs.
#include <cstdint>
#include <map>
#include <memory>

#include "core/mono_singleton.h"
#include "net/event_info.h"

class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  static constexpr const char* ClassName = "NetworkManager";

  // The server clock in whole seconds: the last server time received plus the seconds counted
  // since; 0 before the first server time arrives.
  static int64_t ServerTime();

  // The event is in the known event list and start <= ServerTime < end. False while no event list
  // is known or the id is unknown.
  static bool AvailableEvent(int eventId);

 protected:
  // Unix seconds at the last synchronisation; 0 before any.
  int64_t lastSeverTime = 0;
  // Seconds counted since the last synchronisation.
  int32_t secondsCounter = 0;
  // Known events by event-group id; absent until the first rebuild from the server's list.
  std::unique_ptr<std::map<int, Game::Network::EventInfo>> dicEventInfo;
};
