/*
 * Records toasts and an activity flag in one shared state, with each access made under its mutex.
 */
#include "platform/services/android_bridge.h"

#include <mutex>

#include "platform/log.h"

namespace platform {
namespace {

struct Bridge {
  std::mutex mutex;
  bool activity = true;
  std::vector<ToastRecord> toasts;
};

Bridge& State() {
  static Bridge bridge;
  return bridge;
}

}  // namespace

bool AndroidBridge::HasCurrentActivity() {
  std::lock_guard lock(State().mutex);
  return State().activity;
}

void AndroidBridge::SetCurrentActivity(bool available) {
  std::lock_guard lock(State().mutex);
  State().activity = available;
}

bool AndroidBridge::ShowToast(std::string_view text, int duration) {
  {
    // The activity test and the recording share one lock, so the activity cannot be taken away
    // between them. The block ends before logging, so the mutex is not held during that call.
    std::lock_guard lock(State().mutex);
    if (!State().activity) return false;
    State().toasts.push_back({std::string(text), duration});
  }
  Log::Info("toast: " + std::string(text));
  return true;
}

std::vector<ToastRecord> AndroidBridge::shownToasts() {
  std::lock_guard lock(State().mutex);
  // Returns a copy, made before the lock is released.
  return State().toasts;
}

void AndroidBridge::ClearShownToasts() {
  std::lock_guard lock(State().mutex);
  State().toasts.clear();
}

}  // namespace platform
