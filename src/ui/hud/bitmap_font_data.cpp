/*
 * Builds a sprite name for each character of the font and looks the sprites up on demand, caching
 * those it finds.
 */
#include "ui/hud/bitmap_font_data.h"

#include "resources/resource_manager.h"

void BitmapFontData::MakeTable() {
  if (!spriteNameTable.empty() && spriteNameTable.size() == charSet.size()) return;
  spriteNameTable.clear();
  spriteTable.clear();
  // With the prefix "num_", the character '7' maps to "num_7"; a character repeated in charSet
  // keeps one entry.
  for (char c : charSet) spriteNameTable.try_emplace(c, preStr + c);
}

bool BitmapFontData::TryGetSprite(char character, const platform::Sprite*& sprite) {
  sprite = nullptr;
  if (spriteNameTable.empty()) MakeTable();
  if (const auto cached = spriteTable.find(character); cached != spriteTable.end()) {
    sprite = cached->second;
    return sprite != nullptr;
  }
  const auto name = spriteNameTable.find(character);
  if (name == spriteNameTable.end() || !ResourceManager::HasInstance()) return false;
  sprite = ResourceManager::Instance()->GetUIBattleSprite(name->second);
  // A miss is not cached, so a sprite that becomes available later can still be found.
  if (sprite == nullptr) return false;
  spriteTable.emplace(character, sprite);
  return true;
}
