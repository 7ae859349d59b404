/*
 * Checks that sprite atlas text can be read, written and read again without loss, and that bad
 * numbers in it are refused. The first two tests read JSON into one atlas, write it out and load
 * that output into a second, so a field changed on the way shows up. The last feeds in one broken
 * sprite at a time and matches the error text. Sprite pointers come from inside an atlas, so each
 * is used only while its atlas is in scope.
 */
#include "platform/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data_asset.h"

namespace {

using platform::AssetFormatError;
using platform::SpriteAtlas;

TEST(SpriteAtlasTest, ReadsSpritesAndWritesTextThatReadsTheSame) {
  SpriteAtlas atlas;
  atlas.ReadAssetText(R"({"name": "ui", "sprites": [{"name": "icon", "pixelsPerUnit": 50, "rect": [56, 28],
    "vertices": [[-0.5, -0.25], [0.5, 0.25]]}]})");
  const platform::Sprite* icon = atlas.GetSprite("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->pixelsPerUnit, 50.0f);
  EXPECT_FLOAT_EQ(icon->rectSize.y, 28.0f);
  ASSERT_EQ(icon->vertices.size(), 2u);
  EXPECT_FLOAT_EQ(icon->vertices[1].x, 0.5f);

  const std::string written = atlas.WriteAssetText();
  SpriteAtlas again;
  again.ReadAssetText(written);
  // Compares output with output, because the writer need not lay the JSON out like the literal
  // above. A field the reader ignored would be missing from both texts and still match, which is
  // why the fields are checked one by one first.
  EXPECT_EQ(again.WriteAssetText(), written);
}

// A sliced image's border: each edge in its place, and written back as read; none is written
// for a sprite without one.
TEST(SpriteAtlasTest, ReadsASpritesBorderAndWritesItBack) {
  SpriteAtlas atlas;
  atlas.ReadAssetText(R"({"name": "ui", "sprites": [{"name": "panel", "rect": [48, 40], "border": [12, 6, 10, 14]},
    {"name": "icon", "rect": [48, 48]}]})");
  const platform::Sprite* panel = atlas.GetSprite("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->hasBorder());
  EXPECT_FLOAT_EQ(panel->borderLeft, 12.0f);
  EXPECT_FLOAT_EQ(panel->borderBottom, 6.0f);
  EXPECT_FLOAT_EQ(panel->borderRight, 10.0f);
  EXPECT_FLOAT_EQ(panel->borderTop, 14.0f);
  EXPECT_FALSE(atlas.GetSprite("icon")->hasBorder());
  const std::string written = atlas.WriteAssetText();
  // Indexes 0 and 1 hold only if the writer keeps the order in which the sprites were read.
  EXPECT_EQ(platform::AssetJson::parse(written)["sprites"][0]["border"], platform::AssetJson::parse("[12, 6, 10, 14]"));
  EXPECT_FALSE(platform::AssetJson::parse(written)["sprites"][1].contains("border"));
  SpriteAtlas again;
  again.ReadAssetText(written);
  EXPECT_FLOAT_EQ(again.GetSprite("panel")->borderTop, 14.0f);
}

// Numbers beyond a float read as infinite and were written back as null, which no longer read.
TEST(SpriteAtlasTest, NumbersThatAreNotFloatsFailWithTheirPlace) {
  struct Case {
    const char* sprite;
    const char* message;
  };
  // Each message is matched as a part of the whole error. 1e39 fits a double but is past the
  // largest float, about 3.4e38. Borders run left, bottom, right, top: 20 + 20 = 40 exceeds the
  // width 32, and 10 + 10 = 20 exceeds the height 16.
  const Case cases[] = {
      {R"({"name": "s", "vertices": [[1.5, -0.1e308]]})", "sprite s vertex is out of range"},
      {R"({"name": "s", "rect": [1e39, 1]})", "sprite s rect is out of range"},
      {R"({"name": "s", "pixelsPerUnit": -1e39})", "sprite s pixelsPerUnit is out of range"},
      {R"({"name": "s", "pixelsPerUnit": "100"})", "sprite s pixelsPerUnit is not a number"},
      {R"({"name": "s", "rect": [32, 32], "border": [8, 8, 8]})", "sprite s border is not [left, bottom, right, top]"},
      {R"({"name": "s", "rect": [32, 32], "border": [8, "8", 8, 8]})", "sprite s border is not [left, bottom, right, top]"},
      {R"({"name": "s", "rect": [32, 32], "border": [8, -1, 8, 8]})", "sprite s border is negative"},
      {R"({"name": "s", "rect": [32, 16], "border": [20, 4, 20, 4]})", "sprite s border is wider than the sprite"},
      {R"({"name": "s", "rect": [32, 16], "border": [4, 10, 4, 10]})", "sprite s border is wider than the sprite"},
  };
  for (const Case& c : cases) {
    SpriteAtlas atlas;
    try {
      atlas.ReadAssetText(std::string(R"({"name": "ui", "sprites": [)") + c.sprite + "]}");
      ADD_FAILURE() << "read: " << c.sprite;
    } catch (const AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
