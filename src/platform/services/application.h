#pragma once
// What the app knows of itself and the one way it leaves for another app: its version text and
// package identifier (settings of the build, changeable by the launcher and tests), and opening a
// link. Headless, an opened link is only recorded.
#include <string>
#include <vector>

namespace platform {

class Application {
 public:
  static constexpr const char* kDefaultVersion = "1.0.0";
  static constexpr const char* kDefaultIdentifier = "com.example.rpg";

  static const std::string& version();
  static void SetVersion(std::string version);
  static const std::string& identifier();
  static void SetIdentifier(std::string identifier);

  // Hands the link to the device; recorded in order.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();
  static void ClearOpenedUrls();
};

}  // namespace platform
