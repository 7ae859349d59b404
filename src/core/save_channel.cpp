/*
 * Forwards save requests to the one registered route, which must stay alive until SetRoute
 * replaces or clears it.
 */
#include "core/save_channel.h"

#include <utility>

namespace SaveChannel {

namespace {

Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

bool TrySaveShared(Callback callback) { return route != nullptr && route->TrySaveShared(std::move(callback)); }

bool TrySave(Callback callback) { return route != nullptr && route->TrySave(std::move(callback)); }

}  // namespace SaveChannel
