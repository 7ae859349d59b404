/*
 * Loads whole files into strings and lists a folder's files by filtering its entries and then
 * sorting the full paths.
 */
#include "tools/content_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tools {

namespace fs = std::filesystem;

bool ReadText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file sets the fail state of buffer, not of in, so it still reads as empty text with a
  // true result.
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

std::vector<fs::path> FilesWith(const fs::path& folder, const char* extension, bool recursive) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code form returns false for a missing folder where the other form could throw.
  if (!fs::is_directory(folder, ec)) return files;
  const auto take = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  };
  if (recursive)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  else
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace tools
