/*
 * Feeds ConstantData::init an id, a type name and a text, then reads back the typed values it
 * filled in. init returns true when a conversion fails, so EXPECT_FALSE marks the rows that read
 * well. Failed conversions are also logged, which LogCapture makes visible to a test.
 */
#include "data/constant_data.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

using platform::LogLevel;

// Copies the dictionary into a vector of pairs, so that a comparison covers the order of the
// entries as well as their content.
std::vector<std::pair<ItemGrade, int32_t>> Entries(const Dic_ItemGrade_Int& dic) {
  return {dic.begin(), dic.end()};
}

TEST(ConstantData, ScalarValueTypes) {
  ConstantData row;
  EXPECT_FALSE(row.init("a", "int", "-12"));
  EXPECT_EQ(row.value_int(), -12);
  EXPECT_EQ(row.idx(), "a");
  EXPECT_EQ(row.value_type(), "int");
  EXPECT_EQ(row.value_string(), "-12");
  ConstantData f;
  EXPECT_FALSE(f.init("f", "float", "1.5"));
  EXPECT_EQ(f.value_float(), 1.5f);
  ConstantData s;
  EXPECT_FALSE(s.init("s", "string", "https://rpg.example/terms"));
  EXPECT_EQ(s.value_string(), "https://rpg.example/terms");
  // Value types are compared exactly; an unknown one keeps only the texts.
  ConstantData other;
  EXPECT_FALSE(other.init("o", "Int", "5"));
  EXPECT_EQ(other.value_int(), 0);
}

TEST(ConstantData, GradeDictionaries) {
  platform::LogCapture capture;
  ConstantData row;
  EXPECT_FALSE(row.init("d", "Dic_ItemGrade_Int", "{Normal,10,Magic,20}"));
  EXPECT_EQ(Entries(row.value_dic_ItemGrade_int), (std::vector<std::pair<ItemGrade, int32_t>>{{ItemGrade::Normal, 10}, {ItemGrade::Magic, 20}}));
  EXPECT_EQ(capture.Lines().size(), 0u);

  ConstantData cut;
  // Magic has no value after it. The pair read before it stays in the dictionary, and the failure
  // is logged once.
  EXPECT_TRUE(cut.init("cut", "Dic_ItemGrade_Int", "{Normal,10,Magic}"));
  EXPECT_EQ(Entries(cut.value_dic_ItemGrade_int), (std::vector<std::pair<ItemGrade, int32_t>>{{ItemGrade::Normal, 10}}));
  ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(capture.Texts(LogLevel::Error)[0].rfind("convert error. id : cut error : ", 0), 0u);

  // A repeated grade, an unknown grade name, a value that is no number and an empty text each
  // fail.
  for (const char* bad : {"{Normal,1,Normal,2}", "{Normale,1}", "{Normal,x}", ""}) {
    ConstantData row2;
    EXPECT_TRUE(row2.init("bad", "Dic_ItemGrade_Int", bad)) << bad;
  }
}

TEST(ConstantData, IntTextDictionaryKeepsRowOrder) {
  ConstantData row;
  // The keys are given in descending order, so a container that sorts by key would fail here.
  EXPECT_FALSE(row.init("c", "Dic_Int_String", "{50,b,10,a}"));
  std::vector<std::pair<int32_t, std::string>> entries(row.value_dic_int_string.begin(), row.value_dic_int_string.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int32_t, std::string>>{{50, "b"}, {10, "a"}}));
}

TEST(ConstantData, ArraysAndGroupsOfFour) {
  platform::LogCapture capture;
  ConstantData list;
  EXPECT_FALSE(list.init("l", "Array_int", "60,300,600"));
  EXPECT_EQ(list.value_array_int, (std::vector<int32_t>{60, 300, 600}));
  // Only the dictionary types strip braces.
  ConstantData braced;
  EXPECT_TRUE(braced.init("b", "Array_int", "{1,2}"));
  EXPECT_TRUE(braced.value_array_int.empty());

  ConstantData groups;
  EXPECT_FALSE(groups.init("g", "Dic_ItemGrade_IntArray4", "Normal,1,2,3,4,Rare,5,6,7,8"));
  EXPECT_EQ(groups.value_array_int, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The dictionary value is the index of the group's first number in value_array_int: Normal owns
  // indexes 0 to 3, Rare 4 to 7.
  EXPECT_EQ(Entries(groups.value_dic_ItemGrade_int), (std::vector<std::pair<ItemGrade, int32_t>>{{ItemGrade::Normal, 0}, {ItemGrade::Rare, 4}}));

  ConstantData shortGroup;
  // Rare has two of its four numbers. 5 and 6 are already in the array, but Rare gets no
  // dictionary entry.
  EXPECT_TRUE(shortGroup.init("s", "Dic_ItemGrade_IntArray4", "{Normal,1,2,3,4,Rare,5,6}"));
  EXPECT_EQ(shortGroup.value_array_int, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(shortGroup.value_dic_ItemGrade_int.size(), 1u);
}

TEST(ConstantData, RowWritesEveryFieldInOrder) {
  ConstantData row;
  row.init("d", "Dic_ItemGrade_Int", "{Rare,4}");
  // The grade is written as its number: Rare appears as 4 in _keys, next to its value 4.
  EXPECT_EQ(platform::ToAssetJson(row).dump(),
            "{\"_id\":\"d\",\"_value_type\":\"Dic_ItemGrade_Int\",\"_value\":\"{Rare,4}\",\"_value_int\":0,"
            "\"_value_float\":0.0,\"value_dic_ItemGrade_int\":{\"_keys\":[4],\"_values\":[4]},"
            "\"value_dic_int_string\":{\"_keys\":[],\"_values\":[]},\"value_array_int\":[]}");
}

}  // namespace
