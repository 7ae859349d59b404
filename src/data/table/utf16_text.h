#pragma once
// UTF-16 views of UTF-8 texts, for the table tooling whose keys and ids are defined over UTF-16 code
// units. A malformed byte stands for one replacement character (U+FFFD).
#include <cstddef>
#include <string>
#include <string_view>

namespace table_text {

size_t Utf16Length(std::string_view utf8);
// The same count, and whether the text is well-formed UTF-8 (then its UTF-16 form encodes back to
// exactly these bytes).
size_t Utf16Length(std::string_view utf8, bool& wellFormed);
// Writes the UTF-16 units of utf8 at out (room for Utf16Length units); returns the end.
char16_t* DecodeUtf16Into(std::string_view utf8, char16_t* out);
std::u16string ToUtf16(std::string_view utf8);

}  // namespace table_text
