#include "core/server_wait_channel.h"

namespace ServerWaitChannel {

namespace {

Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

int Pop() { return route != nullptr ? route->Pop() : 0; }

void Close(int referenceId) {
  if (route != nullptr) route->Close(referenceId);
}

bool IsShow() { return route != nullptr && route->IsShow(); }

}  // namespace ServerWaitChannel
