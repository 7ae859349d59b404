// A monster row on its own: its row string, look addresses, colour and skill numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/field_monster_info.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// A monster row has 48 columns. Leaving out the two of drop10 and writing the projectile twice
// gives 47 values.
TEST(FieldMonsterRowString, FortySevenValuesWithTheProjectileTwiceAndNoTenthSlot) {
  FieldMonsterInfo row;
  row.no = 10001;
  row.name = "mob_slime";
  row.stage = 305;
  row.sub_type = MonsterSubType::Boss;
  row.img = "slime";
  row.img_color = "#FF8000";
  row.mob_img = "icon_slime";
  // Floats are written in their short form, 1.2 and 0.8, not with the longer digits of the double
  // they widen to.
  row.scale = 1.2f;
  row.disposition = -1;
  row.range = 80;
  row.min_range = 10;
  row.projectile = "arrow";
  row.visibility = 400;
  row.level = 7;
  row.hp = 1234.5;
  row.p_dam = 10;
  row.s_dam = 0.1;
  row.p_def = 2;
  row.s_def = 3;
  row.a_spd = 0.8f;
  row.m_spd = 60;
  row.dam_reduce = 0.25f;
  // The largest 64-bit unsigned value: it shows that exp is written whole, without a sign and
  // without passing through a double, which would round it.
  row.exp = 18446744073709551615ull;
  // An empty text still takes its place, as two commas in a row.
  row.sound = "";
  row.skill1 = 11;
  row.skill2 = 12;
  row.skill1_prob = 30;
  row.skill2_prob = 40;
  row.drop1 = 1001;
  row.drop1_prob = 10000;
  row.drop8 = 1008;
  row.drop8_prob = 5;
  row.drop9 = 1009;
  row.drop9_prob = 9;
  // Filled on purpose, so the missing 1010 in the result shows that the slot is left out and not
  // just empty.
  row.drop10 = 1010;
  row.drop10_prob = 10;
  FieldMonsterTableInAsset asset;
  EXPECT_EQ(asset.GetDataString(row),
            "10001,mob_slime,305,1,slime,#FF8000,icon_slime,1.2,-1,80,10,arrow,arrow,400,7,1234.5,10,0.1,2,3,0.8,60,"
            "0.25,18446744073709551615,,11,12,30,40,1001,10000,0,0,0,0,0,0,0,0,0,0,0,0,1008,5,1009,9");
}

TEST(MonsterInfo, LookAddressesAndColour) {
  struct Case {
    const char* img;
    std::optional<std::string> spine;
  };
  // An img that starts with "char_" has no spine address, nor has an empty one. The prefix is
  // compared with its case, so "Char_01" does get one.
  const Case cases[] = {{"slime", "spine/npc/slime"}, {"char_01", std::nullopt}, {"", std::nullopt},
                        {"Char_01", "spine/npc/Char_01"}};
  for (const Case& c : cases) {
    MonsterInfo row;
    row.img = c.img;
    EXPECT_EQ(row.SpineDataAddress(), c.spine) << c.img;
    // Asked a second time, because a repeated call must give the same answer, also when there is
    // no address.
    EXPECT_EQ(row.SpineDataAddress(), c.spine) << c.img;
    EXPECT_EQ(row.SpriteLibraryAddress(), c.img);
  }

  const platform::Color white = platform::Color::white();
  // A colour needs a # and exactly six hex digits, in either case; anything else gives white.
  // "#FF8000" has 80 in the middle, which is 128 of 255.
  const std::pair<const char*, platform::Color> colours[] = {
      {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}}, {"#00ff7f", {0.0f, 1.0f, 127.0f / 255.0f, 1.0f}},
      {"", white}, {"FF8000", white}, {"#FFF", white}, {"#FF80001", white}, {"#GG8000", white}, {"##FF80", white}};
  for (const auto& [code, colour] : colours) {
    MonsterInfo row;
    row.img_color = code;
    EXPECT_EQ(row.ImgColor(), colour) << code;
  }
  MonsterInfo ranged;
  // The projectile name alone decides this; no range is set in either check.
  EXPECT_FALSE(ranged.IsRangeAttack());
  ranged.projectile = "arrow";
  EXPECT_TRUE(ranged.IsRangeAttack());
}

// Without the monster skill table no number finds its row (the sample monsters' rows are found in
// the skill tests).
TEST(MonsterInfo, SkillNumbersWithoutARowAreLoggedAndLeftOut) {
  struct Case {
    int skill1;
    int skill2;
    std::vector<std::string> errors;
  };
  // 0 and -1 mean no skill and are passed over in silence. A positive number without a row is
  // logged once, in slot order.
  const Case cases[] = {{0, 7, {"not find monster skill. no:7"}},
                        {3, -1, {"not find monster skill. no:3"}},
                        {0, 0, {}},
                        {4, 5, {"not find monster skill. no:4", "not find monster skill. no:5"}}};
  for (const Case& c : cases) {
    MonsterInfo row;
    row.skill1 = c.skill1;
    row.skill2 = c.skill2;
    platform::LogCapture capture;
    EXPECT_TRUE(row.SkillDatas().empty());
    EXPECT_TRUE(row.SkillRates().empty());
    EXPECT_EQ(row.SkillDatas().size(), row.SkillRates().size());
    // Filled once: a second look logs nothing more.
    std::vector<std::string> skillErrors;
    // Other errors may be logged along the way, so just the messages about a skill number are
    // compared.
    for (const std::string& text : capture.Texts(LogLevel::Error))
      if (text.starts_with("not find monster skill.")) skillErrors.push_back(text);
    EXPECT_EQ(skillErrors, c.errors);
  }
  MonsterInfo a;
  FieldMonsterInfo b;
  EXPECT_TRUE(a.SkillClipNames().empty());
  // Both rows answer with the very same empty list object, not with one each.
  EXPECT_EQ(&a.SkillClipNames(), &b.SkillClipNames());
}

}  // namespace
