/*
 * Builds CSV text for field monster tests. Columns holds the column order, and Header and Line
 * both walk through it, so names and cells can't drift apart. Extra columns go at the end, and a
 * caller must pass the same ones to both.
 */
#pragma once
// CSV lines of field monsters for tests: every column with a plain default, any of them overridden.
#include <map>
#include <string>
#include <vector>

namespace monster_test {

inline const std::vector<std::string>& Columns() {
  static const std::vector<std::string> columns = {
      "no", "name", "stage", "sub_type", "img", "img_color", "mob_img", "scale", "disposition", "range", "min_range",
      "projectile", "visibility", "level", "hp", "p_dam", "s_dam", "p_def", "s_def", "a_spd", "m_spd", "dam_reduce",
      "exp", "sound", "skill1", "skill2", "skill1_prob", "skill2_prob", "drop1", "drop1_prob", "drop2", "drop2_prob",
      "drop3", "drop3_prob", "drop4", "drop4_prob", "drop5", "drop5_prob", "drop6", "drop6_prob", "drop7",
      "drop7_prob", "drop8", "drop8_prob", "drop9", "drop9_prob", "drop10", "drop10_prob"};
  return columns;
}

inline std::string Header(const std::vector<std::string>& extra = {}) {
  std::string line;
  for (const std::string& column : Columns()) {
    line += line.empty() ? "" : ",";
    line += column;
  }
  for (const std::string& column : extra) line += "," + column;
  return line + "\n";
}

// One line: the monster's number and name, every other column 0 or empty unless given.
inline std::string Line(int no, const std::map<std::string, std::string>& values,
                        const std::vector<std::string>& extra = {}) {
  // Works on a copy, and try_emplace leaves existing keys alone, so a given value wins over its
  // default.
  std::map<std::string, std::string> cells = values;
  cells.try_emplace("no", std::to_string(no));
  cells.try_emplace("name", "mob_" + std::to_string(no));
  cells.try_emplace("sub_type", "Monster");
  // Text columns need an explicit empty cell, because a column without a value is written as 0
  // below.
  for (const char* text : {"img", "img_color", "mob_img", "projectile", "sound"}) cells.try_emplace(text, "");
  std::string line;
  bool first = true;
  const auto add = [&](const std::string& column) {
    line += first ? "" : ",";
    first = false;
    // A key that is neither a column nor in extra is never asked for and drops out silently. Cells
    // are written as they are, so a text with a comma must bring its own quotes.
    const auto it = cells.find(column);
    line += it == cells.end() ? "0" : it->second;
  };
  for (const std::string& column : Columns()) add(column);
  for (const std::string& column : extra) add(column);
  return line + "\n";
}

}  // namespace monster_test
