/*
 * Collects one pass of debug text: Run empties the list, then each active drawer calls back into
 * Label, which appends a copy of its text.
 */
#include "platform/overlay.h"

#include "platform/engine.h"

namespace platform {

Overlay& Overlay::Instance() {
  static Overlay overlay;
  return overlay;
}

void Overlay::Label(const Rect& rect, std::string_view text, const OverlayStyle& style) {
  lines_.push_back(OverlayLine{rect, std::string(text), style});
}

void Overlay::Run(Engine& engine) {
  lines_.clear();
  for (OverlayDrawer* drawer : engine.FindObjectsOfType<OverlayDrawer>())
    if (drawer->isActiveAndEnabled()) drawer->OnOverlay(*this);
}

}  // namespace platform
