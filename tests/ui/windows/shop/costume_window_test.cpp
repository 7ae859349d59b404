// The costume window over the battle scene's cloud save and loopback game server: the top menu's
// Costume button opens it, the hair shop charges once for a changed portrait, the dressing room
// lists, filters and wears clothes, and a failed save still shows what was paid for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/game_event_channels.h"
#include "data/costume_price_info.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/dressing_room_item.h"
#include "ui/windows/shop/dressing_room_item_scroll.h"
#include "ui/windows/shop/panel_costume_dressing_room.h"
#include "ui/windows/shop/panel_costume_hair_shop.h"
#include "ui/windows/shop/ui_character_image.h"
#include "ui/windows/shop/ui_skin_group.h"

namespace {

using namespace battle_scene_test;
using SkinSelectType = UISkinGroup::SkinSelectType;

// The new account owns 60001 (Leather, Normal 1) and 60401 (Silk, Normal 1).
constexpr int32_t kLeatherNormal1 = 60001, kLeatherUnique4 = 60020, kLeatherLegend24 = 60028;
constexpr int32_t kSilkNormal1 = 60401, kSilkMagic2 = 60410;
// The balance sums below rest on these prices: from 1000 gems a hair change leaves 950, and
// wearing the Normal 1 cloth after it leaves 840.
constexpr int64_t kHairPrice = 50, kLegend24Price = 740, kNormal1Price = 110;

// Each test starts in the town map with 1000 gems and four owned armours, two from the account and
// two added here. The helpers drive the real widgets frame by frame. Those that return a pointer
// give null on failure, so a test asserts the result before it uses it.
class CostumeWindowTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this one has to ask
    // for itself before it touches the scene.
    if (HasFatalFailure()) return;
    // The loading state is static and belongs to no single window, so it is reset here and again
    // in TearDown to keep one test's unfinished load out of the next.
    CostumeWindow::ResetLoading();
    platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    hero().wealth.Set(GoodsType::Gem, 1000);
    hero().inventory.AddItem(kLeatherUnique4, 1);
    hero().inventory.AddItem(kSilkMagic2, 1);
    // A channel that is already in place is kept. The fixture's own one goes in only where there
    // is none, since the listener below needs a channel to hang on.
    if (UI::UIManager::Instance()->onChangeWealth == nullptr) UI::UIManager::Instance()->onChangeWealth = &ownWealthChannel;
    auto* listener = engine->CreateNode("wealth listener")->AddComponent<GameEventWealthChangeListener>();
    // The node is off while the channel and the callback are filled in, so that the listener
    // becomes active with both already set.
    listener->node()->SetActive(false);
    listener->gameEvent = UI::UIManager::Instance()->onChangeWealth;
    listener->response.push_back([this](WealthChangeData change) { wealthChanges.push_back(change); });
    listener->node()->SetActive(true);
  }
  void TearDown() override {
    // Only the fixture's own channel is taken out. It is a member of this object, so the manager
    // would otherwise hold a pointer to a destroyed channel once the test ends. A channel that was
    // there before is left alone.
    if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->onChangeWealth == &ownWealthChannel)
      UI::UIManager::Instance()->onChangeWealth = nullptr;
    // The content lock test ends with 22 still in the list, and this empties it. TearDown also
    // runs when SetUp stopped early, hence the null check.
    if (net != nullptr) net->UpdateContentLock(R"({"values":[]})");
    CostumeWindow::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // A closed window counts as no window: the result is null both when the manager has none and
  // when the one it has is inactive.
  static CostumeWindow* Window() {
    auto* window = UI::UIManager::Instance()->GetActiveWidget<CostumeWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  static UIConsumeConfirmPopup* Confirm() {
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Presses the top menu's Costume button and runs frames until the window is open.
  CostumeWindow* OpenByTopMenu() {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
    // EXPECT with an explicit return is used because ASSERT can't be used in a function that
    // returns a value. The caller sees null and stops the test itself.
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return nullptr;
    UITopMenuButton* button = menu->Button(TopWindowType::Costume);
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return nullptr;
    EXPECT_TRUE(button->GetComponent<platform::Button>()->Click());
    // Waits for both conditions, the load finished and the window active, for at most 120 frames.
    // Running out of frames is not reported here; the result is simply whatever Window() gives
    // then.
    for (int i = 0; i < 120 && (CostumeWindow::IsLoading() || Window() == nullptr); ++i) Frames(1);
    return Window();
  }
  PanelCostumeDressingRoom* OpenDressingRoom() {
    CostumeWindow* window = OpenByTopMenu();
    if (window == nullptr) return nullptr;
    // The toggle at index 1 belongs to the dressing room and the one at index 0 to the hair shop.
    EXPECT_TRUE(window->listToggle.at(1)->Click());
    Frames(1);
    return window->DressingRoom();
  }
  // Answers the open spend confirmation with OK.
  void ConfirmSpend() {
    UIConsumeConfirmPopup* popup = Confirm();
    // This ASSERT leaves only ConfirmSpend. The calling test goes on, and its later balance checks
    // fail as well.
    ASSERT_NE(popup, nullptr);
    popup->OnBtnConfirm();
  }
  void RunUntilSaved(size_t count) {
    // The count is the total number of saves since the test began, not the number of new ones. The
    // wait gives up silently after 60 frames, so callers check the size of saved afterwards.
    for (int i = 0; i < 60 && saved.size() < count; ++i) Frames(1);
  }
  // The cell showing a listed item, the list scrolled to it.
  static DressingRoomItem* Cell(const PanelCostumeDressingRoom& page, int32_t itemId) {
    // The index in CostumeList is also the row index in the scroll. An item that the current
    // filter leaves out isn't in the list, and the result is then null.
    const std::vector<CostumeItemData>& list = page.CostumeList();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].id != itemId) continue;
      // The scroll moves first, because the cell is then looked up by its row and a row out of
      // view need not have one.
      page.scroll->SetFocusByIndex(static_cast<int32_t>(i), true);
      return page.scroll->ActiveItem(static_cast<int32_t>(i));
    }
    return nullptr;
  }
  static std::vector<int32_t> Ids(const PanelCostumeDressingRoom& page) {
    std::vector<int32_t> ids;
    for (const CostumeItemData& entry : page.CostumeList()) ids.push_back(entry.id);
    return ids;
  }
  static int FilterIndex(const PanelCostumeDressingRoom& page, SubType subType) {
    const auto& options = page.FilterOptions();
    // The position in the options is what the drop-down reports. With the seven options None,
    // Steel, Metal, Fabric, Wool, Leather and Silk, Leather gives 5. A sub type that isn't offered
    // gives the number of options, one past the last index.
    return static_cast<int>(std::find(options.begin(), options.end(), subType) - options.begin());
  }

  GameEventWealthChange ownWealthChannel;
  // Filled by the listener from SetUp in the order the changes are raised, so back() is the latest
  // one.
  std::vector<WealthChangeData> wealthChanges;
};

TEST_F(CostumeWindowTest, TheTopMenuButtonOpensTheHairShopWithTheBarePreviewAndThePrice) {
  // The hero gets a weapon and a costume before the window opens. Without them a bare preview
  // would look the same as the hero and the checks below would prove nothing.
  hero().equip.Set(EquipSlot::Weapon, 30501);
  hero().look.costume.armor = kSilkMagic2;
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ActivePage(), CostumeWindow::PageType::HairShop);
  PanelCostumeHairShop* shop = window->HairShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_FALSE(window->DressingRoom()->IsShown());
  EXPECT_EQ(shop->SkinGroups().size(), 6u) << "a selector for every part of the portrait";
  // The preview copy is bare; the hero keeps what it wears.
  EXPECT_EQ(shop->PreviewData().equip.weapon, 0);
  EXPECT_TRUE(shop->PreviewData().look.costume.IsEmpty());
  EXPECT_EQ(hero().equip.weapon, 30501);
  EXPECT_EQ(hero().look.costume.armor, kSilkMagic2);
  EXPECT_TRUE(shop->PreviewData().look.portrait.Equals(&hero().look.portrait));
  // The window's preview shows that copy, facing right.
  ASSERT_NE(window->heroImg, nullptr);
  // Addresses are compared, not contents: the image must draw the shop's own copy, so that later
  // selector steps show in it.
  EXPECT_EQ(window->heroImg->Data(), &shop->PreviewData());
  EXPECT_EQ(window->heroImg->ForceDirection(), CharacterDirectionType::Right);
  EXPECT_EQ(shop->CostType(), GoodsType::Gem);
  EXPECT_EQ(shop->CostValue(), kHairPrice);
  EXPECT_EQ(shop->uiCost->countLabel->text(), "50");

  // The Costume shortcut closes the windows and opens the parked window again.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Costume);
  // One frame passes before the loop, since its end condition, no load and an active window, may
  // still hold from before the shortcut. The same pointer afterwards shows that the window was
  // reused, not made anew.
  Frames(1);
  for (int i = 0; i < 60 && (CostumeWindow::IsLoading() || Window() == nullptr); ++i) Frames(1);
  EXPECT_EQ(Window(), window);
}

TEST_F(CostumeWindowTest, AnUnchangedPortraitAlsoSteppedAwayAndBackSpendsNothing) {
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  PanelCostumeHairShop* shop = window->HairShop();
  ASSERT_NE(shop, nullptr);
  shop->OnClickComplete();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "change_next_info");
  UISkinGroup* hair = shop->SkinGroup(SkinSelectType::HairType);
  ASSERT_NE(hair, nullptr);
  hair->OnClickNext();
  EXPECT_FALSE(shop->PreviewData().look.portrait.Equals(&hero().look.portrait));
  hair->OnClickPrev();
  // The last toast already has the expected text from the first press, so only the growing count
  // proves that the second press was answered too.
  const size_t toasts = Toasts().size();
  shop->OnClickComplete();
  EXPECT_EQ(Toasts().size(), toasts + 1);
  EXPECT_EQ(Toasts().back(), "change_next_info");
  // A confirmation could appear some frames after the press, so a few are run before its absence
  // is checked.
  Frames(3);
  EXPECT_EQ(Confirm(), nullptr);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000);
  EXPECT_TRUE(saved.empty());
}

TEST_F(CostumeWindowTest, AHairChangeIsChargedOnceSavedAtOnceAndLogged) {
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  PanelCostumeHairShop* shop = window->HairShop();
  const int32_t hairBefore = hero().look.portrait.hair.no;
  shop->SkinGroup(SkinSelectType::HairType)->OnClickNext();
  EXPECT_EQ(hero().look.portrait.hair.no, hairBefore) << "stepping changes only the preview";
  shop->OnClickComplete();
  Frames(3);
  ASSERT_NE(Confirm(), nullptr);
  ConfirmSpend();
  // A second answer while the save runs, and another after it, charge nothing more.
  shop->OnConsumeConfirm(true, kHairPrice);
  // No frame has run since the confirmation, so the charge is made at once and doesn't wait for
  // the save. A second charge would leave 900 instead of 950.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - kHairPrice);
  EXPECT_NE(hero().look.portrait.hair.no, hairBefore);
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  // The new look and the cashFree key must arrive in the same save, so that the stored account
  // never holds one without the other.
  EXPECT_TRUE(saved[0]["data"]["userSheet"].contains("portrait"));
  EXPECT_TRUE(saved[0]["data"]["userSheet"].contains("cashFree"));
  EXPECT_FALSE(shop->IsCloseLock);
  shop->OnConsumeConfirm(true, kHairPrice);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - kHairPrice) << "the preview now equals the hero: the answer must not pay";

  const auto logs = Logs(1);
  // Several answers were given but only one change was paid for, so there is a single log with a
  // single record. Its quantities are strings, and the change carries its sign: 1000, -50, 950.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "외형변경");
  EXPECT_EQ(logs[0].body["subcontent"], "미용실");
  ASSERT_EQ(logs[0].body["record"].size(), 1u);
  EXPECT_EQ(logs[0].body["record"][0]["code"], "젬");
  EXPECT_EQ(logs[0].body["record"][0]["prevQty"], "1000");
  EXPECT_EQ(logs[0].body["record"][0]["incDecQty"], "-50");
  EXPECT_EQ(logs[0].body["record"][0]["nowQty"], "950");
  ASSERT_FALSE(wealthChanges.empty());
  EXPECT_EQ(wealthChanges.back().wealthType, GoodsType::Gem);
  EXPECT_EQ(wealthChanges.back().deltaCount, -kHairPrice);
  EXPECT_EQ(wealthChanges.back().remainCount, 1000 - kHairPrice);
  // The page shows a fresh copy of the changed hero.
  EXPECT_TRUE(shop->PreviewData().look.portrait.Equals(&hero().look.portrait));
}

TEST_F(CostumeWindowTest, NotEnoughGemsAtTheButtonOpensNoConfirmation) {
  // 49 gems, one short of the price, tests the exact limit.
  hero().wealth.Set(GoodsType::Gem, kHairPrice - 1);
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  // The portrait has to differ first. An unchanged one is refused with change_next_info, and the
  // gem check would not be seen.
  window->HairShop()->SkinGroup(SkinSelectType::FacialHair)->OnClickNext();
  window->HairShop()->OnClickComplete();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetText("not_enough_" + Wealth::GetWealthTypeString(GoodsType::Gem)));
  Frames(3);
  EXPECT_EQ(Confirm(), nullptr);
}

TEST_F(CostumeWindowTest, AReopenedWindowShowsThePageShownLast) {
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  CostumeWindow* window = Window();
  EXPECT_EQ(window->ActivePage(), CostumeWindow::PageType::ClothShop);
  EXPECT_TRUE(room->IsShown());
  EXPECT_EQ(window->heroImg->Data(), &room->PreviewData()) << "the dressing room's copy keeps the equipment";
  EXPECT_EQ(room->PreviewData().equip.cloth, hero().equip.cloth);
  EXPECT_FALSE(window->HairShop()->IsShown());
  window->OnClickClose();
  Frames(3);
  ASSERT_EQ(Window(), nullptr);
  CostumeWindow* again = OpenByTopMenu();
  // Closing parks the window, and the next opening brings the same object back. That is how the
  // page shown last survives, and the toggles must agree with it.
  ASSERT_EQ(again, window);
  EXPECT_EQ(again->ActivePage(), CostumeWindow::PageType::ClothShop);
  EXPECT_TRUE(again->listToggle[1]->isOn());
  EXPECT_FALSE(again->listToggle[0]->isOn());
  EXPECT_TRUE(room->IsShown());
  EXPECT_FALSE(again->HairShop()->IsShown());
}

TEST_F(CostumeWindowTest, TheListPutsTheWornClothFirstThenGradeRankAndSubTypeAndFilters) {
  // Set before the room opens, because the list is built then. This cloth is a Normal 1 and would
  // sort far down by grade, so its first place can only come from being worn.
  hero().look.costume.armor = kLeatherNormal1;
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  // Every armour item, the worn one first, the rest highest grade, rank and sub type first.
  std::vector<int32_t> ids = Ids(*room);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), kLeatherNormal1);
  EXPECT_EQ(ids.size(), 56u);
  // Starts at 2 so that the first pair compared is rows 1 and 2. Row 0 holds the worn cloth, which
  // stands outside the sort order. A result of 0 is a tie and is allowed.
  for (size_t i = 2; i < ids.size(); ++i) {
    const auto* a = TableManager::Instance()->Get<Item::ItemInfo>(ids[i - 1]);
    const auto* b = TableManager::Instance()->Get<Item::ItemInfo>(ids[i]);
    EXPECT_LE(CostumePriceTable::SortCompairAll(*a, *b), 0) << ids[i - 1] << " before " << ids[i];
  }
  EXPECT_EQ(ids[1], kLeatherLegend24);
  DressingRoomItem* worn = Cell(*room, kLeatherNormal1);
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->EquipShown());
  EXPECT_FALSE(worn->DontHaveShown());
  DressingRoomItem* unowned = Cell(*room, kLeatherLegend24);
  ASSERT_NE(unowned, nullptr);
  EXPECT_FALSE(unowned->EquipShown());
  EXPECT_TRUE(unowned->DontHaveShown());

  // Owned only, then Leather only.
  ASSERT_TRUE(room->toggleHaveItem->Click());
  EXPECT_EQ(Ids(*room), (std::vector<int32_t>{kLeatherNormal1, kLeatherUnique4, kSilkMagic2, kSilkNormal1}));
  // The options don't shrink with the list: Steel, Metal, Fabric and Wool are still offered
  // although the owned clothes are only Leather and Silk.
  EXPECT_EQ(room->FilterOptions(),
            (std::vector<SubType>{SubType::None, SubType::Steel, SubType::Metal, SubType::Fabric, SubType::Wool,
                                  SubType::Leather, SubType::Silk}));
  room->dropDownFilter->onValueChanged.Invoke(FilterIndex(*room, SubType::Leather));
  EXPECT_EQ(room->CurrentFilter(), SubType::Leather);
  EXPECT_EQ(Ids(*room), (std::vector<int32_t>{kLeatherNormal1, kLeatherUnique4}));
  room->OnFilterChange(99);
  EXPECT_EQ(room->CurrentFilter(), SubType::Leather) << "an index beyond the options changes nothing";

  // A pick and a filter change keep the worn mark on what the hero actually wears.
  room->OnClickItem(Cell(*room, kLeatherUnique4));
  // None is option 0 and lifts the sub type filter. The owned-only toggle stays on, and both
  // clothes checked below pass it.
  room->OnFilterChange(FilterIndex(*room, SubType::None));
  EXPECT_TRUE(Cell(*room, kLeatherNormal1)->EquipShown());
  EXPECT_FALSE(Cell(*room, kLeatherUnique4)->EquipShown());
}

TEST_F(CostumeWindowTest, TheCostumeTabAnswersUpdateTextAndTurnsTheClothTabBack) {
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->typeToggles.size(), 2u);
  ASSERT_TRUE(room->typeToggles[1]->Click());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "update_text");
  EXPECT_TRUE(room->typeToggles[0]->isOn());
  Frames(2);
  // Checked again after two frames, so that a late toggle update can't leave the Costume tab
  // selected.
  EXPECT_TRUE(room->typeToggles[0]->isOn());
  EXPECT_EQ(room->CurrentType(), CostumeType::Cloth);
}

TEST_F(CostumeWindowTest, AnUnownedClothPreviewsWithItsPriceButCannotBeWorn) {
  // 739 gems against a price of 740: the pick must still preview the cloth and show its price,
  // only in red.
  hero().wealth.Set(GoodsType::Gem, kLegend24Price - 1);
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  room->OnClickItem(Cell(*room, kLeatherLegend24));
  ASSERT_TRUE(room->PreviewItem().has_value());
  EXPECT_EQ(room->PreviewData().look.costume.armor, kLeatherLegend24);
  EXPECT_EQ(hero().look.costume.armor, 0);
  EXPECT_EQ(room->CostType(), GoodsType::Gem);
  EXPECT_EQ(room->CostValue(), kLegend24Price);
  EXPECT_EQ(room->uiCost->countLabel->text(), "740");
  EXPECT_EQ(room->uiCost->countLabel->color(), platform::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "unaffordable: red";

  hero().wealth.Set(GoodsType::Gem, kLegend24Price);
  // The cloth is picked again so that the cost row is drawn against the new balance. Exactly 740
  // is enough, so the text turns white.
  room->OnClickItem(Cell(*room, kLeatherLegend24));
  EXPECT_EQ(room->uiCost->countLabel->color(), platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
  // The gems now suffice and the cloth differs from the worn one, so the refusal can only come
  // from its not being owned.
  room->OnClickChange();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "cloth_change_not_have_txt");
  Frames(3);
  EXPECT_EQ(Confirm(), nullptr);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), kLegend24Price);

  // The cloth already worn: nothing would change.
  hero().look.costume.armor = kLeatherUnique4;
  // The hero's data was changed behind the page's back, so the page is refreshed before the next
  // pick.
  room->Refresh();
  room->OnClickItem(Cell(*room, kLeatherUnique4));
  room->OnClickChange();
  EXPECT_EQ(Toasts().back(), "change_next_info");
}

TEST_F(CostumeWindowTest, WearingAnOwnedClothPaysLogsAndSavesTheCostume) {
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  room->OnClickItem(Cell(*room, kLeatherNormal1));
  room->OnClickChange();
  Frames(3);
  ConfirmSpend();
  // A second answer straight after the first must not pay again: the balance stays at 890 and
  // doesn't drop to 780.
  room->OnConsumeConfirm(true, nullptr);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - kNormal1Price);
  EXPECT_EQ(hero().look.costume.armor, kLeatherNormal1);
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  // The first number is the armour now worn.
  EXPECT_EQ(saved[0]["data"]["userSheet"]["costume"], "60001,0");
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "외형변경");
  EXPECT_EQ(logs[0].body["subcontent"], "의상실");
  EXPECT_EQ(logs[0].body["record"][0]["incDecQty"], "-110");
  // Refreshed: no pick, an empty cost row, the worn mark moved.
  EXPECT_FALSE(room->PreviewItem().has_value());
  EXPECT_EQ(room->CostType(), GoodsType::None);
  EXPECT_TRUE(Cell(*room, kLeatherNormal1)->EquipShown());
}

TEST_F(CostumeWindowTest, AWornClothNoLongerOwnedIsToldWhenTheListShowsIt) {
  // This cloth was never added to the inventory, so the hero wears something it doesn't own. It
  // still heads the list, and the toast appears on opening without any click.
  hero().look.costume.armor = kLeatherLegend24;
  PanelCostumeDressingRoom* room = OpenDressingRoom();
  ASSERT_NE(room, nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "cloth_change_not_have_txt");
  EXPECT_EQ(Ids(*room).front(), kLeatherLegend24);
}

// A failed save leaves the goods spent and the look changed in the player's data, both marked
// for the next save: the window shows that, says the save failed, and tells the room nothing.
TEST_F(CostumeWindowTest, AFailedSaveStillRedrawsTheSpendAndTheLookAndToldTheFailure) {
  // Set before anything is bought and never cleared, so both the hair shop's save and the dressing
  // room's save below fail.
  saveError = "cloud down";
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  PanelCostumeHairShop* shop = window->HairShop();
  shop->SkinGroup(SkinSelectType::Race)->OnClickNext();
  shop->OnClickComplete();
  Frames(3);
  ConfirmSpend();
  // Waits for the close lock to be released, not for an entry in saved, because the save is meant
  // to fail here.
  for (int i = 0; i < 60 && shop->IsCloseLock; ++i) Frames(1);
  EXPECT_FALSE(shop->IsCloseLock);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - kHairPrice);
  EXPECT_EQ(hero().look.portrait.race, 1);
  ASSERT_FALSE(wealthChanges.empty());
  EXPECT_EQ(wealthChanges.back().deltaCount, -kHairPrice);
  EXPECT_EQ(wealthChanges.back().remainCount, 1000 - kHairPrice);
  EXPECT_TRUE(shop->PreviewData().look.portrait.Equals(&hero().look.portrait)) << "the page shows the changed hero";
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "costume_save_fail");
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet)) << "the change waits for the next save";

  // The dressing room after a failed save likewise.
  ASSERT_TRUE(window->listToggle[1]->Click());
  PanelCostumeDressingRoom* room = window->DressingRoom();
  room->OnClickItem(Cell(*room, kLeatherNormal1));
  room->OnClickChange();
  Frames(3);
  ConfirmSpend();
  for (int i = 0; i < 60 && room->IsCloseLock; ++i) Frames(1);
  // Both spends stand although neither save went through: 1000 - 50 - 110 = 840.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - kHairPrice - kNormal1Price);
  EXPECT_EQ(hero().look.costume.armor, kLeatherNormal1);
  EXPECT_EQ(wealthChanges.back().remainCount, 1000 - kHairPrice - kNormal1Price);
  EXPECT_FALSE(room->PreviewItem().has_value());
  EXPECT_TRUE(Cell(*room, kLeatherNormal1)->EquipShown());
  EXPECT_EQ(Toasts().back(), "costume_save_fail");
}

TEST_F(CostumeWindowTest, TheContentLockKeepsTheWindowShutAndRefusesAChange) {
  // With 22 in the list the window is refused; with an empty list it opens.
  net->UpdateContentLock(R"({"values":[22]})");
  CostumeWindow::Show();
  Frames(5);
  EXPECT_EQ(Window(), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "content_lock_txt");

  // A lock that comes while the window is being made closes it at its refresh.
  net->UpdateContentLock(R"({"values":[]})");
  CostumeWindow::Show();
  // The lock arrives after Show has been let through but before any frame runs, so the refusal at
  // Show can't catch it and the refresh has to.
  net->UpdateContentLock(R"({"values":[22]})");
  // The same toast is already the last one, so the count tells whether the refresh adds its own,
  // and exactly one.
  const size_t toasts = Toasts().size();
  for (int i = 0; i < 30 && CostumeWindow::IsLoading(); ++i) Frames(1);
  Frames(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Toasts().size(), toasts + 1);

  net->UpdateContentLock(R"({"values":[]})");
  CostumeWindow* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  // A real change is made before the lock comes back, so that the button answers with the lock's
  // text and not with the one for an unchanged portrait.
  window->HairShop()->SkinGroup(SkinSelectType::HairColor)->OnClickNext();
  net->UpdateContentLock(R"({"values":[22]})");
  window->HairShop()->OnClickComplete();
  EXPECT_EQ(Toasts().back(), "content_lock_txt");
  Frames(3);
  EXPECT_EQ(Confirm(), nullptr);
}

}  // namespace
