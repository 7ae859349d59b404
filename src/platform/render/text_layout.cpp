/*
 * Turns a label's string into positioned runs of one colour, then shifts those runs to an anchor.
 * LayoutText first has Parse flatten the string into glyphs that carry their colour and cell
 * count, then gives each glyph a row and a column in whole cells, and last joins neighbouring
 * glyphs into runs. AlignRuns is a second step over that result and relies on its order, line by
 * line. No state is kept between calls.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/utf8.h"

namespace platform {

namespace {

// One drawn character or one line break. A break has empty bytes, and LayoutText skips it before
// its cell count is read.
struct Glyph {
  std::string bytes;
  Color color;
  bool space = false;
  bool lineBreak = false;
  int cells = 1;
};

// Reads the length from the high bits of the lead byte: 0xE9 begins with 1110 and gives 3. A stray
// continuation byte such as 0x80 gives 1, so Parse moves forward on malformed text too.
size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Leaves out untouched on failure. The digit check is needed because strtol would quietly return 0
// for letters that are not hex. "ff8000" gives 1.0, 128/255 and 0.0, with alpha 1.0.
bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  auto channel = [&](size_t at) { return static_cast<float>(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)) / 255.0f; };
  out = Color{channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
  return true;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text as glyphs with their colours; tags consumed.
std::vector<Glyph> Parse(const std::string& text, bool richText, Color base) {
  std::vector<Glyph> glyphs;
  // The stack of open colours. The base colour at the bottom is never popped, so back() is valid
  // even after surplus closing tags.
  std::vector<Color> colors{base};
  bool noparse = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (richText && c == '<') {
      // A '<' with no '>' after it falls through and is drawn as an ordinary character.
      const size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        const std::string tag = Lower(std::string_view(text).substr(i + 1, close - i - 1));
        bool consumed = true;
        // Inside noparse only the closing tag is consumed. For another tag just the '<' is drawn
        // in this pass, and the rest follows one character at a time.
        if (noparse) {
          consumed = tag == "/noparse";
          if (consumed) noparse = false;
        } else if (tag == "noparse") {
          noparse = true;
        } else if (tag == "br") {
          glyphs.push_back({"", colors.back(), false, true});
        } else if (tag.rfind("color=", 0) == 0) {
          std::string_view value = std::string_view(tag).substr(6);
          if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() >= 2 ? value.size() - 2 : 0);
          if (!value.empty() && value.front() == '#') value = value.substr(1);
          // An unreadable colour pushes the current one again, so that its closing tag still has a
          // level of its own to pop.
          Color parsed;
          // The tag keeps the case the text gave, which hex digits do not care about.
          colors.push_back(ParseHexColor(value, parsed) ? parsed : colors.back());
        } else if (tag == "/color") {
          if (colors.size() > 1) colors.pop_back();
        }
        // Any other tag is not drawn.
        if (consumed) {
          i = close + 1;
          continue;
        }
      }
    }
    if (c == '\n') {
      glyphs.push_back({"", colors.back(), false, true});
      ++i;
      continue;
    }
    const size_t length = CodePointLength(static_cast<unsigned char>(c));
    // The decoder moves its own cursor; i advances by the lead byte's length. If the text ends
    // inside a character, substr takes the bytes that are left and the loop ends.
    size_t at = i;
    const int cells = CharacterCells(DecodeUtf8(text, at));
    glyphs.push_back({text.substr(i, length), colors.back(), c == ' ', false, cells});
    i += length;
  }
  return glyphs;
}

}  // namespace

int CharacterCells(char32_t code) {
  // The East Asian wide and fullwidth blocks.
  if (code < 0x1100) return 1;
  // The first test needs no lower bound because smaller codes have already returned.
  const bool wide = code <= 0x115F ||                        // Hangul leading jamo
                    code == 0x2329 || code == 0x232A ||      // angle brackets
                    (code >= 0x2E80 && code <= 0xA4CF && code != 0x303F) ||  // CJK, kana, compatibility jamo, Yi
                    (code >= 0xA960 && code <= 0xA97F) ||    // Hangul jamo extended A
                    (code >= 0xAC00 && code <= 0xD7A3) ||    // Hangul syllables
                    (code >= 0xF900 && code <= 0xFAFF) ||    // CJK compatibility ideographs
                    (code >= 0xFE10 && code <= 0xFE19) ||    // vertical forms
                    (code >= 0xFE30 && code <= 0xFE6F) ||    // CJK compatibility and small forms
                    (code >= 0xFF00 && code <= 0xFF60) ||    // fullwidth forms
                    (code >= 0xFFE0 && code <= 0xFFE6) ||    // fullwidth signs
                    (code >= 0x20000 && code <= 0x3FFFD);    // CJK extensions
  return wide ? 2 : 1;
}

std::vector<TextRun> LayoutText(const std::string& text, bool richText, float fontSize, float width, Color color) {
  const std::vector<Glyph> glyphs = Parse(text, richText, color);
  const float advance = fontSize / 2.0f;
  // Cells that fit on a line; 0 turns wrapping off, also when the width is below one cell. Font
  // size 20 and width 105 give an advance of 10 and 10 cells.
  const int perLine = advance > 0.0f && width >= advance ? static_cast<int>(width / advance) : 0;
  // Line and column (in cells) of every glyph, wrapping at the last space before the edge.
  std::vector<int> line(glyphs.size(), 0), column(glyphs.size(), 0);
  int row = 0, col = 0;
  size_t lineStart = 0;
  for (size_t g = 0; g < glyphs.size(); ++g) {
    if (glyphs[g].lineBreak) {
      line[g] = row;
      column[g] = col;
      ++row;
      col = 0;
      lineStart = g + 1;
      continue;
    }
    // Spaces never cause a wrap but may run past the edge. Requiring col > 0 keeps a glyph wider
    // than the line from leaving an empty row before it.
    if (perLine > 0 && col > 0 && col + glyphs[g].cells > perLine && !glyphs[g].space) {
      // Back to the last space of this line, when there is one; else break the word here.
      size_t cut = g;
      // With 5 cells, "ab cde" overflows at 'e': the space at index 2 makes cut 3, 'c' and 'd'
      // move to columns 0 and 1 of the next row, and 'e' follows at 2. Stopping at lineStart keeps
      // the search off earlier lines.
      for (size_t k = g; k > lineStart; --k)
        if (glyphs[k - 1].space) {
          cut = k;
          break;
        }
      ++row;
      col = 0;
      lineStart = cut;
      for (size_t k = cut; k < g; ++k) {
        line[k] = row;
        column[k] = col;
        col += glyphs[k].cells;
      }
    }
    line[g] = row;
    column[g] = col;
    col += glyphs[g].cells;
  }
  // Runs of one colour on one line; spaces that ended a wrapped line are left out.
  std::vector<TextRun> runs;
  for (size_t g = 0; g < glyphs.size(); ++g) {
    if (glyphs[g].lineBreak) continue;
    // Only spaces at or past the edge are dropped. One inside it, as after "ab" in the wrapped
    // example, stays in its run, and AlignRuns discounts it.
    if (perLine > 0 && glyphs[g].space && column[g] >= perLine) continue;
    const float x = static_cast<float>(column[g]) * advance;
    const float y = static_cast<float>(line[g]) * fontSize;
    if (!runs.empty() && runs.back().y == y && runs.back().color == glyphs[g].color &&
        runs.back().x + static_cast<float>(runs.back().cells) * advance == x) {
      runs.back().text += glyphs[g].bytes;
      ++runs.back().characters;
      runs.back().cells += glyphs[g].cells;
    } else {
      runs.push_back({glyphs[g].bytes, glyphs[g].color, x, y, 1, glyphs[g].cells});
    }
  }
  return runs;
}

// Expects runs as LayoutText returned them. The offsets are worked out from the current positions
// and added in place, so runs that were already moved would be measured from the wrong origin.
void AlignRuns(std::vector<TextRun>& runs, float fontSize, float width, float height, TextAnchor alignment) {
  if (runs.empty() || fontSize <= 0.0f) return;
  // The anchor counts row by row, three to a row: 5 gives column 2 and row 1, the right edge at
  // middle height.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float advance = fontSize / 2.0f;
  float lastLine = 0.0f;
  for (const TextRun& run : runs) lastLine = std::max(lastLine, run.y);
  if (row != 0) {
    // The block reaches from 0 to the bottom of the lowest line that has a run, so blank lines at
    // the end do not count. Two lines of size 20 in a height of 100 make a block of 40, moved down
    // by 30 for the middle and 60 for the bottom.
    const float block = lastLine + fontSize;
    const float dy = std::round((height - block) * (row == 1 ? 0.5f : 1.0f));
    for (TextRun& run : runs) run.y += dy;
  }
  if (column == 0) return;
  // Runs come line by line, left to right.
  for (size_t first = 0; first < runs.size();) {
    size_t end = first;
    while (end < runs.size() && runs[end].y == runs[first].y) ++end;
    float right = 0.0f;
    // Walks back from the line's end past runs of spaces alone to the last visible character. A
    // run "ab  " of 4 cells has kept at 1, so 2 cells are taken off. A line with nothing but
    // spaces leaves right at 0.
    for (size_t r = end; r > first && right == 0.0f; --r) {
      const TextRun& run = runs[r - 1];
      const size_t kept = run.text.find_last_not_of(' ');
      if (kept == std::string::npos) continue;
      // Trailing spaces take one cell each.
      right = run.x + static_cast<float>(run.cells - static_cast<int>(run.text.size() - 1 - kept)) * advance;
    }
    const float dx = std::round((width - right) * (column == 1 ? 0.5f : 1.0f));
    for (size_t r = first; r < end; ++r) runs[r].x += dx;
    first = end;
  }
}

}  // namespace platform
