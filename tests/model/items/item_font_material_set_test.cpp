/*
 * Exercises the lookup by grade that a font material set builds from its list, and the name label
 * that draws on it. The list is the source and the table is derived from it, so code that edits
 * the list by hand has to call OnEnable before the lookup follows. The label tests need real item
 * rows, because the label gets its text from the item's name key and its material from the item's
 * grade.
 */
#include "model/items/item_font_material_set.h"

#include <gtest/gtest.h>

#include <string>

#include "core/string_manager.h"
#include "item_tables_fixture.h"
#include "model/items/item_data.h"
#include "platform/ui/label.h"

namespace {

using Set = ItemFontMaterialSet;

Set MakeSet(std::initializer_list<std::pair<ItemGrade, const char*>> entries) {
  Set set;
  for (const auto& [grade, name] : entries) set.materials.push_back({grade, platform::FontMaterial{name, platform::Color::clear(), {}}});
  set.OnEnable();
  return set;
}

TEST(ItemFontMaterialSetTest, TheTableFollowsTheListAndKeepsTheFirstOfAGrade) {
  // Rare stands at positions 0 and 2; the lookup has to give the entry at 0, while Unique, which
  // is not listed, gives null.
  Set set = MakeSet({{ItemGrade::Rare, "rare"}, {ItemGrade::Normal, "normal"}, {ItemGrade::Rare, "rare_again"}});
  ASSERT_NE(set[ItemGrade::Rare], nullptr);
  EXPECT_EQ(set[ItemGrade::Rare]->name, "rare");
  EXPECT_EQ(set[ItemGrade::Normal]->name, "normal");
  EXPECT_EQ(set[ItemGrade::Unique], nullptr);

  // Enabling again after the list changed forgets the grades no longer listed.
  set.materials.erase(set.materials.begin());
  // The list is now normal, rare_again, so the Rare entry that lost to the first one before
  // becomes the one handed out.
  set.OnEnable();
  EXPECT_EQ(set[ItemGrade::Rare]->name, "rare_again");
  set.materials.clear();
  EXPECT_EQ(set[ItemGrade::Normal], nullptr);  // a stale table never reads past the list
}

TEST(ItemFontMaterialSetTest, ACopyHandsOutItsOwnMaterials) {
  const Set original = MakeSet({{ItemGrade::Magic, "magic"}});
  Set copy = original;
  copy.materials[0].material.name = "changed";
  // Comparing addresses and not names shows that the copy's lookup leads into its own list; a
  // table of raw pointers copied as it stands would still lead into the original.
  EXPECT_EQ(copy[ItemGrade::Magic], &copy.materials[0].material);
  EXPECT_EQ(original[ItemGrade::Magic]->name, "magic");
}

TEST(ItemFontMaterialSetTest, ReadingTheAssetBuildsTheTable) {
  Set set;
  // Grade 6 reads back as Legend. Two entries of one grade share one slot, hence the table size of
  // 1.
  set.ReadAssetText(R"({"materials": [{"grade": 6, "material": {"name": "legend"}},
                                       {"grade": 6, "material": {"name": "second"}}]})");
  ASSERT_NE(set[ItemGrade::Legend], nullptr);
  EXPECT_EQ(set[ItemGrade::Legend]->name, "legend");
  EXPECT_EQ(set.materialTable.size(), 1u);
}

class ItemNameLabelTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    AddItems(
        "1001,Weapon,Sword,sw,item_name_1001,sword_01,icon_sword_01,0,0\n"
        "2001,Armor,Metal,ar,item_name_2001,helm_01,icon_armor_01,0,0\n");
    AddWeapons("1001,Rare,3,true,,Melee,s\n");
    AddArmors("2001,Unique,2,true,gold,cloth_01\n");
    LoadToEnd();
  }
  // Unique is left out, so the helm 2001 has a row and a name but no material in this set.
  const Set set = MakeSet({{ItemGrade::Rare, "rare"}, {ItemGrade::Normal, "normal"}});
  const platform::FontMaterial previous{"previous", platform::Color::clear(), {}};
};

TEST_F(ItemNameLabelTest, TheLabelTakesTheGradesMaterialAndTheLocalisedName) {
  struct Case {
    int32_t itemNo;
    const platform::FontMaterial* material;
    std::string text;
  };
  const Case cases[] = {
      {1001, set[ItemGrade::Rare], StringManager::Instance()->GetText("item_name_1001")},
      // A grade the set does not list clears the material rather than keeping another grade's.
      {2001, nullptr, StringManager::Instance()->GetText("item_name_2001")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemNo);
    platform::Label label;
    label.SetFontMaterial(&previous);
    label.SetText("old");
    const Item::ItemData item(c.itemNo, 1, false);
    set.SetItemNameLabel(&label, &item);
    EXPECT_EQ(label.fontMaterial(), c.material);
    EXPECT_EQ(label.text(), c.text);
  }
}

TEST_F(ItemNameLabelTest, NoItemOrNoRowEmptiesTheTextAndNoLabelIsNothing) {
  platform::LogCapture capture;
  const Item::ItemData unknown(9999, 1, false);
  // Both cases, a null item and a number without a row, clear the text but keep the previous
  // material, unlike an item whose grade is merely unlisted.
  for (const Item::ItemData* item : {static_cast<const Item::ItemData*>(nullptr), &unknown}) {
    platform::Label label;
    label.SetFontMaterial(&previous);
    label.SetText("old");
    set.SetItemNameLabel(&label, item);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.fontMaterial(), &previous);
  }
  const Item::ItemData sword(1001, 1, false);
  set.SetItemNameLabel(nullptr, &sword);  // must not crash
}

}  // namespace
