#pragma once
// The device's internet reachability as the platform reports it: none, a local-area network or a
// carrier data network. A headless run reports a local-area network until told otherwise; tests
// set it. Any thread may read or set it.
#include <cstdint>

#include "platform/enum_names.h"

namespace platform {

enum class InternetReachability : int32_t {
  NotReachable = 0,
  LocalAreaNetwork = 1,
  CarrierDataNetwork = 2,
};

template <class = void>
constexpr auto DescribeEnum(InternetReachability) {
  using enum InternetReachability;
  return MakeEnumTable<InternetReachability>(
      "InternetReachability",
      {{"NotReachable", NotReachable}, {"LocalAreaNetwork", LocalAreaNetwork}, {"CarrierDataNetwork", CarrierDataNetwork}});
}

class NetworkReachability {
 public:
  static InternetReachability internetReachability();
  static void SetInternetReachability(InternetReachability reachability);
};

}  // namespace platform
