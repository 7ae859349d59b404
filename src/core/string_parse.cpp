/*
 * Reads integer lists by laying the parsed pieces over a copy of the default array, with one
 * template serving both public widths.
 */
#include "core/string_parse.h"

#include "core/invariant_number.h"

namespace core {
namespace {

template <class I>
std::vector<I> ParseArray(std::string_view str, const std::vector<I>& defaultValue) {
  if (str.empty()) return defaultValue;
  std::string plain;
  plain.reserve(str.size());
  // Brackets are dropped wherever they stand, so "1,2" and "[1,2]" read the same.
  for (char c : str)
    if (c != '[' && c != ']') plain.push_back(c);

  // Each slot starts with its fallback: "[7,,x,9]" over {1,2,3} gives {7,2,3}, and the 9 is not
  // read.
  std::vector<I> result(defaultValue);
  size_t index = 0;
  size_t start = 0;
  // Empty pieces count as positions; they simply fail to parse.
  while (index < result.size()) {
    const size_t comma = plain.find(',', start);
    const std::string_view piece = std::string_view(plain).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (auto value = ParseInvariantInteger<I>(piece)) result[index] = *value;
    ++index;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return result;
}

}  // namespace

std::vector<int32_t> StringToArray(std::string_view str, const std::vector<int32_t>& defaultValue) {
  return ParseArray(str, defaultValue);
}

std::vector<int64_t> StringToArray(std::string_view str, const std::vector<int64_t>& defaultValue) {
  return ParseArray(str, defaultValue);
}

}  // namespace core
