#pragma once
// The immediate-mode debug overlay: once a frame, after the late updates, every active and enabled
// OverlayDrawer draws its text lines. Headless a line is kept as (rectangle, text, style), so tests
// and the demo read what the overlay shows. Off until switched on; the lines of the last pass stay
// until the next one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Engine;

struct OverlayStyle {
  Color color = Color::white();
  float fontSize = 14.0f;
  bool operator==(const OverlayStyle&) const = default;
};

struct OverlayLine {
  Rect rect;
  std::string text;
  OverlayStyle style;
};

class Overlay {
 public:
  // The one overlay of the process; every engine's frame draws on it.
  static Overlay& Instance();

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Draws one line in the running pass.
  void Label(const Rect& rect, std::string_view text, const OverlayStyle& style);
  // The lines of the last pass, in drawing order.
  const std::vector<OverlayLine>& Lines() const { return lines_; }
  // One pass: the lines are emptied and every active, enabled drawer of the engine's scenes draws.
  void Run(Engine& engine);

 private:
  bool enabled_ = false;
  std::vector<OverlayLine> lines_;
};

// A component that draws on the overlay.
class OverlayDrawer : public Component {
 public:
  virtual void OnOverlay(Overlay& overlay) = 0;
};

}  // namespace platform
