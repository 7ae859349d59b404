/*
 * Checks the ids given to text keys and the tables that use them. A generator hands out a key's
 * hash as its id, or another free id when that hash is taken, so ids depend on the order of the
 * calls. TableByStringKey relies on this: OnLoad works out the ids again, and they must equal the
 * ones the asset used.
 */
#include "data/table/table_id_generator.h"

#include <gtest/gtest.h>

#include "data/table/table_by_string_key.h"

namespace {

TEST(TableIDGenerator, IdsAreTheTextHashWhileFree) {
  TableIDGenerator generator;
  EXPECT_EQ(generator.GenerateNewID(""), 371857150);
  EXPECT_EQ(generator.GenerateNewID("abc"), 1099313834);
  // A hash already used falls back to the next free id after the last one issued.
  EXPECT_EQ(generator.GenerateNewID("abc"), 1099313835);
  EXPECT_EQ(generator.Count(), 3);
  // Hashing stops at a zero unit; Korean text hashes over its UTF-16 units.
  EXPECT_EQ(TableIDGenerator::GetStringHash(std::string("ab\0cd", 5)), TableIDGenerator::GetStringHash("ab"));
  EXPECT_NE(TableIDGenerator::GetStringHash("검"), TableIDGenerator::GetStringHash("\xEA"));
}

TEST(TableIDGenerator, NegativeHashesAreValidIds) {
  TableIDGenerator generator;
  // Find a short key whose hash is negative; about half of all keys are.
  std::string key;
  // Both loops also test key, so the search ends at the first pair found.
  for (char a = 'a'; a <= 'z' && key.empty(); ++a)
    for (char b = 'a'; b <= 'z' && key.empty(); ++b)
      if (TableIDGenerator::GetStringHash(std::string{a, b}) < 0) key = std::string{a, b};
  ASSERT_FALSE(key.empty());
  const int id = generator.GenerateNewID(key);
  EXPECT_LT(id, 0);
  // A negative id is the hash itself, not a fallback.
  EXPECT_EQ(id, TableIDGenerator::GetStringHash(key));
}

struct NamedRow {
  std::string name;
  int value = 0;
};

class NamedTable : public TableByStringKey<NamedRow> {
 public:
  std::string GetStringKey(const NamedRow& row) const override { return row.name; }
};

TEST(TableByStringKey, OnLoadMapsKeysToTheIdsTheAssetUsed) {
  NamedTable table;
  TableIDGenerator assetGenerator;
  // The empty text is a usable key, and the rows go in by the order in which their ids were
  // issued.
  for (const char* name : {"abc", "", "hp"}) {
    const int id = assetGenerator.GenerateNewID(name);
    ASSERT_TRUE(table.TryAdd(id, std::make_shared<NamedRow>(NamedRow{name, static_cast<int>(std::string(name).size())})));
  }
  table.OnLoad();
  ASSERT_NE(table.TryGetValue("hp"), nullptr);
  EXPECT_EQ(table.TryGetValue("hp")->value, 2);
  EXPECT_EQ(table.TryGetValue("")->value, 0);
  EXPECT_EQ(table.TryGetValue(1099313834)->name, "abc");
  EXPECT_EQ(table.TryGetValue("missing"), nullptr);
}

TEST(Table, KeepsInsertionOrderAndTheFirstRowOfAKey) {
  Table<NamedRow> table(4);
  EXPECT_TRUE(table.TryAdd(30, std::make_shared<NamedRow>(NamedRow{"c", 3})));
  EXPECT_TRUE(table.TryAdd(10, std::make_shared<NamedRow>(NamedRow{"a", 1})));
  // The refused row changes neither the stored row nor its place in the order.
  EXPECT_FALSE(table.TryAdd(30, std::make_shared<NamedRow>(NamedRow{"dup", 9})));
  EXPECT_TRUE(table.TryAdd(20, std::make_shared<NamedRow>(NamedRow{"b", 2})));
  EXPECT_EQ(table.TryGetValue(30)->name, "c");
  std::string order;
  for (const auto& entry : table) order += entry.row->name;
  EXPECT_EQ(order, "cab");
  EXPECT_TRUE(table.Remove(30));
  EXPECT_FALSE(table.Remove(30));
  // Removing the first row must not break lookups of rows stored after it.
  EXPECT_EQ(table.TryGetValue(20)->name, "b");
  EXPECT_EQ(table.TryGetValue(30), nullptr);
  EXPECT_EQ(table.Count(), 2u);
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_FALSE(table.ContainsKey(10));
}

}  // namespace
