#pragma once
// Small helpers shared around items. Only the colour-code parsing lives here so far.
#include <cstdint>
#include <string_view>

#include "platform/color.h"

class ItemExtension {
 public:
  ItemExtension() = delete;

  // 0xRRGGBB as (RR/255, GG/255, BB/255, 1).
  static platform::Color ColorCodeToColor(uint32_t colorCode);
  // "0x" and six hexadecimal digits give their colour with alpha 1; any other text gives
  // defaultColor.
  static platform::Color ColorCodeToColor(std::string_view colorCode, platform::Color defaultColor);
};
