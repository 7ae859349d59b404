#pragma once
// The base of the windows on the top-window root: parked for reuse, each naming its top feature.
#include "ui/framework/ui_window.h"
#include "ui/hud/top_window_type.h"

class TopWindow : public UI::UIWindow {
 public:
  AttachRootType AttachType() const override { return AttachRootType::TopWIndow; }
  bool Reusable() const override { return true; }
  virtual TopWindowType Type() const = 0;
};
