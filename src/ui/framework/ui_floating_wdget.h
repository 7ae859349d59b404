#pragma once
// Floating widgets over the battle view (name plates, minimap, counters): kept for reuse and deaf to
// the back key.
#include "ui/framework/ui_widget.h"

namespace UI {

class UIFloatingWdget : public UIWidget {
 public:
  AttachRootType AttachType() const override { return AttachRootType::Floating; }
  bool IgnoreEscapeKey() const override { return true; }
  bool Reusable() const override { return true; }
};

}  // namespace UI
