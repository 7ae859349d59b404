/*
 * Keeps one process-wide record of the dependency status, the collection switch and the number of
 * checks made. A check reads the status set beforehand and hands it to the callback, through the
 * engine's dispatcher when there is an engine and directly otherwise.
 */
#include "platform/services/analytics.h"

#include <utility>

#include "platform/dispatcher.h"
#include "platform/engine.h"

namespace platform {
namespace {

struct AnalyticsState {
  AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
  bool collection = false;
  int checks = 0;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

}  // namespace

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

void Analytics::SetDependencyStatus(AnalyticsDependencyStatus status) { State().status = status; }

void Analytics::CheckAndFixDependenciesAsync(Checked checked) {
  ++State().checks;
  // Read at the time of the call: if the status is Available now and changed before the dispatcher
  // drains, this check still answers Available.
  const AnalyticsDependencyStatus status = State().status;
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    // Here the callback runs before the function returns, so the caller must have its own state
    // ready beforehand.
    if (checked) checked(status);
    return;
  }
  // The check itself is the device's; its answer is a task continued on the main thread.
  engine->dispatcher().Post([checked = std::move(checked), status] {
    if (checked) checked(status);
  });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { State().collection = enabled; }
bool Analytics::collectionEnabled() { return State().collection; }
int Analytics::checkCount() { return State().checks; }
// Restores Available, collection off and zero checks; answers already posted still arrive with the
// status they captured.
void Analytics::Reset() { State() = AnalyticsState{}; }

}  // namespace platform
