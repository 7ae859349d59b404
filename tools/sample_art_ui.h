#pragma once
// The sample art's frames: panels, windows, dialogs, title bars, buttons, tabs, slots, bars, the
// tooltip and the toggle, painted small with bevels at their edges so sliced images stretch only
// their middles. Their atlas entries carry the border the painting keeps clear of stretching.
#include <string>
#include <vector>

#include "tools/sample_painter.h"

namespace tools {

struct FrameDesign {
  const char* name;
  int width, height;
  // Pixels kept unstretched: left, bottom, right, top (all 0: a picture drawn whole).
  int border[4];
};

// Every frame the painter has a design for.
const std::vector<FrameDesign>& FrameDesigns();

// Paints a frame sprite on a canvas of its size; false for a name that is not a frame.
bool PaintFrameSprite(const std::string& name, paint::Canvas& canvas);

}  // namespace tools
