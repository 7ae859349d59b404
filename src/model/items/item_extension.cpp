#include "model/items/item_extension.h"

#include <charconv>

platform::Color ItemExtension::ColorCodeToColor(uint32_t colorCode) {
  const auto channel = [colorCode](int shift) { return static_cast<float>((colorCode >> shift) & 0xFFu) / 255.0f; };
  return platform::Color(channel(16), channel(8), channel(0), 1.0f);
}

platform::Color ItemExtension::ColorCodeToColor(std::string_view colorCode, platform::Color defaultColor) {
  if (colorCode.size() != 8 || !colorCode.starts_with("0x")) return defaultColor;
  const std::string_view digits = colorCode.substr(2);
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // A code with anything but hexadecimal digits after its prefix names no colour.
  if (error != std::errc() || end != digits.data() + digits.size()) return defaultColor;
  return ColorCodeToColor(value);
}
