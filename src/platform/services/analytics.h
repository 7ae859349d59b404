#pragma once
// The stand-in for the analytics service: a dependency check that answers, on a later frame, that
// the dependencies are available or the failure status it was set to; and the data-collection
// switch. Main thread only.
#include <functional>
#include <string>

namespace platform {

enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther };

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class Analytics {
 public:
  using Checked = std::function<void(AnalyticsDependencyStatus)>;

  // What the next checks answer (Available unless set).
  static void SetDependencyStatus(AnalyticsDependencyStatus status);
  // Answers through the engine's dispatcher on its next drain; at once without an engine.
  static void CheckAndFixDependenciesAsync(Checked checked);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool collectionEnabled();
  static int checkCount();
  static void Reset();
};

}  // namespace platform
