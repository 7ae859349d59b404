#pragma once
// Code-point work on UTF-8 texts: decoding, counting, simple case mapping and matching that ignores
// letter case. Matching runs on code points, so a match never splits a character, and case is
// compared ordinally on the upper-case form of each code point (one code point maps to one), the
// way the game's name and chat checks expect.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace core {

using platform::AppendUtf8;
using platform::CodePointCount;
using platform::DecodeUtf8;
using platform::kReplacementCharacter;
using platform::ToCodePoints;

// Simple upper-case mapping: Latin (ASCII, Latin-1, Extended-A and Additional), Greek, Cyrillic,
// Armenian and fullwidth Latin letters. Other code points (Hangul, kana and ideographs among them)
// have no case and map to themselves.
char32_t ToUpperInvariant(char32_t c);

// White space as the pattern class \s takes it: tab to carriage return, U+0085 and the Unicode
// space, line and paragraph separators.
bool IsWhiteSpace(char32_t c);

// The code points of text in upper case (ToUpperInvariant): texts compare equal ignoring case
// exactly when their folded forms are equal, code point for code point.
std::u32string FoldCase(std::string_view text);
// The same into out (emptied first), keeping its capacity.
void FoldCaseInto(std::u32string& out, std::string_view text);

// Byte offset of the first occurrence of needle in text at or after the byte offset start,
// comparing code points ordinally and ignoring case; npos when there is none. An empty needle is
// found at start.
size_t IndexOfIgnoreCase(std::string_view text, std::string_view needle, size_t start = 0);
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);

// text with every occurrence of oldValue (left to right, not overlapping) replaced by newValue,
// matched as IndexOfIgnoreCase does. An empty oldValue changes nothing.
std::string ReplaceIgnoreCase(std::string_view text, std::string_view oldValue, std::string_view newValue);

}  // namespace core
