#pragma once
// Lays a label's text out in its rectangle with the headless labels' fixed metric: each character
// half the font size wide, each line one font size high. Rich text: <color=#RRGGBB> or
// <color=#RRGGBBAA> up to </color> colours a span, <br> breaks the line, <noparse> up to
// </noparse> is taken as plain text, other tags are not drawn. Lines wrap at spaces when a word
// would pass the rectangle's width (a word longer than a line is broken). Runs are in pixels from
// the rectangle's top-left corner.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/ui/text_anchor.h"

namespace platform {

struct TextRun {
  std::string text;
  Color color;
  float x = 0.0f;
  float y = 0.0f;
  // Characters (code points), for the width in the fixed metric.
  int characters = 0;
};

std::vector<TextRun> LayoutText(const std::string& text, bool richText, float fontSize, float width, Color color);

// Moves laid-out runs to the alignment in a rectangle of that size: each line across by its own
// width (trailing spaces left out), the block of lines up and down by its height, in whole pixels.
// A text larger than the rectangle passes it on the far side(s) from the anchor.
void AlignRuns(std::vector<TextRun>& runs, float fontSize, float width, float height, TextAnchor alignment);

}  // namespace platform
