#pragma once
// Font assets of the catalogue. "FontAsset": a TTF font, {"name", "file"}; "FontAssetBitmap": a
// bitmap font, {"name", "atlas", "pointSize", "lineHeight", "glyphs": [[codePoint, x, y, width,
// height, advance], ...]}. Files are named relative to the content folder and kept as full paths.
#include <string>

#include "platform/asset.h"
#include "platform/ui/font_asset.h"

namespace platform {

class FontAssetFile : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "FontAsset";

  // The font labels draw with; lives as long as the asset.
  const FontAsset* font() const { return &font_; }

  void ReadAsset(const AssetJson& json) override;
  std::string WriteAssetText() override;

 protected:
  FontAsset font_;
  // As the stored form names them.
  std::string file_;
  std::string atlas_;
};

// A bitmap font; a FontAsset in every other way.
class FontAssetBitmap : public FontAssetFile {
 public:
  static constexpr const char* TYPE_NAME = "FontAssetBitmap";
};

}  // namespace platform
