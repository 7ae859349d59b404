// The decomposition window from its built templates over the sample tables: which copies may go and
// how the list locks the rest, the count popup, the choice, the info panel and the shop page.
#include "ui/windows/inventory/decompose_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/break_shop_data.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_table.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "core/game_event_channels.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/item_window_fixture.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"
#include "ui/windows/inventory/panel_decompose_stone_shop.h"

namespace {

// Normal swords of ranks 1 to 4 (1 to 4 stones a copy), then Superior ones.
constexpr int32_t kSword1 = 30501, kSword2 = 30502, kSword3 = 30503, kSword4 = 30504, kSword5 = 30505,
                  kSword6 = 30506;
// From this level on an item keeps one copy: at level 10, 3 held copies give 2 to spare and a
// single one gives none. At level 9 both of 2 copies may go, unless the item is worn. The
// fixture's constructor checks the number against the constant table.
constexpr int32_t kRestriction = 10;
using ui_test::TextRows;

// Tests put items into the hero's inventory with Hold, open the window with Open and work on the
// list of its first page. Tap leads from a listed icon to the count popup, and Choose goes on to a
// confirmed choice, which the list and the info panel then show. Windows open and close in the
// manager's pass, so each such action is followed by Passes before its result is read.
class DecomposeWindowTest : public inventory_test::ItemWindowTest {
 protected:
  // The templates have to be registered under the addresses that the windows are loaded from, and
  // the texts installed, before a test shows anything. The static loading state is cleared first,
  // so that an unfinished opening in an earlier test cannot affect this one.
  DecomposeWindowTest() {
    DecomposeWindow::ResetLoading();
    DecomposeTargetConfirmPopup::ResetLoading();
    AddBuiltIn(resources->GetPrefabAddress(DecomposeWindow::ClassName),
               "/templates/prefab/window/battle/decompose_window.json");
    AddBuiltIn(resources->GetPrefabAddress(DecomposeTargetConfirmPopup::ClassName),
               "/templates/prefab/window/battle/decompose_select_popup.json");
    // Two similar keys serve different places: break_nothing is the message on a locked icon,
    // while break_nothing_txt is the toast shown when the popup refuses an item.
    AddTexts({{"notown", "Not owned"}, {"break_choice", "Chosen"}, {"break_nothing", "Nothing to spare"},
                  {"ui_pet_shop_item_in_use", "In use"}, {"break_nothing_txt", "No item"},
                  {"content_lock_txt", "Locked"}, {"break_popup", "Decompose?"}, {"cancel", "Cancel"},
                  {"confirm2", "OK"}, {"all", "All"}, {"sword", "Sword"}, {"bow", "Bow"},
                  {"wealth_break_stone", "Break Stone"}, {"item_name_30505", "Superior Sword"},
                  {"item_name_30503", "Sword"}});
    // The drop-down's sub-type names.
    TextRows names;
    // Each of these names serves as its own text, as the tests read only the texts for All and Bow
    // from the drop-down.
    for (const char* key : {"axe", "dagger", "mace", "polearm", "scythe", "crossbow", "handgun", "gun", "staff", "wand",
                            "shield", "holster", "quiver", "sorcery", "witchcraft"})
      names.emplace_back(key, key);
    AddTexts(names);
    // The test cases are written around this level. EXPECT is used because ASSERT macros return
    // and so cannot stand in a constructor.
    EXPECT_EQ(ConstantDataTable::RestrictionLevelForDecompose(), kRestriction);
  }
  ~DecomposeWindowTest() override {
    DecomposeWindow::ResetLoading();
    DecomposeTargetConfirmPopup::ResetLoading();
  }

  // The fixture's texts and these.
  void AddTexts(const TextRows& rows) {
    // The whole collected list is installed each time, so new rows join the earlier ones. A key
    // given again is appended after its older row, which is how a test replaces the text of
    // notown.
    installed_.insert(installed_.end(), rows.begin(), rows.end());
    InstallTexts(installed_);
  }
  // Frames with the window manager's pass, which opens and closes windows.
  void Passes(int count) {
    for (int i = 0; i < count; ++i) Pass();
  }
  // Returns null when the opening was refused or is not finished after three passes, so callers
  // check the result. It also serves to show a closed window again.
  DecomposeWindow* Open() {
    DecomposeWindow::Show();
    Passes(3);
    return manager->GetActiveWidget<DecomposeWindow>();
  }
  // Gives null if the first page is of another type; the window itself must not be null.
  static PanelDecomposeEquip* Page(DecomposeWindow* window) {
    return dynamic_cast<PanelDecomposeEquip*>(window->listContent.at(0));
  }
  // A popup that the manager still finds but that is no longer active counts as closed.
  DecomposeTargetConfirmPopup* Popup() {
    DecomposeTargetConfirmPopup* popup = manager->GetActiveWidget<DecomposeTargetConfirmPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Keeps the order in which the icons are shown, so comparisons check the sorting as well as the
  // filter.
  static std::vector<int32_t> Listed(const PaneEquipListForlDecompose* list) {
    std::vector<int32_t> nos;
    for (const EquipItemIcon* icon : list->ShownIcons()) nos.push_back(icon->itemData->no);
    return nos;
  }
  // The lock message of an item's icon, "" when unlocked, "<none>" when it is not listed.
  static std::string Lock(const PaneEquipListForlDecompose* list, int32_t no) {
    const EquipItemIcon* icon = list->GetEquipItemIcon(no);
    if (icon == nullptr) return "<none>";
    // The message label is read only under a lock, so what it holds on an unlocked icon does not
    // matter.
    return icon->IsLocked() ? icon->txtLockMessage->text() : "";
  }
  // Without an alert instance there are no toasts. A line without a label still adds an empty
  // string, so the number of toasts stays right.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
    return texts;
  }
  // Taps a listed item and returns the count popup it opened.
  DecomposeTargetConfirmPopup* Tap(PaneEquipListForlDecompose* list, int32_t no) {
    EquipItemIcon* icon = list->GetEquipItemIcon(no);
    EXPECT_NE(icon, nullptr) << no << " is listed";
    if (icon == nullptr) return nullptr;
    // A click that the button does not take, as on a locked icon, is recorded as a failure; the
    // popup is then looked up all the same.
    EXPECT_TRUE(icon->btnSelect->Click());
    Passes(3);
    return Popup();
  }
  // A confirmed count for a listed item.
  void Choose(PaneEquipListForlDecompose* list, int32_t no, int count) {
    // Takes the player's way through the icon and the confirm button, so the page receives the
    // answer through its own callback. A failed ASSERT ends only this helper, and the calling test
    // goes on.
    DecomposeTargetConfirmPopup* popup = Tap(list, no);
    ASSERT_NE(popup, nullptr);
    popup->SetDecomposeCount(count);
    FindButton(popup, "Popup/BtnConfirm")->Click();
    Passes(2);
  }
  // Every row given to AddTexts so far, in the order of the calls.
  TextRows installed_;
  // The path starts at the owner's node. Null is returned both for a missing node and for a node
  // without a button.
  static platform::Button* FindButton(platform::Component* owner, const std::string& path) {
    platform::SceneNode* found = owner->node()->Find(path);
    return found != nullptr ? found->GetComponent<platform::Button>() : nullptr;
  }
};

// Covers how many copies may go and which message locks the icon, first with the filter off and
// then again with the filter on after one more copy has arrived.
TEST_F(DecomposeWindowTest, TheListKeepsOneCopyOfWornOrLevelledItemsAndLocksWhatCannotGo) {
  Hold(kSword1, 1, 0);
  hero->equip.Set(EquipSlot::Weapon, kSword1);
  Hold(kSword2, 1, kRestriction);
  Hold(kSword3, 3, kRestriction);
  // The lock is set on the held item itself and outweighs the count: none of the three copies may
  // go.
  Hold(kSword4, 3, 0)->lockDecompose = true;
  // One level short of the limit, so no copy is held back and both may go.
  Hold(kSword5, 2, kRestriction - 1);

  struct Case {
    int32_t no;
    int available;
    std::string lock;  // with the filter off
  };
  // The messages have a precedence: kSword1 also has nothing to spare, but being worn is what its
  // icon reports. kSword6 was never given to the hero; its count must still come out as 0 and its
  // icon reads "Not owned".
  const std::vector<Case> cases = {
      {kSword1, 0, "In use"},           // worn, held once, below the level
      {kSword2, 0, "Nothing to spare"},  // at the level, held once
      {kSword3, 2, ""},                  // at the level, held three times
      {kSword4, 0, "Nothing to spare"},  // locked against decomposition
      {kSword5, 2, ""},
      {kSword6, 0, "Not owned"},
  };
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PaneEquipListForlDecompose* list = Page(window)->panelEquipList;
  ASSERT_TRUE(list->toggleCheckAvailableDecompose->isOn()) << "the filter starts on";
  EXPECT_EQ(Listed(list), (std::vector<int32_t>{kSword3, kSword5})) << "only items with a copy to spare, in row order";

  // The filter hides items without a spare copy, so it has to be off before their lock messages
  // can be read.
  ASSERT_TRUE(list->toggleCheckAvailableDecompose->Click());
  EXPECT_FALSE(list->toggleCheckAvailableDecompose->isOn());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(hero->inventory.Get(c.no)), c.available);
    EXPECT_EQ(Lock(list, c.no), c.lock);
  }
  // Every weapon row yields stones, so the unfiltered list is the whole weapon table.
  size_t weaponRows = 0;
  // The expected number is counted from the item table with the inventory's own display rule, so
  // added sample rows do not break the check. SubType::None lets every sub-type through.
  for (const auto& entry : TableManager::Instance()->GetTable<ItemTable>()->Entries())
    if (InventoryData::IsShowInvenItem(entry.row.get(), ItemType::Weapon, SubType::None)) ++weaponRows;
  EXPECT_EQ(Listed(list).size(), weaponRows);

  // A second copy of the worn sword has one to spare.
  Hold(kSword1, 1, 0);
  // Switching the filter on again rebuilds the list, which picks up the new copy: 2 held less the
  // 1 being worn leaves 1.
  ASSERT_TRUE(list->toggleCheckAvailableDecompose->Click());
  EXPECT_EQ(Listed(list), (std::vector<int32_t>{kSword1, kSword3, kSword5}));
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(hero->inventory.Get(kSword1)), 1);
  EXPECT_EQ(Lock(list, kSword1), "");
}

// Changes the held items step by step, refreshes the list after each change and checks that the
// level, count, lock and button of a cell follow, while kSword3 stays in the cell it had at the
// start.
TEST_F(DecomposeWindowTest, ARefreshedListDrawsWhatChangedInPlaceUnderTheSameCells) {
  // The steps below change the item directly through this pointer. It is not used any more once
  // the last copies are gone.
  Item::ItemData* spare = Hold(kSword3, 3, 0);
  Hold(kSword2, 1, kRestriction);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PaneEquipListForlDecompose* list = Page(window)->panelEquipList;
  ASSERT_TRUE(list->toggleCheckAvailableDecompose->Click()) << "every row, so the cells stay where they are";
  // Kept as the reference: after a refresh the icon found for kSword3 has to be this very object.
  const EquipItemIcon* cell = list->GetEquipItemIcon(kSword3);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Lock(list, kSword3), "");
  EXPECT_EQ(Lock(list, kSword2), "Nothing to spare");
  // The label shows the held copies against the number a promotion uses up. If that number were 5,
  // holding 3 would read "3 / 5".
  const auto countText = [](int32_t no, int count) {
    const int32_t need = ConstantDataTable::EquipPromotionConsumeCount(no);
    return std::to_string(count) + " / " + std::to_string(need);
  };

  // A change to apply, followed by the item to look at and what its icon has to show after the
  // refresh.
  struct Step {
    const char* what;
    std::function<void()> change;
    int32_t no;
    std::string level;
    std::string count;
    std::string lock;
  };
  // The steps build on each other and must stay in this order. The level of 10 + 2 = 12 set in the
  // second step is still shown while the copies go from 3 to 1 and back to 3; only when the last
  // ones are used up does the icon fall back to level 0 and "Not owned".
  const std::vector<Step> steps = {
      {"nothing changed", [] {}, kSword3, "0", countText(kSword3, 3), ""},
      {"levelled in place", [&] { spare->level = kRestriction + 2; }, kSword3, "12", countText(kSword3, 3), ""},
      {"down to one copy at the level", [&] { spare->count = 1; }, kSword3, "12", countText(kSword3, 1),
       "Nothing to spare"},
      {"worn below the level", [&] {
         // At level 10 the single copy read "Nothing to spare". Worn and at level 0, the same copy
         // has to read "In use".
         hero->equip.Set(EquipSlot::Weapon, kSword2);
         hero->inventory.Get(kSword2)->level = 0;
       }, kSword2, "0", countText(kSword2, 1), "In use"},
      {"copies again and chosen", [&] {
         // Two of three copies are to spare again at level 12, so the lock seen here can only come
         // from the choice.
         spare->count = 3;
         list->selectedItemId = kSword3;
       }, kSword3, "12", countText(kSword3, 3), "Chosen"},
      {"the choice dropped", [&] { list->selectedItemId = 0; }, kSword3, "12", countText(kSword3, 3), ""},
      {"the last copies gone", [&] { ASSERT_TRUE(hero->inventory.UseItem(kSword3, 3)); }, kSword3, "0",
       countText(kSword3, 0), "Not owned"},
      {"another message text", [&] { AddTexts({{"notown", "Not held"}}); }, kSword3, "0", countText(kSword3, 0),
       "Not held"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The list is given its own current type and sub-type, so the same rows return and only their
    // contents can differ.
    list->SetEquipIconList(list->itemType, list->subType);
    const EquipItemIcon* icon = list->GetEquipItemIcon(step.no);
    ASSERT_NE(icon, nullptr);
    if (step.no == kSword3) {
      // Applies to kSword3 alone, as no cell was kept for kSword2.
      EXPECT_EQ(icon, cell) << "the same cell shows the row";
    }
    EXPECT_EQ(icon->itemData->no, step.no);
    // A hidden level label counts as empty. The steps expect "0" for level 0, so the label has to
    // stay visible there.
    EXPECT_EQ(icon->txtLevel->node()->activeSelf() ? Text(icon->txtLevel) : "", step.level);
    EXPECT_EQ(Text(icon->txtCount), step.count);
    EXPECT_EQ(Lock(list, step.no), step.lock);
    // An icon can be pressed exactly when it has no lock message.
    EXPECT_EQ(icon->btnSelect->interactable(), step.lock.empty());
  }
}

// A refresh that finds the same item in the same cell must still restart the frame's rank
// animation: back to the first picture, with the clock starting from now.
TEST_F(DecomposeWindowTest, ACellShowingTheSameItemAgainStartsItsRankIconOverAsADrawingWould) {
  constexpr int32_t kRareSword = 30513;
  Hold(kRareSword, 3);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PaneEquipListForlDecompose* list = Page(window)->panelEquipList;
  EquipItemIcon* icon = list->GetEquipItemIcon(kRareSword);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->uiFrame, nullptr);
  UI::UISpriteToggleAnimator* rank = icon->uiFrame->iconAnimator;
  ASSERT_NE(rank, nullptr);
  ASSERT_EQ(rank->sprites.size(), 2u) << "a Rare frame cycles two rank pictures";
  // Until the rank icon has moved on to its second picture.
  for (int i = 0; i < 200 && rank->currentIndex == 0; ++i) Run(0.0625f);
  ASSERT_EQ(rank->currentIndex, 1);
  const float movedAt = rank->lastUpdateTime;

  // Moves the time past the last picture change. Without this step the restarted clock could equal
  // movedAt and the strict comparison below would fail.
  Run(0.0625f);
  list->SetEquipIconList(list->itemType, list->subType);
  EXPECT_EQ(list->GetEquipItemIcon(kRareSword), icon);
  EXPECT_EQ(rank->currentIndex, 0);
  EXPECT_GT(rank->lastUpdateTime, movedAt) << "its clock starts again";
  // The first picture has to get its full time again, not the rest of the interval that was
  // running.
  EXPECT_GE(rank->nextUpdateTime, rank->lastUpdateTime + rank->toggleTime);
  EXPECT_TRUE(rank->enabled());
}

// The hero holds one item for each filter to tell apart: a sword and a bow on the weapon tab and a
// shield on the sub-weapon tab. Two unworn copies of each keep them all past the spare-copy
// filter.
TEST_F(DecomposeWindowTest, TheTypeTabsAndTheSubTypeDropDownFilterTheRows) {
  Hold(kSword5, 2);
  Hold(31001, 2);  // a bow
  Hold(40001, 2);  // a shield
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PaneEquipListForlDecompose* list = Page(window)->panelEquipList;
  EXPECT_EQ(list->itemType, ItemType::Weapon);
  EXPECT_EQ(Listed(list), (std::vector<int32_t>{kSword5, 31001}));
  ASSERT_GE(list->dropdownOptions.size(), 2u);
  EXPECT_EQ(list->dropdownOptions[0].text, "All");
  EXPECT_EQ(list->dropdownSubyType->selectLabel->text(), "All");
  // Index 0 is the All option, so 0 can stand for "not found" and the check after the loop
  // requires a larger index.
  size_t bowOption = 0;
  for (size_t i = 0; i < list->dropdownOptions.size(); ++i)
    if (list->dropdownOptions[i].subType == SubType::Bow) bowOption = i;
  ASSERT_GT(bowOption, 0u);
  EXPECT_EQ(list->dropdownOptions[bowOption].text, "Bow") << "the text of the lower-case name";
  // Raises the drop-down's change event directly with the option's index, without opening the list
  // on screen.
  list->dropdownSubyType->onValueChanged.Invoke(static_cast<int>(bowOption));
  EXPECT_EQ(Listed(list), std::vector<int32_t>{31001});

  // The sub-weapon tab lists the shield and starts again from All.
  ASSERT_TRUE(list->listToggle.at(1)->Click());
  EXPECT_EQ(list->itemType, ItemType::SubWeapon);
  // The bow filter must not carry over to the new tab, where it would leave out the shield.
  EXPECT_EQ(list->subType, SubType::None);
  EXPECT_EQ(Listed(list), std::vector<int32_t>{40001});
}

// All five copies of an unworn sword are to spare, so the count runs from 1 to 5, and the slider's
// value is the count divided by 5.
TEST_F(DecomposeWindowTest, TheCountPopupRunsFromOneToTheSpareCopies) {
  Hold(kSword5, 5);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PaneEquipListForlDecompose* list = Page(window)->panelEquipList;
  DecomposeTargetConfirmPopup* popup = Tap(list, kSword5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->txtTitle), "Superior Sword");
  EXPECT_EQ(Text(popup->txtDecomposeCount), "1");
  EXPECT_EQ(Text(popup->txtItemCountInfo), "1/5");
  // One of five copies: 1 / 5 = 0.2.
  EXPECT_FLOAT_EQ(popup->sliderDecomposeCount->value(), 0.2f);
  EXPECT_TRUE(popup->equipmentToggle->IsOn());

  struct Step {
    const char* what;
    std::function<void()> act;
    int count;
  };
  platform::Button* minus = FindButton(popup, "Popup/BtnMinus");
  platform::Button* plus = FindButton(popup, "Popup/BtnPlus");
  platform::Slider* slider = popup->sliderDecomposeCount;
  // Each step starts from the count the last one left. The slider's value times 5 is cut to a
  // whole number and kept at 1 or more: 0.99 gives 4.95 and so 4, while 0 gives 1. Minus at 1 and
  // plus at 5 change nothing.
  const std::vector<Step> steps = {
      {"minus at 1", [&] { minus->Click(); }, 1},
      {"plus", [&] { plus->Click(); }, 2},
      {"slider 0.5 truncates 2.5", [&] { slider->SetValue(0.5f); }, 2},
      {"slider 0.99", [&] { slider->SetValue(0.99f); }, 4},
      {"slider 0", [&] { slider->SetValue(0.0f); }, 1},
      {"slider 1", [&] { slider->SetValue(1.0f); }, 5},
      {"plus at the spare copies", [&] { plus->Click(); }, 5},
      {"minus", [&] { minus->Click(); }, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(popup->DecomposeCount(), step.count);
    EXPECT_EQ(Text(popup->txtDecomposeCount), std::to_string(step.count));
    EXPECT_EQ(Text(popup->txtItemCountInfo), std::to_string(step.count) + "/5");
    // The slider is set back to the count it led to: moved to 0.5 it gives 2 copies and then
    // stands at 0.4.
    EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(step.count) / 5.0f);
  }

  // Closed without confirming: the list and the panel stay as they were.
  popup->OnClickClose();
  Passes(2);
  EXPECT_EQ(Popup(), nullptr);
  // Closing also answers the page, but without a confirmation, so no item may end up selected.
  EXPECT_EQ(list->selectedItemId, 0);
  EXPECT_EQ(Lock(list, kSword5), "");
  EXPECT_FALSE(Shown(Page(window)->panelInfo->btnDecompose));
}

// Both ways of having nothing to spare are refused with a toast: a single copy at the level limit,
// and an item with no copies at all.
TEST_F(DecomposeWindowTest, ThePopupRefusesAnItemWithoutASpareCopy) {
  const Item::ItemData* levelled = Hold(kSword2, 1, kRestriction);
  // Built apart from the inventory, so the popup has to judge by the item it is handed.
  const Item::ItemData none(kSword3, 0, false);
  std::vector<bool> answers;
  for (const Item::ItemData* item : {levelled, &none}) {
    SCOPED_TRACE(item->no);
    DecomposeTargetConfirmPopup::Show(*item, [&](bool confirmed, int, int) { answers.push_back(confirmed); });
    Passes(3);
    EXPECT_EQ(Popup(), nullptr);
    // A refusal must not leave a load pending; the second item goes through Show right after the
    // first.
    EXPECT_FALSE(DecomposeTargetConfirmPopup::IsLoading());
  }
  // One toast for each refused item. The callback stays silent, so a caller cannot count on an
  // answer when the popup never opened.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"No item", "No item"}));
  EXPECT_TRUE(answers.empty());
}

// Only one item can be chosen at a time, and the list's lock and the info panel have to move
// together when the choice is made, replaced and cancelled.
TEST_F(DecomposeWindowTest, AChoiceLocksItsIconFillsThePanelAndASecondChoiceUnlocksTheFirst) {
  Hold(kSword3, 3);
  Hold(kSword5, 4);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PanelDecomposeEquip* page = Page(window);
  PaneEquipListForlDecompose* list = page->panelEquipList;
  PanelDecomposeInfo* info = page->panelInfo;
  EXPECT_TRUE(info->objTxtSelectItem->activeSelf()) << "the prompt while nothing is chosen";
  EXPECT_FALSE(Shown(info->btnDecompose));

  Choose(list, kSword5, 3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(list->selectedItemId, kSword5);
  EXPECT_EQ(Lock(list, kSword5), "Chosen");
  EXPECT_FALSE(info->objTxtSelectItem->activeSelf());
  EXPECT_TRUE(Shown(info->btnDecompose));
  EXPECT_TRUE(Shown(info->btnCancelDecompose));
  EXPECT_EQ(Text(info->txtTargetName), "Superior Sword");
  EXPECT_EQ(Text(info->txtDecomposeCount), "-3");
  // Read from the constants, so the result is checked as count times rate whatever the rate for
  // this item is.
  const int perCopy = ConstantDataTable::GetDecomposeStoneCount(hero->inventory.Get(kSword5));
  EXPECT_EQ(Text(info->txtResultCount), std::to_string(3 * perCopy));

  // The second item is chosen without cancelling the first, so the page itself has to release the
  // old icon.
  Choose(list, kSword3, 2);
  EXPECT_EQ(Lock(list, kSword5), "") << "the first choice is unlocked";
  EXPECT_EQ(Lock(list, kSword3), "Chosen");
  EXPECT_EQ(info->selectedItemId, kSword3);
  EXPECT_EQ(Text(info->txtDecomposeCount), "-2");
  EXPECT_EQ(Text(info->txtResultCount), "6") << "rank 3 of Normal: 3 stones a copy";

  // Cancel drops the choice and leaves the copies.
  ASSERT_TRUE(info->btnCancelDecompose->Click());
  EXPECT_EQ(list->selectedItemId, 0);
  EXPECT_EQ(Lock(list, kSword3), "");
  EXPECT_TRUE(info->objTxtSelectItem->activeSelf());
  EXPECT_EQ(Text(info->txtDecomposeCount), "0");
  // A choice only marks copies; cancelling it finds all three still in the inventory.
  EXPECT_EQ(hero->inventory.Get(kSword3)->count, 3);
}

// The dialog's cancel differs from the panel's cancel button: it closes the question but keeps the
// item chosen, so the player can press Decompose again.
TEST_F(DecomposeWindowTest, TheDecomposeButtonAsksOnceAndItsCancelChangesNothing) {
  Hold(kSword5, 4);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PanelDecomposeInfo* info = Page(window)->panelInfo;
  Choose(Page(window)->panelEquipList, kSword5, 2);
  ASSERT_TRUE(info->btnDecompose->Click());
  UICommonPopup* ask = info->ConfirmPopup();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(Text(ask->MessageLabel()), "Decompose?");
  // Calls the handler directly while the dialog is open, which a second press would do. It has to
  // keep the existing dialog and not stack another one.
  info->OnDecompose();
  EXPECT_EQ(info->ConfirmPopup(), ask) << "one dialog at a time";
  ASSERT_TRUE(ask->CancelButton()->Click());
  Passes(2);
  EXPECT_EQ(info->ConfirmPopup(), nullptr);
  EXPECT_EQ(info->selectedItemId, kSword5);
  EXPECT_EQ(hero->inventory.Get(kSword5)->count, 4);
}

// Walks through the window's life: a doubled request, the switch to the shop page, its counter and
// tooltip, and closing and showing the window again.
TEST_F(DecomposeWindowTest, TheWindowOpensOnceOnTheDecomposePageAndItsTabsSwitchPages) {
  DecomposeWindow::Show();
  // The second request comes while the first is still loading and must be dropped; the check for a
  // single widget on the main root depends on it.
  DecomposeWindow::Show();
  EXPECT_TRUE(DecomposeWindow::IsLoading());
  Passes(3);
  EXPECT_FALSE(DecomposeWindow::IsLoading());
  DecomposeWindow* window = manager->GetActiveWidget<DecomposeWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(manager->GetActiveWidgets(UI::UIWidget::AttachRootType::Main).size(), 1u);
  EXPECT_EQ(window->ActivePage(), DecomposeWindow::PageType::Decompose);
  PanelDecompose* equip = window->listContent.at(0);
  auto* shop = dynamic_cast<PanelDecomposeStoneShop*>(window->listContent.at(1));
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(equip->node()->activeSelf());
  EXPECT_FALSE(shop->node()->activeSelf());

  // Set before the tab is pressed, as the page draws its counter when it is shown.
  hero->wealth.Set(GoodsType::BreakStone, 1234);
  ASSERT_TRUE(window->listToggle.at(1)->Click());
  EXPECT_EQ(window->ActivePage(), DecomposeWindow::PageType::Shop);
  EXPECT_FALSE(equip->node()->activeSelf());
  EXPECT_TRUE(shop->node()->activeSelf());
  EXPECT_EQ(shop->Rows().size(), 3u) << "the three rows of group 1";
  EXPECT_EQ(Text(shop->counter.txtDecomposeStoneCount), "1,234");

  // The counter follows changes of break stones only.
  shop->UpdateUiWealthExpansion({GoodsType::Gold, 5, 999});
  EXPECT_EQ(Text(shop->counter.txtDecomposeStoneCount), "1,234");
  // The event carries the change and the new total. The counter takes the total from it: it shows
  // 1,240 although the hero's own balance is still 1234.
  shop->UpdateUiWealthExpansion({GoodsType::BreakStone, 6, 1240});
  EXPECT_EQ(Text(shop->counter.txtDecomposeStoneCount), "1,240");

  // The tooltip: the goods name and the count with commas, hidden again after the tooltip time.
  shop->ShowBreakStoneCountToolTip();
  EXPECT_TRUE(Shown(shop->counter.txtTooltip));
  // The tooltip reads the hero's balance, which the hand-made events did not touch, so it shows
  // 1,234 next to a counter of 1,240.
  EXPECT_EQ(Text(shop->counter.txtTooltip), "[Break Stone]\n1,234");
  // Half a second beyond the tooltip's time, so the check does not sit on the very moment of
  // hiding.
  Run(ConstantDataTable::TooltipTime() + 0.5f);
  EXPECT_FALSE(Shown(shop->counter.txtTooltip));

  // Closed and shown again: back on the Decompose page.
  window->OnClickClose();
  Passes(2);
  // The closed window is used again, not built anew, so the page it was left on has to be reset on
  // showing.
  EXPECT_EQ(Open(), window);
  EXPECT_EQ(window->ActivePage(), DecomposeWindow::PageType::Decompose);
  EXPECT_TRUE(window->listToggle.at(0)->isOn());
  EXPECT_FALSE(shop->node()->activeSelf());
}

// With no rows to show, the page still has to open, but its refresh must leave the counter text as
// it was.
TEST_F(DecomposeWindowTest, AShopWithoutGroupOneRowsLeavesTheCounterAlone) {
  // The table is handed out as const; the cast is what lets this test take rows out of it.
  auto* table = const_cast<ZELRA::Data::BreakShopDataTable*>(
      TableManager::Instance()->GetTable<ZELRA::Data::BreakShopDataTable>());
  ASSERT_NE(table, nullptr);
  // These are the three rows of group 1, and each removal has to succeed or the page would not be
  // empty.
  for (const int32_t id : {301, 302, 303}) ASSERT_TRUE(table->Remove(id));
  hero->wealth.Set(GoodsType::BreakStone, 50);
  DecomposeWindow* window = Open();
  ASSERT_NE(window, nullptr);
  auto* shop = dynamic_cast<PanelDecomposeStoneShop*>(window->listContent.at(1));
  // Taken after the opening and just before the refresh, so the comparison covers the refresh
  // alone.
  const std::string before = Text(shop->counter.txtDecomposeStoneCount);
  window->RefreshPage(DecomposeWindow::PageType::Shop);
  EXPECT_TRUE(shop->node()->activeSelf()) << "the page shows, empty";
  EXPECT_TRUE(shop->Rows().empty());
  EXPECT_EQ(Text(shop->counter.txtDecomposeStoneCount), before);
}

// The lock is checked when the window is asked for: no window appears, the lock toast is shown and
// no loading state stays behind.
TEST_F(DecomposeWindowTest, TheBreakLockRefusesTheOpening) {
  NetworkManager::Instance()->UpdateContentLock(R"({"values":[19]})");
  DecomposeWindow::Show();
  Passes(3);
  // Lifted as soon as the passes are over, so that the lock does not reach beyond this test.
  NetworkManager::Instance()->UpdateContentLock(R"({"values":[]})");
  EXPECT_EQ(manager->GetActiveWidget<DecomposeWindow>(), nullptr);
  EXPECT_FALSE(DecomposeWindow::IsLoading());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Locked"});
}

}  // namespace

namespace {

// The shortcut has to lead to the same window and the same first page as a direct Show.
TEST_F(DecomposeWindowTest, TheDecomposeShortcutOpensTheWindow) {
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Decompose);
  Passes(5);
  DecomposeWindow* window = manager->GetActiveWidget<DecomposeWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ActivePage(), DecomposeWindow::PageType::Decompose);
}

}  // namespace

namespace {

// The popup's callback has to run exactly once, whether the popup is confirmed or closed, and both
// ways name the item.
TEST_F(DecomposeWindowTest, TheCountPopupAnswersItsCallerOnce) {
  const Item::ItemData* sword = Hold(kSword5, 4);
  struct Answer {
    bool confirmed;
    int itemId;
    int count;
    // The defaulted comparison lets whole vectors of answers be compared, so a second call of the
    // callback would show up as an additional element.
    bool operator==(const Answer&) const = default;
  };
  struct Case {
    const char* what;
    bool confirm;
    std::vector<Answer> answers;
  };
  // The count is set to 3 in both cases, but closing has to report 0 and not the count left on the
  // popup.
  const std::vector<Case> cases = {
      {"confirmed at 3", true, {{true, kSword5, 3}}},
      {"closed", false, {{false, kSword5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New for each case, and captured by reference below, so the popup has to be finished within
    // the same round of the loop.
    std::vector<Answer> answers;
    DecomposeTargetConfirmPopup::Show(*sword, [&](bool confirmed, int itemId, int count) {
      answers.push_back({confirmed, itemId, count});
    });
    Passes(3);
    DecomposeTargetConfirmPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->SetDecomposeCount(3);
    if (c.confirm) popup->OnBtnConfirm();
    else popup->OnClickClose();
    // Passes after the answer give the popup time to close, and would also bring out a late second
    // answer before the comparison.
    Passes(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(answers, c.answers);
  }
}

}  // namespace
