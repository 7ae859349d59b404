#pragma once
// The data build of the JSON asset kinds that are not tables: every file is read with its asset
// type (so a malformed file stops the build with its place) and catalogued under its address:
//   spine/<path>.json           -> "spine/<path>",          SkeletonDataAsset, "DownloadAsset/spine"
//   maps/<image>.json           -> "map/<image>",           Template,          "DownloadAsset/map"
//   sprite_library/<name>.json  -> "sprite_library/<name>", MonsterSpriteLibrarySet, "DownloadAsset/sprite_library"
//   projectiles/<name>.json     -> "projectile/<name>",     ProjectileData,    "DownloadAsset/projectile"
// Files are copied to the same paths of the output folder, except the skeletons: the sample art
// step writes those (with their attachments' pictures).
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "tools/string_table_build.h"

namespace tools {

// Problems go to messages as "file: error: reason"; false when any was found. Folders that are
// missing give no assets and no problem.
bool BuildAssetContent(const std::string& contentDir, std::vector<BuiltFile>& files,
                       std::vector<platform::ResourceLocation>& locations, std::vector<std::string>& messages);

}  // namespace tools
