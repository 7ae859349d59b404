#pragma once
// The stand-in for the phone's Android bridge: the current activity and its toasts. Headless, a
// toast is recorded and logged; tests can take the activity away. Any thread.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ToastRecord {
  std::string text;
  int duration = 0;  // 0 short, 1 long
};

class AndroidBridge {
 public:
  static constexpr int kLengthShort = 0;
  static constexpr int kLengthLong = 1;

  // Whether the player has a current activity (true unless a test says otherwise).
  static bool HasCurrentActivity();
  static void SetCurrentActivity(bool available);

  // Shows a toast on the activity's UI thread: recorded and logged as "toast: <text>". False,
  // with nothing shown, when there is no activity.
  static bool ShowToast(std::string_view text, int duration);
  static std::vector<ToastRecord> shownToasts();
  static void ClearShownToasts();
};

}  // namespace platform
