#pragma once
// What the fuzz targets share: the sample content loaded once, the asset types registered, a quiet
// log, and the soundness checks that stop the run with a readable reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset.h"

namespace platform {
class Engine;
}

namespace fuzz {

// The built sample content (the fuzz build folder's content/).
std::string BuiltContentFolder();

// Registers the table, content and data asset types and the CSV importers, once; drops the log.
void RegisterTypesOnce();

// The one engine of the run, made at the first call; the managers' singletons need one.
platform::Engine& EngineOnce();

// Loads every table of the built content into TableManager, once, the way the game starts.
void LoadTablesOnce();

// Ends the run with the reason on stderr: the input broke a loader's promise.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});
inline void Check(bool ok, std::string_view what, std::string_view detail = {}) {
  if (!ok) Fail(what, detail);
}

// A folder of the run's own under base (the temporary folder when empty), named with the process
// id, made at once and removed when the run ends normally (libFuzzer's exit included).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name, const std::filesystem::path& base = {});
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Picks one of the names by the input's first byte and strips that byte; empty when no input.
std::string PickByFirstByte(const std::vector<std::string>& names, std::string_view& input);

// An asset of the registered type read from text, the way the catalogue loads one; nullptr and the
// error when the text does not read. A read that throws anything but std::exception is a failure.
std::unique_ptr<platform::Asset> ReadAsset(const std::string& typeName, std::string_view text, std::string& error);

// A successful read writes text that reads back into an asset writing the same text.
void CheckAssetRoundTrip(const std::string& typeName, platform::Asset& asset);

}  // namespace fuzz
