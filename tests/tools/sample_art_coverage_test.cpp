// Every picture the content names is painted by the art step: each sprite of each atlas and each
// attachment of each skeleton comes out with a region of its sheet that shows something, and each
// skeleton shows at least one attachment (one without draws as a plain quad of its bounds). A new
// name without a design fails here, listed by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/data_asset.h"
#include "test_paths.h"
#include "tools/sample_art_build.h"

namespace {

namespace fs = std::filesystem;

// Atlas sprites that nothing in the content or the code names: left unpainted on purpose (each is a
// full-screen backdrop that would double the map sheet). The test below checks they stay unnamed.
const std::set<std::string> kNamedByNothing = {"town_bg", "field_101_bg"};
// The weapons' outline masks ("<weapon>_outline_mask", 129 of 96 x 96 pixels, a third of the hero
// sheet): only the address function of the upgrade glow builds their names, and nothing calls it.
constexpr const char* kOutlineMask = "_outline_mask";
constexpr const char* kOutlineMaskAddress = "WeaponOutlineSprite";

bool IsOutlineMask(const std::string& name) {
  const std::string suffix = kOutlineMask;
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// Whether any pixel of the region of a 32-bit bottom-up BMP is not fully transparent; false for a
// region outside the sheet.
bool ShowsSomething(const std::string& bmp, int x, int y, int w, int h) {
  if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0) return false;
  const int width = static_cast<int>(U32(bmp, 18)), height = static_cast<int>(U32(bmp, 22));
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return false;
  const size_t data = U32(bmp, 10);
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) {
      const size_t at = data + (static_cast<size_t>(height - 1 - row) * width + column) * 4 + 3;
      if (at < bmp.size() && bmp[at] != 0) return true;
    }
  return false;
}

// Whether the text holds the name as a whole word (not as a part of a longer name).
bool NamesWord(const std::string& text, const std::string& name) {
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
    if ((at == 0 || !word(text[at - 1])) && (at + name.size() >= text.size() || !word(text[at + name.size()]))) return true;
  return false;
}

class SampleArtCoverage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new std::string(test_paths::TempFolder("rpg_art_coverage_", "content"));
    fs::remove_all(*out_);
    std::vector<std::string> messages;
    ok_ = tools::BuildSampleArt(test_paths::SourceDir() + "/content", *out_, messages).ok;
    for (const std::string& message : messages) ADD_FAILURE() << message;
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(*out_, ignored);
    delete out_;
  }

  // Why the built entry has no picture, or empty when it has one.
  static std::string Unpainted(const platform::AssetJson& entry, const char* sizeKey) {
    if (!entry.contains("texture") || !entry["texture"].is_string()) return "no texture";
    // A sprite with a picture file of its own and no position is that whole file.
    const platform::AssetJson at = entry.value("position", platform::AssetJson::array({0, 0}));
    if (!at.is_array() || at.size() != 2) return "no position";
    int w = 0, h = 0;
    if (std::string(sizeKey) == "rect") {
      w = entry["rect"][0].get<int>(), h = entry["rect"][1].get<int>();
    } else {
      w = std::max(1, static_cast<int>(std::lround(entry.value("width", 0.0))));
      h = std::max(1, static_cast<int>(std::lround(entry.value("height", 0.0))));
    }
    const std::string texture = entry["texture"].get<std::string>();
    auto sheet = sheets_.find(texture);
    if (sheet == sheets_.end()) sheet = sheets_.emplace(texture, ReadBytes(fs::path(*out_) / texture)).first;
    if (!ShowsSomething(sheet->second, at[0].get<int>(), at[1].get<int>(), w, h)) return "a blank or missing region of " + texture;
    return {};
  }

  static inline std::string* out_ = nullptr;
  static inline bool ok_ = false;
  static inline std::map<std::string, std::string> sheets_;
};

TEST_F(SampleArtCoverage, EveryAtlasSpriteIsPainted) {
  ASSERT_TRUE(ok_);
  std::vector<std::string> unpainted;
  size_t sprites = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(fs::path(*out_) / "atlas")) {
    if (file.path().extension() != ".json") continue;
    const platform::AssetJson atlas = platform::AssetJson::parse(ReadBytes(file.path()));
    const std::string where = fs::relative(file.path(), *out_).generic_string();
    for (const platform::AssetJson& sprite : atlas.value("sprites", platform::AssetJson::array())) {
      const std::string name = sprite.value("name", std::string());
      ++sprites;
      if (kNamedByNothing.count(name) != 0 || IsOutlineMask(name)) continue;
      if (const std::string why = Unpainted(sprite, "rect"); !why.empty()) unpainted.push_back(where + " " + name + ": " + why);
    }
  }
  EXPECT_GT(sprites, 1000u);
  std::string list;
  for (const std::string& line : unpainted) list += "\n  " + line;
  EXPECT_TRUE(unpainted.empty()) << unpainted.size() << " sprites without a picture:" << list;
}

TEST_F(SampleArtCoverage, EverySkeletonShowsPaintedAttachments) {
  ASSERT_TRUE(ok_);
  std::vector<std::string> unpainted;
  size_t skeletons = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(fs::path(*out_) / "spine")) {
    if (file.path().extension() != ".json") continue;
    ++skeletons;
    const platform::AssetJson data = platform::AssetJson::parse(ReadBytes(file.path()));
    const std::string where = fs::relative(file.path(), *out_).generic_string();
    const platform::AssetJson skeleton = data.value("skeleton", platform::AssetJson::object());
    // A slot shows its setup attachment or what a skin puts in it (the hero's parts).
    bool shows = false;
    for (const platform::AssetJson& slot : skeleton.value("slots", platform::AssetJson::array()))
      shows = shows || !slot.value("attachment", std::string()).empty();
    for (const platform::AssetJson& skin : skeleton.value("skins", platform::AssetJson::array()))
      shows = shows || !skin.value("attachments", platform::AssetJson::array()).empty();
    if (!shows || skeleton.value("slots", platform::AssetJson::array()).empty())
      unpainted.push_back(where + ": no slot shows an attachment (it draws as a plain quad)");
    for (const platform::AssetJson& skin : skeleton.value("skins", platform::AssetJson::array()))
      for (const platform::AssetJson& entry : skin.value("attachments", platform::AssetJson::array()))
        if (const std::string why = Unpainted(entry, "size"); !why.empty())
          unpainted.push_back(where + " " + skin.value("name", std::string()) + "/" + entry.value("name", std::string()) + ": " + why);
  }
  EXPECT_GT(skeletons, 40u);
  std::string list;
  for (const std::string& line : unpainted) list += "\n  " + line;
  EXPECT_TRUE(unpainted.empty()) << unpainted.size() << " attachments without a picture:" << list;
}

// The sprites left unpainted stay so only while no template, map, table or code names them (nor
// builds the outline masks' names).
TEST_F(SampleArtCoverage, TheUnpaintedSpritesAreNamedByNothing) {
  const fs::path source = test_paths::SourceDir();
  std::vector<std::string> named;
  for (const char* folder : {"content", "src"})
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(source / folder)) {
      const std::string extension = file.path().extension().string();
      if (!file.is_regular_file() || (extension != ".json" && extension != ".csv" && extension != ".cpp" && extension != ".h")) continue;
      if (fs::relative(file.path(), source).generic_string().rfind("content/atlas/", 0) == 0) continue;
      const std::string text = ReadBytes(file.path());
      const std::string relative = fs::relative(file.path(), source).generic_string();
      for (const std::string& name : kNamedByNothing)
        if (NamesWord(text, name)) named.push_back(name + " in " + relative);
      if (relative.rfind("src/resources/resource_manager.", 0) != 0 && text.find(kOutlineMaskAddress) != std::string::npos)
        named.push_back(std::string("the outline masks (") + kOutlineMaskAddress + ") in " + relative);
    }
  std::string list;
  for (const std::string& line : named) list += "\n  " + line;
  EXPECT_TRUE(named.empty()) << "named now, so they need a design:" << list;
}

}  // namespace
