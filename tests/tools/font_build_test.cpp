// The fonts' data build: a TTF copied with its asset, a bitmap font drawn into its atlas, bad
// descriptions refused with their file.
#include "tools/font_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/font_asset_file.h"
#include "support/content_folder.h"

namespace {

// Returns the first file with that path, or null when none has it, so callers assert on the result
// before using it. The pointer refers into the caller's vector and holds only while that vector
// stays unchanged.
const tools::BuiltFile* Find(const std::vector<tools::BuiltFile>& files, const std::string& path) {
  for (const tools::BuiltFile& file : files)
    if (file.path == path) return &file;
  return nullptr;
}

TEST(FontBuildTest, CopiesTtfFontsAndDrawsBitmapFonts) {
  test_support::ContentFolder content("font_build");
  content.Write("fonts/plain.json", R"({"name": "Plain", "source": "DejaVuSans.ttf"})");
  // first and last are character codes and both ends count: 48 is '0' and 57 is '9', so 57 - 48 +
  // 1 = 10 glyphs are expected below.
  content.Write("fonts/small.json",
                R"({"name": "Small", "source": "DejaVuSans-Bold.ttf", "bitmap": {"pointSize": 16, "first": 48, "last": 57}})");
  std::vector<tools::BuiltFile> files;
  std::vector<platform::ResourceLocation> locations;
  std::vector<std::string> messages;
  ASSERT_TRUE(tools::BuildFonts(content.path(), files, locations, messages)) << (messages.empty() ? "" : messages.front());
  // Stops the test here on a wrong count, because the next lines index both entries. They also fix
  // the order, plain before small.
  ASSERT_EQ(locations.size(), 2u);
  EXPECT_EQ(locations[0].address + " " + locations[0].type, "fonts/plain FontAsset");
  EXPECT_EQ(locations[1].address + " " + locations[1].type, "fonts/small FontAssetBitmap");

  const tools::BuiltFile* ttf = Find(files, "fonts/plain.ttf");
  ASSERT_NE(ttf, nullptr);
  // Compares sizes only, against the system's own copy, so the DejaVu fonts must be installed at
  // this path; file_size throws when the file is missing.
  EXPECT_EQ(ttf->text.size(), std::filesystem::file_size("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  const tools::BuiltFile* atlas = Find(files, "fonts/small.bmp");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->text.substr(0, 2), "BM");

  const tools::BuiltFile* asset = Find(files, "fonts/small.json");
  ASSERT_NE(asset, nullptr);
  platform::FontAssetBitmap bitmap;
  // Reads the built text back through the platform's own asset class, so a change to the written
  // format must keep the two in step.
  bitmap.ReadAssetText(asset->text);
  EXPECT_TRUE(bitmap.font()->isBitmap());
  EXPECT_EQ(bitmap.font()->pointSize, 16);
  EXPECT_EQ(bitmap.font()->glyphs.size(), 10u);
  EXPECT_GT(bitmap.font()->lineHeight, 0);
  // The glyphs lie apart inside the atlas.
  const platform::FontAsset::Glyph zero = bitmap.font()->glyphs.at('0');
  // at() throws for a character without a glyph, which fails the test. The check below needs '1'
  // to start at or beyond the right edge of '0'; touching edges pass.
  const platform::FontAsset::Glyph one = bitmap.font()->glyphs.at('1');
  EXPECT_GT(zero.width, 0);
  EXPECT_GE(one.x, zero.x + zero.width);
}

TEST(FontBuildTest, RefusesDescriptionsWithoutASourceOrOutsideTheFontFolder) {
  const std::vector<std::string> bad = {R"({"name": "A"})", R"({"name": "A", "source": "../../etc/passwd"})",
                                        R"({"name": "A", "source": "missing.ttf"})",
                                        R"({"name": "A", "source": "DejaVuSans.ttf", "bitmap": {"pointSize": 1}})", "not json"};
  for (const std::string& text : bad) {
    // Folder and result lists are made anew for each text, so the single message expected below
    // can only come from this description.
    test_support::ContentFolder content("font_build_bad");
    content.Write("fonts/a.json", text);
    std::vector<tools::BuiltFile> files;
    std::vector<platform::ResourceLocation> locations;
    std::vector<std::string> messages;
    EXPECT_FALSE(tools::BuildFonts(content.path(), files, locations, messages)) << text;
    ASSERT_EQ(messages.size(), 1u) << text;
    EXPECT_NE(messages.front().find("fonts/a.json: error: "), std::string::npos) << messages.front();
    EXPECT_TRUE(locations.empty());
  }
}

}  // namespace
