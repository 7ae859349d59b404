// The stat-stone window on the town map, opened as the player opens it (the top menu's Stone button
// or the Stone shortcut): the wear page's slots and the fit rule, the stone list's order and
// filter, the detail popup's buttons, and the close that recomputes the hero's stats only after a
// change.
#include "ui/windows/growth/stat_stone_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/characters/hero.h"
#include "battle/world/battle_scene_fixture.h"
#include "core/game_event_channels.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/growth/page_stat_stone.h"
#include "ui/windows/growth/page_stat_stone_wear.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"
#include "ui/windows/growth/ui_stat_desc_list.h"
#include "ui/windows/inventory/ui_item_anchor.h"

namespace {

using namespace battle_scene_test;

// Every P stone shares its first option (physical damage), so only one of them can be worn.
constexpr int kMaxHpPassive = 6;
constexpr int32_t kPNormal = 80001, kPRare = 80004, kPLegend2 = 80007, kSMagic = 80102, kERare = 80204;

class StatStonePopupTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    StatStonePopup::ResetLoading();
    StatStoneInfoPopup::ResetLoading();
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    for (const int32_t no : {kPNormal, kPRare, kPLegend2, kSMagic, kERare})
      ASSERT_NE(Hero_()->inventory.AddItem(no, 1), nullptr);
    for (const EquipSlot slot : HeroEquipData::StoneSlots) Hero_()->equip.Set(slot, 0);
    Hero_()->wealth.Set(GoodsType::StonePiece, 12345);
    ClearSaveMarks();
  }
  void TearDown() override {
    StatStonePopup::ResetLoading();
    StatStoneInfoPopup::ResetLoading();
    BattleSceneTest::TearDown();
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  Item::ItemData* Stone(int32_t no) const { return Hero_()->inventory.Get(no); }
  void ClearSaveMarks() {
    nlohmann::ordered_json document;
    net->TryGetSaveDatas(document, true);
  }
  template <class W>
  static W* Shown() {
    W* window = UI::UIManager::Instance()->GetActiveWidget<W>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  StatStonePopup* WaitForWindow() {
    for (int i = 0; i < 60 && Shown<StatStonePopup>() == nullptr; ++i) Frames(1);
    return Shown<StatStonePopup>();
  }
  StatStonePopup* Open() {
    StatStonePopup::Show();
    return WaitForWindow();
  }
  static PageStatStoneWear* Wear(StatStonePopup* window) {
    return dynamic_cast<PageStatStoneWear*>(window->Page(StatStonePageType::Wear));
  }
  static UISlotStatStone* Slot(PageStatStoneWear* page, EquipSlot slot) {
    return page->listSlot.at(static_cast<size_t>(slot) - static_cast<size_t>(EquipSlot::Stone1));
  }
  static std::vector<int32_t> Listed(const UIPanelStoneList* list) {
    std::vector<int32_t> nos;
    for (const Item::ItemData* item : list->listData) nos.push_back(item->no);
    return nos;
  }
  static UIItemStone* Cell(PageStatStoneWear* page, int32_t no) {
    for (UIItemStone* cell : page->uiPanelList->uiScroll->VisibleItems())
      if (cell->Data() != nullptr && cell->Data()->no == no) return cell;
    return nullptr;
  }
  // Taps a listed stone and waits for its detail popup.
  StatStoneInfoPopup* TapStone(PageStatStoneWear* page, int32_t no) {
    // The stone's sub-type tab first.
    const Item::ItemData* stone = Hero_()->inventory.Get(no);
    const auto tab =
        static_cast<size_t>(static_cast<int>(stone->GetSubType()) - static_cast<int>(StoneSubType::P_Stone));
    if (!page->uiPanelList->listToggle.at(tab)->isOn()) page->uiPanelList->listToggle.at(tab)->SetIsOn(true);
    UIItemStone* cell = Cell(page, no);
    EXPECT_NE(cell, nullptr) << no << " is listed";
    if (cell == nullptr) return nullptr;
    EXPECT_TRUE(cell->GetComponent<platform::Button>()->Click());
    return WaitForInfo();
  }
  StatStoneInfoPopup* TapSlot(PageStatStoneWear* page, EquipSlot slot) {
    EXPECT_TRUE(Slot(page, slot)->GetComponent<platform::Button>()->Click());
    return WaitForInfo();
  }
  StatStoneInfoPopup* WaitForInfo() {
    for (int i = 0; i < 30 && Shown<StatStoneInfoPopup>() == nullptr; ++i) Frames(1);
    return Shown<StatStoneInfoPopup>();
  }
  // Clicks a button of the popup by its path below "Popup"; false when it is hidden.
  static bool Press(StatStoneInfoPopup* popup, const std::string& name) {
    platform::SceneNode* button = popup->node()->Find("Popup/" + name);
    if (button == nullptr || !button->activeInHierarchy()) return false;
    const bool clicked = button->GetComponent<platform::Button>()->Click();
    EXPECT_TRUE(clicked) << name << " did not take the click";
    return clicked;
  }
  void CloseInfo(StatStoneInfoPopup* popup) {
    popup->OnClickClose();
    Frames(2);
  }
  void CloseWindow(StatStonePopup* window) {
    window->OnClickClose();
    Frames(2);
  }
  // Selects a slot and wears a listed stone there through its detail popup.
  void WearThrough(PageStatStoneWear* page, EquipSlot slot, int32_t no) {
    // A filled slot opens its stone's popup as well.
    const bool filled = Slot(page, slot)->Data() != nullptr;
    ASSERT_TRUE(Slot(page, slot)->GetComponent<platform::Button>()->Click());
    if (filled) {
      StatStoneInfoPopup* opened = WaitForInfo();
      ASSERT_NE(opened, nullptr);
      CloseInfo(opened);
    }
    ASSERT_EQ(page->GetSlotTypeSelected(), slot);
    StatStoneInfoPopup* popup = TapStone(page, no);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Info().selectedSlot, slot);
    ASSERT_TRUE(popup->objWear->activeSelf()) << popup->objRelease->activeSelf();
    ASSERT_TRUE(Press(popup, "BtnWear"));
    CloseInfo(popup);
  }
  std::vector<int32_t> Worn() const {
    std::vector<int32_t> nos;
    for (const EquipSlot slot : HeroEquipData::StoneSlots) nos.push_back(Hero_()->equip.Get(slot));
    return nos;
  }
  bool Marked(UserSheetType type) const { return net->SaveUserSheetTypeList().Contains(type); }
  double PhysicalDamage() const { return MyHero()->RuntimeStat()->Get(StatType::PhysicalDamage); }
};

TEST_F(StatStonePopupTest, TheFitRuleRefusesASecondStoneOfTheSameFirstOptionOutsideItsOwnSlot) {
  struct Case {
    const char* name;
    EquipSlot slot;
    int32_t no;
    std::vector<int32_t> worn;
    bool refused;
    // The popup of a worn stone offers Release, not Wear: those cases call the page's wear step.
    bool direct;
  };
  // Slot 1 holds the Normal P stone before each case.
  const std::vector<Case> cases = {
      {"same first option, another slot", EquipSlot::Stone2, kPRare, {kPNormal, 0, 0, 0, 0, 0}, true, false},
      {"same first option, the worn one's slot", EquipSlot::Stone1, kPRare, {kPRare, 0, 0, 0, 0, 0}, false, false},
      {"the worn stone again in its own slot", EquipSlot::Stone1, kPNormal, {kPNormal, 0, 0, 0, 0, 0}, false, true},
      {"the worn stone in another slot", EquipSlot::Stone3, kPNormal, {kPNormal, 0, 0, 0, 0, 0}, true, true},
      {"another first option, another slot", EquipSlot::Stone2, kSMagic, {kPNormal, kSMagic, 0, 0, 0, 0}, false, false},
  };
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  PageStatStoneWear* page = Wear(window);
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const EquipSlot slot : HeroEquipData::StoneSlots) Hero_()->equip.Set(slot, 0);
    Hero_()->equip.Set(EquipSlot::Stone1, kPNormal);
    page->SetWearItemList(EquipSlot::Stone1);
    ClearSaveMarks();
    const size_t toasts = Toasts().size();
    if (c.direct)
      page->SetWearItem(c.slot, Stone(c.no));
    else
      WearThrough(page, c.slot, c.no);
    EXPECT_EQ(Worn(), c.worn);
    const std::vector<std::string> shown = Toasts();
    const bool toasted = shown.size() > toasts && shown.back() == "This stat stone is already equipped.";
    EXPECT_EQ(toasted, c.refused);
    EXPECT_EQ(Marked(UserSheetType::statStoneEquip), !c.refused);
    // The slot widget follows the model.
    const Item::ItemData* inSlot = Slot(page, c.slot)->Data();
    const int32_t expected = c.worn[static_cast<size_t>(c.slot) - static_cast<size_t>(EquipSlot::Stone1)];
    EXPECT_EQ(inSlot != nullptr ? inSlot->no : 0, expected);
  }
  // A stone without options has no first option to compare: it is never worn.
  Item::ItemData optionless(89999, 1, false);
  const size_t toasts = Toasts().size();
  page->SetWearItem(EquipSlot::Stone4, &optionless);
  EXPECT_EQ(Hero_()->equip.Get(EquipSlot::Stone4), 0);
  ASSERT_EQ(Toasts().size(), toasts + 1);
  EXPECT_EQ(Toasts().back(), "This stat stone is already equipped.");
}

TEST_F(StatStonePopupTest, TheDetailPopupOffersWearOnlyWithASlotAndReleaseForAWornStone) {
  Hero_()->equip.Set(EquipSlot::Stone2, kSMagic);
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  PageStatStoneWear* page = Wear(window);
  // The page opens on slot 1.
  EXPECT_EQ(page->GetSlotTypeSelected(), EquipSlot::Stone1);
  EXPECT_TRUE(Slot(page, EquipSlot::Stone1)->Selected());

  page->SetSelectSlot(EquipSlot::None);
  StatStoneInfoPopup* popup = TapStone(page, kPRare);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Info().selectedSlot, EquipSlot::None);
  EXPECT_FALSE(popup->objWear->activeSelf());
  EXPECT_FALSE(popup->objRelease->activeSelf());
  EXPECT_FALSE(Press(popup, "BtnWear"));
  EXPECT_NE(popup->txtName->text().find("Pstone Rare"), std::string::npos) << popup->txtName->text();
  CloseInfo(popup);

  // A worn stone tapped in its slot: Release, and the worn stone's stats are not repeated.
  popup = TapSlot(page, EquipSlot::Stone2);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->objRelease->activeSelf());
  EXPECT_FALSE(popup->objWear->activeSelf());
  ASSERT_TRUE(Press(popup, "BtnRelease"));
  EXPECT_EQ(Hero_()->equip.Get(EquipSlot::Stone2), 0);
  // The popup stays open and redraws: the stone is no longer worn, the slot is chosen.
  EXPECT_TRUE(popup->IsActive());
  EXPECT_TRUE(popup->objWear->activeSelf());
  EXPECT_FALSE(popup->objRelease->activeSelf());
  ASSERT_TRUE(Press(popup, "BtnWear"));
  EXPECT_EQ(Hero_()->equip.Get(EquipSlot::Stone2), kSMagic);
  EXPECT_TRUE(popup->objRelease->activeSelf());
  CloseInfo(popup);

  // Another stone for an occupied slot compares with the worn one, which shows in its own list.
  page->SetSelectSlot(EquipSlot::Stone2);
  popup = TapStone(page, kERare);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->uiListWearStatDesc->node()->activeSelf());
  EXPECT_EQ(popup->uiListWearStatDesc->ShownRows(), 1);
  EXPECT_EQ(popup->uiListStatDesc->ShownRows(), 1);
  CloseInfo(popup);
  page->SetSelectSlot(EquipSlot::Stone3);
  popup = TapStone(page, kERare);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->uiListWearStatDesc->node()->activeSelf());
  CloseInfo(popup);
}

TEST_F(StatStonePopupTest, TheDetailPopupClearsTheNewMarkAndTheListRedrawsThatCell) {
  Item::ItemData* stone = Stone(kPRare);
  ASSERT_TRUE(stone->isNew);
  std::vector<std::vector<int>> changes;
  UI::HudChannels channels;
  channels.ListenTo<std::vector<int>>(engine->CreateNode("item change listener"),
                                      UI::UIManager::Instance()->onChangeItem, "OnChange",
                                      [&changes](std::vector<int> nos) { changes.push_back(nos); });
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  PageStatStoneWear* page = Wear(window);
  UIItemStone* cell = Cell(page, kPRare);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->newObj->activeSelf());
  StatStoneInfoPopup* popup = TapStone(page, kPRare);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(stone->isNew);
  EXPECT_EQ(changes, (std::vector<std::vector<int>>{{kPRare}}));
  // Redrawn from its data, not rebuilt: the same cell.
  EXPECT_EQ(Cell(page, kPRare), cell);
  EXPECT_FALSE(cell->newObj->activeSelf());
  // The tapped stone is marked in the list.
  EXPECT_TRUE(cell->objSelect->activeSelf());
  EXPECT_FALSE(Cell(page, kPNormal)->objSelect->activeSelf());
  CloseInfo(popup);
}

TEST_F(StatStonePopupTest, TheListShowsOwnedStonesOfTheTabWornThenLockedThenByGrade) {
  Hero_()->equip.Set(EquipSlot::Stone3, kPNormal);
  Stone(kPRare)->lockDecompose = true;
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  UIPanelStoneList* list = Wear(window)->uiPanelList;
  ASSERT_NE(list, nullptr);
  // Four P rows are not owned: the inventory lists them with a count of 0, the list never.
  EXPECT_EQ(list->SelectedTabType, StoneSubType::P_Stone);
  EXPECT_EQ(Listed(list), (std::vector<int32_t>{kPNormal, kPRare, kPLegend2}));
  EXPECT_EQ(list->uiScroll->ActiveCount(), 3u);
  EXPECT_TRUE(Cell(Wear(window), kPNormal)->equipObj->activeSelf());
  EXPECT_TRUE(Cell(Wear(window), kPRare)->objLockDecompose->activeSelf());
  EXPECT_EQ(Cell(Wear(window), kPLegend2)->levelLabel->text(), "+0");

  // The sort value: worn, then locked, then grade, rank and sub type.
  struct Case {
    int32_t no;
    int64_t value;
  };
  for (const Case& c : {Case{kPNormal, 1000000 + 1 * 10000 + 100 + 39}, Case{kPRare, 100000 + 4 * 10000 + 100 + 39},
                        Case{kPLegend2, 7 * 10000 + 100 + 39}, Case{kSMagic, 2 * 10000 + 100 + 40}})
    EXPECT_EQ(UIPanelStoneList::GetSortValue(*Stone(c.no)), c.value) << c.no;
  EXPECT_LT(UIPanelStoneList::SortCompairItem(*Stone(kPNormal), *Stone(kPLegend2)), 0);
  EXPECT_GT(UIPanelStoneList::SortCompairItem(*Stone(kPLegend2), *Stone(kPRare)), 0);

  // Each tab its own sub type.
  list->listToggle.at(1)->SetIsOn(true);
  EXPECT_EQ(list->SelectedTabType, StoneSubType::S_Stone);
  EXPECT_EQ(Listed(list), std::vector<int32_t>{kSMagic});
  list->listToggle.at(2)->SetIsOn(true);
  EXPECT_EQ(Listed(list), std::vector<int32_t>{kERare});
}

TEST_F(StatStonePopupTest, TheCloseRecomputesTheStatsOnlyAfterAReportedChange) {
  struct Case {
    const char* name;
    const char* button;  // pressed in the detail popup; none: the window is only opened
    bool lockedBefore;
    // A stone worn and levels gained behind the window's back, not yet in the hero's stats.
    bool pendingStats;
    bool recomputed;
    bool combatMarked;
  };
  const std::vector<Case> cases = {
      {"no change", nullptr, false, true, false, false},
      {"lock", "BtnLock", false, true, true, true},
      {"unlock", "BtnUnlock", true, true, true, true},
      {"lock, combat power unchanged", "BtnLock", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const EquipSlot slot : HeroEquipData::StoneSlots) Hero_()->equip.Set(slot, 0);
    Hero_()->passiveSkill.ResetDefault();
    Stone(kPLegend2)->lockDecompose = c.lockedBefore;
    MyHero()->RefreshByStatChange();
    const double damageBefore = PhysicalDamage();
    if (c.pendingStats) {
      Hero_()->equip.Set(EquipSlot::Stone1, kPLegend2);
      // Passive 6 adds max HP, which moves the combat power.
      ASSERT_TRUE(Hero_()->passiveSkill.Add(kMaxHpPassive, 10));
    }
    const int64_t before = MyHero()->RuntimeStat()->Combat;
    ClearSaveMarks();
    StatStonePopup* window = Open();
    ASSERT_NE(window, nullptr);
    if (c.button != nullptr) {
      StatStoneInfoPopup* popup = TapStone(Wear(window), kPLegend2);
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(Press(popup, c.button));
      EXPECT_EQ(Stone(kPLegend2)->lockDecompose, !c.lockedBefore);
      EXPECT_TRUE(net->SaveTypeList().Contains(SaveType::statStone));
      // Both lock buttons swap at once, and so does the icon's mark.
      EXPECT_EQ(popup->objUnlock->activeSelf(), !c.lockedBefore);
      EXPECT_EQ(popup->uiIcon->objLockDecompose->activeSelf(), !c.lockedBefore);
      CloseInfo(popup);
      // The hero's stats wait for the window's close.
      EXPECT_EQ(PhysicalDamage(), damageBefore);
    }
    CloseWindow(window);
    // The worn Legend2 P stone adds physical damage once the stats are recomputed.
    if (c.recomputed && c.pendingStats)
      EXPECT_GT(PhysicalDamage(), damageBefore + 30.0);
    else
      EXPECT_DOUBLE_EQ(PhysicalDamage(), damageBefore);
    EXPECT_EQ(MyHero()->RuntimeStat()->Combat != before, c.combatMarked);
    EXPECT_EQ(Marked(UserSheetType::combatPower), c.combatMarked);
  }
}

TEST_F(StatStonePopupTest, WearingTwoStonesShowsTheirTotalAndTheCloseRecomputesTheStats) {
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  PageStatStoneWear* page = Wear(window);
  EXPECT_FALSE(page->objTxtBox->activeSelf());
  const double damageBefore = PhysicalDamage();
  WearThrough(page, EquipSlot::Stone1, kPLegend2);
  WearThrough(page, EquipSlot::Stone2, kSMagic);
  EXPECT_EQ(Worn(), (std::vector<int32_t>{kPLegend2, kSMagic, 0, 0, 0, 0}));
  EXPECT_TRUE(page->objTxtBox->activeSelf());
  EXPECT_EQ(page->applyStats.size(), 2u);
  const std::string status = page->txtStatus->text();
  EXPECT_EQ(std::count(status.begin(), status.end(), '\n'), 2) << status;
  EXPECT_NE(status.find(" : +35"), std::string::npos) << status;
  // The worn mark follows on the redrawn list.
  EXPECT_TRUE(Cell(page, kSMagic)->equipObj->activeSelf());
  // A slot's icon is scaled from its fresh drawing each time, never twice over.
  const platform::SceneNode* anchor = Slot(page, EquipSlot::Stone1)->uiStoneIcon->itemAnchor->node();
  const float scale = anchor->localScale().x;
  page->SetWearItemList(EquipSlot::Stone1);
  EXPECT_FLOAT_EQ(anchor->localScale().x, scale);
  EXPECT_EQ(PhysicalDamage(), damageBefore);
  // Releasing the S stone from its slot's popup.
  StatStoneInfoPopup* popup = TapSlot(page, EquipSlot::Stone2);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Press(popup, "BtnRelease"));
  CloseInfo(popup);
  EXPECT_EQ(Worn(), (std::vector<int32_t>{kPLegend2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(page->applyStats.size(), 1u);
  CloseWindow(window);
  EXPECT_GT(PhysicalDamage(), damageBefore + 30.0);
  // No attack term without critical stats: the combat power stays, so it is not marked.
  EXPECT_FALSE(Marked(UserSheetType::combatPower));
}

TEST_F(StatStonePopupTest, ThePieceCounterFollowsStonePiecesOnlyAndItsTooltipNamesThem) {
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtStonePieceCount->text(), "12,345");
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, 10, 999999);
  EXPECT_EQ(window->txtStonePieceCount->text(), "12,345");
  UI::UIManager::SendWealthChangeEvent(GoodsType::StonePiece, -45, 90);
  EXPECT_EQ(window->txtStonePieceCount->text(), "90");
  platform::SceneNode* counter = window->node()->Find("Popup/PieceCounter");
  ASSERT_TRUE(counter->GetComponent<platform::Button>()->Click());
  Frames(3);
  UIToolTip* tooltip = Shown<UIToolTip>();
  ASSERT_NE(tooltip, nullptr);
  const std::vector<platform::Label*> labels = tooltip->node()->GetComponentsInChildren<platform::Label>(true);
  std::string texts;
  for (const platform::Label* label : labels) texts += label->text() + "|";
  EXPECT_NE(texts.find("[Stone Piece]\n"), std::string::npos) << texts;
  EXPECT_NE(texts.find("12,345"), std::string::npos) << texts;
}

TEST_F(StatStonePopupTest, TheLaterTabsSwitchPagesAndTheWindowReopensOnTheWearPage) {
  StatStonePopup* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->listPage.size(), 4u);
  EXPECT_EQ(window->CurrentPage(), StatStonePageType::Wear);
  EXPECT_TRUE(Wear(window)->node()->activeSelf());
  window->listToggle.at(2)->SetIsOn(true);
  EXPECT_EQ(window->CurrentPage(), StatStonePageType::Decompose);
  EXPECT_FALSE(Wear(window)->node()->activeSelf());
  EXPECT_TRUE(window->Page(StatStonePageType::Decompose)->node()->activeSelf());
  CloseWindow(window);
  StatStonePopup* again = Open();
  ASSERT_EQ(again, window);
  EXPECT_EQ(again->CurrentPage(), StatStonePageType::Wear);
  EXPECT_TRUE(again->listToggle.at(0)->isOn());
  EXPECT_FALSE(again->Page(StatStonePageType::Decompose)->node()->activeSelf());
}

TEST_F(StatStonePopupTest, TheStoneShortcutOpensTheWindowOnceAndTheContentLockRefuses) {
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Stone);
  StatStonePopup* window = WaitForWindow();
  ASSERT_NE(window, nullptr);
  // Already open: the shortcut's own step leaves it as it is.
  window->listToggle.at(1)->SetIsOn(true);
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::Stone, "");
  Frames(5);
  EXPECT_EQ(Shown<StatStonePopup>(), window);
  EXPECT_EQ(window->CurrentPage(), StatStonePageType::LevelUp);
  CloseWindow(window);

  net->UpdateContentLock(R"({"values":[23]})");
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Stone);
  Frames(10);
  EXPECT_EQ(Shown<StatStonePopup>(), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "This content is locked.");
  // Opened past the check (the lock came meanwhile): the window's refresh closes it again.
  const size_t toasts = Toasts().size();
  UI::UIManager::Instance()->CreateWidgetAsync<StatStonePopup>(nullptr, Scene());
  Frames(5);
  EXPECT_EQ(Shown<StatStonePopup>(), nullptr);
  EXPECT_FALSE(UI::UIManager::Instance()->isActiveWidget<StatStonePopup>());
  EXPECT_EQ(Toasts().size(), toasts + 1);
  // The detail popup is refused too.
  StatStoneInfoPopup::Show(Stone(kPRare), EquipSlot::Stone1, nullptr);
  EXPECT_FALSE(StatStoneInfoPopup::IsLoading());
  Frames(3);
  EXPECT_EQ(Shown<StatStoneInfoPopup>(), nullptr);
  EXPECT_EQ(Toasts().size(), toasts + 2);
  net->UpdateContentLock(R"({"values":[]})");
  // A second call while the first creation runs is refused.
  StatStonePopup::Show();
  EXPECT_TRUE(StatStonePopup::IsLoading());
  StatStonePopup::Show();
  EXPECT_NE(WaitForWindow(), nullptr);
  EXPECT_FALSE(StatStonePopup::IsLoading());
}

TEST_F(StatStonePopupTest, TheTopMenuStoneButtonOpensTheWindowAndItsBadgeFollowsNewStones) {
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  ASSERT_NE(menu, nullptr);
  UITopMenuButton* button = menu->Button(TopWindowType::Stone);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->newMarker, nullptr);
  ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
  StatStonePopup* window = WaitForWindow();
  ASSERT_NE(window, nullptr);
  // The five stones came in new: the close leaves the badge on.
  CloseWindow(window);
  EXPECT_TRUE(button->newMarker->IsMarkNew());
  for (const int32_t no : {kPNormal, kPRare, kPLegend2, kSMagic, kERare}) Stone(no)->isNew = false;
  ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
  window = WaitForWindow();
  ASSERT_NE(window, nullptr);
  CloseWindow(window);
  EXPECT_FALSE(button->newMarker->IsMarkNew());
}

}  // namespace
