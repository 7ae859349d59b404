#pragma once
// A font that labels draw their text with: a TTF file, or a bitmap font (glyph rectangles of one
// atlas picture with their advances). Headless, only its name matters; a renderer draws with the
// rest.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

struct FontAsset {
  struct Glyph {
    // The glyph's rectangle in the atlas picture, in pixels from its top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // How far the pen moves after it.
    float advance = 0.0f;
  };

  std::string name;
  // A TTF font's file (a full path); empty for a bitmap font.
  std::string file;
  // A bitmap font: its atlas picture (a BMP, a full path), its glyphs by code point, the size it was
  // made at and its line height, in pixels.
  std::string atlasFile;
  std::unordered_map<uint32_t, Glyph> glyphs;
  int pointSize = 0;
  int lineHeight = 0;

  bool isBitmap() const { return file.empty() && !atlasFile.empty(); }
};

}  // namespace platform
