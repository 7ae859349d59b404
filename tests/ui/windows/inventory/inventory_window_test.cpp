// The inventory window of the sample template over a field map: its equipment page's slot
// highlight, equips and releases, the save marks when it hides, the remembered filters, the new
// marks, the previous/next finder and the list's answers to item changes, shown or parked.
#include "ui/windows/inventory/inventory_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/windows/inventory/inventory_window_fixture.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/ui_equip_slot.h"
#include "ui/windows/inventory/ui_inventory_item.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_main_toggle.h"
#include "ui/windows/inventory/ui_stat_description_new.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_shortcut.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace {

using inventory_test::InventoryWindowTest;
using platform::LogLevel;

// The tests do arithmetic on these numbers: neighbours such as kSwordLast - 1 or kBow1 + 2 are
// expected to be items of the same sub-type.
constexpr int kSword1 = 30501, kSword2 = 30502, kSword5 = 30505, kSword9 = 30509, kSword13 = 30513;
constexpr int kSwordLast = 30528, kBow1 = 31001, kRing1 = 50001, kRing2 = 50002, kRing5 = 50005;
constexpr int kHpPotion = 20001, kShield1 = 40001, kQuiver1 = 40501, kLeather1 = 60001, kBoot1 = 70001;

// The slot cells that show their highlight.
std::vector<EquipSlot> Highlighted(const PageEquipment& page) {
  // Collects every lit cell rather than the first, so comparing with a one-element vector also
  // proves that no second slot is highlighted.
  std::vector<EquipSlot> on;
  for (const auto& [slot, cell] : page.equipSlots)
    if (cell->selectObj != nullptr && cell->selectObj->activeSelf()) on.push_back(slot);
  return on;
}

TEST_F(InventoryWindowTest, TheInventoryToggleOpensTheEquipmentPageOnTheWeaponListWithEquippedMarks) {
  // The weapon is set before opening, so the marks and the slot cell checked below come from the
  // page's first drawing and not from an equip event.
  Hero().equip.Set(EquipSlot::Weapon, kSword1);
  InventoryWIndow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ActivePage(), InventoryWIndow::InvenPage::PageEquipment);
  PageEquipment* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->mainType, ItemType::Weapon);
  EXPECT_EQ(page->equipSlots.size(), 6u);
  EXPECT_EQ(page->statLabels.size(), 8u);
  ASSERT_NE(page->statLabels[UIStatDescriptionNew::StatDisplayType::Combat]->titleLabel, nullptr);
  EXPECT_FALSE(page->statLabels[UIStatDescriptionNew::StatDisplayType::Combat]->valueLabel->text().empty());
  // The held weapons of the new account, both Normal rank 1: the higher sub-type first.
  EXPECT_EQ(Listed(), (std::vector<int>{kBow1, kSword1}));
  // The loop alone would also pass if the sword's cell were not among the visible ones; the count
  // of exactly one rules that out.
  int marked = 0;
  for (UIInventoryItem* cell : Cells()) {
    const bool worn = cell->Data()->no == kSword1;
    EXPECT_EQ(cell->equipObj->activeSelf(), worn) << cell->Data()->no;
    marked += worn ? 1 : 0;
  }
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(Highlighted(*page), std::vector<EquipSlot>{EquipSlot::Weapon});
  ASSERT_NE(page->EquipSlotCell(EquipSlot::Weapon)->Data(), nullptr);
  EXPECT_EQ(page->EquipSlotCell(EquipSlot::Weapon)->Data()->no, kSword1);
}

TEST_F(InventoryWindowTest, AccessoryHighlightsTheFirstFreeOrStaleSlot) {
  // Only kRing2 is added; the cases rely on kRing1 being held from the start. With both rings held
  // and worn no slot is free, and the second case then expects the fallback to Accessory1.
  Hero().inventory.AddItem(kRing2, 1);
  struct Case {
    int accessory1;
    int accessory2;
    EquipSlot expected;
  };
  // kRing5 is not held: its slot counts as free.
  const Case cases[] = {{kRing1, 0, EquipSlot::Accessory2},
                        {kRing1, kRing2, EquipSlot::Accessory1},
                        {kRing5, 0, EquipSlot::Accessory1},
                        {0, kRing2, EquipSlot::Accessory1}};
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  for (const Case& c : cases) {
    Hero().equip.Set(EquipSlot::Accessory1, c.accessory1);
    Hero().equip.Set(EquipSlot::Accessory2, c.accessory2);
    // From the second case on the page is already on Accessory, so the test depends on this call
    // working out the slot again even though the type does not change.
    page->SelectMainType(ItemType::Accessory, true);
    ASSERT_NE(page->selectedEquipSlot, nullptr);
    EXPECT_EQ(page->selectedEquipSlot->SlotType(), c.expected) << c.accessory1 << "/" << c.accessory2;
    EXPECT_EQ(Highlighted(*page), std::vector<EquipSlot>{c.expected}) << c.accessory1 << "/" << c.accessory2;
  }
}

TEST_F(InventoryWindowTest, EquipRequestsChangeTheHeroAndAReleaseRunsNoGuideQuest) {
  Hero().equip.Set(EquipSlot::Weapon, kSword1);
  Hero().equip.Set(EquipSlot::SubWeapon, kShield1);
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  // The request event stands in for any other raiser: it shares only the key with the page, and it
  // is enabled before the first Raise. The page is never called directly until the not-held item
  // at the end.
  GameEventEquipItem request;
  request.key = "equip_item_request";
  request.OnEnable();

  // An equip through the request channel: the slot, the cell, the marks and the stats follow.
  Item::ItemData* bow = Hero().inventory.Get(kBow1);
  ASSERT_NE(bow, nullptr);
  // Setting up and opening may have left marks, so they are dropped here; a guideQuest mark found
  // afterwards must come from the equip.
  ClearSaveMarks();
  request.Raise(EquipSlot::Weapon, bow);
  EXPECT_EQ(Hero().equip.Get(EquipSlot::Weapon), kBow1);
  EXPECT_EQ(page->EquipSlotCell(EquipSlot::Weapon)->Data(), bow);
  EXPECT_EQ(page->selectedEquipSlot, page->EquipSlotCell(EquipSlot::Weapon));
  for (UIInventoryItem* cell : Cells()) EXPECT_EQ(cell->equipObj->activeSelf(), cell->Data()->no == kBow1);
  // The tutorial's equipment step advanced.
  EXPECT_TRUE(net->HasChangeData(SaveType::guideQuest));

  // A release: the slot empties without the guide-quest hook.
  ClearSaveMarks();
  // A null item is the request to release the slot.
  request.Raise(EquipSlot::SubWeapon, nullptr);
  EXPECT_EQ(Hero().equip.Get(EquipSlot::SubWeapon), 0);
  EXPECT_FALSE(net->HasChangeData(SaveType::guideQuest));
  EXPECT_FALSE(page->EquipSlotCell(EquipSlot::SubWeapon)->equipItem->node()->activeSelf());

  // Releasing the empty slot again, and an item that is not held, change nothing.
  page->selectedEquipSlot = page->EquipSlotCell(EquipSlot::Weapon);
  request.Raise(EquipSlot::SubWeapon, nullptr);
  EXPECT_EQ(page->selectedEquipSlot, page->EquipSlotCell(EquipSlot::Weapon));
  // The fake item has a valid number but no entry in the hero's inventory. The log is cleared
  // first so that the error can only come from this call, and the bow must stay equipped.
  Item::FakeItemData notHeld(kSwordLast);
  log.Clear();
  page->OnEquipItem(EquipSlot::Weapon, &notHeld);
  EXPECT_EQ(Hero().equip.Get(EquipSlot::Weapon), kBow1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "소지하고 있지 않은 아이템입니다.itemNo:30528"));
}

TEST_F(InventoryWindowTest, HidingMarksTheChangedEquipmentSlotsInSheetOrderAndNothingElse) {
  Hero().inventory.AddItem(kRing2, 1);
  Hero().inventory.AddItem(kBoot1 + 1, 1);
  Hero().inventory.AddItem(kHpPotion, 3);
  // This is the state the page compares against when it hides. The cases run one after another on
  // the same hero, and the first two leave these four slots as set here, so the third still starts
  // from the sword, the shield, an empty second accessory and the first boots.
  Hero().equip.Set(EquipSlot::Weapon, kSword1);
  Hero().equip.Set(EquipSlot::SubWeapon, kShield1);
  Hero().equip.Set(EquipSlot::Accessory2, 0);
  Hero().equip.Set(EquipSlot::Boot, kBoot1);
  struct Step {
    EquipSlot slot;
    int itemNo;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> marks;
  };
  // The marks reflect the difference between opening and hiding, not the number of equips: sword
  // to bow to sword ends where it began and marks nothing. In the last case the weapon is
  // untouched, so "wpn" is absent, and "combatPower" follows the slots.
  const std::vector<Case> cases = {
      {"equip and back", {{EquipSlot::Weapon, kBow1}, {EquipSlot::Weapon, kSword1}}, {}},
      {"a usable slot only", {{EquipSlot::Usable1, kHpPotion}}, {}},
      // Marked in sheet order whatever the order of the changes.
      {"three slots",
       {{EquipSlot::Boot, kBoot1 + 1}, {EquipSlot::Accessory2, kRing2}, {EquipSlot::SubWeapon, kQuiver1}},
       {"swpn", "acc2", "boot", "combatPower"}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(), nullptr) << c.name;
    PageEquipment* page = Page();
    for (const Step& step : c.steps) page->OnEquipItem(step.slot, Hero().inventory.Get(step.itemNo));
    // Cleared between the equips and the close, so that what SheetMarks returns was made by the
    // hiding alone.
    ClearSaveMarks();
    Close();
    ASSERT_EQ(Window(), nullptr) << c.name;
    std::vector<std::string> marks = SheetMarks();
    EXPECT_EQ(marks, c.marks) << c.name;
  }
}

TEST_F(InventoryWindowTest, ASubTypeFilterListsTheCatalogueAndIsRememberedAcrossARestart) {
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  const std::vector<SubType>& subTypes = page->SubTypeList();
  // The position of Sword is looked up instead of written down, because OnSubTypeChange takes an
  // index into this list. The front entry, None, is index 0 and acts as the "all" filter used at
  // the end.
  const auto sword = std::find(subTypes.begin(), subTypes.end(), SubType::Sword);
  ASSERT_NE(sword, subTypes.end());
  ASSERT_EQ(subTypes.front(), SubType::None);
  const int swordIndex = static_cast<int>(sword - subTypes.begin());

  page->OnSubTypeChange(swordIndex);
  // Every shown Sword row, the held one as itself and the others not owned, without a level.
  EXPECT_EQ(Listed().size(), 28u);
  // Only the visible cells can be checked for their drawing; the count above covers the whole
  // list.
  for (UIInventoryItem* cell : Cells()) {
    const bool held = cell->Data()->no == kSword1;
    EXPECT_EQ(cell->Data()->userHave, held);
    ASSERT_NE(cell->dontHaveObj, nullptr);
    EXPECT_EQ(cell->dontHaveObj->activeSelf(), !held) << cell->Data()->no;
    EXPECT_EQ(cell->itemLevelLabel->node()->activeSelf(), held) << cell->Data()->no;
  }
  // An index beyond the list is ignored.
  page->OnSubTypeChange(static_cast<int>(subTypes.size()));
  EXPECT_EQ(Listed().size(), 28u);

  // The device keeps the filter: a restart reads it back, and the page opens on it.
  Close();
  GameOption& option = *user->gameOption;
  // The filter in memory is emptied first, so a Sword entry found after LoadFromLocal must have
  // been read from the device.
  option.invenFilter.clear();
  option.LoadFromLocal(option.serverName, option.heroName);
  ASSERT_NE(option.invenFilter.find(ItemType::Weapon), option.invenFilter.end());
  EXPECT_EQ(option.invenFilter.find(ItemType::Weapon)->second, SubType::Sword);
  ASSERT_NE(Open(), nullptr);
  page = Page();
  page->SelectMainType(ItemType::Weapon, true);
  EXPECT_EQ(page->subCategoryDropDown->Value(), swordIndex);
  EXPECT_EQ(Listed().size(), 28u);

  // All lists the held items only.
  page->OnSubTypeChange(0);
  EXPECT_EQ(Listed(), (std::vector<int>{kBow1, kSword1}));
}

TEST_F(InventoryWindowTest, HidingClearsTheNewMarksUpToMagicOnly) {
  struct Case {
    int itemNo;
    bool keepsMark;
  };
  // The cases bracket the limit: 30509 still loses its mark when the page hides, while 30513, the
  // next one tried, keeps it, as does the last sword.
  const Case cases[] = {{kSword2, false}, {kSword5, false}, {kSword9, false}, {kSword13, true}, {kSwordLast, true}};
  // AddItem returns the inventory's entry, and the flag is set on it directly so the test does not
  // depend on when the game itself marks an item as new.
  for (const Case& c : cases) Hero().inventory.AddItem(c.itemNo, 1)->isNew = true;
  ASSERT_NE(Open(), nullptr);
  // The starting sword and bow were not flagged, so they are the two cells expected without a
  // mark.
  for (UIInventoryItem* cell : Cells()) {
    const int no = cell->Data()->no;
    EXPECT_EQ(cell->newObj->activeSelf(), no != kSword1 && no != kBow1) << no;
  }
  Close();
  for (const Case& c : cases) EXPECT_EQ(Hero().inventory.Get(c.itemNo)->isNew, c.keepsMark) << c.itemNo;
  ASSERT_NE(Open(), nullptr);
  // The second opening checks that the cells follow the cleared flags and do not keep the drawing
  // of the first.
  for (UIInventoryItem* cell : Cells()) {
    const bool expected = cell->Data()->no == kSword13 || cell->Data()->no == kSwordLast;
    EXPECT_EQ(cell->newObj->activeSelf(), expected) << cell->Data()->no;
  }
}

TEST_F(InventoryWindowTest, TheFinderStepsThroughTheSubTypeByNumberAndStopsAtItsEnds) {
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  // None of these items needs to be held: the finder takes the number and sub-type from the item
  // given, so fake ones are enough.
  Item::FakeItemData first(kSword1), second(kSword2), last(kSwordLast), bow2(kBow1 + 1);
  struct Case {
    const Item::ItemData* item;
    bool next;
    bool answer;
    int found;
  };
  // A found value of 0 stands for a null result. The ends do not wrap: nothing comes before 30501
  // or after 30528. From bow 31002 the answers are 31003 and 31001, so the step stays among the
  // bows.
  const Case cases[] = {{&first, false, false, 0},
                        {&first, true, true, kSword2},
                        {&second, false, true, kSword1},
                        {&last, true, false, 0},
                        {&last, false, true, kSwordLast - 1},
                        {&bow2, true, true, kBow1 + 2},
                        {&bow2, false, true, kBow1}};
  for (const Case& c : cases) {
    // Starts out non-null on purpose, so that the null expected on a failed search proves the
    // finder resets its output.
    Item::ItemData* found = &first;
    EXPECT_EQ(page->FoundItemData(c.item, c.next, found), c.answer) << c.item->no << (c.next ? " next" : " previous");
    EXPECT_EQ(found != nullptr ? found->no : 0, c.found) << c.item->no;
  }
  // Goods have no list to step through.
  Item::FakeItemData goods(10001);
  Item::ItemData* found = &first;
  EXPECT_FALSE(page->FoundItemData(&goods, true, found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(InventoryWindowTest, UsingTheLastUnitRebuildsTheListAndUsingOneOfSeveralRedrawsIt) {
  // Two units of one sword and a single unit of the other give the two outcomes: using one leaves
  // an entry with one unit in the first case and no entry in the second.
  Hero().inventory.AddItem(kSword2, 2);
  Hero().inventory.AddItem(kSword5, 1);
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  ASSERT_TRUE(page->itemScroll->HasItem(kSword5));
  // Four weapons are listed here, the two starting ones and the two added, so the list must drop
  // to three later.
  const std::vector<int> before = Listed();

  ASSERT_TRUE(Hero().inventory.UseItem(kSword2, 1));
  // The test changes the inventory and sends the event itself, since the page learns of the use
  // through the event.
  UI::UIManager::SendEventUseItem(kSword2);
  EXPECT_EQ(Listed(), before);

  // The entry of the last unit is gone from the inventory: the list is built again without it.
  ASSERT_TRUE(Hero().inventory.UseItem(kSword5, 1));
  UI::UIManager::SendEventUseItem(kSword5);
  EXPECT_FALSE(page->itemScroll->HasItem(kSword5));
  EXPECT_EQ(Listed().size(), before.size() - 1);
  // A number the list does not hold changes nothing.
  UI::UIManager::SendEventUseItem(kLeather1);
  EXPECT_EQ(Listed().size(), before.size() - 1);
}

TEST_F(InventoryWindowTest, ChangesWhileShownOrParkedRebuildTheListWhenItMatters) {
  ASSERT_NE(Open(), nullptr);
  // Shown: a new weapon is listed at once.
  Hero().inventory.AddItem(kSword2, 1);
  UI::UIManager::SendEventItemChange({kSword2});
  EXPECT_TRUE(Page()->itemScroll->HasItem(kSword2));
  // An item that leaves the inventory leaves the list too (no freed entry is drawn).
  ASSERT_TRUE(Hero().inventory.UseItem(kSword2, 1));
  UI::UIManager::SendEventItemChange({kSword2});
  EXPECT_FALSE(Page()->itemScroll->HasItem(kSword2));

  Close();
  // A closed window is kept on the sleep stack and still receives item events, which is what the
  // rest of the test observes.
  InventoryWIndow* parked = UI::UIManager::Instance()->PeekSleepStack<InventoryWIndow>();
  ASSERT_NE(parked, nullptr);
  // Parked: an armour change leaves the weapon page alone; a weapon change makes the next opening
  // rebuild the list.
  UI::UIManager::SendEventItemChange({kLeather1});
  EXPECT_EQ(parked->pageEquipment->mainType, ItemType::Weapon);
  Hero().inventory.AddItem(kSword9, 1);
  UI::UIManager::SendEventItemChange({kSword9});
  // A main type of None is how the parked page remembers that its list is out of date; the next
  // opening then selects Weapon again and rebuilds it.
  EXPECT_EQ(parked->pageEquipment->mainType, ItemType::None);
  // Comparing the pointers proves that the parked window itself came back, not a new one that
  // would have built a fresh list anyway.
  ASSERT_EQ(Open(), parked);
  EXPECT_EQ(Page()->mainType, ItemType::Weapon);
  EXPECT_TRUE(Page()->itemScroll->HasItem(kSword9));
}

TEST_F(InventoryWindowTest, TabsSwitchPagesAndALockedSlotOptionTabFallsBackWithinTheSamePageCycle) {
  Hero().equip.Set(EquipSlot::Weapon, kSword1);
  InventoryWIndow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->listToggle.size(), 2u);
  // This change has to exist before the tab is tapped. If the refused tab replaced the page's
  // backup, the bow would count as the starting state and the "wpn" mark expected after closing
  // would be missing.
  Page()->OnEquipItem(EquipSlot::Weapon, Hero().inventory.Get(kBow1));

  // Locked: the toast, and the equipment page stays with its tab on and its backup kept.
  net->UpdateContentLock(R"({"values":[18]})");
  // Click still returns true for the locked tab: the tap is accepted, and the window then turns
  // the first tab back on.
  ASSERT_TRUE(window->listToggle[1]->Click());
  EXPECT_EQ(window->ActivePage(), InventoryWIndow::InvenPage::PageEquipment);
  EXPECT_TRUE(window->listToggle[0]->isOn());
  EXPECT_TRUE(window->pageEquipment->node()->activeSelf());
  const std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), StringManager::Instance()->GetText("content_lock_txt")), toasts.end());
  ClearSaveMarks();
  Close();
  EXPECT_EQ(SheetMarks(), (std::vector<std::string>{"wpn", "combatPower"}));

  // Open: the slot-option page shows alone and the equipment page has hidden (its marks made).
  net->UpdateContentLock(R"({"values":[]})");
  window = Open();
  ASSERT_NE(window, nullptr);
  // The hero still wears the bow from the first part, so going back to the sword is a real change
  // and gives the page something to mark.
  Page()->OnEquipItem(EquipSlot::Weapon, Hero().inventory.Get(kSword1));
  ClearSaveMarks();
  ASSERT_TRUE(window->listToggle[1]->Click());
  EXPECT_EQ(window->ActivePage(), InventoryWIndow::InvenPage::PageSlotOption);
  EXPECT_TRUE(window->pageSlotOption->activeSelf());
  EXPECT_FALSE(window->pageEquipment->node()->activeSelf());
  EXPECT_FALSE(window->objEquipment->activeSelf());
  // The window is still open here, so the marks show that switching tabs runs the same hiding step
  // as closing does.
  EXPECT_EQ(SheetMarks(), (std::vector<std::string>{"wpn", "combatPower"}));
  ASSERT_TRUE(window->listToggle[0]->Click());
  EXPECT_EQ(window->ActivePage(), InventoryWIndow::InvenPage::PageEquipment);
  EXPECT_TRUE(window->pageEquipment->node()->activeSelf());

  // A payload that is no page closes the window.
  window->Refresh(std::any(1));
  Frames(2);
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(InventoryWindowTest, TheInventoryShortcutOpensTheWindowOnTheNamedPage) {
  // The page is passed by name as text, and the shortcut only starts the opening, so the window is
  // awaited for up to 30 frames.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Inventory, "PageEquipment");
  for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->ActivePage(), InventoryWIndow::InvenPage::PageEquipment);
}

TEST_F(InventoryWindowTest, ItemTypeTabsSelectTheirTypeAndShowTheirDecorationWhileOn) {
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  ASSERT_EQ(page->mainCategoryToggles.size(), 5u);
  // The tabs are addressed by position: 0 is Weapon, 2 is Armor and 4, used at the end, is Boot.
  UIItemMainToggle* weapon = page->mainCategoryToggles[0];
  UIItemMainToggle* armor = page->mainCategoryToggles[2];
  ASSERT_EQ(armor->itemType, ItemType::Armor);
  EXPECT_TRUE(weapon->selectDecoObj->activeSelf());
  ASSERT_TRUE(armor->Click());
  EXPECT_EQ(page->mainType, ItemType::Armor);
  EXPECT_TRUE(armor->selectDecoObj->activeSelf());
  EXPECT_FALSE(weapon->selectDecoObj->activeSelf());
  // No slot was tapped, so the highlight has to follow from the tab's item type.
  EXPECT_EQ(Highlighted(*page), std::vector<EquipSlot>{EquipSlot::Armor});
  // Each listed number is looked up in the inventory and used at once, which relies on the
  // unfiltered list holding only items the hero has.
  for (int no : Listed()) EXPECT_EQ(Hero().inventory.Get(no)->Type(), ItemType::Armor) << no;
  // The Boot cell's tap selects the Boot tab.
  page->OnClickEquipSlot(page->EquipSlotCell(EquipSlot::Boot));
  EXPECT_EQ(page->mainType, ItemType::Boot);
  EXPECT_TRUE(page->mainCategoryToggles[4]->isOn());
}

TEST_F(InventoryWindowTest, StatRowsShowTheirDisplayType) {
  ASSERT_NE(Open(), nullptr);
  UIStatDescriptionNew* row = Page()->statLabels[UIStatDescriptionNew::StatDisplayType::HP];
  ASSERT_NE(row, nullptr);
  using Type = UIStatDescriptionNew::StatDisplayType;
  struct Case {
    Type type;
    std::string title;
    bool valueEmpty;
  };
  // The title is read before the loop, which blanks the label; the HP case then expects Refresh to
  // write the same text back.
  const std::string maxHpName = row->titleLabel->text();
  EXPECT_FALSE(maxHpName.empty());
  const Case cases[] = {{Type::HP, maxHpName, false},
                        {Type::MaxHP, "MAXHP", false},
                        {Type::TotalDamage, "", true},
                        {Type::Combat, "", false}};
  for (const Case& c : cases) {
    row->statType = c.type;
    // Both labels get known leftovers so that the checks see only what Refresh writes. For
    // TotalDamage the value must go from "-" to empty, while for the others it must not be empty.
    // An empty title in a case means only that some title has to appear.
    row->titleLabel->SetText("");
    row->valueLabel->SetText("-");
    row->Refresh(&Hero());
    if (!c.title.empty()) {
      EXPECT_EQ(row->titleLabel->text(), c.title) << static_cast<int>(c.type);
    }
    EXPECT_FALSE(row->titleLabel->text().empty()) << static_cast<int>(c.type);
    EXPECT_EQ(row->valueLabel->text().empty(), c.valueEmpty) << static_cast<int>(c.type);
  }
  // A display type the row does not show leaves it as it was.
  row->statType = static_cast<Type>(0x4000000F);
  row->valueLabel->SetText("-");
  row->Refresh(&Hero());
  EXPECT_EQ(row->valueLabel->text(), "-");
}

TEST_F(InventoryWindowTest, PromoteAllAsksFirstAndSavesOrSaysThereIsNothing) {
  ASSERT_NE(Open(), nullptr);
  PageEquipment* page = Page();
  platform::Button* button = UI::FindPart<platform::Button>(page->node(), "btnPromotionAll");
  ASSERT_NE(button, nullptr);
  // With only single copies held there is nothing to promote, so the tap must answer with a toast
  // and open no popup.
  ASSERT_TRUE(button->Click());
  Frames(1);
  std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), StringManager::Instance()->GetText("promotion_not")), toasts.end());
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(), nullptr);

  // Seven copies of a Normal sword: two promotions' worth, one copy kept.
  Hero().inventory.AddItem(kSword1, 6);
  ASSERT_TRUE(button->Click());
  UICommonPopup* popup = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(popup, nullptr);
  // The count is still 0 while the popup is open, so nothing is promoted before the OK button is
  // clicked.
  EXPECT_EQ(Hero().inventory.GetItemCount(kSword2), 0);
  const size_t savesBefore = saved.size();
  ASSERT_TRUE(popup->OkButton()->Click());
  // The save may arrive some frames after the click, so its count is compared with the one taken
  // before, for at most 60 frames.
  for (int i = 0; i < 60 && saved.size() == savesBefore; ++i) Frames(1);
  EXPECT_EQ(Hero().inventory.GetItemCount(kSword1), 1);
  EXPECT_EQ(Hero().inventory.GetItemCount(kSword2), 2);
  EXPECT_GT(saved.size(), savesBefore);
  // The page redraws from the item change: the promoted sword is listed.
  EXPECT_TRUE(page->itemScroll->HasItem(kSword2));
}

TEST_F(InventoryWindowTest, ATappedItemOpensTheInfoWindowWhoseEquipButtonEquipsThroughThePage) {
  Hero().equip.Set(EquipSlot::Weapon, kSword1);
  ASSERT_NE(Open(), nullptr);
  UIInventoryItem* bowCell = nullptr;
  // The search goes through the visible cells, so the bow has to be on screen without scrolling;
  // with the two starting weapons it is.
  for (UIInventoryItem* cell : Cells())
    if (cell->Data()->no == kBow1) bowCell = cell;
  ASSERT_NE(bowCell, nullptr);
  ASSERT_TRUE(bowCell->node()->GetComponent<platform::Button>()->Click());
  EqupItemInfoWindow* info = nullptr;
  // The info window appears some frames after the tap; the loop stops as soon as it is active, and
  // after 30 frames the assertion below fails.
  for (int i = 0; i < 30 && info == nullptr; ++i) {
    Frames(1);
    info = UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>();
  }
  ASSERT_NE(info, nullptr);
  platform::Button* equip = UI::FindPart<platform::Button>(info->node(), "objBtnFrame/btnEquip");
  ASSERT_NE(equip, nullptr);
  ASSERT_TRUE(equip->Click());
  // Checking both the hero and the slot cell shows that the button's equip reached the page as
  // well as the data.
  EXPECT_EQ(Hero().equip.Get(EquipSlot::Weapon), kBow1);
  EXPECT_EQ(Page()->EquipSlotCell(EquipSlot::Weapon)->Data()->no, kBow1);
}

}  // namespace
