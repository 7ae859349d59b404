/*
 * Pins the ordering of a list that sorts through a comparison callback and asks a second callback
 * which items have changed. Most tests keep Item objects in a vector and hand the list pointers to
 * them, so a key can be edited without the list being told. After such an edit the test sets
 * changed and calls Sort, and Order joins the ids for comparison.
 */
#include "core/sorted_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
  std::string id;
  int key;
  bool changed = false;
};

std::string Order(const SortedList<Item*>& list) {
  std::string out;
  for (const Item* item : list) out += item->id;
  return out;
}

// The list points into items, so the vector must outlive it and must not reallocate.
SortedList<Item*> MakeList(std::vector<Item>& items) {
  SortedList<Item*> list(
      4, [](Item* const& a, Item* const& b) { return a->key - b->key; },
      [](Item* const& item) { return item->changed; });
  for (Item& item : items) list.Add(&item);
  return list;
}

TEST(SortedList, EqualItemsKeepTheirOrderOfAdding) {
  std::vector<Item> items{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 0}, {"e", 1}};
  const SortedList<Item*> list = MakeList(items);
  EXPECT_EQ(Order(list), "daceb");
  EXPECT_EQ(list.Count(), 5);
  EXPECT_FALSE(list.IsReadOnly());
  EXPECT_EQ(list[0]->id, "d");
  EXPECT_THROW((void)list[5], std::out_of_range);
}

TEST(SortedList, SortWithoutChangesKeepsTheOrder) {
  std::vector<Item> items{{"a", 3}, {"b", 1}, {"c", 2}};
  SortedList<Item*> list = MakeList(items);
  EXPECT_FALSE(list.Sort());
  EXPECT_EQ(Order(list), "bca");
}

TEST(SortedList, SortReinsertsChangedItemsLowestIndexFirst) {
  std::vector<Item> items{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
  SortedList<Item*> list = MakeList(items);
  // b and d move to the same key: b, which stood lower, goes back first and so ahead of d.
  items[1].key = 9;
  items[1].changed = true;
  items[3].key = 9;
  items[3].changed = true;
  EXPECT_TRUE(list.Sort());
  EXPECT_EQ(Order(list), "acebd");

  // The list sees this flag only through the callback, so the test clears it by hand to leave e as
  // the one changed item.
  items[1].changed = items[3].changed = false;
  items[4].key = 0;
  items[4].changed = true;
  EXPECT_TRUE(list.Sort());
  EXPECT_EQ(Order(list), "eacbd");
}

TEST(SortedList, RemoveTakesTheSameObject) {
  std::vector<Item> items{{"x", 1}, {"x", 1}, {"y", 2}};
  SortedList<Item*> list = MakeList(items);
  EXPECT_TRUE(list.Remove(&items[1]));
  ASSERT_EQ(list.Count(), 2);
  // Both x items compare equal and share an id, so only the address shows that the second one
  // went.
  EXPECT_EQ(list[0], &items[0]);
  EXPECT_FALSE(list.Remove(&items[1]));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(SortedList, CreatedFromAnOriginList) {
  const std::vector<int> origin{5, 1, 4, 1};
  const SortedList<int> list(
      origin, [](const int& a, const int& b) { return a < b ? -1 : (a > b ? 1 : 0); },
      [](const int&) { return false; });
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 1, 4, 5}));
}

}  // namespace
