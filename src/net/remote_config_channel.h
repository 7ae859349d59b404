#pragma once
// The remote configuration the game reads, reached from the network floor too (the periodic
// content-lock check refetches it). The game's services set it up; none until then.
#include "platform/services/remote_config_service.h"
#include "platform/services/service_task.h"

namespace RemoteConfigChannel {

// Not owned; nullptr clears it.
void SetService(platform::RemoteConfigService* service);
platform::RemoteConfigService* Service();

// Fetches the remote configuration: true once the fetch completed; the task fails when the fetch
// fails, is cancelled or there is no service.
platform::ServiceTask<bool> FetchConfigsAsync();

}  // namespace RemoteConfigChannel
