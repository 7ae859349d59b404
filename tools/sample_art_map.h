#pragma once
// The sample art of the maps (the map atlas's "map_" sprites): ground tiles that repeat without a
// seam (grass of each chapter's season, the town's paving, cave rock, the chaos stones, pasture),
// the props that stand on the obstacles and gates (trees, rocks, fences, crates, houses, the well,
// the portal) and small decorations scattered on the ground. A prop drawn for one footprint names
// its size after its kind ("map_prop_tree_62"). The map atlas gives these sprites 0.5142 pixels a
// unit: a new player's camera shows 1400 units on 720 rows, so at 1280x720 a picture is copied pixel
// for pixel, which the software renderer does several times faster than a scaled copy.
#include <string>

#include "tools/sample_painter.h"

namespace tools {

// Paints the map sprite of that name on its canvas; false for a name without a design.
bool PaintMapSprite(const std::string& name, paint::Canvas& canvas);

}  // namespace tools
