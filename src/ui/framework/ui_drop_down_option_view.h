#pragma once
// The option list of a drop-down. While shown it watches the touches that begin: a touch outside any
// UI, or on UI that is neither one of its drop-down's rows nor inside a clear marker, hides it; a
// touch inside a clear marker clears the selection and leaves it open. Touches of the frame it was
// shown in are not its own (they opened it).
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace UI {

class UIDropDown;

class UIDropDownOptionView : public platform::Component {
 public:
  // Remembers the drop-down and hides without raising its event.
  void Initalize(UIDropDown* dropdown);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return isActive_; }

  platform::UIEvent<bool> onAcitveChange;
  UIDropDown* parent = nullptr;

 private:
  void SetActive(bool isActive);
  void HandleTouch(platform::EventSystem& events, const platform::Touch& touch);
  void Update() override;

  bool isActive_ = false;
  int64_t shownFrame_ = -1;
  std::vector<platform::RaycastResult> hits_;  // reused between touches
};

}  // namespace UI
