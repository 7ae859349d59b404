#pragma once
// The data build of the localised texts: every content/texts/<table>.csv (a "key" column, then one
// column per locale code, in the order the game lists its locales) becomes one string-table asset per
// locale, texts/<table>_<locale>.json, and texts/locales.json lists the locales in column order.
#include <string>
#include <vector>

namespace tools {

struct BuiltFile {
  std::string path;  // relative to the output folder
  std::string text;
};

// Reads every text CSV of the content folder into the files to write. Problems go to messages as
// "file:line: error: reason"; false when any was found. A content folder without texts gives no
// files and no problem.
bool ImportStringTables(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<std::string>& messages);

}  // namespace tools
