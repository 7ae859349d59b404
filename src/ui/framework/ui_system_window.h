#pragma once
// System windows (fade, loading, toasts): above everything, kept for reuse, deaf to the back key.
#include "ui/framework/ui_window.h"

namespace UI {

class UISystemWindow : public UIWindow {
 public:
  AttachRootType AttachType() const override { return AttachRootType::System; }
  bool IgnoreEscapeKey() const override { return true; }
  bool Reusable() const override { return true; }
};

}  // namespace UI
