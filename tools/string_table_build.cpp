/*
 * Converts the text CSVs into one string table per file and locale, then writes the list of
 * locales. A CSV is read whole and must pass its header checks before its rows are looked at, and
 * its tables join the output only when all its rows passed. The first accepted header fixes the
 * locale columns for the files after it. A bad file does not stop the others from being checked
 * and converted, but it does keep the locale list from being written.
 */
#include "tools/string_table_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/table/csv_text.h"
#include "platform/data_asset.h"
#include "platform/localization.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A code outside the table serves as its own name, so a new locale column builds without a change
// here; "it", for example, is listed with the name "it".
std::string LocaleName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"ko", "Korean"},     {"zh", "Chinese"},  {"en", "English"},   {"id", "Indonesian"},
      {"ja", "Japanese"},   {"pt", "Portuguese"}, {"fr", "French"},  {"de", "German"},
      {"es", "Spanish"},    {"th", "Thai"},     {"vi", "Vietnamese"}, {"ru", "Russian"},
  };
  const auto it = names.find(code);
  return it == names.end() ? code : it->second;
}

std::string Where(const fs::path& file, size_t line) { return file.string() + ":" + std::to_string(line); }

}  // namespace

bool ImportStringTables(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<std::string>& messages) {
  const fs::path folder = fs::path(contentDir) / "texts";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return true;

  std::vector<fs::path> csvFiles;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".csv") csvFiles.push_back(entry.path());
  // Directory order is unspecified. Sorting keeps the output order stable and decides which file
  // sets the locale columns.
  std::sort(csvFiles.begin(), csvFiles.end());

  bool ok = true;
  std::vector<std::string> locales;  // the column order of the first file; every file must agree
  for (const fs::path& csv : csvFiles) {
    std::ifstream in(csv, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const std::vector<std::string_view> lines = csv_text::SplitLines(text);
    if (lines.empty() || lines[0].empty()) {
      messages.push_back(Where(csv, 1) + ": error: the text needs a header line");
      ok = false;
      continue;
    }

    std::vector<std::string> header;
    for (std::string_view cell : csv_text::SplitCells(lines[0])) header.push_back(csv_text::Unquote(cell));
    if (header.size() < 2 || header[0] != "key") {
      messages.push_back(Where(csv, 1) + ": error: the header is \"key\" followed by one column per locale");
      ok = false;
      continue;
    }
    const std::vector<std::string> codes(header.begin() + 1, header.end());
    if (std::set<std::string>(codes.begin(), codes.end()).size() != codes.size()) {
      messages.push_back(Where(csv, 1) + ": error: a locale column is given twice");
      ok = false;
      continue;
    }
    // The columns are taken before any row is checked, so a file that later fails on a row still
    // sets them for the files after it.
    if (locales.empty()) {
      locales = codes;
    } else if (codes != locales) {
      messages.push_back(Where(csv, 1) + ": error: the locale columns differ from those of the other text tables");
      ok = false;
      continue;
    }

    const std::string tableName = csv.stem().string();
    std::vector<platform::StringTable> tables;
    for (const std::string& code : codes) tables.emplace_back(tableName, code);
    std::map<std::string, size_t> firstLine;
    bool fileOk = true;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      const std::vector<std::string_view> cells = csv_text::SplitCells(lines[i]);
      if (cells.size() != header.size()) {
        messages.push_back(Where(csv, i + 1) + ": error: the line has " + std::to_string(cells.size()) +
                           " cells, the header " + std::to_string(header.size()));
        fileOk = false;
        continue;
      }
      const std::string key = csv_text::Unquote(cells[0]);
      if (key.empty()) {
        messages.push_back(Where(csv, i + 1) + ": error: column key: the key is empty");
        fileOk = false;
        continue;
      }
      // emplace leaves an existing entry alone, so on a duplicate it->second still holds the line
      // of the first use for the message. Keys are compared after unquoting.
      const auto [it, added] = firstLine.emplace(key, i + 1);
      if (!added) {
        messages.push_back(Where(csv, i + 1) + ": error: column key: duplicate key " + key + " (first on line " +
                           std::to_string(it->second) + ")");
        fileOk = false;
        continue;
      }
      // tables and codes share their index, and cell 0 is the key: with the header key,ko,en the
      // row title,A,B puts A in tables[0] and B in tables[1].
      for (size_t c = 0; c < codes.size(); ++c) tables[c].AddEntry(key, csv_text::Unquote(cells[c + 1]));
    }
    // One bad row drops all the tables of this file, but the rows after it were still checked, so
    // their problems are reported in the same run.
    if (!fileOk) {
      ok = false;
      continue;
    }
    for (platform::StringTable& table : tables)
      files.push_back({"texts/" + platform::StringTable::AssetFileName(table.tableName(), table.localeCode()),
                       platform::WriteDataAsset(table)});
  }

  if (ok && !locales.empty()) {
    platform::AssetJson list = platform::AssetJson::array();
    for (const std::string& code : locales) list.push_back({{"code", code}, {"name", LocaleName(code)}});
    files.push_back({std::string("texts/") + platform::LocalizationSettings::LOCALES_FILE,
                     platform::AssetJson{{"locales", list}}.dump()});
  }
  return ok;
}

}  // namespace tools
