#pragma once
// Gives a rich-text label the outlined material of a colour when enabled.
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Label;
}

namespace UI {

class UISetOutlineColor : public platform::Component {
 public:
  void Refresh();

  platform::Label* label = nullptr;
  platform::Color outlineColor = platform::Color::white();

 protected:
  void OnEnable() override;
};

}  // namespace UI
