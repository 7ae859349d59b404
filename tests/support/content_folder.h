#pragma once
// A content folder of a test's own: files written at their paths and a catalogue that lists them,
// removed with the test. Also where the built sample content is.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "test_paths.h"

namespace test_support {

class ContentFolder {
 public:
  explicit ContentFolder(const std::string& name)
      : path_(test_paths::TempFolder("rpg_content_", name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    WriteCatalog();
  }
  ~ContentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::string& path() const { return path_; }

  // Writes the file and lists it in catalog.json.
  void Add(const std::string& address, const std::string& file, const std::string& type, const std::string& text,
           std::vector<std::string> labels = {}) {
    Write(file, text);
    locations_.push_back({address, file, type, std::move(labels)});
    WriteCatalog();
  }
  void Write(const std::string& file, const std::string& text) const {
    const std::filesystem::path target = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
  }

 private:
  void WriteCatalog() { Write(platform::Assets::CATALOG_FILE, platform::Assets::CatalogText(locations_)); }

  std::string path_;
  std::vector<platform::ResourceLocation> locations_;
};

// The built sample content (the build folder's content/), or "" when it has not been built.
inline std::string BuiltContentFolder() {
  const std::string folder = test_paths::BuildDir() + "/content";
  return std::filesystem::exists(folder + "/" + platform::Assets::CATALOG_FILE) ? folder : std::string();
}

}  // namespace test_support
