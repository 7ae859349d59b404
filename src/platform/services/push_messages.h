#pragma once
// Push messages the device received, each a dictionary of text keys and values. Headless, tests and
// the launcher inject them; listeners hear each one as it arrives, and the inbox keeps them in
// order. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/callback_list.h"

namespace platform {

class PushMessages {
 public:
  using Message = std::map<std::string, std::string>;

  static CallbackList<Message>& onMessage();
  // Keeps the message, then raises onMessage with it.
  static void Inject(Message message);
  static const std::vector<Message>& Received();
  static void Clear();
};

}  // namespace platform
