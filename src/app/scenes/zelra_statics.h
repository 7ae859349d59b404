#pragma once
// Game-wide static helpers.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/enum_names.h"

namespace ZELRA {

class ZELRAStatics {
 public:
  // The member of T whose name, or whose value written in decimal, is exactly the text; throws
  // std::invalid_argument for any other text.
  template <core::DescribedEnum T>
  static T ConvertStringToType(std::string_view type) {
    for (const auto& member : core::kEnumTable<T>.members) {
      if (member.name == type) return member.value;
    }
    for (const auto& member : core::kEnumTable<T>.members) {
      const auto raw = static_cast<std::underlying_type_t<T>>(member.value);
      if (std::to_string(raw) == type) return member.value;
    }
    throw std::invalid_argument("'" + std::string(type) + "' is not a member of " +
                                std::string(core::EnumTypeName<T>()));
  }

  // Parses a bracketed list such as "[1,2,3]" over a default array: the result has the default's length,
  // a position without a piece or whose piece does not parse keeps its default, extra pieces are ignored.
  // An empty text gives the default unchanged.
  static std::vector<int32_t> StringToArray(std::string_view str, const std::vector<int32_t>& defaultValue);
  static std::vector<int64_t> StringToArray(std::string_view str, const std::vector<int64_t>& defaultValue);
};

}  // namespace ZELRA
