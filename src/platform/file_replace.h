#pragma once
// Reading and replacing a file whole. A replacement goes to a temporary file beside it, is flushed,
// and is renamed over the file, so a reader sees the old file or the new one, never half of either.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct FileReplaceResult {
  bool ok = false;
  // Why the file was not replaced ("cannot write <temporary> (reason)"); the old file is untouched.
  std::string error;
  // Set when the file was replaced but its folder could not be flushed, so the rename itself may not
  // survive a power loss.
  std::string folderNotFlushed;
};

// The file's bytes into text; false (text untouched) when it cannot be opened or read.
bool ReadFileWhole(const std::filesystem::path& path, std::string& text);

// Creates the folder when missing; the temporary is removed when anything fails.
FileReplaceResult ReplaceFileWhole(const std::filesystem::path& path, const std::filesystem::path& temporary,
                                   std::string_view text);

}  // namespace platform
