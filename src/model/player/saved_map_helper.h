#pragma once
// Reading the hero's saved maps: keys are decimal ids (the "empty" placeholder of a map with no
// entry is no number and is passed over), arrays may be shorter than the model expects.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/invariant_number.h"

namespace SavedMapHelper {

// The id of a saved key: optional blanks and sign around decimal digits, within 32 bits.
inline std::optional<int32_t> ParseKey(std::string_view key) { return core::ParseInvariantInteger<int32_t>(key); }

// Element i of a saved array, 0 past its end.
template <class T>
T ValueAt(const std::vector<T>& values, size_t i) {
  return i < values.size() ? values[i] : T{};
}

}  // namespace SavedMapHelper
