// The HUD's controls and the built-in title pictures: every sprite a template's image names from the
// battle or title atlas, and the pictures the HUD's code sets by name from its template's
// properties, has an entry in its atlas and a painted design; the designs differ from each other.
#include "tools/sample_art_icons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/data_asset.h"
#include "test_paths.h"
#include "tools/sample_art.h"

namespace {

namespace fs = std::filesystem;
using tools::paint::Canvas;
using tools::paint::Rgba;

platform::AssetJson ReadJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return platform::AssetJson::parse(text.str());
}

using SpriteRef = std::pair<std::string, std::string>;  // atlas name, sprite name

// What the templates name: images' sprites of the battle and title atlases, and the sprites of the
// common atlas that the auto-battle button and the skill slot show by their properties.
void Collect(const platform::AssetJson& node, std::set<SpriteRef>& out) {
  if (node.is_array()) {
    for (const auto& item : node) Collect(item, out);
    return;
  }
  if (!node.is_object()) return;
  const auto image = [&out](const platform::AssetJson& properties) {
    if (!properties.contains("sprite") || !properties["sprite"].is_string()) return;
    const std::string atlas = properties.value("atlas", std::string("ui_common"));
    if (atlas == "ui_battle" || atlas == "ui_title") out.emplace(atlas, properties["sprite"].get<std::string>());
  };
  if (node.value("type", std::string()) == "Image") image(node);
  for (const char* key : {"spriteNone", "spriteAutoBattle", "spriteHold", "frameEmpty"})
    if (node.contains(key) && node[key].is_string()) out.emplace("ui_common", node[key].get<std::string>());
  for (const auto& [key, value] : node.items()) {
    if (key == "Image" && value.is_object()) image(value);
    Collect(value, out);
  }
}

size_t Opaque(const Canvas& canvas) {
  size_t count = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) count += canvas.At(x, y).a > 100 ? 1 : 0;
  return count;
}

TEST(SampleArtIconsTest, EveryControlPictureTheTemplatesNameHasAnAtlasEntryAndIsPainted) {
  const fs::path content = fs::path(test_paths::SourceDir()) / "content";
  std::set<SpriteRef> named;
  for (const auto& file : fs::recursive_directory_iterator(content / "templates"))
    if (file.path().extension() == ".json") Collect(ReadJson(file.path()), named);
  // The joystick, the attack and auto-battle buttons, the minimap's points, the title's mark and the
  // loading ring at least.
  for (const SpriteRef& expected : {SpriteRef{"ui_battle", "hud_joystick_knob"}, SpriteRef{"ui_battle", "hud_btn_attack"},
                                    SpriteRef{"ui_battle", "hud_minimap_point"}, SpriteRef{"ui_common", "icon_auto_battle_on"},
                                    SpriteRef{"ui_common", "frame_skill_empty"}, SpriteRef{"ui_title", "title_mark"},
                                    SpriteRef{"ui_title", "loading_ring"}})
    EXPECT_TRUE(named.contains(expected)) << expected.second;

  std::map<std::string, std::map<std::string, std::pair<int, int>>> atlases;  // atlas -> sprite -> size
  for (const auto& file : fs::directory_iterator(content / "atlas" / "ui")) {
    if (file.path().extension() != ".json") continue;
    const platform::AssetJson atlas = ReadJson(file.path());
    for (const auto& sprite : atlas["sprites"])
      atlases[atlas["name"]][sprite["name"]] = {sprite["rect"][0].get<int>(), sprite["rect"][1].get<int>()};
  }
  const tools::SampleLooks looks;
  for (const auto& [atlas, name] : named) {
    SCOPED_TRACE(atlas + "/" + name);
    const auto entry = atlases[atlas].find(name);
    ASSERT_NE(entry, atlases[atlas].end()) << "no atlas entry";
    Canvas canvas(entry->second.first, entry->second.second);
    ASSERT_TRUE(tools::PaintSampleSprite(name, looks, canvas)) << "no design";
    EXPECT_GT(Opaque(canvas), static_cast<size_t>(canvas.width() * canvas.height()) / 10) << "painted nearly nothing";
  }
}

TEST(SampleArtIconsTest, TheControlsLookDifferentAndUnknownNamesAreLeftAlone) {
  const char* names[] = {"hud_btn_attack", "hud_btn_round", "hud_btn_next", "hud_icon_repeat", "icon_auto_battle_off",
                         "icon_auto_battle_on", "icon_auto_battle_hold", "hud_joystick_base", "hud_joystick_knob",
                         "frame_skill_empty", "hud_minimap_point", "hud_arrow_up", "hud_sort_direction",
                         "hud_chevron_down", "title_mark", "loading_ring"};
  std::map<std::string, Canvas> painted;
  for (const char* name : names) {
    Canvas canvas(64, 64);
    ASSERT_TRUE(tools::PaintIconSprite(name, canvas)) << name;
    painted.emplace(name, std::move(canvas));
  }
  for (auto a = painted.begin(); a != painted.end(); ++a)
    for (auto b = std::next(a); b != painted.end(); ++b) {
      int different = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const Rgba p = a->second.At(x, y), q = b->second.At(x, y);
          different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) > 80 ? 1 : 0;
        }
      EXPECT_GT(different, 64 * 64 / 20) << a->first << " and " << b->first << " look alike";
    }
  Canvas untouched(16, 16);
  EXPECT_FALSE(tools::PaintIconSprite("icon_sword_01", untouched));
  EXPECT_EQ(Opaque(untouched), 0u);
}

// Item frames, rank badges and grade marks take their grade's colour from the name's grade word; the
// skills' icons their group's colour from the number; names outside the patterns stay unpainted.
TEST(SampleArtIconsTest, GradePicturesFollowTheGradeWordAndSkillIconsTheirGroup) {
  const auto centre = [](const char* name, int size) {
    Canvas canvas(size, size);
    EXPECT_TRUE(tools::PaintIconSprite(name, canvas)) << name;
    return canvas.At(size / 2, size / 2);
  };
  const auto far = [](Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; };
  EXPECT_TRUE(far(centre("frame_bg_normal", 32), centre("frame_bg_legend", 32)));
  EXPECT_TRUE(far(centre("frame_bg_rare", 32), centre("frame_bg_unique", 32)));
  EXPECT_TRUE(far(centre("rank_magic", 32), centre("rank_legend_1", 32)));
  EXPECT_TRUE(far(centre("grade_mark_superior", 20), centre("grade_mark_unique", 20)));
  // The second legend tier is its own word, not "legend" with a frame number.
  EXPECT_TRUE(far(centre("rank_legend2_0", 32), centre("rank_rare_0", 32)));
  Canvas rim(32, 32);
  ASSERT_TRUE(tools::PaintIconSprite("frame_fg_rare", rim));
  EXPECT_EQ(rim.At(16, 16).a, 0) << "the frame's rim leaves the icon visible";
  EXPECT_GT(rim.At(2, 16).a, 100);

  const auto corner = [](const char* name) {
    Canvas canvas(48, 48);
    EXPECT_TRUE(tools::PaintIconSprite(name, canvas)) << name;
    return canvas.At(2, 24);
  };
  EXPECT_TRUE(far(corner("skill_101"), corner("skill_201")));
  EXPECT_TRUE(far(corner("skill_201"), corner("skill_301")));
  EXPECT_TRUE(far(corner("skill_101"), corner("passive_1")));

  for (const char* name : {"frame_bg_bogus", "rank_", "skill_x1", "passive_"}) {
    Canvas canvas(32, 32);
    EXPECT_FALSE(tools::PaintIconSprite(name, canvas)) << name;
  }
}

}  // namespace
