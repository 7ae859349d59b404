/*
 * Holds one process-wide atomic value, starting at LocalAreaNetwork; the getter loads it and the
 * setter replaces it, without a mutex.
 */
#include "platform/services/network_reachability.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<InternetReachability> reachability{InternetReachability::LocalAreaNetwork};

}  // namespace

InternetReachability NetworkReachability::internetReachability() { return reachability.load(); }

void NetworkReachability::SetInternetReachability(InternetReachability value) { reachability.store(value); }

}  // namespace platform
