/*
 * Checks how the field map table turns its rows into a catalogue grouped by difficulty and
 * chapter. The table follows next_map from the map of chapter 0 and files the maps it reaches.
 * Describe flattens the result to a string, so one comparison covers grouping, order and content.
 * LogCapture objects are created before the load, because they must already be listening when the
 * walk reports an error.
 */
#include "data/field_data.h"

#include <gtest/gtest.h>

#include "map_rows.h"
#include "platform/log.h"

namespace {

using map_test::Field;
using map_test::Load;
using platform::LogLevel;
using ZELRA::Data::FieldData;
using enum MapDifficulty;

// "difficulty:chapter:map,map|..." in catalogue order.
std::string Describe(const FieldData& data) {
  std::string text;
  for (const auto& [difficulty, info] : data.dicDifficulty) {
    // The map key and the copy of it inside the value must agree; the same holds for the chapter
    // one level down.
    EXPECT_EQ(info.difficulty, difficulty);
    for (const auto& [chapter, chapterInfo] : info.dicChapter) {
      EXPECT_EQ(chapterInfo.chapter, chapter);
      if (!text.empty()) text += "|";
      text += std::to_string(static_cast<int>(difficulty)) + ":" + std::to_string(chapter) + ":";
      for (size_t i = 0; i < chapterInfo.listLevel.size(); ++i) {
        text += i ? "," : "";
        text += std::to_string(chapterInfo.listLevel[i]->no);
      }
    }
  }
  return text;
}

TEST(FieldData, FilesTheChainFromTheTownAcrossDifficultiesAndChapters) {
  platform::LogCapture capture;
  // Rows out of chain order; 50 is reachable from nothing.
  const auto table = Load<FieldMapTable, FieldMapInfo>({
      Field(103, Normal, 102, 201, 2), Field(1, Normal, 0, 101, 0, true, MapType::Town),
      Field(101, Normal, 1, 102, 1), Field(102, Normal, 101, 103, 1), Field(50, Normal, 0, 0, 1),
      Field(201, Hard, 0, 202, 3), Field(202, Hard, 201, 301, 3), Field(301, Nightmare, 0, 0, 4),
  });
  // The walk runs 1, 101, 102, 103, 201, 202, 301 and stops at next_map 0, so row order plays no
  // part. Map 50 stays out.
  EXPECT_EQ(Describe(table->GetFieldData()), "1:0:1|1:1:101,102|1:2:103|2:3:201,202|3:4:301");
  ASSERT_NE(table->GetDifficultyInfo(Hard), nullptr);
  EXPECT_EQ(table->GetDifficultyInfo(Hard)->dicChapter.at(3).listLevel.size(), 2u);
  EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
}

TEST(FieldData, WhereTheWalkEnds) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<FieldMapInfo>> rows;
    std::string catalogue;
    bool error;
  };
  // Maps filed before a bad link stay in the catalogue, while the closed map itself is left out.
  // In the round chain map 3 points back at 2, and both are filed once.
  const Case cases[] = {
      {"a negative next_map is not filed",
       {Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 3, 1), Field(3, Normal, 2, -1, 1)}, "1:0:1|1:1:2", false},
      {"a next_map naming no map",
       {Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 7, 1)}, "1:0:1|1:1:2", true},
      {"a closed map in the chain",
       {Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 3, 1, false), Field(3, Normal, 2, 0, 1)}, "1:0:1", true},
      {"a chain that comes round",
       {Field(1, Normal, 0, 2, 0), Field(2, Normal, 1, 3, 1), Field(3, Normal, 2, 2, 1)}, "1:0:1|1:1:2,3", true},
      {"no map of chapter 0", {Field(2, Normal, 0, 3, 1), Field(3, Normal, 2, 0, 1)}, "", true},
  };
  for (const Case& c : cases) {
    platform::LogCapture capture;
    const auto table = Load<FieldMapTable, FieldMapInfo>(c.rows);
    EXPECT_EQ(Describe(table->GetFieldData()), c.catalogue) << c.what;
    // The chains of the table report their own problems; these are the catalogue's.
    size_t catalogueErrors = 0;
    // rfind with position 0 tests for a prefix, and the bool it yields adds 0 or 1.
    for (const std::string& error : capture.Texts(LogLevel::Error)) catalogueErrors += error.rfind("FieldData: ", 0) == 0;
    EXPECT_EQ(catalogueErrors, c.error ? 1u : 0u) << c.what;
  }
}

TEST(FieldData, AnEmptyTableGivesAnEmptyCatalogueQuietly) {
  platform::LogCapture capture;
  const auto table = Load<FieldMapTable, FieldMapInfo>({});
  EXPECT_TRUE(table->GetFieldData().dicDifficulty.empty());
  EXPECT_EQ(table->GetDifficultyInfo(Normal), nullptr);
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
