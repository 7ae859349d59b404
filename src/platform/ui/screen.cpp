/*
 * Holds the screen's settings in file-level variables, one set for the whole program. Setters only
 * store: nobody is told of a change, so readers must ask again.
 */
#include "platform/ui/screen.h"

namespace platform {
namespace {

int screenWidth = 1280;
int screenHeight = 720;
int screenSleepTimeout = Screen::SystemSetting;
bool safeAreaSet = false;
Rect screenSafeArea;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
  screenWidth = width < 1 ? 1 : width;
  screenHeight = height < 1 ? 1 : height;
}

// Unset, the area follows each SetResolution; once set, it stays as given through resolution
// changes until ResetSafeArea.
Rect Screen::safeArea() {
  if (safeAreaSet) return screenSafeArea;
  return Rect{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

void Screen::SetSafeArea(Rect area) {
  screenSafeArea = area;
  safeAreaSet = true;
}

void Screen::ResetSafeArea() { safeAreaSet = false; }

int Screen::sleepTimeout() { return screenSleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { screenSleepTimeout = seconds; }

}  // namespace platform
