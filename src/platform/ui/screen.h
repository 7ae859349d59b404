#pragma once
// The screen the UI is laid out on, in pixels. Headless it is a setting (1280 x 720 by default).
namespace platform {

class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 count as 1.
  static void SetResolution(int width, int height);
};

}  // namespace platform
