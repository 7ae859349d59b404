/*
 * Turns the JSON files of four content folders into catalogue entries, and for all kinds but the
 * skeletons into output files as well. Each file is read as text and parsed by an asset object of
 * its kind. That object is then dropped, because only the success of the parse matters, and the
 * text is passed on unchanged. A file that fails adds a message and is skipped while the loop goes
 * on, so one run can report several bad files.
 */
#include "tools/asset_content_build.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "resources/asset_set.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/map_component_types.h"
#include "platform/animation/skeleton_data.h"
#include "platform/template_asset.h"
#include "tools/content_files.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

struct Kind {
  const char* folder;         // under the content folder
  const char* addressPrefix;  // joined to the file's path without ".json"
  const char* typeName;
  const char* label;
  bool recursive;
  // The skeletons are written by the sample art step, with their pictures; read and catalogued here.
  bool copied = true;
};

constexpr Kind kKinds[] = {
    {"spine", "spine/", platform::SkeletonDataAsset::TYPE_NAME, "DownloadAsset/spine", true, false},
    {"maps", "map/", platform::TemplateAsset::TYPE_NAME, "DownloadAsset/map", false},
    {"sprite_library", "sprite_library/", MonsterSpriteLibrarySet::TYPE_NAME, "DownloadAsset/sprite_library", false},
    {"projectiles", "projectile/", ProjectileData::TYPE_NAME, "DownloadAsset/projectile", false},
};

// Any name not matched here falls through to the sprite library type, so a new row in kKinds needs
// its own branch or its files are parsed as the wrong type.
std::unique_ptr<platform::Asset> MakeAsset(const std::string& typeName) {
  if (typeName == platform::SkeletonDataAsset::TYPE_NAME) return std::make_unique<platform::SkeletonDataAsset>();
  if (typeName == platform::TemplateAsset::TYPE_NAME) return std::make_unique<platform::TemplateAsset>();
  if (typeName == ProjectileData::TYPE_NAME) return std::make_unique<ProjectileData>();
  return std::make_unique<MonsterSpriteLibrarySet>();
}

}  // namespace

bool BuildAssetContent(const std::string& contentDir, std::vector<BuiltFile>& files,
                       std::vector<platform::ResourceLocation>& locations, std::vector<std::string>& messages) {
  bool ok = true;
  // Map templates name the map component types.
  RegisterMapComponentTypes();
  for (const Kind& kind : kKinds) {
    const fs::path folder = fs::path(contentDir) / kind.folder;
    for (const fs::path& path : FilesWith(folder, ".json", kind.recursive)) {
      std::string text;
      if (!ReadText(path, text)) {
        messages.push_back(path.string() + ": error: cannot be read");
        ok = false;
        continue;
      }
      // For "spine/boss/a.json" this gives "boss/a.json", with forward slashes on every platform.
      // Cutting the five characters leaves "boss/a", and the address becomes "spine/boss/a". The
      // cut stays in range because FilesWith returns only paths with that extension.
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
      if (kind.copied) files.push_back({file, text});
      locations.push_back({kind.addressPrefix + relative, file, kind.typeName, {kind.label}});
    }
  }
  return ok;
}

}  // namespace tools
