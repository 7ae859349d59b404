#pragma once
// The sample art of the windows' own pictures: buff and pet icons, the stat change arrows, the
// empty equipment slots' silhouettes, the difficulty marks, the damage numbers' glyphs, the HUD's
// bar and skill frame, and the shop, pass, attendance and event art of the table and event atlases.
#include <string>

#include "tools/sample_painter.h"

namespace tools {

// Paints the named picture on a canvas of its size; false when the name is none of these.
bool PaintWindowIconSprite(const std::string& name, paint::Canvas& canvas);

}  // namespace tools
