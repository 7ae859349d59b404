#pragma once
// The screen the UI is laid out on, in pixels. Headless it is a setting (1280 x 720 by default).
// The device's screen-dimming time-out is kept as asked, so that a run shows what it asked for.
#include "platform/ui/rect_transform.h"

namespace platform {

class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 count as 1.
  static void SetResolution(int width, int height);
  // The part of the screen clear of cut-outs and rounded corners, in pixels from the bottom-left
  // corner; the whole screen unless set.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  static void ResetSafeArea();

  // Seconds of idleness before the device dims the screen; the two special values below.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
};

}  // namespace platform
