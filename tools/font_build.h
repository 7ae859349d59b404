#pragma once
// The data build of the fonts: each content/fonts/<name>.json names a TTF file of the font folder
// ({"name", "source"}, the folder RPG_FONT_DIR or /usr/share/fonts/truetype/dejavu) and becomes
// the font asset "fonts/<name>" (type "FontAsset", the TTF copied beside it); one with "bitmap":
// {"pointSize", "first", "last"} becomes a bitmap font instead ("FontAssetBitmap": the code points
// first to last drawn into one BMP atlas, with each glyph's rectangle and advance).
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "tools/string_table_build.h"

namespace tools {

// Problems go to messages as "file: error: reason"; false when any was found. No fonts folder
// gives no fonts and no problem.
bool BuildFonts(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<platform::ResourceLocation>& locations,
                std::vector<std::string>& messages);

}  // namespace tools
