/*
 * Checks the shadow size and target scale that TableManager gives for an image name and a scale. A
 * listed pair answers from its row, an unlisted scale of a known image is derived from that
 * image's first row, and an unknown image gets a default. Derived and default answers are stored
 * in the table, so the lookup changes it and logs only the first time.
 */
#include <gtest/gtest.h>

#include "data/character_shadow_table.h"
#include "data/table_manager.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

constexpr const char* kHeader = "id,skin,scale,shadow_x,shadow_y,target_x,target_y\n";

class CharacterShadowTableTest : public table_test::LoadedTablesTest {
 protected:
  void LoadRows(const std::string& rows) {
    Load({{"CharacterShadowTable", "CharacterShadowTableAsset", kHeader + rows}});
  }
  // The size is returned and the target scale comes back through the reference.
  platform::Vector2 Ask(const std::string& skin, float scale, platform::Vector2& target) {
    return TableManager::Instance()->GetShadowSize(skin, scale, target);
  }
};

TEST_F(CharacterShadowTableTest, AListedScaleAnswersItsRowAndAnotherIsDerivedOnceFromTheFirstRow) {
  LoadRows("1,wolf,1,80,30,1.2,1.0\n2,wolf,2,170,64,2.5,2.0\n");
  platform::Vector2 target;
  // The row says 170, not the 160 that doubling the first row would give, so the listed row must
  // win.
  platform::Vector2 size = Ask("wolf", 2.0f, target);
  EXPECT_EQ(size, platform::Vector2(170.0f, 64.0f));
  EXPECT_EQ(target, platform::Vector2(2.5f, 2.0f));

  platform::LogCapture log;
  // The first row times 1.5: 80 becomes 120, 30 becomes 45, and the target 1.2 by 1.0 becomes 1.8
  // by 1.5.
  size = Ask("wolf", 1.5f, target);
  EXPECT_FLOAT_EQ(size.x, 120.0f);
  EXPECT_FLOAT_EQ(size.y, 45.0f);
  EXPECT_FLOAT_EQ(target.x, 1.8f);
  EXPECT_FLOAT_EQ(target.y, 1.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "not find scale. wolf::1.5 apply 1 value * rate"));
  log.Clear();
  Ask("wolf", 1.5f, target);
  EXPECT_TRUE(log.Lines().empty()) << "the derived row is filed";
  // Two loaded rows and the one derived for 1.5.
  EXPECT_EQ(Table<CharacterShadowTable>().infoTable.at("wolf").size(), 3u);
}

TEST_F(CharacterShadowTableTest, AnUnknownImageTakesTheDefaultSizeOnceAndDuplicatesKeepTheFirstRow) {
  // Opened before the load, because the duplicate is reported while the rows are read.
  platform::LogCapture log;
  LoadRows("1,orc,1,90,40,1,1\n2,orc,1,10,10,1,1\n");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "duplicated info :: mobImg:orc, scale:1] in table size[1] : (90, 40), current[2] : (10, 10)"));
  platform::Vector2 target;
  EXPECT_EQ(Ask("orc", 1.0f, target), platform::Vector2(90.0f, 40.0f));

  log.Clear();
  // The default of 200 is multiplied by the scale, 200 * 0.8 = 160, but the target scale stays at
  // 1.
  const platform::Vector2 size = Ask("ghost", 0.8f, target);
  EXPECT_FLOAT_EQ(size.x, 160.0f);
  EXPECT_FLOAT_EQ(size.y, 160.0f);
  EXPECT_EQ(target, platform::Vector2(1.0f, 1.0f));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not find scale. ghost::0.8 apply default scale"));
  Ask("ghost", 0.8f, target);
  // Still one warning, so the default was stored by the first question.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(CharacterShadowTableTest, WithoutTheTableTheDefaultsAreGivenWithAnError) {
  Load({{"TestRows", table_test::kTestRowAssetType, "id,name,value\n1,a,2\n"}});
  platform::LogCapture log;
  // Starts away from the default, to show that the target is overwritten even on the error path.
  platform::Vector2 target{5.0f, 5.0f};
  EXPECT_EQ(Ask("wolf", 1.0f, target), platform::Vector2(200.0f, 200.0f));
  EXPECT_EQ(target, platform::Vector2(1.0f, 1.0f));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not found shadowTable"));
}

TEST(CharacterShadowTableAssetTest, KeysAndCheckTextOfARow) {
  CharacterShadowTableAsset asset;
  CharacterShadowInfo row;
  row.id = 7;
  row.skin = "slime";
  row.scale = 1.5f;
  row.shadowScale = {80.0f, 30.5f};
  row.targetPointScale = {1.2f, 1.0f};
  EXPECT_EQ(asset.GetKey(row), 7);
  // The name joins image and scale, which together identify a row in a lookup; the id plays no
  // part in it.
  EXPECT_EQ(asset.GetAssetKey(row), "slime_1.5");
  OrgCharacterShadowInfo origin;
  // Whole numbers are written without decimals: 80 and 1, not 80.0 and 1.0.
  EXPECT_EQ(origin.GetDataCheckString(row), "7,slime,1.5,80,30.5,1.2,1");
}

}  // namespace
