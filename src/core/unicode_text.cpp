/*
 * Upper-cases, classifies and searches UTF-8 text one code point at a time. ToUpperInvariant is
 * the base: FoldCaseInto and FoldedText both decode a text and pass its code points through it.
 * Searches run on the folded code points, and FoldedText's offsets turn the positions found back
 * into bytes of the original, so unmatched text keeps its own letter case.
 */
#include "core/unicode_text.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

// Pairs laid out upper, lower, upper, lower... from an even (or odd) first code point.
char32_t PairUpper(char32_t c, char32_t first, char32_t last) {
  // 0 means "not in this range", which lets callers chain the ranges in if conditions.
  if (c < first || c > last) return 0;
  // Parity is counted from first, not from zero: with first 0x139, 0x13A is at distance 1 and
  // gives 0x139, while 0x139 stays.
  return ((c - first) & 1) == 1 ? c - 1 : c;
}

}  // namespace

char32_t ToUpperInvariant(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c < 0x100) {
    // The capitals of this letter and of 0xFF lie outside Latin-1, so subtracting 0x20 cannot
    // reach them.
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    // 0xF7 is the division sign, in the middle of the letters but without case.
    if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 0x20;
    return c;
  }
  if (c < 0x180) {
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // The ranges are split where the pairs change parity; 0x130, 0x138, 0x149 and 0x178 lie in
    // none of them and map to themselves.
    if (char32_t u = PairUpper(c, 0x100, 0x12F)) return u;
    if (char32_t u = PairUpper(c, 0x132, 0x137)) return u;
    if (char32_t u = PairUpper(c, 0x139, 0x148)) return u;
    if (char32_t u = PairUpper(c, 0x14A, 0x177)) return u;
    if (char32_t u = PairUpper(c, 0x179, 0x17E)) return u;
    return c;
  }
  if (c >= 0x370 && c < 0x400) {
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c >= 0x3B1 && c <= 0x3C1) return c - 0x20;
    // Final sigma shares its capital with 0x3C3, so both forms match each other.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3C3 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (char32_t u = PairUpper(c, 0x3D8, 0x3EF)) return u;
    return c;
  }
  if (c >= 0x400 && c < 0x530) {
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Its capital is not its neighbour, so it is handled apart from the pairs, which restart at
    // the odd 0x4C1.
    if (c == 0x4CF) return 0x4C0;
    if (char32_t u = PairUpper(c, 0x460, 0x481)) return u;
    if (char32_t u = PairUpper(c, 0x48A, 0x4BF)) return u;
    if (char32_t u = PairUpper(c, 0x4C1, 0x4CE)) return u;
    if (char32_t u = PairUpper(c, 0x4D0, 0x52F)) return u;
    return c;
  }
  if (c >= 0x561 && c <= 0x586) return c - 0x30;
  if (c >= 0x1E00 && c < 0x1F00) {
    if (char32_t u = PairUpper(c, 0x1E00, 0x1E95)) return u;
    if (char32_t u = PairUpper(c, 0x1EA0, 0x1EFF)) return u;
    return c;
  }
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

bool IsWhiteSpace(char32_t c) {
  if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::u32string FoldCase(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  FoldCaseInto(out, text);
  return out;
}

void FoldCaseInto(std::u32string& out, std::string_view text) {
  out.clear();
  // DecodeUtf8 moves pos past what it read; the loop has no other step.
  for (size_t pos = 0; pos < text.size();) out.push_back(ToUpperInvariant(DecodeUtf8(text, pos)));
}

namespace {

// A text folded for matching, with the byte offset at which each code point starts (and, last,
// the text's size), so matches found among code points map back to bytes.
struct FoldedText {
  std::u32string folded;
  std::vector<size_t> offsets;

  explicit FoldedText(std::string_view text) {
    folded.reserve(text.size());
    offsets.reserve(text.size() + 1);
    for (size_t pos = 0; pos < text.size();) {
      offsets.push_back(pos);
      folded.push_back(ToUpperInvariant(DecodeUtf8(text, pos)));
    }
    // Needed when a replaced match ends the text: copiedTo then equals folded.size() and this
    // entry is read.
    offsets.push_back(text.size());
  }

  // The code point index that starts at or after the byte offset.
  size_t IndexAt(size_t byteOffset) const {
    // An offset inside a character moves on to the next one: with offsets {0, 3, 4}, byte 1 gives
    // index 1.
    return static_cast<size_t>(std::lower_bound(offsets.begin(), offsets.end(), byteOffset) - offsets.begin());
  }
};

}  // namespace

size_t IndexOfIgnoreCase(std::string_view text, std::string_view needle, size_t start) {
  if (start > text.size()) return std::string_view::npos;
  if (needle.empty()) return start;
  const FoldedText haystack(text);
  const size_t at = haystack.folded.find(FoldCase(needle), haystack.IndexAt(start));
  return at == std::u32string::npos ? std::string_view::npos : haystack.offsets[at];
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
  return IndexOfIgnoreCase(text, needle) != std::string_view::npos;
}

std::string ReplaceIgnoreCase(std::string_view text, std::string_view oldValue, std::string_view newValue) {
  // An empty needle would be found at copiedTo without ever advancing it, so the loop below would
  // not end.
  if (oldValue.empty()) return std::string(text);
  const FoldedText haystack(text);
  const std::u32string needle = FoldCase(oldValue);
  std::string out;
  out.reserve(text.size());
  size_t copiedTo = 0;  // code point index
  while (true) {
    const size_t found = haystack.folded.find(needle, copiedTo);
    if (found == std::u32string::npos) break;
    // Replacing "x" by "--" in "aXbxc" appends "a", "--", "b", "--" in two passes, and the tail
    // "c" after the loop.
    out.append(text.substr(haystack.offsets[copiedTo], haystack.offsets[found] - haystack.offsets[copiedTo]));
    out.append(newValue);
    // Continues behind the match in the source text, so newValue itself is never searched.
    copiedTo = found + needle.size();
  }
  out.append(text.substr(haystack.offsets[copiedTo]));
  return out;
}

}  // namespace core
