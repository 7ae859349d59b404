/*
 * Asks for the dependency check at start and switches collection on only when the answer is
 * Available; another status is logged by name and collection is left as it was.
 */
#include "net/analytics_manager.h"

#include <string>

#include "core/log_util.h"
#include "platform/services/analytics.h"

void AnalyticsManager::Start() {
  platform::Analytics::CheckAndFixDependenciesAsync([](platform::AnalyticsDependencyStatus status) {
    if (status == platform::AnalyticsDependencyStatus::Available) {
      platform::Analytics::SetAnalyticsCollectionEnabled(true);
      LogUtil::Log("Analytics is ready.");
      return;
    }
    LogUtil::LogError(std::string("Could not resolve all analytics dependencies: ") +
                      platform::AnalyticsDependencyStatusName(status));
  });
}
