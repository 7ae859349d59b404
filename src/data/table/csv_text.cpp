/*
 * Cuts CSV text into views and unquotes cells; the views point into the caller's text, which must
 * outlive them, and only Unquote copies. Lines are cut without regard to quotes, so a quoted cell
 * ends with its line.
 */
#include "data/table/csv_text.h"

namespace csv_text {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    const bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  // Whatever follows the last line end is a line too: "a\n" gives "a" and "", and an empty text
  // gives one empty line.
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
  // Walk from the end so the number of quotes after each comma is known in one pass.
  std::vector<size_t> splits;
  size_t quotesAfter = 0;
  for (size_t i = line.size(); i-- > 0;) {
    // In a,"b,c" the second comma has one quote after it and stays; the first has two and splits.
    if (line[i] == '"') {
      ++quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      splits.push_back(i);
    }
  }
  std::vector<std::string_view> cells;
  cells.reserve(splits.size() + 1);
  size_t start = 0;
  for (auto it = splits.rbegin(); it != splits.rend(); ++it) {
    cells.push_back(line.substr(start, *it - start));
    start = *it + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string Unquote(std::string_view cell) {
  while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    out.push_back(cell[i]);
    // Steps over the second quote of a pair, so a""b becomes a"b.
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace csv_text
