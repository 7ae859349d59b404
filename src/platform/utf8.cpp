/*
 * Converts between UTF-8 bytes and code points, one code point at a time. The decoder reads the
 * sequence length off the lead byte, checks the bytes that follow and moves the caller's position.
 * The counting and conversion loops depend on that position moving at least one byte per call,
 * which is what ends them on malformed text.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  char32_t c = 0;
  if (InRange(lead, 0xC2, 0xDF)) {
    extra = 1;
    c = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    extra = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;  // no overlong forms
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    extra = 3;
    c = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    ++pos;
    return kReplacementCharacter;
  }
  size_t at = pos + 1;
  // An error after the lead byte still skips only the lead, so decoding resumes at the next byte.
  // E2 82 41 gives U+FFFD, U+FFFD and then 'A'.
  for (int i = 0; i < extra; ++i, ++at) {
    if (at >= text.size()) {
      ++pos;
      return kReplacementCharacter;
    }
    const unsigned char b = static_cast<unsigned char>(text[at]);
    // Only the first byte after the lead has a narrowed range; later ones take the full 80 to BF.
    const unsigned char min = i == 0 ? lo : 0x80;
    const unsigned char max = i == 0 ? hi : 0xBF;
    if (!InRange(b, min, max)) {
      ++pos;
      return kReplacementCharacter;
    }
    // Each following byte adds six low bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (b & 0x3F);
  }
  pos = at;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) DecodeUtf8(text, pos);
  return count;
}

size_t Utf16Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size();) count += DecodeUtf8(text, pos) > 0xFFFF ? 2 : 1;
  return count;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string out;
  // Enough room for the worst case, since each code point uses up at least one byte.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}
}  // namespace platform
