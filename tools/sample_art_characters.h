#pragma once
// The sample art of the skeletons' attachments: the hero's parts (body per colour, heads, hair and
// beards per race, style and colour, arms, armour cloth and hats), the monsters of each family, the
// town's people, pets and summoned creatures, and simple shapes for map props and effects.
// Characters face left (-x), as their skeletons do; props and effects are not turned.
#include <string>

#include "tools/sample_art.h"
#include "tools/sample_painter.h"

namespace tools {

// Paints the attachment `image` of the skeleton file `skeleton` (its path under spine/ without
// ".json", e.g. "npc/slime", "hero/head") on a canvas of the attachment's size. Every attachment
// gets a picture: one without a design of its own gets a creature coloured by its name.
void PaintCharacterPart(const std::string& skeleton, const std::string& image, const SampleLooks& looks,
                        paint::Canvas& canvas);

}  // namespace tools
