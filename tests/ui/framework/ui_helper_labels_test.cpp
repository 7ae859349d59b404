/*
 * Checks the UI helper's colour lookups, remaining-time strings, sprite and outline setters, item
 * labels and sub type filter lists against fixed expected values. The tests share one fixture,
 * which installs a small text table, empties the helper's caches and supplies a fresh label for
 * the setters to write to. Results are read back from the label, image or material that was passed
 * in. Cached font materials and filter lists outlive a single call, so several checks depend on
 * what was built earlier in the same test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "platform/ui/font_material.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_helper.h"

namespace {

using platform::Color;
using std::chrono::seconds;

Color Code(uint32_t code) { return ItemExtension::ColorCodeToColor(code); }

class UIHelperTest : public ui_test::PopupTest {
 protected:
  UIHelperTest() {
    InstallTexts({{"day", "d "},       {"hours", "h "},    {"minutes", "m "},   {"seconds", "s "},  {"year", "y "},
                  {"month", "mo "},    {"all", "All"},     {"sword", "Sword"},  {"axe", "Axe"},     {"boot", "Boots"},
                  {"grade1", "Common"}, {"item_name_30501", "Short Sword"}, {"item_name_20001", "Red Potion"}});
    // The caches are static and would otherwise carry materials and filter lists from an earlier
    // test into this one. They are cleared after the texts are installed, so lists are built from
    // these texts.
    UIHelper::ResetCaches();
    label = engine->CreateNode("label")->AddComponent<platform::Label>();
  }
  ~UIHelperTest() override { UIHelper::ResetCaches(); }

  platform::Label* label = nullptr;
};

TEST_F(UIHelperTest, GradeAndUpgradeColours) {
  // Grades 0 and 8 lie outside the coloured range and give black instead of failing; the label
  // colour of grade 9 likewise falls back to the default.
  EXPECT_EQ(UIHelper::GetItemColorCode(static_cast<ItemGrade>(0)), "000000");
  EXPECT_EQ(UIHelper::GetItemColorCode(static_cast<ItemGrade>(8)), "000000");
  EXPECT_EQ(UIHelper::GetItemColorCode(ItemGrade::Rare), "e200ff");
  EXPECT_EQ(UIHelper::GetItemNameLabelColor(ItemGrade::Magic), Code(0x1764AB));
  EXPECT_EQ(UIHelper::GetItemNameLabelColor(static_cast<ItemGrade>(9)), UIHelper::DEFAULT_ITEM_GRADE_COLOR);
  EXPECT_EQ(UIHelper::GetTitleNameLabelColor(ItemGrade::Unique), Code(0xFF6F6F));
  EXPECT_EQ(UIHelper::DEFAULT_ITEM_GRADE_COLOR, Color(0, 0, 0, 1));
  EXPECT_EQ(UIHelper::POSITIVE_COLOR, Code(0x7FDB52));
  struct Case {
    int upgrade;
    bool isExp;
    uint32_t color;
  };
  // The plain colour is picked by bands: 0 and 3 share grey, 4 is in another, and 18 and 25 share
  // one. A negative upgrade is treated like 0. With isExp set a different scale applies, on which
  // 12 and 13 differ.
  for (const Case& c : {Case{0, false, 0xAAAAAA}, Case{3, false, 0xAAAAAA}, Case{4, false, 0x00DA1A}, Case{18, false, 0xE200FF},
                        Case{25, false, 0xE200FF}, Case{-5, false, 0xAAAAAA}, Case{12, true, 0xA65B00}, Case{13, true, 0xA60000}})
    EXPECT_EQ(UIHelper::GetItemUpgradeLabelColor(c.upgrade, c.isExp), Code(c.color)) << c.upgrade;
  EXPECT_EQ(UIHelper::GetStatChangeColor(true, true, true), Code(0xCA2ACC));
  EXPECT_EQ(UIHelper::GetStatChangeColor(true, true, false), Code(0x0FCFFF));
  EXPECT_EQ(UIHelper::GetStatChangeColor(false, true, false), Code(0x2ACC2A));
  EXPECT_EQ(UIHelper::GetStatChangeColor(false, false, false), Color::white());

  std::string text;
  // Both calls append to the text instead of replacing it, and the second leaves its tag open for
  // the caller to close.
  UIHelper::WrappingColorCode(text, "12", Code(0x0A8C01));
  UIHelper::AppendOpenColorColde(text, UIHelper::CHANGE_VALUE_COLOR_CODE);
  EXPECT_EQ(text, "<color=#0A8C01>12</color><color=#F69936>");
  EXPECT_EQ(UIHelper::GetNameText(ItemGrade::Normal), "<color=#555555>Common</color>");
  EXPECT_EQ(UIHelper::GetNameText(SubType::Sword), "Sword");
}

TEST_F(UIHelperTest, RemainingTimes) {
  struct Case {
    int64_t seconds;
    const char* remain;
    const char* forced;
    const char* detail;
    const char* str;
    const char* shortStr;
  };
  // Expected columns per duration. 93784 s is 86400 + 2 * 3600 + 3 * 60 + 4: the remain form keeps
  // the days alone, the detail form keeps everything as 1d02:03:04. From an hour up to a day the
  // seconds drop out unless forced, so 3661 gives 01:01 or 01:01:01s.
  const Case cases[] = {
      {0, "", "", "00:00", "", ""},
      {5, "05s", "05s", "00:05", "5s ", ""},
      {59, "59s", "59s", "00:59", "59s ", ""},
      {61, "01:01s", "01:01s", "01:01", "1m 1s ", ""},
      {3660, "01:01", "01:01:00s", "01:01:00", "1h 1m ", "1h "},
      {3661, "01:01", "01:01:01s", "01:01:01", "1h 1m 1s ", "1h "},
      {90000, "1d", "1d", "1d01:00:00", "1d 1h ", "1d 1h "},
      {93784, "1d", "1d", "1d02:03:04", "1d 2h 3m 4s ", "1d 2h "},
      {8640000, "100d", "100d", "100d00:00:00", "100d ", "100d "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(UIHelper::SecondsToRemain(c.seconds), c.remain);
    EXPECT_EQ(UIHelper::SecondsToRemain(c.seconds, true), c.forced);
    // A tick is 100 ns, so a second is 10,000,000 ticks.
    EXPECT_EQ(UIHelper::TicksToRemain(c.seconds * 10000000), c.remain);
    EXPECT_EQ(UIHelper::SecondsToRemainDetail(c.seconds), c.detail);
    // Units with a zero count are left out, and the trailing space belongs to the installed unit
    // texts. Passing true, as on the next line, drops minutes and seconds, which leaves nothing
    // for 61 s.
    EXPECT_EQ(UIHelper::TimeSpanToRemainStr(seconds(c.seconds), false), c.str);
    EXPECT_EQ(UIHelper::TicksToRemainStr(c.seconds * 10000000, true), c.shortStr);
  }
  EXPECT_EQ(UIHelper::MinutesToRemainStr(61.5, false), "1h 1m 30s ");

  // Into a reused buffer: no "s" after minutes and seconds; too small a buffer says how much it needs.
  std::array<char, 16> buffer{};
  int length = 0;
  EXPECT_TRUE(UIHelper::TrySecondsToRemain(61, buffer, length));
  EXPECT_EQ(std::string(buffer.data(), length), "01:01");
  EXPECT_TRUE(UIHelper::TrySecondsToRemain(93784, buffer, length));
  EXPECT_EQ(std::string(buffer.data(), length), "1d");
  EXPECT_TRUE(UIHelper::TrySecondsToRemain(7, buffer, length));
  EXPECT_EQ(std::string(buffer.data(), length), "07s");
  EXPECT_TRUE(UIHelper::TrySecondsToRemain(3599, buffer, length));
  EXPECT_EQ(std::string(buffer.data(), length), "59:59");
  EXPECT_TRUE(UIHelper::TrySecondsToRemain(0, buffer, length));
  EXPECT_EQ(length, 0);
  std::array<char, 3> small{};
  // Five characters are needed for 01:01 and three are there, so the call fails but reports 5.
  // With no room at all the length is -1, so a caller can't use it as a size without checking.
  EXPECT_FALSE(UIHelper::TryTimeSpanToRemain(seconds(61), small, length));
  EXPECT_EQ(length, 5);
  EXPECT_FALSE(UIHelper::TryTimeSpanToRemain(seconds(61), std::span<char>(), length));
  EXPECT_EQ(length, -1);

  // A duration in ticks with years of 365 days and months of 30.
  const int64_t day = 86400LL * 10000000;
  // 400 days split as 365 + 30 + 5, and 3661 s as 1 h 1 m 1 s.
  EXPECT_EQ(UIHelper::TimeToRemainStr(400 * day + 3661LL * 10000000, false), "1y 1mo 5d 1h 1m 1s ");
  EXPECT_EQ(UIHelper::TimeToRemainStr(400 * day + 3661LL * 10000000, true), "1y 1mo 5d 1h ");
  EXPECT_EQ(UIHelper::TimeToRemainStr(59LL * 10000000, true), "");
}

TEST_F(UIHelperTest, SpritesVisibilityAndOutlinedMaterials) {
  auto* image = engine->CreateNode("image")->AddComponent<platform::Image>();
  platform::Sprite sprite;
  UIHelper::SetSprite(image, nullptr);
  EXPECT_FALSE(image->enabled());
  UIHelper::SetSprite(image, &sprite);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite(), &sprite);
  platform::LogCapture capture;
  UIHelper::SetSprite(nullptr, &sprite);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "image 가 비었습니다. 연결을 확인하세요."));
  UIHelper::SetAlpha(image, 0.25f);
  EXPECT_EQ(image->color(), Color(1, 1, 1, 0.25f));
  UIHelper::SetActive(image, false);
  EXPECT_FALSE(image->node()->activeSelf());
  UIHelper::SetActive(nullptr, true);
  UIHelper::SetText(nullptr, "x");

  platform::FontMaterial base;
  base.name = "Body";
  label->SetFontMaterial(&base);
  // The label gets a separate material named after its old one plus the colour. The base must stay
  // unchanged, because other labels may use it.
  UIHelper::SetOutlineColor(label, Color(1, 0, 0, 1));
  const platform::FontMaterial* red = label->fontMaterial();
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->name, "Body_RGBA(1.000, 0.000, 0.000, 1.000)");
  EXPECT_EQ(red->outlineColor, Color(1, 0, 0, 1));
  EXPECT_TRUE(red->IsKeywordEnabled("OUTLINE_ON"));
  EXPECT_FALSE(base.IsKeywordEnabled("OUTLINE_ON"));
  // Keyed by the colour alone: another sample gets the same material.
  platform::FontMaterial other;
  other.name = "Title";
  EXPECT_EQ(UIHelper::GetFontMaterial(&other, Color(1, 0, 0, 1)), red);
  EXPECT_EQ(UIHelper::GetFontMaterial(&other, ItemGrade::Magic), UIHelper::GetFontMaterial(&base, Code(0x1764AB)));
}

TEST_F(UIHelperTest, ItemLabels) {
  LoadSampleTables();
  Item::ItemData sword(30501, 3, false);
  Item::ItemData potion(20001, 2, false);
  Item::FakeItemData preview(30501);
  ASSERT_NE(sword.Info(), nullptr);
  ASSERT_NE(potion.Info(), nullptr);

  sword.upgrade = 12;
  UIHelper::SetItemNameLabel(label, &sword);
  EXPECT_EQ(label->text(), "Short Sword +12");
  // A null sample is enough here because the setter has already cached a material for this grade's
  // colour.
  EXPECT_EQ(label->fontMaterial(), UIHelper::GetFontMaterial(nullptr, sword.Grade()));
  sword.upgrade = 0;
  UIHelper::SetItemNameLabel(label, &sword);
  EXPECT_EQ(label->text(), "Short Sword");
  UIHelper::SetItemNameLabel(label, nullptr);
  EXPECT_EQ(label->text(), "");

  UIHelper::SetItemTypeLabel(label, ItemType::Weapon);
  EXPECT_EQ(label->color(), Code(0xB33027));
  // Blue serves as a marker: a null type must clear the text without touching the colour.
  label->SetColor(Color(0, 0, 1, 1));
  UIHelper::SetItemTypeLabel(label, nullptr);
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
  UIHelper::SetItemTypeLabel(label, ItemType::Pet);
  EXPECT_EQ(label->color(), Code(0xAAAAAA));

  sword.level = 1234;
  UIHelper::SetItemLevelLabel(label, &sword);
  EXPECT_EQ(label->text(), "1,234");
  EXPECT_TRUE(label->node()->activeSelf());
  // A potion, a preview and a null item have no level to show. Each round puts text back and wakes
  // the node again, otherwise the second and third would pass on the state left by the first.
  for (const Item::ItemData* hidden : std::vector<const Item::ItemData*>{&potion, &preview, nullptr}) {
    label->SetText("x");
    UIHelper::SetItemLevelLabel(label, hidden);
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(label->node()->activeSelf());
    label->node()->SetActive(true);
  }

  sword.upgrade = 7;
  UIHelper::SetItemUpgradeLabel(label, &sword);
  EXPECT_EQ(label->text(), "+7");
  EXPECT_EQ(label->color(), Code(0x006DD5));
  UIHelper::SetItemUpgradeLabel(label, &potion);
  EXPECT_EQ(label->text(), "");

  // Counts: plain for usable items, with commas in grey for a preview.
  UIHelper::SetItemPromotionCountLabel(label, &potion);
  EXPECT_EQ(label->text(), "2");
  preview.count = 12345;
  UIHelper::SetItemPromotionCountLabel(label, &preview);
  EXPECT_EQ(label->text(), "12,345");
  EXPECT_EQ(label->color(), Code(0xC7C7C7));

  UIHelper::SetItemExplainLabel(label, &sword);
  EXPECT_FALSE(label->node()->activeSelf());
  // The label was hidden for the sword, so this also shows that the setter turns the node back on.
  UIHelper::SetItemExplainLabel(label, &potion);
  EXPECT_TRUE(label->node()->activeSelf());
  EXPECT_FALSE(label->text().empty());
  UIHelper::SetItemSubLabel(label, &sword);
  EXPECT_EQ(label->text(), "Sword");
}

TEST_F(UIHelperTest, SubTypeFiltersInTheirOrder) {
  std::vector<SubType> values;
  // Names and values run in parallel, and entry 0 is the All filter, paired with SubType::None as
  // the boots show. GetSubTypeOptionEnums builds the same pair of lists but returns the values and
  // fills the names.
  const std::vector<std::string>& weapon = UIHelper::GetSubTypeOptions(ItemType::Weapon, values);
  ASSERT_EQ(weapon.size(), 13u);
  EXPECT_EQ(weapon[0], "All");
  EXPECT_EQ(weapon[1], "Sword");
  EXPECT_EQ(weapon[4], "polearm");  // no text: the key
  EXPECT_EQ(values[4], SubType::Polearm);
  EXPECT_EQ(values[5], SubType::Mace);
  std::vector<std::string> names;
  EXPECT_EQ(UIHelper::GetSubTypeOptionEnums(ItemType::Boot, names), (std::vector<SubType>{SubType::None, SubType::Boot}));
  EXPECT_EQ(names, (std::vector<std::string>{"All", "Boots"}));
  EXPECT_EQ(UIHelper::GetSubTypeOptions(ItemType::Pet, values), (std::vector<std::string>{"All"}));
  EXPECT_EQ(UIHelper::GetSubTypeOptionEnums(ItemType::Usable, names).size(), 9u);
  EXPECT_EQ(names[4], "sub_wpn");
  // Fixed in the language of first use.
  InstallTexts({{"all", "Tout"}});
  EXPECT_EQ(UIHelper::GetSubTypeOptions(ItemType::Weapon, values)[0], "All");
}

}  // namespace
