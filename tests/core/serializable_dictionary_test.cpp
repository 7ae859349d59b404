/*
 * Checks containers that keep entries in insertion order and turn them into serializable fields,
 * with emphasis on how they treat damaged data. SerializableDictionary repairs mismatched lists
 * and logs, SerializableDictionaryNew keeps the first record of a key, and QD::SerializeDictionary
 * throws at the bad index. Data passes through WriteDataAsset and ReadDataAsset, which run the
 * containers' before and after steps; some tests call those steps directly on hand-filled lists.
 * SerializableArray instead stores its elements as JSON text inside one string field.
 */
#include "core/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/custom_big_integer.h"
#include "core/serializable_array.h"
#include "core/serializable_dictionary_new.h"
#include "core/serialize_dictionary.h"
#include "core/table_dictionaries.h"
#include "platform/log.h"

namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// Copies the entries into a vector so that comparisons also check their order, whichever container
// they come from.
template <class Map>
Entries EntriesOf(const Map& map) {
  Entries out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

// Korean for "the sizes of the keys and values are not the same". The captured error must match
// this text exactly.
constexpr const char* kMismatch = "키와 값의 크기가 같지 않습니다.!";

TEST(SerializableDictionary, DamagedListsAreRepaired) {
  struct Case {
    std::vector<int> keys;
    std::vector<std::string> values;
    Entries entries;
    std::vector<std::string> valuesAfter;
    bool logged;
  };
  // Missing values are filled in, both in the entries and in the value list itself: one "a" for
  // three keys serves all three, and with no value at all the default is used. Surplus values are
  // ignored but stay in the list. A repeated key keeps its first value and logs nothing, since the
  // list sizes agree.
  const Case cases[] = {
      {{1, 2, 3}, {"a"}, {{1, "a"}, {2, "a"}, {3, "a"}}, {"a", "a", "a"}, true},
      {{1, 2}, {}, {{1, ""}, {2, ""}}, {"", ""}, true},
      {{1}, {"a", "b"}, {{1, "a"}}, {"a", "b"}, true},
      {{5, 5}, {"a", "b"}, {{5, "a"}}, {"a", "b"}, false},
      {{}, {}, {}, {}, false},
  };
  for (const auto& c : cases) {
    platform::LogCapture log;
    SerializableDictionary<int, std::string> dic;
    // An entry from before the load must be gone afterwards, because the step rebuilds the map
    // from the lists instead of adding to it.
    dic.try_emplace(99, "stale");
    dic.keys = c.keys;
    dic.values = c.values;
    dic.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(dic), c.entries);
    EXPECT_EQ(dic.values, c.valuesAfter);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              c.logged ? std::vector<std::string>{kMismatch} : std::vector<std::string>{});
  }
}

TEST(SerializableDictionary, ListsMirrorEntriesOnlyAtTheSteps) {
  SerializableDictionary<int, std::string> dic(4);
  dic.try_emplace(3, "c");
  dic.try_emplace(1, "a");
  dic.OnBeforeSerialize();
  EXPECT_EQ(dic.keys, (std::vector<int>{3, 1}));
  // Inserting changes only the map. The lists stay as the last OnBeforeSerialize() left them, so
  // code that reads them directly can see old data.
  dic.try_emplace(2, "b");
  EXPECT_EQ(dic.keys.size(), 2u) << "an entry added later is not mirrored yet";
  dic.OnBeforeSerialize();
  EXPECT_EQ(dic.keys, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(dic.values, (std::vector<std::string>{"c", "a", "b"}));

  const SerializableDictionary<int, std::string> copy(dic);
  EXPECT_EQ(EntriesOf(copy), EntriesOf(dic)) << "a copy carries the entries";

  dic.Clear();
  EXPECT_TRUE(dic.empty());
  EXPECT_TRUE(dic.keys.empty());
  EXPECT_TRUE(dic.values.empty());
}

TEST(SerializableDictionary, RoundTripRunsTheValuesOwnSteps) {
  // The values have a serialization step of their own that fills sVal, so the expected text proves
  // that the step ran for the values as well as for the dictionary.
  SerializableDictionary<std::string, CustomBigInteger> dic;
  dic.try_emplace("gold", CustomBigInteger(mpz_class("123456789012345678901234567")));
  dic.try_emplace("gem", CustomBigInteger(-5));
  const std::string text = platform::WriteDataAsset(dic);
  EXPECT_EQ(text, R"({"keys":["gold","gem"],"values":[{"sVal":"123456789012345678901234567"},{"sVal":"-5"}]})");

  SerializableDictionary<std::string, CustomBigInteger> back;
  platform::ReadDataAsset("dic", text, back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.at("gold").ToString(), "123456789012345678901234567");
  EXPECT_EQ(back.at("gem"), CustomBigInteger(-5));
  EXPECT_EQ(back.begin()->first, "gold");
}

TEST(SerializableDictionaryNew, FirstRecordOfAKeyWinsAndRoundTrips) {
  SerializableDictionaryNew<int, std::string> dic;
  // The second record for key 5 is dropped, and the record without a value gets an empty string.
  platform::ReadDataAsset("new", R"({"list":[{"key":5,"value":"a"},{"key":5,"value":"b"},{"key":2}]})", dic);
  EXPECT_EQ(EntriesOf(dic), (Entries{{5, "a"}, {2, ""}}));

  dic.try_emplace(9, "z");
  // Two records were kept from the load and one was added, so the list is already up to date here
  // without any serialize step, unlike the lists of SerializableDictionary.
  EXPECT_EQ(dic.list.size(), 3u);
  EXPECT_EQ(platform::WriteDataAsset(dic), R"({"list":[{"key":5,"value":"a"},{"key":2,"value":""},{"key":9,"value":"z"}]})");

  const SerializableDictionaryNew<int, std::string> copy(dic);
  EXPECT_EQ(EntriesOf(copy), EntriesOf(dic));
  EXPECT_EQ(copy.list.size(), 3u);

  dic.Clear();
  EXPECT_TRUE(dic.empty());
  EXPECT_TRUE(dic.list.empty());
}

TEST(SerializeDictionary, DamagedListsEndTheStepAtTheBadIndex) {
  struct Case {
    std::vector<int> keys;
    std::vector<std::string> values;
    size_t badIndex;
    Entries kept;
  };
  // The index names the first key that cannot be stored: at 2 the key 2 repeats, at 1 the key has
  // no value, and at 0 there are no values at all. Entries read before that point stay in the map.
  const Case cases[] = {
      {{1, 2, 2}, {"a", "b", "c"}, 2, {{1, "a"}, {2, "b"}}},
      {{1, 2, 3}, {"a"}, 1, {{1, "a"}}},
      {{4}, {}, 0, {}},
  };
  for (const auto& c : cases) {
    platform::LogCapture log;
    QD::SerializeDictionary<int, std::string> dic;
    dic._keys = c.keys;
    dic._values = c.values;
    try {
      dic.OnAfterDeserialize();
      // This failure is not fatal, so the checks after the catch still run and show what the
      // container holds.
      ADD_FAILURE() << "no error";
    } catch (const QD::SerializeDictionaryError& e) {
      EXPECT_EQ(e.index(), c.badIndex);
    }
    EXPECT_EQ(EntriesOf(dic), c.kept);
    EXPECT_TRUE(log.Lines().empty()) << "the container logs nothing itself";
  }
  // A longer value list is read up to the keys.
  QD::SerializeDictionary<int, std::string> dic;
  dic._keys = {1};
  dic._values = {"a", "b"};
  dic.OnAfterDeserialize();
  EXPECT_EQ(EntriesOf(dic), (Entries{{1, "a"}}));
}

struct ConstantRow {
  std::string key;
  Dic_ItemGrade_Int byGrade;
  Dic_Int_String names;
  Dic_ItemOption_Float stats;
  Dic_Int_Int reward;

  // Ties the field names in the asset text to the members. The order given here is also the order
  // in which the expected text lists them.
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("key", &ConstantRow::key), platform::Field("byGrade", &ConstantRow::byGrade),
                           platform::Field("names", &ConstantRow::names), platform::Field("stats", &ConstantRow::stats),
                           platform::Field("reward", &ConstantRow::reward));
  }
};

TEST(SerializeDictionary, NamedDictionariesRoundTripInInsertionOrder) {
  ConstantRow row;
  row.key = "equip_max_level_by_grade";
  // Rare is written as 4 and Normal as 1, so inserting Rare first makes the test fail if entries
  // are ever sorted by key. The same holds for the stats, 80 before 31.
  row.byGrade.try_emplace(ItemGrade::Rare, 40);
  row.byGrade.try_emplace(ItemGrade::Normal, 10);
  row.names.try_emplace(2, "two");
  row.stats.try_emplace(ItemOption::MagnetRange, 1.5f);
  row.stats.try_emplace(ItemOption::MoveSpeed, 0.25f);
  row.reward.try_emplace(7, 100);
  const std::string text = platform::WriteDataAsset(row);
  EXPECT_EQ(text, R"({"key":"equip_max_level_by_grade","byGrade":{"_keys":[4,1],"_values":[40,10]},)"
                  R"("names":{"_keys":[2],"_values":["two"]},"stats":{"_keys":[80,31],"_values":[1.5,0.25]},)"
                  R"("reward":{"_keys":[7],"_values":[100]}})");

  ConstantRow back;
  platform::ReadDataAsset("Tables/Constant", text, back);
  EXPECT_EQ(back.byGrade, row.byGrade);
  EXPECT_EQ(back.byGrade.begin()->first, ItemGrade::Rare);
  EXPECT_EQ(back.names.at(2), "two");
  EXPECT_EQ(back.stats.at(ItemOption::MoveSpeed), 0.25f);
  EXPECT_EQ(back.reward.at(7), 100);

  // The standard clear keeps the lists.
  back.byGrade.clear();
  EXPECT_EQ(back.byGrade._keys.size(), 2u);
}

TEST(SerializeDictionary, ADamagedAssetFailsWithItsAddress) {
  ConstantRow row;
  try {
    platform::ReadDataAsset("Tables/Constant", R"({"byGrade":{"_keys":[1,1],"_values":[5,6]}})", row);
    FAIL() << "no error";
  } catch (const platform::DataAssetError& e) {
    // The reader wraps the container's error: the outer one adds the asset address and repeats the
    // message, and the original stays nested with its index.
    EXPECT_EQ(e.address(), "Tables/Constant");
    EXPECT_EQ(std::string(e.what()), "data asset \"Tables/Constant\": duplicate key at index 1");
    try {
      // This call simply returns when nothing is nested, which is why a FAIL follows it.
      std::rethrow_if_nested(e);
      FAIL() << "no nested cause";
    } catch (const QD::SerializeDictionaryError& cause) {
      EXPECT_EQ(cause.index(), 1u);
    }
  }
  // A failed read does not undo its work: the entry before the duplicate is still in the row, so a
  // caller must not use the object after the error.
  EXPECT_EQ(row.byGrade.size(), 1u);
}

TEST(SerializableArray, KeepsItsElementsAsOneJsonText) {
  SerializableArray<CustomBigInteger> array;
  array.push_back(CustomBigInteger(mpz_class("-99999999999999999999999")));
  array.push_back(CustomBigInteger(3));
  const std::string text = platform::WriteDataAsset(array);
  // The elements are serialized to an array first and that text is then stored as a string, hence
  // the escaped quotes.
  EXPECT_EQ(text, R"({"json":"[{\"sVal\":\"-99999999999999999999999\"},{\"sVal\":\"3\"}]"})");
  EXPECT_EQ(array[0].SVal(), "") << "the elements' steps ran on a copy";

  SerializableArray<CustomBigInteger> back;
  // This element must disappear: the read replaces the contents, so the size below is 2 and not 3.
  back.push_back(CustomBigInteger(1));
  platform::ReadDataAsset("array", text, back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].ToString(), "-99999999999999999999999");

  SerializableArray<int> ints;
  ints.push_back(4);
  platform::ReadDataAsset("array", R"({"json":"[]"})", ints);
  EXPECT_TRUE(ints.empty());
  platform::ReadDataAsset("array", R"({"json":""})", ints);
  EXPECT_TRUE(ints.empty());
  // Text that holds an object instead of an array, or an array that breaks off, is reported as an
  // asset error.
  EXPECT_THROW(platform::ReadDataAsset("array", R"({"json":"{\"a\":1}"})", ints), platform::DataAssetError);
  EXPECT_THROW(platform::ReadDataAsset("array", R"({"json":"[1,"})", ints), platform::DataAssetError);

  EXPECT_TRUE(SerializableArray<int>::Empty().empty());
  // Empty() hands out the same object on both calls, so callers share it.
  EXPECT_EQ(&SerializableArray<int>::Empty(), &SerializableArray<int>::Empty());
}

}  // namespace
