#include "platform/input.h"

#include "platform/engine.h"

namespace platform {

void Keyboard::BeginFrame() {
  down_.clear();
  up_.clear();
  std::vector<Change> changes;
  changes.swap(pending_);
  for (const Change& change : changes) {
    if (change.press) {
      if (held_.insert(change.key).second) down_.insert(change.key);
    } else if (held_.erase(change.key) > 0) {
      up_.insert(change.key);
    }
  }
}

namespace {

const Keyboard* CurrentKeyboard() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? &engine->keyboard() : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr && keyboard->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr && keyboard->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr && keyboard->GetKeyUp(key);
}

}  // namespace platform
