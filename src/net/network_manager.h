#pragma once
// The scene-surviving manager of the server subsystem. Here: the server clock and the known event
// list that every timed rule reads. While no manager exists the clock reads 0 and no event runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "data/zelra_event_type.h"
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
  // The event is in the known event list and start <= ServerTime < disable: it is still shown
  // (its rewards and counts still count) after its end. False while no event list is known.
  static bool EnableEventUI(int eventId);

  // The known events of a type that run now (start <= ServerTime < end), by event-group id; empty
  // while no event list is known. The type is the event group row's.
  static std::map<int, Game::Network::EventInfo> GetAvailableEvent(ZELRA::Data::ZELRA_EventType eventType);

  // Sets the server clock and counts whole seconds of real time from now on.
  void UpdateServerTime(int64_t serverTime);

  // Rebuilds the known event list from the server's event data: event-group id as decimal text ->
  // [start, end, disable] or [start, end, disable, end of sale]. Absent or empty data changes
  // nothing. Server-controlled rows take the announced times; every client-controlled row is then
  // added as always running.
  void UpdateSeverEventInfo(const std::map<std::string, std::vector<int64_t>>& serverEventData);
  // An event from its server times; the end of sale is the end when the server gives none.
  static Game::Network::EventInfo GetEventInfo(int eventId, const std::vector<int64_t>& times);
  // Adds every client-controlled event group that is not known yet, always running.
  void addClientEventInfo();

  // Raised after each rebuild of the event list.
  static inline std::vector<std::function<void()>> onEventInfo;

 protected:
  void Update() override;

  // Unix seconds at the last synchronisation; 0 before any.
  int64_t lastSeverTime = 0;
  // The known event of an id; null while no manager or event list exists, or for an unknown id.
  static const Game::Network::EventInfo* FindEvent(int eventId);

  // Seconds counted since the last synchronisation.
  int32_t secondsCounter = 0;
  // Real time of the last synchronisation: the counter follows it, so frame steps do not drift it.
  double syncRealtime = 0.0;
  // Known events by event-group id; absent until the first rebuild from the server's list.
  std::unique_ptr<std::map<int, Game::Network::EventInfo>> dicEventInfo;
};
