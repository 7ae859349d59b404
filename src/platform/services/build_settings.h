#pragma once
// Settings of the build that the launch reads: the version code compared with the store's, and the
// package identifier of the release build (only that build shows the splash logo). The store link is
// ZELRAStatics' setting. Main thread only; tests and the launcher change them.
#include <cstdint>
#include <string>

#include "platform/services/application.h"

namespace platform {

class BuildSettings {
 public:
  static constexpr int64_t kDefaultVersionCode = 1;

  static int64_t versionCode() { return versionCode_; }
  static void SetVersionCode(int64_t code) { versionCode_ = code; }
  // The app's default identifier unless set.
  static const std::string& releaseIdentifier() { return releaseIdentifier_; }
  static void SetReleaseIdentifier(std::string identifier) { releaseIdentifier_ = std::move(identifier); }

 private:
  static inline int64_t versionCode_ = kDefaultVersionCode;
  static inline std::string releaseIdentifier_ = Application::kDefaultIdentifier;
};

}  // namespace platform
