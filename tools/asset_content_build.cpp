#include "tools/asset_content_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/resources/asset_set.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/map_component_types.h"
#include "platform/animation/skeleton_data.h"
#include "platform/template_asset.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

struct Kind {
  const char* folder;         // under the content folder
  const char* addressPrefix;  // joined to the file's path without ".json"
  const char* typeName;
  const char* label;
  bool recursive;
};

constexpr Kind kKinds[] = {
    {"spine", "spine/", platform::SkeletonDataAsset::TYPE_NAME, "DownloadAsset/spine", true},
    {"maps", "map/", platform::TemplateAsset::TYPE_NAME, "DownloadAsset/map", false},
    {"sprite_library", "sprite_library/", MonsterSpriteLibrarySet::TYPE_NAME, "DownloadAsset/sprite_library", false},
    {"projectiles", "projectile/", ProjectileData::TYPE_NAME, "DownloadAsset/projectile", false},
};

std::unique_ptr<platform::Asset> MakeAsset(const std::string& typeName) {
  if (typeName == platform::SkeletonDataAsset::TYPE_NAME) return std::make_unique<platform::SkeletonDataAsset>();
  if (typeName == platform::TemplateAsset::TYPE_NAME) return std::make_unique<platform::TemplateAsset>();
  if (typeName == ProjectileData::TYPE_NAME) return std::make_unique<ProjectileData>();
  return std::make_unique<MonsterSpriteLibrarySet>();
}

std::vector<fs::path> JsonFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  const auto take = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  };
  if (recursive)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  else
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  // Directory order differs between machines; the catalogue does not.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool BuildAssetContent(const std::string& contentDir, std::vector<BuiltFile>& files,
                       std::vector<platform::ResourceLocation>& locations, std::vector<std::string>& messages) {
  bool ok = true;
  // Map templates name the map component types.
  RegisterMapComponentTypes();
  for (const Kind& kind : kKinds) {
    const fs::path folder = fs::path(contentDir) / kind.folder;
    for (const fs::path& path : JsonFiles(folder, kind.recursive)) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream buffer;
      buffer << in.rdbuf();
      const std::string text = buffer.str();
      std::string relative = fs::relative(path, folder).generic_string();
      relative.resize(relative.size() - 5);  // ".json"
      std::unique_ptr<platform::Asset> asset = MakeAsset(kind.typeName);
      try {
        asset->ReadAssetText(text);
      } catch (const std::exception& e) {
        messages.push_back(path.string() + ": error: not a " + kind.typeName + ": " + e.what());
        ok = false;
        continue;
      }
      const std::string file = std::string(kind.folder) + "/" + relative + ".json";
      files.push_back({file, text});
      locations.push_back({kind.addressPrefix + relative, file, kind.typeName, {kind.label}});
    }
  }
  return ok;
}

}  // namespace tools
