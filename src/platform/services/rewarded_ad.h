#pragma once
// The rewarded-video provider on this machine: no network, set up by the program (or a test) with
// whether a video is ready, how long it plays and whether the viewer stays to the reward.
#include <cstdint>

namespace platform {

struct RewardedAdSetup {
  bool ready = true;
  // Real seconds a video plays before it ends.
  float playSeconds = 0.0f;
  // Whether the viewer watches to the reward.
  bool watched = true;
};

class RewardedAd {
 public:
  using Setup = RewardedAdSetup;

  static void Configure(const Setup& setup) { current = setup; }
  static const Setup& Current() { return current; }
  static bool IsReady() { return current.ready; }
  // Counts a started video; false (nothing started) when none is ready.
  static bool Start();
  static int StartedCount() { return started; }
  static void Reset() {
    current = Setup{};
    started = 0;
  }

 private:
  static inline Setup current;
  static inline int started = 0;
};

}  // namespace platform
