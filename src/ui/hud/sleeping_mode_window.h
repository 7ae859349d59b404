#pragma once
// The window that carries the power-saving screen on the System root: the screen itself is the
// SleepingModeCanvas on the same template node, so the window adds nothing of its own. The battle
// scene's load opens it, so the screen exists before anything asks for it.
#include "ui/framework/ui_system_window.h"

class SleepingModeWindow : public UI::UISystemWindow {
 public:
  static constexpr const char* ClassName = "SleepingModeWindow";
};
