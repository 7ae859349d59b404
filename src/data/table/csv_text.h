#pragma once
// The CSV grammar of the data build: line ends, cell splitting and cell unquoting.
#include <string>
#include <string_view>
#include <vector>

namespace csv_text {

// Splits at every line end: CR LF, LF CR, a lone LF or a lone CR, tried in this order. Empty lines
// are kept, so the index of a line is its 0-based line number.
std::vector<std::string_view> SplitLines(std::string_view text);

// Splits at every comma that is followed by an even number of double quotes up to the end of the
// line, that is, a comma outside quotes. Empty cells are kept.
std::vector<std::string_view> SplitCells(std::string_view line);

// Removes every leading and every trailing double quote, then turns each doubled quote into one.
std::string Unquote(std::string_view cell);

}  // namespace csv_text
