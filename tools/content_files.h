#pragma once
// Reading the content folder's files, shared by the data build's steps.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The whole file as bytes; false when it cannot be opened or read.
bool ReadText(const std::filesystem::path& path, std::string& text);
// The regular files of folder (and its subfolders when recursive) with the extension (".json"),
// sorted: directory order differs between machines, what the build writes does not. A missing
// folder has none.
std::vector<std::filesystem::path> FilesWith(const std::filesystem::path& folder, const char* extension, bool recursive);

}  // namespace tools
