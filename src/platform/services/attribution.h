#pragma once
// The stand-in for the attribution service: it records the custom user id and the events it is
// given, in order, with their attributes. Main thread only.
#include <map>
#include <string>
#include <vector>

namespace platform {

struct AttributionEvent {
  std::string name;
  std::map<std::string, std::string> attributes;
};

class Attribution {
 public:
  static void SetCustomerUserId(std::string userId);
  static const std::string& customerUserId();
  static void LogEvent(std::string name, std::map<std::string, std::string> attributes);
  static const std::vector<AttributionEvent>& loggedEvents();
  // Forgets the id and the events (tests).
  static void Reset();
};

}  // namespace platform
