#pragma once
// A part of a widget (a block of bars, an off-screen marker) that the widget updates each frame and
// closes with itself.
#include "platform/component.h"

namespace UI {

class UIWidget;

class UIContainer : public platform::Component {
 public:
  // True: the part is finished and is to be removed.
  virtual bool OnUpdate(float deltaTime) {
    (void)deltaTime;
    return false;
  }
  // The part is removed, or its widget closes.
  virtual void OnClose(UIWidget* parentWidget) { (void)parentWidget; }
};

}  // namespace UI
