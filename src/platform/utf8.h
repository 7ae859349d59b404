#pragma once
// UTF-8 decoding and encoding by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at pos; pos moves past it. A malformed or truncated sequence, an
// overlong form, a surrogate or a value above U+10FFFF gives U+FFFD and moves past one byte.
// pos must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends c as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

size_t CodePointCount(std::string_view text);
// The UTF-16 code units of the text: two for a code point above U+FFFF, one for the others.
size_t Utf16Length(std::string_view text);
std::u32string ToCodePoints(std::string_view text);

}  // namespace platform
