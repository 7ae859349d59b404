#pragma once
// Game-wide static helpers.
#include <cstdint>
#include <string_view>
#include <vector>

namespace ZELRA {

class ZELRAStatics {
 public:
  // Parses a bracketed list such as "[1,2,3]" over a default array: the result has the default's length,
  // a position without a piece or whose piece does not parse keeps its default, extra pieces are ignored.
  // An empty text gives the default unchanged.
  static std::vector<int32_t> StringToArray(std::string_view str, const std::vector<int32_t>& defaultValue);
  static std::vector<int64_t> StringToArray(std::string_view str, const std::vector<int64_t>& defaultValue);
};

}  // namespace ZELRA
