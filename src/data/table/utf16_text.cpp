/*
 * Counts and converts UTF-8 text as UTF-16 units. DecodeOne validates one sequence, Walk feeds the
 * resulting units to a sink, and the counting overload repeats the same stepping without writing.
 * Both must treat malformed bytes alike, or DecodeUtf16Into would overrun a buffer sized by
 * Utf16Length.
 */
#include "data/table/utf16_text.h"

namespace table_text {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Decodes the sequence at text[i]; its byte length, or 0 when malformed.
size_t DecodeOne(std::string_view text, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and encoded surrogates: C0 80 gives 0, below the
  // 2-byte minimum of 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

template <class Sink>
void Walk(std::string_view text, Sink&& sink) {
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      sink(static_cast<char16_t>(text[i]));
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = DecodeOne(text, i, cp);
    if (len == 0) {
      sink(kReplacement);
      // Skips a single byte, so decoding resumes right after it: E2 41 gives U+FFFD, then 'A'.
      ++i;
    } else if (cp >= 0x10000) {
      cp -= 0x10000;
      // U+1F600 leaves 0xF600, giving the pair D83D DE00.
      sink(static_cast<char16_t>(0xD800 + (cp >> 10)));
      sink(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      i += len;
    } else {
      sink(static_cast<char16_t>(cp));
      i += len;
    }
  }
}

}  // namespace

size_t Utf16Length(std::string_view utf8) {
  bool wellFormed = true;
  return Utf16Length(utf8, wellFormed);
}

size_t Utf16Length(std::string_view utf8, bool& wellFormed) {
  wellFormed = true;
  size_t units = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++units;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = DecodeOne(utf8, i, cp);
    if (len == 0) {
      wellFormed = false;
      ++units;
      ++i;
    } else {
      units += cp >= 0x10000 ? 2 : 1;
      i += len;
    }
  }
  return units;
}

char16_t* DecodeUtf16Into(std::string_view utf8, char16_t* out) {
  Walk(utf8, [&](char16_t u) { *out++ = u; });
  return out;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // UTF-16 never needs more units than the UTF-8 has bytes, so this one reservation is enough.
  out.reserve(utf8.size());
  Walk(utf8, [&](char16_t u) { out.push_back(u); });
  return out;
}

}  // namespace table_text
