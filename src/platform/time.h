#pragma once
// The running engine's frame clock, for static code. Zeros (time scale 1) while no engine runs.
#include <cstdint>

namespace platform {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
};

}  // namespace platform
