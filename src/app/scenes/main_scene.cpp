#include "app/scenes/main_scene.h"

#include <nlohmann/json.hpp>

using platform::ServiceError;
using platform::ServiceErrorKind;
using platform::ServiceTask;

ServiceTask<bool> MainScene::FetchConfigsAsync() {
  ServiceTask<bool> result;
  if (remoteConfig == nullptr) {
    result.Fail(ServiceError{ServiceErrorKind::NotInitialized, "remote configuration service not set"});
    return result;
  }
  const nlohmann::json noAttributes = nlohmann::json::object();
  remoteConfig->FetchConfigsAsync(noAttributes, noAttributes).OnCompleted([result](const ServiceTask<platform::NoResult>& fetch) {
    if (fetch.succeeded())
      result.Succeed(true);
    else if (fetch.failed())
      result.Fail(fetch.error());
    else
      result.Fail(ServiceError{ServiceErrorKind::Other, "remote configuration fetch canceled"});
  });
  return result;
}
