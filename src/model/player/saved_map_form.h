#pragma once
// How the hero's parts write and read the maps of their saved records: keys are decimal ids, and an
// empty map is written as one member "empty" holding zeros of the entry's length. Kept here, in one
// place, until the saved-part records carry a shared form.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/invariant_number.h"
#include "net/saved_part_records.h"

namespace saved_map_form {

inline constexpr const char* EMPTY_KEY = "empty";

// {"empty": [0, ... length zeros]}.
template <class T>
Game::Network::Server::RecordMap<std::vector<T>> EmptyArrayMap(size_t length) {
  Game::Network::Server::RecordMap<std::vector<T>> map;
  map.emplace_back(EMPTY_KEY, std::vector<T>(length, T{}));
  return map;
}

// The id a key names, or nothing for a key that is not a decimal integer ("empty" among them).
inline std::optional<int32_t> ParseKey(const std::string& key) { return core::ParseInvariantInteger<int32_t>(key); }

}  // namespace saved_map_form
