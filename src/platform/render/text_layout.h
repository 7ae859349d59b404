#pragma once
// Lays a label's text out in its rectangle with the headless labels' fixed metric: each character
// half the font size wide (a wide one, CharacterCells, the whole font size), each line one font size
// high. Rich text: <color=#RRGGBB> or
// <color=#RRGGBBAA> up to </color> colours a span, <br> breaks the line, <noparse> up to
// </noparse> is taken as plain text, other tags are not drawn. Lines wrap at spaces when a word
// would pass the rectangle's width (a word longer than a line is broken). Runs are in pixels from
// the rectangle's top-left corner.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/ui/text_anchor.h"

namespace platform {

// Cells of the fixed metric a character takes: 2 for the East Asian wide and fullwidth ones
// (Hangul syllables and leading jamo, CJK ideographs, kana, fullwidth forms), which would look
// squeezed in a half-size cell; 1 for the others.
int CharacterCells(char32_t code);

struct TextRun {
  std::string text;
  Color color;
  float x = 0.0f;
  float y = 0.0f;
  // Characters (code points).
  int characters = 0;
  // Cells of the fixed metric (half the font size each), for the run's width.
  int cells = 0;
};

std::vector<TextRun> LayoutText(const std::string& text, bool richText, float fontSize, float width, Color color);

// Moves laid-out runs to the alignment in a rectangle of that size: each line across by its own
// width (trailing spaces left out), the block of lines up and down by its height, in whole pixels.
// A text larger than the rectangle passes it on the far side(s) from the anchor.
void AlignRuns(std::vector<TextRun>& runs, float fontSize, float width, float height, TextAnchor alignment);

}  // namespace platform
