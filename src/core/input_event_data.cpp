#include "core/input_event_data.h"

#include <algorithm>

namespace {

// Vectors count as equal when the squared length of their difference is below 1e-10 in single precision.
bool SameDirection(platform::Vector2 a, platform::Vector2 b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}

}  // namespace

bool InputEventData::EmptyEvent() const {
  return SameDirection(direction, lastDirection) && SameDirection(direction, platform::Vector2::zero()) &&
         pressKeys.empty();
}

void InputEventData::ClearEvent() {
  direction = platform::Vector2::zero();
  pressKeys.clear();
}

bool InputEventData::IsPressed(KeyType key) const {
  return std::find(pressKeys.begin(), pressKeys.end(), key) != pressKeys.end();
}

void InputEventData::SetPressed(KeyType key, bool pressed) {
  const auto found = std::find(pressKeys.begin(), pressKeys.end(), key);
  if (pressed) {
    if (found == pressKeys.end()) pressKeys.push_back(key);
  } else if (found != pressKeys.end()) {
    pressKeys.erase(found);
  }
}
