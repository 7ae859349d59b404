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
  EXPECT_EQ(again.WriteAssetText(), written);
}

// Numbers beyond a float read as infinite and were written back as null, which no longer read.
TEST(SpriteAtlasTest, NumbersThatAreNotFloatsFailWithTheirPlace) {
  struct Case {
    const char* sprite;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "s", "vertices": [[1.5, -0.1e308]]})", "sprite s vertex is out of range"},
      {R"({"name": "s", "rect": [1e39, 1]})", "sprite s rect is out of range"},
      {R"({"name": "s", "pixelsPerUnit": -1e39})", "sprite s pixelsPerUnit is out of range"},
      {R"({"name": "s", "pixelsPerUnit": "100"})", "sprite s pixelsPerUnit is not a number"},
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
