/*
 * Counts a start only while the configured setup is ready.
 */
#include "platform/services/rewarded_ad.h"

namespace platform {

bool RewardedAd::Start() {
  if (!current.ready) return false;
  ++started;
  return true;
}

}  // namespace platform
