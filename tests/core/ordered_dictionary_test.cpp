#include "core/ordered_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Keys(const core::OrderedDictionary<std::string, int>& d) {
  std::string out;
  for (const auto& [key, value] : d) out += key;
  return out;
}

TEST(OrderedDictionary, IteratesInInsertionOrderThroughErasesAndCopies) {
  core::OrderedDictionary<std::string, int> d{{"c", 3}, {"a", 1}, {"b", 2}};
  EXPECT_FALSE(d.try_emplace("a", 9).second);
  EXPECT_EQ(d.at("a"), 1);
  EXPECT_EQ(d.erase("a"), 1u);
  EXPECT_EQ(d.erase("a"), 0u);
  d["a"] = 4;
  d.insert_or_assign("c", 5);
  EXPECT_EQ(Keys(d), "cba");
  EXPECT_EQ(d.at("c"), 5);

  core::OrderedDictionary<std::string, int> copy(d);
  d.erase(d.find("b"));
  d.clear();
  EXPECT_EQ(Keys(copy), "cba");
  EXPECT_EQ(copy.find("b")->second, 2) << "a copy indexes its own entries";
  EXPECT_TRUE(copy.contains("a"));

  core::OrderedDictionary<std::string, int> moved(std::move(copy));
  EXPECT_EQ(moved.at("b"), 2);
  d = moved;
  EXPECT_EQ(d, moved);
  EXPECT_THROW((void)d.at("zz"), std::out_of_range);
}

// A map of plain keys and values refilled after a clear reuses its nodes: the refill must look
// exactly like a fresh map, whatever the order and number of keys.
TEST(OrderedDictionary, ARefillAfterClearIsAFreshMap) {
  core::OrderedDictionary<int, double> d;
  for (int key : {5, 1, 9, 3}) d[key] = key * 1.5;
  d.clear();
  EXPECT_TRUE(d.empty());
  EXPECT_FALSE(d.contains(5));
  for (int key : {9, 2}) d.try_emplace(key, key * 2.0);
  d[7] += 1.0;
  std::vector<std::pair<int, double>> seen(d.begin(), d.end());
  EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{9, 18.0}, {2, 4.0}, {7, 1.0}}));
  EXPECT_EQ(d.at(2), 4.0);
  EXPECT_FALSE(d.contains(5));
  EXPECT_EQ(d.erase(9), 1u);
  // More keys than were ever cleared: kept nodes first, then new ones.
  d.clear();
  for (int key = 0; key < 10; ++key) d.insert_or_assign(key, key);
  EXPECT_EQ(d.size(), 10u);
  int expected = 0;
  for (const auto& [key, value] : d) {
    EXPECT_EQ(key, expected);
    EXPECT_EQ(value, expected++);
  }
  const core::OrderedDictionary<int, double> copy(d);
  d.clear();
  EXPECT_EQ(copy.size(), 10u);
  EXPECT_EQ(copy.at(9), 9.0);
}

}  // namespace
