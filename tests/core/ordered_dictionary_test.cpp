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

}  // namespace
