/*
 * Appends bytes to a string in one pass, copying ASCII runs whole and decoding the rest one
 * sequence at a time.
 */
#include "net/payload_text.h"

#include <cstring>
#include <string_view>

#include "platform/utf8.h"

namespace payload_text {

void AppendUtf8Text(std::string& out, std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  out.reserve(out.size() + text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // Plain ASCII runs need no decoding.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      size_t end = pos + 1;
      // Eight bytes at a time while none has its top bit set.
      while (end + 8 <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + end, 8);
        // A block with a non-ASCII byte is left to the byte loop below, which finds exactly where
        // the run ends.
        if (word & 0x8080808080808080ull) break;
        end += 8;
      }
      while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
      out.append(text, pos, end - pos);
      pos = end;
      continue;
    }
    const size_t start = pos;
    const char32_t c = platform::DecodeUtf8(text, pos);
    // U+FFFD may also be genuine input, which takes three bytes (EF BF BD); any other length marks
    // a malformed sequence.
    if (c == platform::kReplacementCharacter && pos - start != 3)
      platform::AppendUtf8(out, c);
    else
      out.append(text.substr(start, pos - start));
  }
}

}  // namespace payload_text
