/*
 * Keeps a customer id and an ordered list of events in one function-local static that the methods
 * reach through State(), so all callers share the same record until Reset empties it.
 */
#include "platform/services/attribution.h"

#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

struct AttributionState {
  std::string userId;
  std::vector<AttributionEvent> events;
};

AttributionState& State() {
  static AttributionState state;
  return state;
}

}  // namespace

void Attribution::SetCustomerUserId(std::string userId) { State().userId = std::move(userId); }
const std::string& Attribution::customerUserId() { return State().userId; }

void Attribution::LogEvent(std::string name, std::map<std::string, std::string> attributes) {
  // Logged first, because the next line moves name away.
  Log::Info("attribution event: " + name);
  State().events.push_back({std::move(name), std::move(attributes)});
}

const std::vector<AttributionEvent>& Attribution::loggedEvents() { return State().events; }

void Attribution::Reset() { State() = AttributionState{}; }

}  // namespace platform
