#pragma once
// Which sprite draws which character of a bitmap number font. The sprites live in the battle UI
// atlas, each named after the font's prefix followed by the character.
#include <cstddef>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/asset.h"
#include "platform/data_asset.h"

namespace platform {
struct Sprite;
}

class BitmapFontData : public platform::DataAssetOf<BitmapFontData> {
 public:
  static constexpr const char* TYPE_NAME = "BitmapFontData";
  // The font of the floating numbers, loaded with the boot's data assets.
  static constexpr const char* ADDRESS = "ui_data/damage_font";

  std::string preStr;
  std::string charSet;

  // One name per character of charSet and an empty sprite cache; kept while it has as many
  // entries as charSet has characters.
  void MakeTable();
  // The sprite drawing the character, looked up once and cached; false when there is none.
  bool TryGetSprite(char character, const platform::Sprite*& sprite);

  const std::unordered_map<char, std::string>& SpriteNameTable() const { return spriteNameTable; }
  size_t CachedSpriteCount() const { return spriteTable.size(); }

  template <class Self = BitmapFontData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("preStr", &Self::preStr),
                           platform::Field("charSet", &Self::charSet));
  }

 private:
  std::unordered_map<char, std::string> spriteNameTable;
  std::unordered_map<char, const platform::Sprite*> spriteTable;
};
