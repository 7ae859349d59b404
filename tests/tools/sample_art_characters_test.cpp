// The skeletons' sample art: the art step writes every skeleton to the build folder with each
// attachment's region in a sheet of its own, gives the slots' attachments that no skin lists an
// entry at the skeleton's bounds, paints families a player tells apart, and writes only what changed.
#include "tools/sample_art_characters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/data_asset.h"
#include "support/content_folder.h"
#include "test_paths.h"
#include "tools/content_files.h"
#include "tools/sample_art_build.h"

namespace {

namespace fs = std::filesystem;
using tools::paint::Rgba;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

platform::AssetJson ReadJson(const fs::path& path) { return platform::AssetJson::parse(ReadBytes(path)); }

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// A 32-bit bottom-up BMP as the painter writes it, read by pixel from the top.
struct Sheet {
  std::string bmp;
  int width = 0, height = 0;
  explicit Sheet(std::string bytes) : bmp(std::move(bytes)) {
    if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0) return;
    width = static_cast<int>(U32(bmp, 18)), height = static_cast<int>(U32(bmp, 22));
  }
  Rgba At(int x, int y) const {
    const size_t at = U32(bmp, 10) + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]), static_cast<uint8_t>(bmp[at]),
            static_cast<uint8_t>(bmp[at + 3])};
  }
};

// The sample content built once for the tests that look at it.
class SampleSkeletonArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new std::string(test_paths::TempFolder("rpg_skeleton_art_", "content"));
    fs::remove_all(*out_);
    std::vector<std::string> messages;
    result_ = tools::BuildSampleArt(test_paths::SourceDir() + "/content", *out_, messages);
    if (!result_.ok) ADD_FAILURE() << (messages.empty() ? "" : messages.front());
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(*out_, ignored);
    delete out_;
  }

  const Sheet& SheetAt(const std::string& texture) {
    auto found = sheets_.find(texture);
    if (found == sheets_.end()) found = sheets_.emplace(texture, Sheet(ReadBytes(fs::path(*out_) / texture))).first;
    return found->second;
  }

  // The built entry of the skeleton that shows the attachment, or null.
  platform::AssetJson Entry(const std::string& skeleton, const std::string& attachment) {
    const platform::AssetJson data = ReadJson(fs::path(*out_) / "spine" / (skeleton + ".json"));
    for (const auto& skin : data["skeleton"].value("skins", platform::AssetJson::array()))
      for (const auto& entry : skin["attachments"])
        if (entry["name"] == attachment) return entry;
    return nullptr;
  }

  // The entry's picture sampled on a grid, so pictures of different sizes compare.
  std::vector<Rgba> Picture(const std::string& skeleton, const std::string& attachment) {
    const platform::AssetJson entry = Entry(skeleton, attachment);
    if (entry.is_null() || !entry.contains("texture")) {
      ADD_FAILURE() << skeleton << " " << attachment << " has no picture";
      return {};
    }
    const Sheet& sheet = SheetAt(entry["texture"]);
    const int x = entry["position"][0], y = entry["position"][1];
    const double w = entry["width"], h = entry["height"];
    std::vector<Rgba> grid;
    for (int row = 0; row < kGrid; ++row)
      for (int column = 0; column < kGrid; ++column)
        grid.push_back(sheet.At(x + static_cast<int>((column + 0.5) * w / kGrid), y + static_cast<int>((row + 0.5) * h / kGrid)));
    return grid;
  }

  static constexpr int kGrid = 24;
  static inline std::string* out_ = nullptr;
  static inline tools::SampleArtResult result_;
  std::map<std::string, Sheet> sheets_;
};

TEST_F(SampleSkeletonArt, EverySkeletonIsWrittenAndEveryAttachmentHasAPaintedRegionInItsSheet) {
  const fs::path source = fs::path(test_paths::SourceDir()) / "content" / "spine";
  size_t skeletons = 0, entries = 0;
  for (const fs::path& path : tools::FilesWith(source, ".json", true)) {
    const std::string relative = fs::relative(path, source).generic_string();
    ++skeletons;
    ASSERT_TRUE(fs::exists(fs::path(*out_) / "spine" / relative)) << relative;
    const platform::AssetJson skeleton = ReadJson(fs::path(*out_) / "spine" / relative)["skeleton"];
    std::map<std::string, platform::AssetJson> byName;
    for (const auto& skin : skeleton.value("skins", platform::AssetJson::array()))
      for (const auto& entry : skin["attachments"]) byName[entry["name"].get<std::string>()] = entry;
    // What a slot shows in the setup pose has an entry too.
    for (const auto& slot : skeleton.value("slots", platform::AssetJson::array())) {
      if (slot.contains("attachment")) {
        EXPECT_EQ(byName.count(slot["attachment"].get<std::string>()), 1u) << relative;
      }
    }
    for (const auto& [name, entry] : byName) {
      ++entries;
      ASSERT_TRUE(entry.contains("texture") && entry.contains("position")) << relative << " " << name;
      const Sheet& sheet = SheetAt(entry["texture"]);
      ASSERT_GT(sheet.width, 0) << entry["texture"];
      const int x = entry["position"][0], y = entry["position"][1];
      const int w = static_cast<int>(std::lround(entry["width"].get<double>()));
      const int h = static_cast<int>(std::lround(entry["height"].get<double>()));
      ASSERT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sheet.width && y + h <= sheet.height)
          << relative << " " << name << " at " << x << "," << y << " " << w << "x" << h << " in " << sheet.width << "x" << sheet.height;
      int opaque = 0;
      for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) opaque += sheet.At(x + column, y + row).a > 128;
      EXPECT_GT(opaque, w * h / 20) << relative << " " << name << " is (nearly) empty";
    }
  }
  EXPECT_EQ(result_.skeletons, skeletons);
  EXPECT_GT(entries, 700u);  // the hero's heads alone have hundreds
}

TEST_F(SampleSkeletonArt, ASecondRunOfTheSampleContentWritesNothing) {
  std::vector<std::string> messages;
  const tools::SampleArtResult again = tools::BuildSampleArt(test_paths::SourceDir() + "/content", *out_, messages);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.painted, result_.painted);
  EXPECT_EQ(again.written, 0u);
}

// Pictures a player must tell apart differ in a good share of their pixels (shape or colour).
TEST_F(SampleSkeletonArt, FamiliesAndPartsLookDifferent) {
  const struct {
    const char* skeletonA;
    const char* a;
    const char* skeletonB;
    const char* b;
  } pairs[] = {
      {"hero/body", "body/body_none", "npc/slime", "slime"},
      {"hero/body", "body/body_none", "npc/wolf", "wolf"},
      {"hero/body", "body/body_none", "npc/npc_smith", "npc_smith"},
      {"hero/body", "body/body_red", "hero/body", "body/body_blue"},
      {"npc/slime", "slime", "npc/wolf", "wolf"},
      {"npc/slime", "slime", "npc/king_slime", "king_slime"},
      {"npc/slime", "slime", "pet/pet_cat", "pet_cat"},
      {"npc/wolf", "wolf", "npc/summon_wolf", "summon_wolf"},
      {"npc/wolf", "wolf", "pet/pet_puppy", "pet_puppy"},
      {"npc/npc_smith", "npc_smith", "npc/npc_sage", "npc_sage"},
      {"npc/npc_merchant", "npc_merchant", "npc/npc_trainer", "npc_trainer"},
      {"npc/npc_keeper", "npc_keeper", "npc/merchant", "merchant"},
      {"npc/orc", "orc", "npc/skeleton", "skeleton"},
      {"npc/golem", "golem", "npc/dragon", "dragon"},
      {"npc/npc_smith", "npc_smith", "pet/pet_owl", "pet_owl"},
      {"pet/pet_cat", "pet_cat", "pet/pet_dragon", "pet_dragon"},
      {"hero/head", "human_head/human_head_01/human_head_01_01", "hero/head", "orc_head/orc_head_01/orc_head_01_01"},
      {"hero/head", "leather_01", "hero/head", "silk_01"},
      {"hero/body", "cloth_leather_09", "hero/body", "cloth_silk_09"},
  };
  for (const auto& pair : pairs) {
    const std::vector<Rgba> a = Picture(pair.skeletonA, pair.a), b = Picture(pair.skeletonB, pair.b);
    ASSERT_EQ(a.size(), b.size());
    // Of the pixels either shows, a third or more is shown by one only or in another colour.
    int shown = 0, differ = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const bool shownA = a[i].a > 128, shownB = b[i].a > 128;
      const int distance = std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
      shown += shownA || shownB;
      differ += shownA != shownB || (shownA && distance > 90);
    }
    EXPECT_GT(differ * 3, shown) << pair.a << " vs " << pair.b << ": " << differ << " of " << shown;
  }
}

TEST(SkeletonArtTest, SlotPicturesGetEntriesAtTheBoundsAndOnlyChangedSkeletonsAreWrittenAgain) {
  test_support::ContentFolder content("skeleton_art");
  content.Write("tables/ItemTable.csv", "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n");
  content.Write("atlas/a.json", R"({"name": "a", "sprites": []})");
  const std::string slime = R"({"name": "slime", "skeleton": {"bounds": {"x": -40, "y": 0, "width": 80, "height": 60},
    "bones": [{"name": "root"}, {"name": "top", "parent": "root", "y": 20}],
    "slots": [{"name": "body", "bone": "top", "attachment": "slime"}, {"name": "eye", "bone": "root"}],
    "skins": [{"name": "angry", "attachments": [{"slot": "eye", "name": "angry_eye"},
                                                 {"slot": "eye", "name": "own", "width": 4, "height": 4, "texture": "x.bmp", "position": [1, 2]}]}]}})";
  content.Write("spine/npc/slime.json", slime);
  const std::string bare = R"({"name": "fx", "skeleton": {"animations": [{"name": "spin", "duration": 1}]}})";
  content.Write("spine/fx/bare.json", bare);
  const std::string out = content.path() + "/out";
  std::vector<std::string> messages;
  tools::SampleArtResult result = tools::BuildSampleArt(content.path(), out, messages);
  ASSERT_TRUE(result.ok) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(result.skeletons, 2u);
  EXPECT_EQ(result.written, 4u);  // the atlas, two skeletons and one sheet
  EXPECT_EQ(ReadJson(out + "/spine/fx/bare.json"), platform::AssetJson::parse(bare));
  EXPECT_FALSE(fs::exists(out + "/spine/fx/bare_art.bmp"));

  const platform::AssetJson skins = ReadJson(out + "/spine/npc/slime.json")["skeleton"]["skins"];
  ASSERT_EQ(skins.size(), 2u);
  ASSERT_EQ(skins[1]["name"], "default");
  // Over the bounds, whose centre (0, 30) sits 10 above the slot's bone.
  const platform::AssetJson body = skins[1]["attachments"][0];
  EXPECT_EQ(body["slot"], "body");
  EXPECT_EQ(body["name"], "slime");
  EXPECT_EQ(body["width"], 80);
  EXPECT_EQ(body["height"], 60);
  EXPECT_EQ(body["x"], 0);
  EXPECT_EQ(body["y"], 10);
  EXPECT_EQ(body["texture"], "spine/npc/slime_art.bmp");
  // A skin's entry without a size gets the bounds too, in a region of its own; a picture of its own stays.
  const platform::AssetJson eye = skins[0]["attachments"][0];
  EXPECT_EQ(eye["width"], 80);
  EXPECT_EQ(eye["y"], 30);
  EXPECT_NE(eye["position"], body["position"]);
  EXPECT_EQ(skins[0]["attachments"][1]["texture"], "x.bmp");
  EXPECT_EQ(skins[0]["attachments"][1]["position"], (platform::AssetJson{1, 2}));
  const Sheet sheet(ReadBytes(out + "/spine/npc/slime_art.bmp"));
  EXPECT_GE(sheet.width, 80);
  EXPECT_GE(sheet.height, 60);

  // The same sources write nothing; a changed skeleton writes itself and its sheet only.
  result = tools::BuildSampleArt(content.path(), out, messages);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.written, 0u);
  std::string wider = slime;
  wider.replace(wider.find("\"width\": 80"), 11, "\"width\": 90");
  content.Write("spine/npc/slime.json", wider);
  result = tools::BuildSampleArt(content.path(), out, messages);
  EXPECT_EQ(result.written, 2u);
  EXPECT_EQ(ReadJson(out + "/spine/npc/slime.json")["skeleton"]["skins"][1]["attachments"][0]["width"], 90);

  // A skeleton that is not JSON, or whose entry has a field of the wrong kind, fails the step with its place.
  for (const char* broken : {"{", R"({"skeleton": {"slots": [{"name": "a", "bone": "root"}],
                                     "skins": [{"name": "s", "attachments": [{"slot": "a", "name": "b", "image": 3}]}]}})"}) {
    content.Write("spine/npc/broken.json", broken);
    messages.clear();
    EXPECT_FALSE(tools::BuildSampleArt(content.path(), out, messages).ok) << broken;
    ASSERT_FALSE(messages.empty()) << broken;
    EXPECT_NE(messages[0].find("broken.json: error:"), std::string::npos) << messages[0];
  }
}

}  // namespace
