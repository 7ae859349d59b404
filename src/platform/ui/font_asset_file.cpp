/*
 * Turns a font's stored JSON into a FontAsset and back again. ReadAsset checks each entry before
 * using it and throws AssetFormatError, naming the font once its name is known, at the first one
 * that does not fit. File names are held in two forms: as stored, which WriteAssetText puts out
 * again, and joined to the content folder, which users of the font see.
 */
#include "platform/ui/font_asset_file.h"

#include <filesystem>

#include "platform/asset_catalog.h"

namespace platform {

namespace {

std::string InContent(const std::string& relative) {
  // An empty name stays empty: joined to the folder it would become the folder's own path, and
  // FontAsset::isBitmap(), which tests for an empty file, would be false for a bitmap font.
  if (relative.empty()) return {};
  return (std::filesystem::path(Assets::ContentFolder()) / relative).string();
}

int IntValue(const AssetJson& value, const std::string& what) {
  if (!value.is_number()) throw AssetFormatError(what + " is not a number");
  return value.get<int>();
}

}  // namespace

void FontAssetFile::ReadAsset(const AssetJson& json) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
    throw AssetFormatError("font asset: no \"name\"");
  // Starts from a blank font, so a second read keeps no glyphs or sizes of the first. The object
  // itself stays in place, which keeps pointers handed out by font() valid.
  font_ = FontAsset{};
  font_.name = json["name"].get<std::string>();
  const std::string what = "font asset " + font_.name;
  file_.clear();
  atlas_.clear();
  if (json.contains("file")) {
    if (!json["file"].is_string()) throw AssetFormatError(what + ": \"file\" is not a text");
    file_ = json["file"].get<std::string>();
  }
  if (json.contains("atlas")) {
    if (!json["atlas"].is_string()) throw AssetFormatError(what + ": \"atlas\" is not a text");
    atlas_ = json["atlas"].get<std::string>();
  }
  // The two sides are equal when both names are empty or both are set, so exactly one must be
  // given. An empty text counts as not given.
  if (file_.empty() == atlas_.empty()) throw AssetFormatError(what + ": names neither or both of \"file\" and \"atlas\"");
  font_.file = InContent(file_);
  font_.atlasFile = InContent(atlas_);
  if (json.contains("pointSize")) font_.pointSize = IntValue(json["pointSize"], what + " pointSize");
  if (json.contains("lineHeight")) font_.lineHeight = IntValue(json["lineHeight"], what + " lineHeight");
  if (json.contains("glyphs")) {
    if (!json["glyphs"].is_array()) throw AssetFormatError(what + ": \"glyphs\" is not a list");
    for (const AssetJson& glyph : json["glyphs"]) {
      if (!glyph.is_array() || glyph.size() != 6) throw AssetFormatError(what + ": a glyph is not [codePoint, x, y, width, height, advance]");
      for (const AssetJson& v : glyph)
        if (!v.is_number()) throw AssetFormatError(what + ": a glyph holds a value that is not a number");
      const int codePoint = glyph[0].get<int>();
      if (codePoint < 0) throw AssetFormatError(what + ": a glyph's code point is negative");
      // A code point listed twice keeps its last glyph.
      font_.glyphs[static_cast<uint32_t>(codePoint)] =
          FontAsset::Glyph{glyph[1].get<int>(), glyph[2].get<int>(), glyph[3].get<int>(), glyph[4].get<int>(), glyph[5].get<float>()};
    }
  }
}

std::string FontAssetFile::WriteAssetText() {
  AssetJson json{{"name", font_.name}};
  if (!file_.empty()) json["file"] = file_;
  if (!atlas_.empty()) {
    json["atlas"] = atlas_;
    json["pointSize"] = font_.pointSize;
    json["lineHeight"] = font_.lineHeight;
    AssetJson glyphs = AssetJson::array();
    std::vector<uint32_t> codes;
    for (const auto& [code, glyph] : font_.glyphs) codes.push_back(code);
    // The map has no fixed order; sorting makes the same font give its glyphs in the same order
    // each time.
    std::sort(codes.begin(), codes.end());
    for (uint32_t code : codes) {
      const FontAsset::Glyph& g = font_.glyphs.at(code);
      glyphs.push_back({code, g.x, g.y, g.width, g.height, g.advance});
    }
    json["glyphs"] = glyphs;
  }
  return json.dump();
}

}  // namespace platform
