#pragma once
// One known event as the server announces it; all times are server-clock Unix seconds.
#include <cstdint>
#include <limits>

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

  int eventId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;       // exclusive
  int64_t disableTime = 0;   // shown until here, exclusive
  int64_t endTimeOfSale = 0;
};

}  // namespace Game::Network
