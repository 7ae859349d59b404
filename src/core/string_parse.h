#pragma once
// Generic parsers of the texts that tables and saves carry: an enumeration member by name or by
// number, and a bracketed list of integers over a default array.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/enum_names.h"

namespace core {

// The member of T whose name, or whose value written in decimal, is exactly the text; throws
// std::invalid_argument for any other text.
template <platform::DescribedEnum T>
T ConvertStringToType(std::string_view type) {
  for (const auto& member : platform::kEnumTable<T>.members) {
    if (member.name == type) return member.value;
  }
  for (const auto& member : platform::kEnumTable<T>.members) {
    const auto raw = static_cast<std::underlying_type_t<T>>(member.value);
    if (std::to_string(raw) == type) return member.value;
  }
  throw std::invalid_argument("'" + std::string(type) + "' is not a member of " + std::string(platform::EnumTypeName<T>()));
}

// Parses a bracketed list such as "[1,2,3]" over a default array: the result has the default's length,
// a position without a piece or whose piece does not parse keeps its default, extra pieces are ignored.
// An empty text gives the default unchanged.
std::vector<int32_t> StringToArray(std::string_view str, const std::vector<int32_t>& defaultValue);
std::vector<int64_t> StringToArray(std::string_view str, const std::vector<int64_t>& defaultValue);

}  // namespace core
