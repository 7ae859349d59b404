/*
 * Keeps the listeners and the received messages in one function-local static inbox. Inject stores
 * before it invokes, so a listener can already find the message in Received; Clear empties the
 * history but keeps the listeners.
 */
#include "platform/services/push_messages.h"

#include <utility>

namespace platform {

namespace {
struct Inbox {
  CallbackList<PushMessages::Message> listeners;
  std::vector<PushMessages::Message> received;
};
Inbox& Current() {
  static Inbox inbox;
  return inbox;
}
}  // namespace

CallbackList<PushMessages::Message>& PushMessages::onMessage() { return Current().listeners; }

void PushMessages::Inject(Message message) {
  Current().received.push_back(message);
  Current().listeners.Invoke(message);
}

const std::vector<PushMessages::Message>& PushMessages::Received() { return Current().received; }

void PushMessages::Clear() { Current().received.clear(); }

}  // namespace platform
