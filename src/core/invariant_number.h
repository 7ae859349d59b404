#pragma once
// Reading numbers from text the way the game's data always wrote them: invariant culture, decimal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

// [blanks][+|-]digits[blanks]; nothing when the text is not such a number or does not fit I.
template <class I>
  requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
std::optional<I> ParseInvariantInteger(std::string_view text);

// [blanks][+|-](digits with "," groups)[.digits][e[+|-]digits][blanks], or Infinity / NaN in any letter
// case. Values beyond the type's range give an infinity, as the game's runtime did.
std::optional<double> ParseInvariantDouble(std::string_view text);
std::optional<float> ParseInvariantFloat(std::string_view text);

// Appends the shortest decimal text that reads back as the same double; whole numbers have no ".0".
void AppendShortestDouble(std::string& out, double value);

extern template std::optional<int16_t> ParseInvariantInteger<int16_t>(std::string_view);
extern template std::optional<int32_t> ParseInvariantInteger<int32_t>(std::string_view);
extern template std::optional<int64_t> ParseInvariantInteger<int64_t>(std::string_view);
extern template std::optional<uint8_t> ParseInvariantInteger<uint8_t>(std::string_view);
extern template std::optional<uint16_t> ParseInvariantInteger<uint16_t>(std::string_view);
extern template std::optional<uint32_t> ParseInvariantInteger<uint32_t>(std::string_view);
extern template std::optional<uint64_t> ParseInvariantInteger<uint64_t>(std::string_view);
extern template std::optional<int8_t> ParseInvariantInteger<int8_t>(std::string_view);

}  // namespace core
