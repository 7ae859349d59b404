// The shared item widgets over the sample tables: the stat display order, the option rows and their
// comparison with a worn item, the option list, the equipment icon and the transfer-target list,
// the group bar, the selectable reward list and the grade badge table.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_revision.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "platform/asset.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/template_asset.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_frame_size.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/item_window_fixture.h"
#include "ui/windows/inventory/stat_display_order.h"
#include "ui/windows/inventory/ui_item_grade_data.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/ui_upgrade_gem.h"
#include "ui/windows/inventory/ui_wealth_frame.h"
#include "data/constant_data.h"

namespace {

using inventory_test::ItemWindowTest;

constexpr int32_t kSword = 30501;       // Normal rank 1: speed 1, PhysicalDamage 20 (main), PhysicalCritical 0.1
constexpr int32_t kBow = 31001;         // speed 1.2, PhysicalDamage 16, Range 250
constexpr int32_t kArmor = 60001;       // PhysicalDefence and MaxHP, both main
constexpr int32_t kRareSword = 30513;   // Rare rank 1; 30513 to 30516 Rare, 30517 to 30520 Unique

// The children shared by the detail rows and the upgrade row. The text has no enclosing brackets,
// so a caller can append further siblings before closing the list. The change picture sits inside
// a holder, "Change", that starts switched off.
const char* kRowChildren = R"(
  {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Label"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
  {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
  {"name": "Change", "active": false, "components": [{"type": "RectTransform"}],
   "children": [{"name": "Img", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "Upgrade", "active": false},
  {"name": "UpgradeLabel", "components": [{"type": "RectTransform"}, {"type": "Label"}]})";

// The closing brackets come after the optional "UpValue" child, so the JSON is complete with or
// without it. The up, down and equal names are the sprite names that the tests later read back
// through Picture().
std::string DetailRow(const std::string& name, bool withUpValue) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "HorizontalLayoutGroup"},
    {"type": "UIItemStatDescriptionDetail", "up": "stat_change_up", "down": "stat_change_down", "equal": "stat_change_equal"}],
    "children": [)" + kRowChildren +
         (withUpValue ? R"(, {"name": "UpValue", "components": [{"type": "RectTransform"}, {"type": "Label"}]})" : "") + "]}";
}

// Gives "" both for no image and for an image without a sprite, which lets a table of cases write
// "no picture" as an empty string.
std::string Picture(const platform::Image* image) {
  return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : "";
}

// Exact comparison is enough here, because the expected colours are copied from the row's own
// colour fields and are not computed.
bool SameColor(platform::Color a, platform::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Each helper writes a widget's node tree as JSON, has Make() build it and returns the component
// on the root node. The child names and the bindings in the JSON are what the widgets' fields are
// filled from, so they have to match the widgets.
class ItemWidgetsTest : public ItemWindowTest {
 protected:
  UIItemStatDescriptionDetail* Row(bool withUpValue = true) {
    return Make(DetailRow("Row", withUpValue))->GetComponent<UIItemStatDescriptionDetail>();
  }
  // An option list of `rows` rows with the divider after the first.
  EquipItemStatDescList* List(int rows) {
    std::string children;
    for (int i = 0; i < rows; ++i) {
      children += (i > 0 ? ", " : "") + DetailRow("Row" + std::to_string(i), false);
      // The divider is a sibling of the rows, so its position can be checked as a sibling index
      // relative to a row.
      if (i == 0) children += R"(, {"name": "MainStatDownLine"})";
    }
    return Make(R"({"name": "List", "components": [{"type": "RectTransform"}, {"type": "EquipItemStatDescList"}], "children": [
      {"name": "Rows", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}], "children": [)" + children + R"(]},
      {"name": "TxtExplain", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})")
        ->GetComponent<EquipItemStatDescList>();
  }
  // The name is a parameter because the transfer list needs several cells side by side. The button
  // reaches OnBtnSelect through an event binding in the JSON, so a Click() in a test takes the
  // same path as a tap. Both lock nodes start switched off.
  std::string IconJson(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "EquipItemIcon"}], "children": [
      {"name": "ImgEquipIcon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "TxtLevel", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
      {"name": "TxtCount", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
      {"name": "BtnSelect", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "EventBinding", "bindings": [{"event": "onClick", "component": "EquipItemIcon", "call": "OnBtnSelect"}]}]},
      {"name": "ObjImgLock", "active": false},
      {"name": "TxtLockMessage", "active": false, "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})";
  }
  EquipItemIcon* Icon() { return Make(IconJson("Icon"))->GetComponent<EquipItemIcon>(); }
};

TEST_F(ItemWidgetsTest, TheDisplayOrderPutsUnlistedOptionsFirstThenTheListedInTheirOrder) {
  StatDisplayOrder order;
  // MaxHP is listed twice on purpose. Its repeat still takes up position 2, so Range is at 3,
  // while MaxHP itself answers with its first position, 0.
  order.optionList = {ItemOption::MaxHP, ItemOption::PhysicalDamage, ItemOption::MaxHP, ItemOption::Range};
  struct Case {
    std::vector<ItemOption> options;
    std::vector<ItemOption> sorted;
  };
  // In the second case Luck is not listed and has order -1, so it comes before Range at 3 although
  // it was given after it.
  const std::vector<Case> cases = {
      {{ItemOption::Range, ItemOption::PhysicalDamage, ItemOption::MaxHP},
       {ItemOption::MaxHP, ItemOption::PhysicalDamage, ItemOption::Range}},
      {{ItemOption::Range, ItemOption::Luck}, {ItemOption::Luck, ItemOption::Range}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Each case starts without a list, so Sort() has to create one, even when there are no options
    // to sort.
    std::optional<std::vector<ItemOption>> list;
    EXPECT_EQ(order.Sort(list, c.options), c.sorted);
    ASSERT_TRUE(list.has_value()) << "a missing list is made";
  }
  EXPECT_EQ(order.GetOrder(ItemOption::MaxHP), 0) << "the first position wins";
  EXPECT_EQ(order.GetOrder(ItemOption::Range), 3);
  EXPECT_EQ(order.GetOrder(ItemOption::Luck), -1);

  // The sample order loads as an asset of its type.
  auto asset = platform::AssetTypeRegistry::Create(StatDisplayOrder::TYPE_NAME);
  ASSERT_NE(asset, nullptr);
  std::ifstream file(built + "/ui_data/stat_display_order.json");
  ASSERT_TRUE(file.good());
  // The asset is read through its base type and cast afterwards, so the cast also shows that the
  // registry created the right type for the name.
  asset->ReadAsset(platform::AssetJson::parse(file));
  auto* sample = dynamic_cast<StatDisplayOrder*>(asset.get());
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->GetOrder(ItemOption::PhysicalDamage), 0);
  EXPECT_LT(sample->GetOrder(ItemOption::MaxHP), sample->GetOrder(ItemOption::Range));
}

TEST_F(ItemWidgetsTest, ADetailRowComparesWithTheWornValueAndMarksAnUpgrade) {
  struct Case {
    const char* name;
    std::optional<float> upgrade;
    // No value and 0 mean different things: without a value nothing is worn and there is no
    // comparison, while 0 stands for a worn item that lacks the option and is compared as 0.
    std::optional<float> equip;
    std::string picture;  // empty: none, and its holder hidden
    bool upgradeMark;
    std::string upValue;
    platform::Color color;
  };
  // The row is made before the cases because they take their expected colours from it.
  UIItemStatDescriptionDetail* row = Row();
  // The row's value is 20 throughout, so 10, 30 and 20 worn give up, down and equal. With nothing
  // worn an upgrade of 2 borrows the up picture but keeps the normal colour, and an upgrade of 0
  // counts as no upgrade.
  const std::vector<Case> cases = {
      {"above the worn value", std::nullopt, 10.0f, "stat_change_up", false, "", row->upColor},
      {"below", std::nullopt, 30.0f, "stat_change_down", false, "", row->downColor},
      {"equal", std::nullopt, 20.0f, "stat_change_equal", false, "", row->normalColor},
      {"worn without the option", std::nullopt, 0.0f, "stat_change_up", false, "", row->upColor},
      {"nothing worn, an upgrade", 2.0f, std::nullopt, "stat_change_up", true, "2", row->normalColor},
      {"nothing worn, no upgrade", 0.0f, std::nullopt, "", false, "", row->normalColor},
      {"nothing worn, none", std::nullopt, std::nullopt, "", false, "", row->normalColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One row serves all cases, so the label is emptied first; otherwise the "2" of the upgrade
    // case would still stand there in the cases after it.
    row->txtUpValue->SetText("");
    row->Refresh(ItemOption::PhysicalDamage, OptionKey(ItemOption::PhysicalDamage), 20.0f, c.upgrade, c.equip);
    EXPECT_EQ(Text(row->nameLabel), "Physical Damage:");
    EXPECT_EQ(Text(row->countLabel), "20");
    EXPECT_EQ(Picture(row->statChangeImg), c.picture);
    // The picture's parent is the "Change" holder. It is the holder that is switched, so a row
    // without a comparison does not keep a blank picture on show.
    EXPECT_EQ(row->statChangeImg->node()->parent()->activeSelf(), !c.picture.empty());
    EXPECT_EQ(row->upgradeImg->activeSelf(), c.upgradeMark);
    EXPECT_EQ(Text(row->txtUpValue), c.upValue);
    EXPECT_TRUE(SameColor(row->countLabel->color(), c.color));
  }
  // Without the optional up-value label an upgrade shows no change picture.
  UIItemStatDescriptionDetail* plain = Row(false);
  plain->Refresh(ItemOption::PhysicalDamage, OptionKey(ItemOption::PhysicalDamage), 20.0f, 2.0f, std::nullopt);
  EXPECT_EQ(Picture(plain->statChangeImg), "");
  // The upgrade mark does not depend on the up-value label; leaving the label out costs the row
  // its change picture alone.
  EXPECT_TRUE(plain->upgradeImg->activeSelf());
}

TEST_F(ItemWidgetsTest, AnUpgradeRowShowsTheStepsGainAndTheValueBothWithPlus) {
  auto* row = Make(R"({"name": "Row", "components": [{"type": "RectTransform"}, {"type": "UIItemStatDescriptionForUpgrade"}],
      "children": [)" + std::string(kRowChildren) + "]}")
                  ->GetComponent<UIItemStatDescriptionForUpgrade>();
  // The last two numbers are the present value and the value after the step: 22 - 20 gives "+2",
  // while the count label shows the present 20.
  row->Refresh(ItemOption::PhysicalDamage, OptionKey(ItemOption::PhysicalDamage), 20.0f, 22.0f);
  EXPECT_EQ(Text(row->upgradeLabel), "+2");
  EXPECT_EQ(Text(row->countLabel), "+20");
}

TEST_F(ItemWidgetsTest, TheOptionListDrawsMainOptionsFirstAndComparesWithTheWornItem) {
  Item::ItemData* sword = Hold(kSword);
  Item::ItemData* bow = Hold(kBow);
  Item::ItemData* armor = Hold(kArmor);
  // Four rows for the sword's three options leave one over, which must stay hidden after every
  // refresh below.
  EquipItemStatDescList* list = List(4);
  const auto& rows = list->listUIItemStatDescriptionDetail;
  ASSERT_EQ(rows.size(), 4u);
  for (const UIItemStatDescriptionDetail* row : rows) EXPECT_FALSE(row->node()->activeSelf()) << "hidden on load";

  // The sword's option set: attack speed, damage, critical; damage is its one main option.
  struct Case {
    const Item::ItemData* worn;
    std::vector<std::string> names;
    std::vector<std::string> pictures;
  };
  // With nothing worn no row gets a picture. The armour shares no option with the sword, so speed
  // 1, damage 20 and critical 0.1 are each compared with 0 and all point up.
  const std::vector<Case> cases = {
      {nullptr, {"Physical Damage:", "Attack Speed:", "Physical Critical:"}, {"", "", ""}},
      // The bow is slower and has no critical: that compares with 0.
      {bow, {"Physical Damage:", "Attack Speed:", "Physical Critical:"}, {"stat_change_up", "stat_change_down", "stat_change_up"}},
      {armor, {"Physical Damage:", "Attack Speed:", "Physical Critical:"}, {"stat_change_up", "stat_change_up", "stat_change_up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worn != nullptr ? c.worn->no : 0);
    list->Refresh(sword, c.worn);
    for (size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_TRUE(rows[i]->node()->activeSelf());
      EXPECT_EQ(Text(rows[i]->nameLabel), c.names[i]);
      EXPECT_EQ(Picture(rows[i]->statChangeImg), c.pictures[i]) << i;
    }
    EXPECT_FALSE(rows[3]->node()->activeSelf());
    // The sword has one main option, so the divider belongs directly after row 0.
    EXPECT_EQ(list->rtMainStatDownLine->GetSiblingIndex(), rows[0]->node()->GetSiblingIndex() + 1);
  }
  // Two main options: the divider moves below the second row.
  list->Refresh(armor, nullptr);
  EXPECT_EQ(Text(rows[0]->nameLabel), "Physical Defence:");
  EXPECT_EQ(Text(rows[1]->nameLabel), "Max HP:");
  // Row 2 still held the sword's critical from the loop above, so the refresh has to switch off
  // rows that the new item does not fill.
  EXPECT_FALSE(rows[2]->node()->activeSelf());
  EXPECT_EQ(list->rtMainStatDownLine->GetSiblingIndex(), rows[1]->node()->GetSiblingIndex() + 1);
  // An item without options hides every row.
  Item::ItemData goods(10001, 1, false);
  list->Refresh(&goods, nullptr);
  for (const UIItemStatDescriptionDetail* row : rows) EXPECT_FALSE(row->node()->activeSelf());
}

TEST_F(ItemWidgetsTest, TooFewOptionRowsAreClonedFromTheFirstWithAWarning) {
  Item::ItemData* sword = Hold(kSword);
  // One row for three options, so rows 1 and 2 have to be cloned.
  EquipItemStatDescList* list = List(1);
  platform::LogCapture logs;
  list->Refresh(sword, nullptr);
  ASSERT_EQ(list->listUIItemStatDescriptionDetail.size(), 3u);
  for (const UIItemStatDescriptionDetail* row : list->listUIItemStatDescriptionDetail) {
    EXPECT_TRUE(row->node()->activeSelf());
    // The clones must share the first row's parent, or the layout group there would not place
    // them.
    EXPECT_EQ(row->node()->parent(), list->listUIItemStatDescriptionDetail[0]->node()->parent());
  }
  // A clone starts as a copy of the first row, so its text shows that it was filled with its own
  // option afterwards.
  EXPECT_EQ(Text(list->listUIItemStatDescriptionDetail[2]->nameLabel), "Physical Critical:");
  // The index in the message is that of the row that was lacking. Row 0 existed, so the warnings
  // name 1 and 2.
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "스텟 설명 라벨 오브젝트가 부족합니다.UIItemStatDescriptionDetail labelIndex : 1"));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "스텟 설명 라벨 오브젝트가 부족합니다.UIItemStatDescriptionDetail labelIndex : 2"));
  logs.Clear();
  // The log was emptied first, so a warning counted now could come from this second refresh alone.
  // With three rows in place it has nothing left to clone.
  list->Refresh(sword, nullptr);
  EXPECT_EQ(logs.Count(platform::LogLevel::Warning), 0u) << "the clones are kept";
}

TEST_F(ItemWidgetsTest, TheEquipmentIconSelectsOnlyWithACallbackAndShowsItsLock) {
  Item::ItemData* sword = Hold(kSword, 1, 5);
  EquipItemIcon* icon = Icon();
  // Without a callback there is nothing to select, so the button is switched off while the item is
  // still drawn in full.
  icon->Refresh(sword, nullptr);
  EXPECT_FALSE(icon->btnSelect->interactable());
  EXPECT_EQ(Text(icon->txtLevel), "5");
  ASSERT_NE(icon->imgEquipIcon->sprite(), nullptr);
  EXPECT_EQ(icon->imgEquipIcon->sprite()->name, "icon_sword_01");
  // The angle may be read back as -20 or as 340. Adding 360 and taking the remainder brings both
  // to 340: -20 + 360 = 340, and 340 + 360 = 700, which leaves 340.
  EXPECT_NEAR(std::fmod(icon->imgEquipIcon->node()->localEulerAngles().z + 360.0f, 360.0f), 340.0f, 0.01f)
      << "swords are tilted by -20 degrees";

  std::vector<Item::ItemData*> picked;
  icon->Refresh(sword, [&](Item::ItemData* item) { picked.push_back(item); });
  EXPECT_TRUE(icon->btnSelect->interactable());
  icon->btnSelect->Click();
  // The callback receives the held item itself, compared by pointer, not a copy.
  EXPECT_EQ(picked, std::vector<Item::ItemData*>{sword});

  icon->SetLock(true, "Locked here");
  EXPECT_TRUE(icon->objImgLock->activeSelf());
  // The lock outranks the callback, which is still set. That is why unlocking further down makes
  // the button usable again without another Refresh().
  EXPECT_FALSE(icon->btnSelect->interactable());
  EXPECT_TRUE(icon->txtLockMessage->node()->activeSelf());
  EXPECT_EQ(Text(icon->txtLockMessage), "Locked here");
  icon->SetLock(true, "");
  EXPECT_FALSE(icon->txtLockMessage->node()->activeSelf()) << "an empty message stays hidden";
  icon->SetLock(false, "");
  EXPECT_FALSE(icon->objImgLock->activeSelf());
  EXPECT_TRUE(icon->btnSelect->interactable());
  icon->Refresh(sword, [&](Item::ItemData*) {});
  EXPECT_FALSE(icon->objImgLock->activeSelf()) << "a refresh unlocks";
}

TEST_F(ItemWidgetsTest, AShownIconIsDrawnAgainWhenAnythingItShowsOrDrawsFromChanged) {
  Item::ItemData* sword = Hold(kSword, 2, 5);
  Item::ItemData* bow = Hold(kBow, 1, 1);
  int taps = 0;
  const EquipItemIcon::Callback tap = [&](Item::ItemData*) { ++taps; };
  struct Case {
    const char* what;
    // Runs between the two Show() calls and makes the change, if there is one, that the second
    // call has to notice.
    std::function<void(EquipItemIcon*)> between;
    bool touchable;
    std::string lock;  // none when empty
    bool drawn;
  };
  const auto nothing = [](EquipItemIcon*) {};
  // Each case differs from the first Show() in one respect, and just the unchanged one may skip
  // drawing. The level and count cases keep the same item pointer, so comparing pointers is not
  // enough. The SetLock case leaves the icon as unlocked as it was and still has to be drawn
  // again, because the icon was changed from outside Show().
  const std::vector<Case> cases = {
      {"the same again", nothing, true, "", false},
      {"levelled in place", [&](EquipItemIcon*) { sword->level = 9; }, true, "", true},
      {"a copy more", [&](EquipItemIcon*) { sword->count = 3; }, true, "", true},
      {"locked", nothing, true, "Locked here", true},
      {"without a callback", nothing, false, "", true},
      {"unlocked through the icon", [](EquipItemIcon* icon) { icon->SetLock(false, ""); }, true, "", true},
      {"another item drawn through the icon", [&](EquipItemIcon* icon) { icon->Refresh(bow, tap); }, true, "", true},
      {"the level text played", [](EquipItemIcon* icon) { icon->PlayAniLevelText(6, 2.0f, 0.5f); }, true, "", true},
      {"the resources moved on", [](EquipItemIcon*) { resource_revision::Advance(); }, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Some cases change the shared sword, so its level and count are put back before each first
    // Show().
    sword->level = 5;
    sword->count = 2;
    // A new icon for each case, so nothing remembered from the case before can decide whether it
    // is drawn.
    EquipItemIcon* icon = Icon();
    icon->Show(sword, tap, false, "");
    // A mark that only a drawing replaces.
    icon->txtLevel->SetText("stale");
    icon->txtCount->SetText("stale");
    c.between(icon);
    icon->Show(sword, c.touchable ? tap : nullptr, !c.lock.empty(), c.lock);
    // The item is set whether or not the icon was drawn again.
    EXPECT_EQ(icon->itemData, sword);
    if (c.drawn) {
      EXPECT_EQ(Text(icon->txtLevel), std::to_string(sword->level));
      // The counts are a single digit, so the first four characters hold the count and the
      // separator, such as "3 / ". What follows the separator is not checked.
      EXPECT_EQ(Text(icon->txtCount).substr(0, 4), std::to_string(sword->count) + " / ");
    } else {
      EXPECT_EQ(Text(icon->txtLevel), "stale");
    }
    EXPECT_EQ(icon->IsLocked(), !c.lock.empty());
    if (!c.lock.empty()) {
      EXPECT_EQ(Text(icon->txtLockMessage), c.lock);
    }
    EXPECT_EQ(icon->btnSelect->interactable(), c.touchable && c.lock.empty());
    taps = 0;
    // Called directly and not through the button, so a lock does not stop it: the locked case also
    // expects one tap. The lock works by switching off the button, while the callback is kept.
    icon->OnBtnSelect();
    EXPECT_EQ(taps, c.touchable ? 1 : 0) << "the callback of the last Show";
  }
}

TEST_F(ItemWidgetsTest, TheLevelTextTypesOutAndSpringsBackToTheLabelsScale) {
  Item::ItemData* sword = Hold(kSword, 1, 5);
  EquipItemIcon* icon = Icon();
  icon->Refresh(sword, nullptr);
  // The text follows the level passed in, 6, although the item itself is still at level 5.
  icon->PlayAniLevelText(6, 2.0f, 0.5f);
  Frames(1);
  EXPECT_GT(icon->txtLevel->node()->localScale().x, 1.0f);
  EXPECT_LT(Text(icon->txtLevel).size(), std::string("Lv.6").size()) << "typed out over a quarter second";
  // Sixty frames outlast both the typing and the spring, so the final text and scale can be
  // checked exactly.
  Frames(60);
  EXPECT_EQ(Text(icon->txtLevel), "Lv.6");
  EXPECT_FLOAT_EQ(icon->txtLevel->node()->localScale().x, 1.0f);

  sword->level = 1000;  // past any maximum
  icon->PlayAniLevelText(1000, 2.0f, 0.5f);
  Frames(60);
  // A level at or past the maximum is written as words, so "Lv.1000" never stays on the label.
  EXPECT_EQ(Text(icon->txtLevel), "Max Level");
}

TEST_F(ItemWidgetsTest, TransferTargetsAreTheTargetGradesOfTheSourceLockedByOwnershipRankAndLevel) {
  // The source is a Rare item at level 10. Targets are the Rare and Unique swords, 30513 to 30520,
  // and the items held below each try a different rule against that level.
  Item::ItemData* source = Hold(kRareSword, 1, 10);
  Hold(30514, 1, 0);   // higher rank, lower level: selectable
  Hold(30515, 1, 20);  // a level not below the source's
  Hold(30517, 1, 0);   // Unique, a target grade
  Hold(30521, 1, 0);   // Legend: not a target grade of a Rare item
  // Four cells are built for eight targets, so the list has to clone the other four.
  auto* list = Make(R"({"name": "List", "components": [{"type": "RectTransform"}, {"type": "EquipItemList"}], "children": [)" +
                    IconJson("Cell0") + ", " + IconJson("Cell1") + ", " + IconJson("Cell2") + ", " + IconJson("Cell3") + "]}")
                   ->GetComponent<EquipItemList>();
  for (const EquipItemIcon* cell : list->listEquipItemIcon) EXPECT_FALSE(cell->node()->activeSelf()) << "hidden on load";
  platform::LogCapture logs;
  list->Refresh(source, [](Item::ItemData*) {});

  struct Shown {
    int32_t no;
    std::string lock;  // empty: selectable
  };
  // The cells run from the highest number to the lowest. 30515 is held but its level 20 is not
  // below 10, and 30513 is the source itself, so both read "Unavailable". 30517 and 30514 are held
  // at level 0 and can be selected.
  const std::vector<Shown> expected = {{30520, "Not owned"}, {30519, "Not owned"}, {30518, "Not owned"}, {30517, ""},
                                       {30516, "Not owned"}, {30515, "Unavailable"}, {30514, ""}, {30513, "Unavailable"}};
  ASSERT_EQ(list->listEquipItemIcon.size(), expected.size()) << "cells cloned from the first";
  // Cells 0 to 3 exist, so 4 is the first index found lacking and 7 the last.
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "장비 아이콘 오브젝트가 부족합니다.EquipItemIcon index : 4"));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "장비 아이콘 오브젝트가 부족합니다.EquipItemIcon index : 7"));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].no);
    const EquipItemIcon* cell = list->listEquipItemIcon[i];
    EXPECT_TRUE(cell->node()->activeSelf());
    // Cells for items that are not owned need item data as well, since they show the item under
    // its lock.
    ASSERT_NE(cell->itemData, nullptr);
    EXPECT_EQ(cell->itemData->no, expected[i].no);
    EXPECT_EQ(cell->IsLocked(), !expected[i].lock.empty());
    EXPECT_EQ(cell->btnSelect->interactable(), expected[i].lock.empty());
    if (!expected[i].lock.empty()) {
      EXPECT_EQ(Text(cell->txtLockMessage), expected[i].lock);
    }
  }

  // A given list: the cells beyond it hide and unlock.
  std::vector<Item::ItemData*> given = {hero->inventory.Get(30514)};
  // The given vector replaces the list's own choice of targets, so one of the eight cells stays in
  // use. Cell 1 was locked as "Not owned" for 30519, and that lock has to go along with the cell,
  // or it would remain for the next item placed there.
  list->Refresh(source, given, nullptr);
  EXPECT_TRUE(list->listEquipItemIcon[0]->node()->activeSelf());
  EXPECT_FALSE(list->listEquipItemIcon[1]->node()->activeSelf());
  EXPECT_FALSE(list->listEquipItemIcon[1]->IsLocked());
}

TEST_F(ItemWidgetsTest, TheGroupBarNamesItsSubTypeWithTheCountAndOpensOnlyWithItems) {
  auto* bar = Make(R"({"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "EquipItemGroupNameBar"}], "children": [
      {"name": "TxtGroupName", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
      {"name": "BtnOpen", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "EventBinding", "bindings": [{"event": "onClick", "component": "EquipItemGroupNameBar", "call": "OnBtnSelect"}]}]},
      {"name": "DecoOpen"}]})")
                  ->GetComponent<EquipItemGroupNameBar>();
  std::vector<SubType> opened;
  bar->Refresh(SubType::Sword, 3, [&](SubType type) { opened.push_back(type); });
  EXPECT_EQ(Text(bar->txtGroupName), "Sword(3)");
  EXPECT_TRUE(bar->decoOpen->activeSelf());
  bar->btnOpen->Click();
  EXPECT_EQ(opened, std::vector<SubType>{SubType::Sword});
  // A callback is passed here too, so it is the count of 0 that switches off the button and the
  // open mark.
  bar->Refresh(SubType::Sword, 0, [&](SubType type) { opened.push_back(type); });
  EXPECT_FALSE(bar->btnOpen->interactable());
  EXPECT_FALSE(bar->decoOpen->activeSelf());
  bar->node()->SetActive(false);
  // The direct call goes past the button, which is already switched off by the count of 0. The one
  // entry in opened is from the click above.
  bar->OnBtnSelect();
  EXPECT_EQ(opened.size(), 1u) << "switched off, it drops its callback";
}

TEST_F(ItemWidgetsTest, TheSelectListMarksTheSelectedItemAndMinusOneSelectsNone) {
  // The template is kept in this local for the whole test, because the list is handed just a raw
  // pointer to it.
  auto itemTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "UISelectItem", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "UISelectItem"}], "children": [
      {"name": "TextCount", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
      {"name": "SelectLabel", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
      {"name": "SelectedObj", "active": false},
      {"name": "BtnSelect", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})"));
  platform::SceneNode* viewNode = engine->CreateNode("list");
  // The node stays inactive until the scroll rect has its content and the list its cell template,
  // so both are in place when it is activated.
  viewNode->SetActive(false);
  viewNode->AddComponent<platform::RectTransform>()->SetSizeDelta({322.0f, 222.0f});
  auto* content = engine->CreateNode("content", viewNode)->AddComponent<platform::RectTransform>();
  // Anchors and pivot all sit at the top left corner, so the content grows from there. The view is
  // 322 wide, enough for three cells of 100 next to each other, and the checks below count on all
  // three being active.
  content->SetAnchorMin({0.0f, 1.0f});
  content->SetAnchorMax({0.0f, 1.0f});
  content->SetPivot({0.0f, 1.0f});
  viewNode->AddComponent<platform::ScrollRect>()->SetContent(content);
  auto* list = viewNode->AddComponent<UISelectItemScroll>();
  list->itemPrefab = itemTemplate.get();
  viewNode->SetActive(true);

  // Sized once and not grown afterwards, because the list is given pointers to the vector and to
  // its elements.
  std::vector<Item::RewardItemData> rewards(3);
  for (int i = 0; i < 3; ++i) rewards[static_cast<size_t>(i)].Refresh<Item::ItemInfo>(kSword + i, 1, false);
  // Reads the marks in the order of the active indexes, so with all three cells active the
  // position in the result is the position of the reward.
  const auto selected = [&] {
    std::vector<bool> marks;
    for (int32_t index : list->ActiveIndexes()) marks.push_back(dynamic_cast<UISelectItem*>(list->ActiveItem(index))->IsSelected());
    return marks;
  };
  list->Refresh(&rewards, &rewards[1]);
  // The selection is kept as an item number and not as a position: the second reward is 30501 + 1
  // = 30502.
  EXPECT_EQ(list->SelectedItemID, kSword + 1);
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
  auto* second = dynamic_cast<UISelectItem*>(list->ActiveItem(1));
  // The label names what the button offers, so the selected cell reads "Cancel" and the others
  // "Select".
  EXPECT_EQ(Text(second->selectLabel), "Cancel");
  EXPECT_EQ(Text(dynamic_cast<UISelectItem*>(list->ActiveItem(0))->selectLabel), "Select");
  EXPECT_EQ(Text(second->countLabel), "") << "a select cell shows no count";

  std::vector<UISelectItem*> clicked;
  list->onClickIcon.Add([&](UISelectItem* cell) { clicked.push_back(cell); });
  UI::FindPart<platform::Button>(second->node(), "BtnSelect")->Click();
  EXPECT_EQ(clicked, std::vector<UISelectItem*>{second});

  // One item at a time is selected, so marking the third also clears the second without a
  // Refresh().
  list->Select(&rewards[2]);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
  list->Select(nullptr);
  EXPECT_EQ(list->SelectedItemID, -1);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
  // A refresh without a selected reward leaves the selection at -1 and does not fall back to the
  // first item.
  list->Refresh(&rewards, nullptr);
  EXPECT_EQ(list->SelectedItemID, -1);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
}

TEST_F(ItemWidgetsTest, AShortBadgeTableGetsTheMissingGradesWithoutPictures) {
  struct Case {
    const char* json;
    size_t size;
    std::string normal;  // Normal's picture; empty for none
    std::string legend2;
  };
  // The keys are the grade numbers, with Normal at 1 and Legend2 at 7. A table with keys 1 and 7
  // alone is filled up with 2 to 6, and the full table stays at seven entries with its own
  // pictures.
  const std::vector<Case> cases = {
      {R"({"table": {"keys": [], "values": []}})", 7, "", ""},
      {R"({"table": {"keys": [1, 7], "values": ["mark_n", "mark_l2"]}})", 7, "mark_n", "mark_l2"},
      {R"({"table": {"keys": [3], "values": ["mark_m"]}})", 7, "", ""},
      {R"({"table": {"keys": [1, 2, 3, 4, 5, 6, 7], "values": ["a", "b", "c", "d", "e", "f", "g"]}})", 7, "a", "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    UIItemGradeData data;
    data.ReadAsset(platform::AssetJson::parse(c.json));
    EXPECT_EQ(data.table.size(), c.size);
    const std::string* normal = data.Item(ItemGrade::Normal);
    const std::string* legend2 = data.Item(ItemGrade::Legend2);
    // A null result and an empty name are both taken as "no picture", so the test does not fix
    // which of the two a filled-in grade returns.
    EXPECT_EQ(normal != nullptr ? *normal : "", c.normal);
    EXPECT_EQ(legend2 != nullptr ? *legend2 : "", c.legend2);
  }
}

TEST_F(ItemWidgetsTest, AFrameScalesToItsReferenceRectangleAndAGemTakesItsGradesSample) {
  auto* frame = Make(R"({"name": "Frame", "components": [{"type": "RectTransform", "sizeDelta": [84, 168]},
      {"type": "EquipItemFrameSize", "rt": ""}]})")
                    ->GetComponent<EquipItemFrameSize>();
  // The two scales match a reference of 120 by 120: 84 / 120 = 0.7 and 168 / 120 = 1.4. Each axis
  // is scaled on its own, and z stays at 1.
  EXPECT_FLOAT_EQ(frame->node()->localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(frame->node()->localScale().y, 1.4f);
  EXPECT_FLOAT_EQ(frame->node()->localScale().z, 1.0f);

  struct Case {
    int grade;
    std::string picture;  // empty: the icon hides
  };
  // Grades count from 1 and samples from 0, so grade 1 takes the first sample and grade 2 the
  // second. Grade 3 lies past the end and grade 0 before the start; both hide the icon.
  for (const Case& c : std::vector<Case>{{2, "icon_goods_upgrade_gem_sub"}, {1, "icon_goods_upgrade_gem"}, {3, ""}, {0, ""}}) {
    SCOPED_TRACE(c.grade);
    auto* gem = Make(R"({"name": "Gem", "components": [{"type": "RectTransform"}, {"type": "UIUpgradeGem", "grade": )" +
                     std::to_string(c.grade) + R"(, "iconSamples": ["icon_goods_upgrade_gem", "icon_goods_upgrade_gem_sub"]}],
        "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
                     {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})")
                    ->GetComponent<UIUpgradeGem>();
    // A grade outside the samples is kept as it was given; it is the icon that reacts to it.
    EXPECT_EQ(static_cast<int>(gem->Grade()), c.grade);
    EXPECT_EQ(Picture(gem->icon), c.picture);
    EXPECT_EQ(gem->icon->node()->activeSelf(), !c.picture.empty());
  }
}

TEST_F(ItemWidgetsTest, ASecondGoodsTooltipBeforeTheFirstEndsRestartsItsTime) {
  auto* strip = Make(R"({"name": "Strip", "components": [{"type": "RectTransform"}, {"type": "UIWealthFrame"}], "children": [
      {"name": "Cells"},
      {"name": "Tooltip", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ContentSizeFitter"}],
       "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]}]})")
                    ->GetComponent<UIWealthFrame>();
  // Read from the constant table, so the frame counts below follow the data if the time is changed
  // there.
  const float shown = ConstantDataTable::TooltipTime();
  // A longer time keeps the checks apart. At 30 frames the second tooltip has run 15 + 6 = 21
  // frames at the first check, still short of its end.
  ASSERT_GT(shown, 0.5f);
  const int frames = static_cast<int>(shown * 60.0f);
  strip->ShowToolTip(platform::Vector3{100.0f, 20.0f, 0.0f}, "[Gold]\n1,000");
  Frames(frames / 2);
  strip->ShowToolTip(platform::Vector3{200.0f, 20.0f, 0.0f}, "[Gem]\n5");
  EXPECT_EQ(Text(strip->txtTooltip), "[Gem]\n5");
  // The tooltip is placed 10 to the left of the given x, so 200 becomes 190.
  EXPECT_FLOAT_EQ(strip->imgFrameTooltip->node()->localPosition().x, 190.0f);
  // Taking 120 frames as an example, the second show comes at frame 60 and this check at 126. The
  // first show would have ended at 120, while the second lasts until 180.
  Frames(frames - frames / 2 + 6);
  EXPECT_TRUE(strip->txtTooltip->node()->activeSelf()) << "the first show's time is over, the second's is not";
  // In the same example this reaches frame 186, six past the second show's end, so the tooltip
  // must be hidden and its text cleared.
  Frames(frames / 2);
  EXPECT_FALSE(strip->txtTooltip->node()->activeSelf());
  EXPECT_EQ(Text(strip->txtTooltip), "");
}

}  // namespace
