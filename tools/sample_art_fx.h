#pragma once
// The sample art of the effect skeletons (spine/fx/): sparks and slashes of hits, glows of casts,
// the target ring, the shield bubble, drop halos and light beams, missiles (fireball, bullet,
// arrow), the dragon's breath and meteor and the map's fog. Painted white or light where the
// skeletons tint them by their slot colour keys; not turned.
#include <string>

#include "tools/sample_painter.h"

namespace tools {

// Paints the effect attachment `image` on a canvas of its size; false for an image with no design.
bool PaintFxPart(const std::string& image, paint::Canvas& canvas);

}  // namespace tools
