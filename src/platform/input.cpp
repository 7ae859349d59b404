/*
 * Collects key and pointer changes in queues and turns them into per-frame state when BeginFrame
 * runs, while axis values are stored at once. The static queries look up the current engine on
 * each call and fall back to false or 0 without one.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

void Keyboard::BeginFrame() {
  // Cleared before the queue is applied, so an edge lasts until the next sampling.
  down_.clear();
  up_.clear();
  std::vector<Change> changes;
  changes.swap(pending_);
  for (const Change& change : changes) {
    if (change.press) {
      // Only a real change makes an edge. A press and release queued together for a free key set
      // both down and up, yet leave it not held.
      if (held_.insert(change.key).second) down_.insert(change.key);
    } else if (held_.erase(change.key) > 0) {
      up_.insert(change.key);
    }
  }  std::vector<PointerChange> pointers;
  pointers.swap(pendingPointers_);
  for (const PointerChange& change : pointers) {
    if (change.press) pointersHeld_.insert(change.button);
    else pointersHeld_.erase(change.button);
  }
}

// Out-of-range values are clamped: 1.5 is stored as 1.
void Keyboard::SetAxis(const std::string& name, float value) { axes_[name] = std::clamp(value, -1.0f, 1.0f); }

float Keyboard::GetAxis(const std::string& name) const {
  const auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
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

bool Input::GetPointerButton(int button) {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr && keyboard->GetPointerButton(button);
}

float Input::GetAxis(const std::string& name) {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr ? keyboard->GetAxis(name) : 0.0f;
}

bool Input::anyKey() {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard != nullptr && keyboard->AnyHeld();
}

}  // namespace platform
