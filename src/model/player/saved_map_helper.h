#pragma once
// The keys and the placeholder of the hero's saved maps. Keys are decimal ids; a map with no entry
// is written as the one member "empty" holding zeros, which readers pass over as it is no number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/invariant_number.h"
#include "net/saved_part_records.h"

namespace SavedMapHelper {

// The id of a saved key: optional blanks and sign around decimal digits, within 32 bits.
inline std::optional<int32_t> ParseKey(std::string_view key) { return core::ParseInvariantInteger<int32_t>(key); }

// Adds the placeholder to a map that holds nothing, its zeros as long as one entry.
template <class T>
void WriteEmptyWhenNone(Game::Network::Server::RecordMap<std::vector<T>>& map, size_t entryLength) {
  if (map.empty()) map.emplace_back("empty", std::vector<T>(entryLength, T{}));
}

// Element i of a saved array, 0 past its end.
template <class T>
T ValueAt(const std::vector<T>& values, size_t i) {
  return i < values.size() ? values[i] : T{};
}

}  // namespace SavedMapHelper
