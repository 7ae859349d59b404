// The windows' own pictures and the effects' parts: the members of each family (buffs, damage
// glyphs, empty equipment slots, stat arrows, effect parts) are told apart, and a name of no
// design paints nothing.
#include "tools/sample_art_window_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sample_art_fx.h"

namespace {

using tools::paint::Canvas;

// The pixels of a picture, or empty when the painter has no design for it.
std::vector<uint8_t> Pixels(bool (*paint)(const std::string&, Canvas&), const std::string& name, int w, int h) {
  Canvas canvas(w, h);
  // An empty result can only mean no design, since a painted picture of w by h gives 4 * w * h
  // bytes: 9216 for 48x48.
  if (!paint(name, canvas)) return {};
  std::vector<uint8_t> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto c = canvas.At(x, y);
      // Alpha is kept too, so pictures that differ only in transparency count as different.
      out.insert(out.end(), {c.r, c.g, c.b, c.a});
    }
  return out;
}

// Names are compared only within their family, so all of them share one painter and one size.
struct Family {
  const char* what;
  bool (*paint)(const std::string&, Canvas&);
  int width, height;
  std::vector<std::string> names;
};

TEST(SampleArtWindowIcons, EachFamilysPicturesArePaintedAndDifferFromEachOther) {
  std::vector<std::string> glyphs;
  // One name for each of the 38 characters, from dmg_font_0 to dmg_font_Z.
  for (const char c : std::string("0123456789.-ABCDEFGHIJKLMNOPQRSTUVWXYZ")) glyphs.push_back(std::string("dmg_font_") + c);
  const std::vector<Family> families = {
      {"buffs", tools::PaintWindowIconSprite, 48, 48,
       {"icon_buff_rebirth", "icon_buff_online", "icon_buff_poison", "icon_buff_heal", "icon_buff_stun", "icon_buff_purify",
        "icon_buff_barrier", "icon_buff_plague", "icon_buff_provoke"}},
      {"damage glyphs", tools::PaintWindowIconSprite, 26, 32, glyphs},
      {"empty slots", tools::PaintWindowIconSprite, 64, 64,
       {"slot_item_icon_Weapon", "slot_item_icon_SubWeapon", "slot_item_icon_Armor", "slot_item_icon_Boot",
        "slot_item_icon_Accessory1", "slot_item_icon_Accessory2"}},
      {"stat changes", tools::PaintWindowIconSprite, 24, 24, {"stat_change_up", "stat_change_down", "stat_change_equal"}},
      {"stat raises", tools::PaintWindowIconSprite, 64, 64,
       {"icon_up_p_dam", "icon_up_s_dam", "icon_up_maxhp", "icon_up_p_def", "icon_up_s_def", "icon_up_gold", "icon_up_exp",
        "icon_pet_up_move"}},
      {"shop goods", tools::PaintWindowIconSprite, 64, 64,
       {"shop_gold_s", "shop_gold_l", "shop_gem_s", "shop_gem_l", "shop_box", "shop_ticket", "shop_mileage", "shop_weekly_pack"}},
      {"effect parts", tools::PaintFxPart, 64, 64,
       {"spark", "slash", "burst", "cast", "ring", "shield", "halo", "light", "beam", "fireball", "bullet", "arrow", "breath",
        "meteor", "fog"}},
  };
  for (const Family& family : families) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const std::string& name : family.names) {
      // Pushed even when empty, which keeps the indexes of pictures and family.names in step for
      // the messages below.
      pictures.push_back(Pixels(family.paint, name, family.width, family.height));
      EXPECT_FALSE(pictures.back().empty()) << family.what << ": " << name << " has no design";
    }
    // Starting b after a visits each pair once: the 38 glyphs make 38 * 37 / 2 = 703 comparisons.
    // A single differing byte is enough to pass, and two names without a design fail here as well,
    // both being empty.
    for (size_t a = 0; a < pictures.size(); ++a)
      for (size_t b = a + 1; b < pictures.size(); ++b)
        EXPECT_TRUE(pictures[a] != pictures[b]) << family.what << ": " << family.names[a] << " looks like " << family.names[b];
  }
}

TEST(SampleArtWindowIcons, NamesOfNoDesignPaintNothing) {
  // The first three begin like real names, so a painter that went by the prefix alone would fail.
  for (const char* name : {"icon_buff_unknown", "dmg_font_%", "slot_item_icon_Hat", "no_such_picture"})
    EXPECT_TRUE(Pixels(tools::PaintWindowIconSprite, name, 32, 32).empty()) << name;
  // The effect painter takes bare part names, so it is asked separately.
  EXPECT_TRUE(Pixels(tools::PaintFxPart, "no_such_effect", 32, 32).empty());
}

}  // namespace
