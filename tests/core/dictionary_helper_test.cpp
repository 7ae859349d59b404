/*
 * Checks DictionaryHelper::SetOrAdd, which inserts the value under a new key and adds it to the
 * value of an existing one, for standard maps and SerializableDictionary alike. Integer sums stop
 * at the limits of their type.
 */
#include "core/dictionary_helper.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "core/serializable_dictionary.h"

namespace {

TEST(DictionaryHelper, InsertsThenAdds) {
  std::unordered_map<std::string, double> stats;
  DictionaryHelper::SetOrAdd(stats, "str", 5);
  DictionaryHelper::SetOrAdd(stats, "str", 3);
  DictionaryHelper::SetOrAdd(stats, "dex", 0.25);
  EXPECT_EQ(stats.at("str"), 8.0);
  EXPECT_EQ(stats.at("dex"), 0.25);

  std::map<int, int64_t> prices;
  DictionaryHelper::SetOrAdd(prices, 1, int64_t{5});
  DictionaryHelper::SetOrAdd(prices, 1, int64_t{-8});
  EXPECT_EQ(prices.at(1), -3);

  SerializableDictionary<int, int32_t> counts;
  DictionaryHelper::SetOrAdd(counts, 7, 5);
  DictionaryHelper::SetOrAdd(counts, 7, 3);
  EXPECT_EQ(counts.at(7), 8);
}

TEST(DictionaryHelper, IntegerSumsSaturate) {
  // Key 1 starts one below the maximum, so adding 5 would pass it by 4 and must stop at the
  // maximum. Key 2 is already at the minimum and stays there. Wrapping around would turn a large
  // amount negative.
  std::map<int, int32_t> small{{1, std::numeric_limits<int32_t>::max() - 1}, {2, std::numeric_limits<int32_t>::min()}};
  DictionaryHelper::SetOrAdd(small, 1, 5);
  DictionaryHelper::SetOrAdd(small, 2, -1);
  EXPECT_EQ(small.at(1), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(small.at(2), std::numeric_limits<int32_t>::min());

  std::map<int, int64_t> big{{1, std::numeric_limits<int64_t>::max()}};
  DictionaryHelper::SetOrAdd(big, 1, int64_t{1});
  EXPECT_EQ(big.at(1), std::numeric_limits<int64_t>::max());
}

}  // namespace
