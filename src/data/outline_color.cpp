/*
 * Splits the text at bars and overwrites white channel by channel, so a part that ReadByte rejects
 * leaves its own channel at 255 without shifting the others.
 */
#include "data/outline_color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace outline_color {
namespace {

std::optional<uint8_t> ReadByte(std::string_view part) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!part.empty() && blank(part.front())) part.remove_prefix(1);
  while (!part.empty() && blank(part.back())) part.remove_suffix(1);
  if (part.empty()) return std::nullopt;
  int value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps value at 2559 at most, so a long run of digits can't
    // overflow.
    if (value > 255) return std::nullopt;
  }
  return static_cast<uint8_t>(value);
}

}  // namespace

platform::Color32 Parse(std::string_view text) {
  uint8_t channels[3] = {255, 255, 255};
  size_t start = 0;
  // "10||30" gives 10, 255 and 30; a fourth part is ignored.
  for (int i = 0; i < 3 && start <= text.size(); ++i) {
    const size_t bar = text.find('|', start);
    const std::string_view part = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    if (const auto value = ReadByte(part)) channels[i] = *value;
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return platform::Color32(channels[0], channels[1], channels[2], 255);
}

}  // namespace outline_color
