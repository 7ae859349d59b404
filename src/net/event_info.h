#pragma once
// One known event as the server announces it; all times are server-clock Unix seconds.
#include <cstdint>
#include <limits>

#include "data/zelra_event_type.h"

namespace ZELRA::Data {
class EventGroupData;
}

namespace Game::Network {

class EventInfo {
 public:
  EventInfo() = default;
  // A client-controlled event: always running, always shown.
  explicit EventInfo(int id)
      : eventId(id),
        endTime(std::numeric_limits<int64_t>::max()),
        disableTime(std::numeric_limits<int64_t>::max()) {}
  EventInfo(int id, int64_t start, int64_t end, int64_t disable, int64_t endOfSale)
      : eventId(id), startTime(start), endTime(end), disableTime(disable), endTimeOfSale(endOfSale) {}

  void UpdateEventInfo(int64_t start, int64_t end, int64_t disable, int64_t endOfSale) {
    startTime = start;
    endTime = end;
    disableTime = disable;
    endTimeOfSale = endOfSale;
  }

  // Read from the event-group row of eventId: the row (null when missing) and its type, control and
  // info (None, Client and 0 without a row).
  const ZELRA::Data::EventGroupData* eventData() const;
  ZELRA::Data::ZELRA_EventType eventType() const;
  ZELRA::Data::ZELRA_EventControl eventControl() const;
  int32_t eventInfo() const;

  int eventId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;       // exclusive
  int64_t disableTime = 0;   // shown until here, exclusive
  int64_t endTimeOfSale = 0;
};

}  // namespace Game::Network
