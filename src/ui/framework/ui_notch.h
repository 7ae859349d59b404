#pragma once
// Top padding for display cut-outs: when first loaded, the vertical layout group's top padding is
// set once to 35 per notch step (plus the common top bar's height when asked).
#include "platform/component.h"

namespace platform {
class VerticalLayoutGroup;
}

namespace Pel::UI {

class UINotch : public platform::Component {
 public:
  static constexpr int NOTCH_HEIGHT_PER_STEP = 35;
  // 0, 1 or 2 from how much of the screen's height the safe area leaves out.
  static int notch_step();
  // The common top bar's current height.
  static int COMMON_TOP_HEIGHT();

  platform::VerticalLayoutGroup* _vertical_layout = nullptr;
  bool _add_top_height = false;

 protected:
  void Awake() override;
};

}  // namespace Pel::UI
