/*
 * Turns the service's fetch into a task of bool, mapping its three outcomes (succeeded, failed,
 * canceled) onto success or an error. SetService must come before a fetch, or the returned task
 * has already failed with NotInitialized.
 */
#include "net/remote_config_channel.h"

#include <nlohmann/json.hpp>

namespace RemoteConfigChannel {

namespace {

platform::RemoteConfigService* service = nullptr;

}  // namespace

void SetService(platform::RemoteConfigService* next) { service = next; }

platform::RemoteConfigService* Service() { return service; }

platform::ServiceTask<bool> FetchConfigsAsync() {
  using platform::ServiceError;
  using platform::ServiceErrorKind;
  platform::ServiceTask<bool> result;
  if (service == nullptr) {
    result.Fail(ServiceError{ServiceErrorKind::NotInitialized, "remote configuration service not set"});
    return result;
  }
  const nlohmann::json noAttributes = nlohmann::json::object();
  // The callback captures its own copy of result, since the local one is gone by the time a later
  // completion runs.
  service->FetchConfigsAsync(noAttributes, noAttributes)
      .OnCompleted([result](const platform::ServiceTask<platform::NoResult>& fetch) {
        if (fetch.succeeded())
          result.Succeed(true);
        else if (fetch.failed())
          result.Fail(fetch.error());
        else
          result.Fail(ServiceError{ServiceErrorKind::Other, "remote configuration fetch canceled"});
      });
  return result;
}

}  // namespace RemoteConfigChannel
