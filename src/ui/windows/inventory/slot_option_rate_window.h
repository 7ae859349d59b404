#pragma once
// The published roll rates of the slot options; everything it shows is the content of its
// template, and its close button closes it.
#include "ui/framework/ui_window.h"

class SlotOptionRateWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SlotOptionRateWindow";

  SlotOptionRateWindow() = default;
  SlotOptionRateWindow(const SlotOptionRateWindow& other) : UI::UIWindow(other) {}

 protected:
  void Awake() override;
};
