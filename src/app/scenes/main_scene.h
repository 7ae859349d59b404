#pragma once
// What the main scene offers the rest of the game: the fetch of the remote configuration.
#include "platform/services/remote_config_service.h"
#include "platform/services/service_task.h"

class MainScene {
 public:
  // The remote configuration the game reads (not owned); none until the services are set up.
  static void SetRemoteConfigService(platform::RemoteConfigService* service) { remoteConfig = service; }
  static platform::RemoteConfigService* RemoteConfigService() { return remoteConfig; }

  // Fetches the remote configuration: true once the fetch completed; the task fails when the fetch
  // fails, is cancelled or there is no service.
  static platform::ServiceTask<bool> FetchConfigsAsync();

 private:
  static inline platform::RemoteConfigService* remoteConfig = nullptr;
};
