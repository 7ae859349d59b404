/*
 * Works out a label's preferred size from its text and font size alone. Measure walks the UTF-8
 * text once, counting lines and the cells of the widest one; the two size methods scale those
 * counts, measuring anew at each call.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cctype>

#include "platform/render/text_layout.h"
#include "platform/utf8.h"

namespace platform {
namespace {

struct TextExtent {
  size_t widestLine = 0;  // in cells of the fixed metric (CharacterCells)
  size_t lines = 0;
};

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

bool StartsWithTag(std::string_view text, size_t pos, std::string_view tag) {
  // The subtraction is unsigned, so pos must not lie past the end of the text. The tag must be in
  // lower case, as only the text's letters are lowered.
  if (text.size() - pos < tag.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[pos + i])) != tag[i]) return false;
  return true;
}

TextExtent Measure(std::string_view text, bool richText) {
  TextExtent extent;
  // Empty text has no lines and so no height; other text has one line more than its counted
  // newlines.
  if (text.empty()) return extent;
  extent.lines = 1;
  size_t line = 0;
  bool inTag = false;
  // Inside a <noparse> span the tags are text, up to its </noparse>.
  bool literal = false;
  for (size_t pos = 0; pos < text.size();) {
    // Within a literal span only the closing tag is recognised, so "<noparse><b></noparse>"
    // measures as the three characters "<b>".
    if (richText && !inTag && text[pos] == '<') {
      if (!literal && StartsWithTag(text, pos, kNoParseOpen)) {
        literal = true;
        pos += kNoParseOpen.size();
        continue;
      }
      if (literal && StartsWithTag(text, pos, kNoParseClose)) {
        literal = false;
        pos += kNoParseClose.size();
        continue;
      }
    }
    const char32_t c = platform::DecodeUtf8(text, pos);
    if (richText && !literal && c == '<') {
      inTag = true;
      continue;
    }
    // Everything up to the '>' is dropped, so a newline inside a tag adds no line.
    if (inTag) {
      inTag = c != '>';
      continue;
    }
    if (c == '\n') {
      extent.widestLine = std::max(extent.widestLine, line);
      line = 0;
      ++extent.lines;
      continue;
    }
    line += static_cast<size_t>(CharacterCells(c));
  }
  // The last line has no newline to record its width.
  extent.widestLine = std::max(extent.widestLine, line);
  return extent;
}

}  // namespace

Label::Label() = default;
Label::Label(const Label& other) = default;
Label::~Label() = default;

float Label::preferredWidth() const {
  return static_cast<float>(Measure(text_, richText_).widestLine) * fontSize_ * 0.5f;
}

float Label::preferredHeight() const { return static_cast<float>(Measure(text_, richText_).lines) * fontSize_; }

}  // namespace platform
