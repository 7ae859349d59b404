/*
 * Turns the height lost to the safe area into a step count, which Awake writes as top padding.
 */
#include "ui/framework/ui_notch.h"

#include "platform/scene_node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/screen.h"
#include "ui/hud/common_top_widget.h"

namespace Pel::UI {

// A loss of 30 gives one step and 35 of padding; a loss of 90 gives two steps and 70, the most
// possible.
int UINotch::notch_step() {
  const int d = platform::Screen::height() - static_cast<int>(platform::Screen::safeArea().height);
  if (d <= 0) return 0;
  return d <= NOTCH_HEIGHT_PER_STEP ? 1 : 2;
}

int UINotch::COMMON_TOP_HEIGHT() { return CommonTopWidget::Height; }

void UINotch::Awake() {
  if (_vertical_layout == nullptr) _vertical_layout = GetComponent<platform::VerticalLayoutGroup>();
  if (_vertical_layout == nullptr) return;
  // Assigned, not added: the template's own top padding is replaced.
  _vertical_layout->padding.top = static_cast<float>(notch_step() * NOTCH_HEIGHT_PER_STEP);
  if (_add_top_height) _vertical_layout->padding.top += static_cast<float>(COMMON_TOP_HEIGHT());
}

}  // namespace Pel::UI
