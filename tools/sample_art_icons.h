#pragma once
// The sample art of the HUD's controls: round buttons with their symbols, the joystick, the empty
// skill slot, the minimap's point, arrows, the drop-down's chevron; the title mark and the loading
// ring of the built-in title atlas; the item frames and grade badges of each grade, and the skills'
// icons.
#include <string>

#include "tools/sample_painter.h"

namespace tools {

// Paints the named control on a canvas of its size; false when the name is none of these.
bool PaintIconSprite(const std::string& name, paint::Canvas& canvas);

}  // namespace tools
