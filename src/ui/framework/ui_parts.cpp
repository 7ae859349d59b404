/*
 * Holds the one observer shared by all part lookups; the lookup templates report to it only after
 * a miss.
 */
#include "ui/framework/ui_parts.h"

#include <utility>

namespace UI {
namespace {

// Built on first use, so it is ready however early it is asked for.
MissedPartObserver& Observer() {
  static MissedPartObserver observer;
  return observer;
}

}  // namespace

MissedPartObserver SetMissedPartObserver(MissedPartObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

bool HasMissedPartObserver() { return static_cast<bool>(Observer()); }

// Does nothing without an observer, since calling an empty std::function would throw.
void ReportMissedPart(const platform::SceneNode& root, std::string_view path, std::string_view component) {
  // A copy: the observer may replace itself.
  if (const MissedPartObserver observer = Observer()) observer(root, path, component);
}

}  // namespace UI
