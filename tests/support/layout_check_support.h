#pragma once
// Checks one laid-out frame of windows or HUD pieces, from the draw list the window draws: a text
// that passes its label's rectangle (or breaks a word), two texts drawn over each other, a text
// under an opaque image drawn after it, and (for the HUD) a button
// covered by another piece's image drawn above it. Texts and images nobody sees are left out:
// inactive or fully transparent ones, texts off the screen and texts clipped away by a mask above them.
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace platform {
class DrawList;
struct DrawItem;
class SceneNode;
}  // namespace platform

namespace layout_check {

// One window or HUD piece: the template it came from and the root of its instance.
struct Piece {
  std::string templatePath;
  const platform::SceneNode* root = nullptr;
};

struct Options {
  // Texts of two different pieces may not overlap either (the HUD is one screen).
  bool acrossPieces = false;
  // A button of one piece may not lie under a visible image of another drawn after it.
  bool coveredButtons = false;
};

// The box the text's glyphs take on the screen as the window lays it out in its label's
// rectangle (bottom-left origin); width 0 when it draws no glyph.
platform::Rect TextBox(const platform::DrawItem& item);

// One line for each fault, naming the template and the parts by their paths below its root.
std::vector<std::string> Check(const platform::DrawList& list, const std::vector<Piece>& pieces, const Options& options);

}  // namespace layout_check
