// The preferences file read the way the game opens it. Opening never writes; a damaged file is
// reported with the file's name, and the next save keeps it aside byte for byte before writing the
// new one; a file that reads saves to a file that reads back to the same file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePreferenceStore;
using platform::LogCapture;
using platform::LogLevel;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// In memory where the machine has it: every save flushes the file to disk.
const fs::path& Folder() {
  static const fuzz::ScratchFolder run("rpg-fuzz-prefs", fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::path());
  return run.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const fs::path file = Folder() / FilePreferenceStore::kFileName;
  WriteBytes(file, bytes);

  LogCapture capture;
  FilePreferenceStore store(Folder());
  fuzz::Check(ReadBytes(file) == bytes, "opening changed the preferences file");
  const bool damaged = capture.Count(LogLevel::Error) != 0;
  if (damaged) {
    fuzz::Check(capture.Texts(LogLevel::Error).front().find(file.string()) != std::string::npos,
                "a damaged file was reported without its name");
    store.SetInt("fuzz", 1);
    fuzz::Check(store.Save(), "a save after a damaged file failed");
    fuzz::Check(ReadBytes(Folder() / FilePreferenceStore::kDamagedFileName) == bytes,
                "the damaged file was not kept aside as it was");
    fuzz::Check(FilePreferenceStore(Folder()).GetInt("fuzz") == 1, "the new file does not read back");
    return 0;
  }
  fuzz::Check(store.Save(), "a save of preferences that read failed");
  const std::string saved = ReadBytes(file);
  capture.Clear();
  FilePreferenceStore reopened(Folder());
  if (capture.Count(LogLevel::Error) != 0) fuzz::Fail("saved preferences do not read back", saved);
  fuzz::Check(reopened.Save(), "a save of reopened preferences failed");
  if (ReadBytes(file) != saved) fuzz::Fail("saved preferences read back different", saved + "\n---\n" + ReadBytes(file));
  return 0;
}
