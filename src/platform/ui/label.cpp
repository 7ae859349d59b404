#include "platform/ui/label.h"

#include <algorithm>

#include "platform/utf8.h"

namespace platform {
namespace {

struct TextExtent {
  size_t widestLine = 0;  // in characters
  size_t lines = 0;
};

TextExtent Measure(std::string_view text, bool richText) {
  TextExtent extent;
  if (text.empty()) return extent;
  extent.lines = 1;
  size_t line = 0;
  bool inTag = false;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = platform::DecodeUtf8(text, pos);
    if (richText && c == '<') {
      inTag = true;
      continue;
    }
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
    ++line;
  }
  extent.widestLine = std::max(extent.widestLine, line);
  return extent;
}

}  // namespace

float Label::preferredWidth() const {
  return static_cast<float>(Measure(text_, richText_).widestLine) * fontSize_ * 0.5f;
}

float Label::preferredHeight() const { return static_cast<float>(Measure(text_, richText_).lines) * fontSize_; }

}  // namespace platform
