#pragma once
// The user sheet's list texts: values joined by ",".
#include <string_view>
#include <vector>

namespace saved_list_text {

// The pieces between commas, empty ones included; an empty text is one empty piece.
inline std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace saved_list_text
