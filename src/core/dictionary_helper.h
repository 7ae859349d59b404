#pragma once
// Accumulates numbers into map entries.
#include <concepts>
#include <cstdint>
#include <limits>

class DictionaryHelper {
 public:
  DictionaryHelper() = delete;

  // Stores old + addValue under key, or inserts addValue when the key is absent.
  template <class Map>
    requires std::same_as<typename Map::mapped_type, double>
  static void SetOrAdd(Map& dic, const typename Map::key_type& key, double addValue) {
    auto [it, added] = dic.try_emplace(key, addValue);
    if (!added) it->second += addValue;
  }

  // Integer sums saturate at the ends of the range instead of overflowing.
  template <class Map>
    requires std::same_as<typename Map::mapped_type, int32_t>
  static void SetOrAdd(Map& dic, const typename Map::key_type& key, int32_t addValue) {
    auto [it, added] = dic.try_emplace(key, addValue);
    if (!added) it->second = SaturatingAdd(it->second, addValue);
  }

  template <class Map>
    requires std::same_as<typename Map::mapped_type, int64_t>
  static void SetOrAdd(Map& dic, const typename Map::key_type& key, int64_t addValue) {
    auto [it, added] = dic.try_emplace(key, addValue);
    if (!added) it->second = SaturatingAdd(it->second, addValue);
  }

 private:
  template <std::signed_integral I>
  static I SaturatingAdd(I a, I b) {
    I sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
  }
};
