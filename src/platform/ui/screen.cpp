#include "platform/ui/screen.h"

namespace platform {
namespace {

int screenWidth = 1280;
int screenHeight = 720;
int screenSleepTimeout = Screen::SystemSetting;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
  screenWidth = width < 1 ? 1 : width;
  screenHeight = height < 1 ? 1 : height;
}

int Screen::sleepTimeout() { return screenSleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { screenSleepTimeout = seconds; }

}  // namespace platform
