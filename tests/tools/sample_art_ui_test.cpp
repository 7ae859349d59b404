// The frames sliced images draw: each design has its atlas entry with the same size and border,
// leaves a middle to stretch, is painted, and draws nothing in its middle columns that stretching
// would smear.
#include "tools/sample_art_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/data_asset.h"
#include "test_paths.h"
#include "tools/sample_art.h"

namespace {

namespace fs = std::filesystem;
using tools::paint::Canvas;

platform::AssetJson CommonAtlas() {
  std::ifstream in(fs::path(test_paths::SourceDir()) / "content" / "atlas" / "ui" / "common.json");
  std::stringstream text;
  text << in.rdbuf();
  return platform::AssetJson::parse(text.str());
}

TEST(SampleArtUiTest, EveryFrameHasItsAtlasEntryAndBorderAndIsPaintedWithAStretchableMiddle) {
  std::map<std::string, platform::AssetJson> entries;
  const platform::AssetJson atlas = CommonAtlas();
  for (const platform::AssetJson& sprite : atlas["sprites"])
    if (sprite.is_object()) entries[sprite["name"].get<std::string>()] = sprite;
  const tools::SampleLooks looks;
  std::set<std::string> designed;
  for (const tools::FrameDesign& design : tools::FrameDesigns()) {
    SCOPED_TRACE(design.name);
    designed.insert(design.name);
    const auto entry = entries.find(design.name);
    ASSERT_NE(entry, entries.end()) << "no entry in the common atlas";
    EXPECT_EQ(entry->second["rect"], platform::AssetJson::parse("[" + std::to_string(design.width) + ", " +
                                                                std::to_string(design.height) + "]"));
    const int left = design.border[0], bottom = design.border[1], right = design.border[2], top = design.border[3];
    const bool bordered = left + bottom + right + top > 0;
    if (bordered) {
      ASSERT_TRUE(entry->second.contains("border"));
      EXPECT_EQ(entry->second["border"], platform::AssetJson({left, bottom, right, top}));
      // Borders that meet leave no middle to stretch.
      EXPECT_LT(left + right, design.width);
      EXPECT_LT(bottom + top, design.height);
    } else {
      EXPECT_FALSE(entry->second.contains("border"));
    }

    // Through the painter's dispatch, as the data build paints it.
    Canvas canvas(design.width, design.height);
    ASSERT_TRUE(tools::PaintSampleSprite(design.name, looks, canvas)) << "no design";
    size_t opaque = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) opaque += canvas.At(x, y).a > 200 ? 1 : 0;
    EXPECT_GT(opaque, static_cast<size_t>(design.width * design.height) / 6) << "painted nearly nothing";
    if (!bordered) continue;
    // The middle is solid, and each of its rows is one colour across the columns that stretch.
    EXPECT_EQ(canvas.At(design.width / 2, design.height / 2).a, 255);
    size_t smeared = 0;
    for (int y = top; y < design.height - bottom; ++y)
      for (int x = left; x < design.width - right; ++x) smeared += canvas.At(x, y) == canvas.At(left, y) ? 0 : 1;
    EXPECT_EQ(smeared, 0u);
  }
  // Every bordered frame of the atlas is one of the designs.
  for (const auto& [name, entry] : entries) {
    EXPECT_TRUE(!entry.contains("border") || designed.contains(name)) << name << " has a border but no design";
  }
  // Buttons of different meaning look different.
  std::set<uint32_t> middles;
  for (const char* name : {"ui_button_blue", "ui_button_yellow", "ui_button_grey", "ui_button_red"}) {
    Canvas canvas(48, 40);
    ASSERT_TRUE(tools::PaintFrameSprite(name, canvas));
    const auto p = canvas.At(24, 28);
    middles.insert((uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b);
  }
  EXPECT_EQ(middles.size(), 4u);
  Canvas unknown(32, 32);
  EXPECT_FALSE(tools::PaintFrameSprite("ui_no_such_frame", unknown));
  EXPECT_FALSE(tools::PaintFrameSprite("icon_gold", unknown));
}

}  // namespace
