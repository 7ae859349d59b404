// The sample art's painter: shapes cover the pixels they should, outlines only their rim, gradients
// run between their end colours, and the BMP keeps rows and alpha; the art step paints the atlases'
// sprites into a picture they name, tells item kinds and grades apart and writes only what changed.
#include "tools/sample_painter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/data_asset.h"
#include "support/content_folder.h"
#include "test_paths.h"
#include "tools/sample_art.h"
#include "tools/sample_art_build.h"

namespace {

using tools::paint::Canvas;
using tools::paint::Paint;
using tools::paint::Point;
using tools::paint::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Also what an untouched pixel reads as, which the checks for unpainted places rely on.
constexpr Rgba kNone{0, 0, 0, 0};

struct ShapeCase {
  const char* name;
  void (*paint)(Canvas&);
  std::vector<std::pair<int, int>> inside, outside;
};

TEST(SamplePainterTest, FilledShapesCoverTheirPixelsOnly) {
  // A pixel is judged by its centre. For the ellipse, (5, 10) has its centre at (5.5, 10.5): the
  // squares of 4.5 / 6 and 0.5 / 3 add up to about 0.59, inside, while (3, 10) is 6.5 left of the
  // middle and outside. The rounded rectangle loses (4, 4), about 3.5 from its corner's arc centre
  // (7, 7) with radius 3. The triangle's long side is x + y = 20, so (8, 8) with 17 is in and (12,
  // 12) with 25 is out.
  const ShapeCase cases[] = {
      {"ellipse", [](Canvas& c) { c.FillEllipse({10, 10}, 6, 3, Paint::Solid(kRed)); },
       {{10, 10}, {5, 10}, {14, 9}, {10, 7}},
       {{10, 4}, {3, 10}, {17, 10}, {4, 7}}},
      {"rounded rectangle", [](Canvas& c) { c.FillRoundedRect(4, 4, 12, 8, 3, Paint::Solid(kRed)); },
       {{4, 8}, {15, 8}, {10, 4}, {10, 11}, {6, 6}},
       {{4, 4}, {15, 11}, {3, 8}, {16, 8}, {10, 12}}},
      {"polygon", [](Canvas& c) { c.FillPolygon({{2, 2}, {18, 2}, {2, 18}}, Paint::Solid(kRed)); },
       {{2, 2}, {16, 2}, {2, 16}, {8, 8}},
       {{12, 12}, {17, 17}, {1, 1}, {19, 2}}},
  };
  for (const ShapeCase& shape : cases) {
    Canvas canvas(20, 20);
    shape.paint(canvas);
    for (auto [x, y] : shape.inside) EXPECT_EQ(canvas.At(x, y), kRed) << shape.name << " at " << x << "," << y;
    for (auto [x, y] : shape.outside) EXPECT_EQ(canvas.At(x, y), kNone) << shape.name << " at " << x << "," << y;
  }
}

TEST(SamplePainterTest, OutlinesPaintTheRimAndLeaveTheInside) {
  Canvas canvas(40, 40);
  // The blue fill goes first, so a stroke that spilled inwards would show as red at the checks
  // inside.
  canvas.FillEllipse({20, 20}, 10, 10, Paint::Solid(kBlue));
  canvas.StrokeEllipse({20, 20}, 10, 10, 2, kRed);
  EXPECT_EQ(canvas.At(20, 10), kRed);  // the rim's pixel centres (20.5, 10.5): 9.5 from the centre
  EXPECT_EQ(canvas.At(29, 19), kRed);
  EXPECT_EQ(canvas.At(20, 20), kBlue);
  // (20, 14) lies about 5.5 from the centre, well inside the rim, and (20, 7) about 12.5, beyond
  // it.
  EXPECT_EQ(canvas.At(20, 14), kBlue);
  EXPECT_EQ(canvas.At(20, 7), kNone);

  Canvas line(20, 20);
  line.StrokePolygon({{2, 10}, {18, 10}}, 2, kRed);
  // Rows 9 and 10 have their centres half a pixel from the line; rows 8 and 11 one and a half.
  EXPECT_EQ(line.At(10, 9), kRed);
  EXPECT_EQ(line.At(10, 10), kRed);
  EXPECT_EQ(line.At(10, 8), kNone);
  EXPECT_EQ(line.At(10, 11), kNone);
  EXPECT_EQ(line.At(0, 10), kNone);  // past the round end
  Canvas square(20, 20);
  square.StrokeRoundedRect(4, 4, 12, 12, 0, 2, kRed);
  EXPECT_EQ(square.At(4, 10), kRed);
  // With a corner radius of 0 the corner pixel itself is painted; its centre (15.5, 15.5) is half
  // a pixel inside the edges at 16.
  EXPECT_EQ(square.At(15, 15), kRed);
  EXPECT_EQ(square.At(10, 10), kNone);
}

TEST(SamplePainterTest, GradientsRunFromTheirFirstToTheirLastColour) {
  Canvas canvas(21, 21);
  // The ends sit on the centres of columns 0 and 20, so those columns take the pure end colours.
  // Column 10 is halfway, where 127.5 rounds up to 128.
  canvas.FillRoundedRect(0, 0, 21, 21, 0, Paint::Linear({0.5f, 0}, kRed, {20.5f, 0}, kBlue));
  EXPECT_EQ(canvas.At(0, 5), kRed);
  EXPECT_EQ(canvas.At(20, 5), kBlue);
  EXPECT_EQ(canvas.At(10, 5), (Rgba{128, 0, 128, 255}));

  Canvas round(21, 21);
  // The gradient's radius is 10 and the ellipse's 10.5, so pixel (0, 10), whose centre is exactly
  // 10 from the middle, is covered and already fully blue.
  round.FillEllipse({10.5f, 10.5f}, 10.5f, 10.5f, Paint::Radial({10.5f, 10.5f}, 10, kRed, kBlue));
  EXPECT_EQ(round.At(10, 10), kRed);
  EXPECT_EQ(round.At(0, 10), kBlue);
  // Beyond the radius the last colour holds.
  EXPECT_EQ(Paint::Radial({0, 0}, 4, kRed, kBlue).At({30, 0}), kBlue);
}

TEST(SamplePainterTest, TranslucentPaintBlendsAndShadingLightsTheTopLeft) {
  Canvas canvas(10, 10);
  canvas.FillRoundedRect(0, 0, 10, 10, 0, Paint::Solid(Rgba{100, 100, 100, 255}));
  // Over the left half, 100 + (255 - 100) * 128 / 255 is about 177.8, stored as 178, and the
  // opaque ground keeps the alpha at 255.
  canvas.FillRoundedRect(0, 0, 5, 10, 0, Paint::Solid(Rgba{255, 255, 255, 128}));
  EXPECT_EQ(canvas.At(2, 2), (Rgba{178, 178, 178, 255}));
  EXPECT_EQ(canvas.At(7, 2), (Rgba{100, 100, 100, 255}));
  canvas.Shade(0.5f);
  EXPECT_GT(canvas.At(0, 0).r, 178);
  EXPECT_LT(canvas.At(9, 9).r, 100);
  EXPECT_EQ(canvas.At(9, 9).a, 255);
}

// Reads four bytes, lowest first, by shifting in the highest first. The cast to uint8_t matters
// where char is signed, as a byte of 0xFF would otherwise become -1 and overwrite the bits above.
// Bytes at to at + 3 must exist.
uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// The pixel at (x, y) from the top of a 32-bit bottom-up BMP, as the painter writes it.
Rgba BmpPixel(const std::string& bmp, int x, int y) {
  const int width = static_cast<int>(U32(bmp, 18)), height = static_cast<int>(U32(bmp, 22));
  // The last row is stored first: in a 3x2 picture, (2, 1) is pixel 2 of the data and (0, 0) is
  // pixel 3, at byte 12. Four-byte pixels need no padding at the end of a row.
  const size_t at = U32(bmp, 10) + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]), static_cast<uint8_t>(bmp[at]),
          static_cast<uint8_t>(bmp[at + 3])};
}

TEST(SamplePainterTest, BmpKeepsRowsColumnsAndAlpha) {
  // Unequal sides and pixels in opposite corners make a swapped axis or flipped row show.
  Canvas canvas(3, 2);
  canvas.Blend(0, 0, kRed);
  // Blended onto an empty canvas, a translucent colour must come back unchanged, not multiplied by
  // its alpha.
  canvas.Blend(2, 1, Rgba{0, 255, 0, 128});
  const std::string bmp = canvas.ToBmp();
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 14), 108u);  // a header with an alpha mask
  EXPECT_EQ(U32(bmp, 30), 3u);    // bit fields
  // The alpha mask, 14 bytes of file header and 52 more into the next one. It picks the top byte,
  // the one BmpPixel reads as alpha.
  EXPECT_EQ(U32(bmp, 66), 0xFF000000u);
  EXPECT_EQ(BmpPixel(bmp, 0, 0), kRed);
  EXPECT_EQ(BmpPixel(bmp, 2, 1), (Rgba{0, 255, 0, 128}));
  EXPECT_EQ(BmpPixel(bmp, 1, 0), kNone);
}

TEST(SampleArtTest, ItemLooksComeFromTheKindAndTheGradeWord) {
  const auto looks = tools::ReadItemLooks(
      "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\r\n"
      "1,Weapon,Sword,sword_legend21,n,sword_25,icon_sword_25,0,0\r\n"
      "2,Weapon,Sword,sword_legend1,n,sword_21,icon_sword_21,0,0\r\n"
      "3,Accessory,Orb,orb_rare1,n,ring_01,icon_ring_05,0,0\r\n"
      "4,Accessory,Ring,ring_normal1,n,ring_01,icon_ring_05,0,0\r\n");
  ASSERT_EQ(looks.count("icon_sword_25"), 1u);
  // The number after the word counts too: sword_legend21 gives 7 and sword_legend1 gives 6.
  EXPECT_EQ(looks.at("icon_sword_25").grade, 7);
  EXPECT_EQ(looks.at("sword_21").grade, 6);
  EXPECT_EQ(looks.at("icon_sword_21").subType, "Sword");
  // The first row naming a sprite decides it.
  EXPECT_EQ(looks.at("icon_ring_05").subType, "Orb");
}

// An atlas entry that names no texture or position yet. The name goes in unescaped, so it may hold
// no quotes or backslashes.
std::string Sprite(const std::string& name, int size) {
  return R"({"name": ")" + name + R"(", "pixelsPerUnit": 100, "rect": [)" + std::to_string(size) + ", " + std::to_string(size) + "]}";
}

platform::AssetJson ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return platform::AssetJson::parse(text.str());
}

std::string ReadBytes(const std::filesystem::path& path) {
  // Binary, so that line end translation can't alter a picture's bytes.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleArtTest, PaintsTheDesignedSpritesIntoOnePictureAndWritesOnlyWhatChanged) {
  test_support::ContentFolder content("sample_art");
  content.Write("tables/ItemTable.csv",
                "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
                "1,Weapon,Sword,sword_normal1,n,sword_01,icon_sword_01,0,0\n"
                "2,Weapon,Sword,sword_legend1,n,sword_21,icon_sword_21,0,0\n"
                "3,Weapon,Bow,bow_normal1,n,bow_01,icon_bow_01,0,0\n");
  // Three entries have a design, two have none, and the last names a texture of its own and must
  // be left alone.
  content.Write("atlas/ui/items.json", R"({"name": "items", "sprites": [)" + Sprite("icon_sword_01", 48) + ", " +
                                           Sprite("icon_sword_21", 48) + ", " + Sprite("icon_bow_01", 48) + ", " +
                                           Sprite("no_design_here", 16) + ", " + Sprite("sword_01_outline_mask", 48) +
                                           R"(, {"name": "own", "texture": "atlas/ui/own.bmp", "rect": [4, 4]}]})");
  content.Write("atlas/ui/own.bmp", "BM-not-really");
  const std::string out = content.path() + "/out";
  std::vector<std::string> messages;
  tools::SampleArtResult result = tools::BuildSampleArt(content.path(), out, messages);
  ASSERT_TRUE(result.ok) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(result.painted, 3u);
  // The entry's own texture reaches the output byte for byte, even though it is no real picture.
  EXPECT_EQ(ReadBytes(out + "/atlas/ui/own.bmp"), "BM-not-really");

  const platform::AssetJson atlas = ReadJson(out + "/atlas/ui/items.json");
  std::map<std::string, platform::AssetJson> byName;
  for (const auto& sprite : atlas["sprites"]) byName[sprite["name"].get<std::string>()] = sprite;
  for (const char* painted : {"icon_sword_01", "icon_sword_21", "icon_bow_01"}) {
    ASSERT_TRUE(byName[painted].contains("texture")) << painted;
    EXPECT_EQ(byName[painted]["texture"], "atlas/ui/items_art.bmp");
  }
  EXPECT_FALSE(byName["no_design_here"].contains("texture"));
  EXPECT_FALSE(byName["sword_01_outline_mask"].contains("texture"));
  EXPECT_EQ(byName["own"]["texture"], "atlas/ui/own.bmp");

  const std::string bmp = ReadBytes(out + "/atlas/ui/items_art.bmp");
  ASSERT_GT(bmp.size(), 54u);
  // Each sprite's place in the picture holds its own pixels: two kinds and two grades differ.
  auto pixels = [&](const std::string& name) {
    const int x = byName[name]["position"][0], y = byName[name]["position"][1];
    std::vector<uint32_t> out;
    for (int row = 0; row < 48; ++row)
      for (int column = 0; column < 48; ++column) {
        const Rgba p = BmpPixel(bmp, x + column, y + row);
        out.push_back((uint32_t{p.r} << 24) | (p.g << 16) | (p.b << 8) | p.a);
      }
    return out;
  };
  const auto normal = pixels("icon_sword_01"), legend = pixels("icon_sword_21"), bow = pixels("icon_bow_01");
  EXPECT_NE(normal, legend);
  EXPECT_NE(normal, bow);
  EXPECT_EQ(BmpPixel(bmp, byName["icon_bow_01"]["position"][0].get<int>() + 24, byName["icon_bow_01"]["position"][1].get<int>() + 24).a, 255);

  // Nothing changed: nothing is written; a changed atlas is written again.
  messages.clear();
  result = tools::BuildSampleArt(content.path(), out, messages);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.written, 0u);
  // Fewer sprites change the atlas and its picture alike; own.bmp stays as it was and isn't
  // counted.
  content.Write("atlas/ui/items.json", R"({"name": "items", "sprites": [)" + Sprite("icon_bow_01", 48) + "]}");
  result = tools::BuildSampleArt(content.path(), out, messages);
  EXPECT_EQ(result.written, 2u);  // the atlas and its picture
}

TEST(SampleArtTest, RefusesContentWithoutTheItemTable) {
  test_support::ContentFolder content("sample_art_no_table");
  // The atlas is there, so the missing table is what the single message must be about.
  content.Write("atlas/a.json", R"({"name": "a", "sprites": []})");
  std::vector<std::string> messages;
  EXPECT_FALSE(tools::BuildSampleArt(content.path(), content.path() + "/out", messages).ok);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ItemTable.csv"), std::string::npos);
}

// The sample content: every item icon the atlases hold is painted, and icons of different kinds
// (item type and sub type) differ in most of their pixels, so a player tells them apart.
TEST(SampleArtTest, EveryItemKindOfTheSampleContentHasAnIconOfItsOwn) {
  const std::string out = test_paths::TempFolder("rpg_sample_art_", "content");
  std::vector<std::string> messages;
  const tools::SampleArtResult result = tools::BuildSampleArt(test_paths::SourceDir() + "/content", out, messages);
  ASSERT_TRUE(result.ok) << (messages.empty() ? "" : messages.front());
  std::ifstream table(test_paths::SourceDir() + "/content/tables/ItemTable.csv");
  std::stringstream csv;
  csv << table.rdbuf();
  const auto looks = tools::ReadItemLooks(csv.str());

  const platform::AssetJson atlas = ReadJson(out + "/atlas/ui/common.json");
  const std::string bmp = ReadBytes(out + "/atlas/ui/common_art.bmp");
  std::map<std::string, std::vector<Rgba>> kindIcon;
  size_t icons = 0;
  for (const auto& sprite : atlas["sprites"]) {
    const std::string name = sprite["name"];
    const auto look = looks.find(name);
    // looks also holds the img names, which the icon_ prefix leaves out.
    if (look == looks.end() || name.rfind("icon_", 0) != 0) continue;
    if (look->second.itemType == "Pet" || look->second.itemType == "Title" || look->second.itemType == "Costume") continue;
    ++icons;
    ASSERT_TRUE(sprite.contains("position")) << name << " is not painted";
    const std::string kind = look->second.itemType + "/" + look->second.subType;
    // Goods are counted and must be painted but aren't compared; of each other kind only the first
    // icon is kept.
    if (kindIcon.count(kind) || look->second.itemType == "Goods") continue;
    // Creating the entry here is what makes the check above skip the kind's later icons.
    std::vector<Rgba>& pixels = kindIcon[kind];
    // Takes 48x48 pixels from the icon's place, so every kind's list has the same 2304 entries and
    // can be compared by index.
    for (int row = 0; row < 48; ++row)
      for (int column = 0; column < 48; ++column)
        pixels.push_back(BmpPixel(bmp, sprite["position"][0].get<int>() + column, sprite["position"][1].get<int>() + row));
  }
  // Guards the comparison against passing on few or no icons; 15 kinds already make 105 pairs.
  EXPECT_GT(icons, 100u);
  EXPECT_GE(kindIcon.size(), 15u);
  for (auto a = kindIcon.begin(); a != kindIcon.end(); ++a)
    for (auto b = std::next(a); b != kindIcon.end(); ++b) {
      size_t different = 0;
      for (size_t i = 0; i < a->second.size(); ++i) {
        const Rgba& p = a->second[i];
        const Rgba& q = b->second[i];
        // Alpha is left out. (200, 180, 40) against (180, 160, 30) adds up to 50 and still counts
        // as the same.
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++different;
      }
      // 2304 / 20 is 115 in whole numbers, so at least 116 pixels must differ.
      EXPECT_GT(different, a->second.size() / 20) << a->first << " and " << b->first << " look alike";
    }
  std::filesystem::remove_all(out);
}

}  // namespace
