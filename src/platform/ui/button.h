#pragma once
// A clickable UI element. Click() stands for a tap (a primary-button click routed by the event system
// is one): it reaches the listeners, in the order they
// were added, only while the button is interactable, enabled, on an active node, and no canvas
// group above it blocks interaction. Listeners belong to the object they were added to: a copy of
// a button starts without any.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

// Listeners of a UI event, called in the order they were added.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) {
    listeners_.clear();
    return *this;
  }

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Listeners added or removed by a listener take effect from the next call.
  void Invoke(Args... args) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

// True when no canvas group on the node or above it switches interaction off.
bool CanvasGroupsAllowInteraction(const Component& element);

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }

  UIEvent<>& onClick() { return onClick_; }

  // Whether a tap would reach the listeners now.
  bool IsInteractable() const;
  // A tap; false when it did not reach the listeners.
  bool Click();
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  bool interactable_ = true;
  UIEvent<> onClick_;
};

}  // namespace platform
