// The pet window over the battle scene's cloud save and loopback game server: the top menu's Pet
// button and the Pet shortcut open it, it shows the equipped pet, the companion's stats, the
// collection bonus and the candy, its upgrade rows buy levels with candy by the page's step, and
// its close saves the pet part once and sends the pending game logs under "펫".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/pet_runtime_data.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "data/pet_data.h"
#include "data/pet_up_candy_data.h"
#include "data/pet_upgrade_data.h"
#include "data/table_manager.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "model/player/zelra_statics.h"
#include "net/log_single_ton.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_item_icon.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"
#include "ui/windows/shop/ui_character_image.h"
#include "ui/windows/shop/ui_pet_upgrade_item_scroll.h"

namespace {

using namespace battle_scene_test;
using ZELRA::ZELRAStatics;

// The sample candy column of MaxHP (stat1_value), by level: 10, 20, ... 100.
constexpr int64_t kCandy = 1800;

// Expected texts go through the same text table as the window, so the tests check which key is
// used and do not depend on its wording.
std::string Text(const std::string& key) { return StringManager::Instance()->GetText(key); }
std::string Name(ItemOption option) { return ZELRAStatics::ToTextName(option); }
// Formats expected stat values with one fixed set of flags, so the value, next value and MAX
// labels are all compared in the same form.
std::string Value(ItemOption option, float value) {
  return ItemOptionExtension::GetStringValue(option, value, true, false, false);
}

class PetPopupTest : public BattleSceneTest {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it is checked here
  // before anything else touches the engine or the hero. The tests start from pets 1 and 2 owned,
  // 2 worn, MaxHP at level 4 and 1800 candy, and their expected prices and labels build on that.
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    // The loading state is static and outlives a single test. If it stayed on, WaitForWindow would
    // wait out its full 120 frames.
    PetPopup::ResetLoading();
    PetInfoPopup::ResetLoading();
    LogSingleTon::Instance()->ClearRecords();
    // The preference is written before the map loads, so it is in place when the top menu comes up
    // and the Pet button can be pressed.
    platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    hero().level = 30;
    hero().petInfo.listGet = {1, 2};
    hero().petInfo.selectedPetId = 2;
    hero().petInfo.SetUpgradeLevel(ItemOption::MaxHP, 4);
    hero().wealth.Set(GoodsType::PetCandy, kCandy);
    auto* listener = engine->CreateNode("pet listener")->AddComponent<GameEventPetListener>();
    // The node is off while the channel and the response are attached and is switched on
    // afterwards, so the listener becomes active with both already set.
    listener->node()->SetActive(false);
    listener->gameEvent = BattleScene::PetChangeChannel();
    listener->response.push_back([this](PetEventData data) { petChanges.push_back(data); });
    listener->node()->SetActive(true);
  }
  // Puts the saved table rows back first, as the tables are shared through a singleton and a
  // changed MaxHP line would alter the prices in later tests. Each changed row is removed before
  // its original is added, because TryAdd does not replace a key that is taken. The net pointer is
  // checked because SetUp can stop early.
  void TearDown() override {
    for (auto& [table, row] : replacedUpgrades) {
      table->Remove(row->id);
      table->TryAdd(row->id, row);
    }
    for (auto& [table, row] : replacedCandies) {
      table->Remove(row->id);
      table->TryAdd(row->id, row);
    }
    if (net != nullptr) net->UpdateContentLock(R"({"values":[]})");
    LogSingleTon::Instance()->ClearRecords();
    PetPopup::ResetLoading();
    PetInfoPopup::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // A widget that is still registered but no longer active counts as closed, which lets
  // CloseAndWait and the tests treat null as "not on screen".
  static PetPopup* Window() {
    auto* window = UI::UIManager::Instance()->GetActiveWidget<PetPopup>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  // Waits until loading has ended and the window is active, since either one alone could be seen
  // too early. After 120 frames it gives up and returns whatever Window finds, so callers must
  // check for null.
  PetPopup* WaitForWindow() {
    for (int i = 0; i < 120 && (PetPopup::IsLoading() || Window() == nullptr); ++i) Frames(1);
    return Window();
  }
  PetPopup* Open() {
    PetPopup::Show(false);
    return WaitForWindow();
  }
  // Presses the top menu's Pet button.
  PetPopup* OpenByTopMenu() {
    UITopMenuButton* button = PetButton();
    if (button == nullptr) return nullptr;
    EXPECT_TRUE(button->GetComponent<platform::Button>()->Click());
    return WaitForWindow();
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns a pointer. Null therefore reaches the caller, which has to check it.
  static UITopMenuButton* PetButton() {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
    EXPECT_NE(menu, nullptr);
    UITopMenuButton* button = menu != nullptr ? menu->Button(TopWindowType::Pet) : nullptr;
    EXPECT_NE(button, nullptr);
    return button;
  }
  // The close may first run a save, so the window can stay for some frames after the press.
  // Running out of frames is not reported here; tests that depend on the close check Window
  // themselves.
  void CloseAndWait(PetPopup* window) {
    window->OnClickClose();
    for (int i = 0; i < 120 && Window() != nullptr; ++i) Frames(1);
  }
  // The row of an upgrade option on the open window.
  static PetUpgradeListItem* Row(PetPopup* window, ItemOption option) {
    // A row's index in the upgrade data is also its index in the scroll, so the option is looked
    // up in the data and the item fetched by that index. An option without a line gives null.
    const auto& data = window->UpgradeData();
    for (size_t i = 0; i < data.size(); ++i)
      if (data[i].upgradeData->itemOption == option) return window->uiUpgradeScroll->ActiveItem(static_cast<int32_t>(i));
    return nullptr;
  }
  // Asks for the state in the hierarchy, so a node that is itself active under a hidden parent
  // counts as not shown.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  static std::string LabelText(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }

  // Replaces the MaxHP line with one of that top level, and its candy column with those costs.
  void UseMaxHpLine(int32_t levelMax, std::vector<int32_t> costs) {
    auto* upgrades = TableManager::Instance()->GetTable<PetUpgradeDataTable>();
    auto* candies = TableManager::Instance()->GetTable<PetUpCandyDataTable>();
    // Both rows are read and copied before anything is removed. The pointers lead into the tables,
    // so they must not be used once their rows are taken out.
    const PetUpgradeData* line = upgrades->GetValue(1);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->itemOption, ItemOption::MaxHP);
    const PetUpCandyData* column = candies->TryGetValue(1);
    ASSERT_NE(column, nullptr);
    replacedUpgrades.emplace_back(upgrades, std::make_shared<PetUpgradeData>(*line));
    replacedCandies.emplace_back(candies, std::make_shared<PetUpCandyData>(*column));
    auto changedLine = std::make_shared<PetUpgradeData>(*line);
    changedLine->levelMax = levelMax;
    // Keeps the gain at 100 for each level whatever the top level is: 10 levels give 1000 and 100
    // levels give 10000. The expected next values in the tests rely on this.
    changedLine->maxStatResult = 100.0f * static_cast<float>(levelMax);
    auto changedColumn = std::make_shared<PetUpCandyData>(*column);
    changedColumn->listCandy = std::move(costs);
    // The old row has to leave first, because TryAdd refuses a key that is in use.
    upgrades->Remove(1);
    ASSERT_TRUE(upgrades->TryAdd(1, changedLine));
    candies->Remove(1);
    ASSERT_TRUE(candies->TryAdd(1, changedColumn));
  }

  // Filled by the listener from SetUp, one entry for each event on the pet change channel, so its
  // size shows how often a close announced the pet.
  std::vector<PetEventData> petChanges;
  // Each entry pairs a table with an untouched copy of the row that UseMaxHpLine replaced;
  // TearDown restores from these.
  std::vector<std::pair<PetUpgradeDataTable*, std::shared_ptr<PetUpgradeData>>> replacedUpgrades;
  std::vector<std::pair<PetUpCandyDataTable*, std::shared_ptr<PetUpCandyData>>> replacedCandies;
};

TEST_F(PetPopupTest, TheTopMenuPetButtonShowsTheWornPetItsStatsTheBonusTheCandyAndTheRows) {
  UITopMenuButton* button = PetButton();
  ASSERT_NE(button, nullptr);
  auto* mark = button->node()->Find("Mark")->GetComponent<UINewMarkHandler>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->type, NewMarkType::TopPet);
  PetPopup* window = OpenByTopMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(PetPopup::OpenShowShop());

  ASSERT_NE(window->uiPetIcon, nullptr);
  EXPECT_TRUE(Shown(window->uiPetIcon->node()));
  ASSERT_NE(window->uiPetIcon->Data(), nullptr);
  EXPECT_EQ(window->uiPetIcon->Data()->id, 2);
  EXPECT_EQ(LabelText(window->uiPetIcon->txtName), Text("pet_name_2"));
  EXPECT_FALSE(window->uiPetIcon->EquipShown()) << "the window's icon is not marked selected";
  EXPECT_FALSE(Shown(window->objTempPetIcon));
  EXPECT_TRUE(Shown(window->objTextPetChange));
  EXPECT_FALSE(Shown(window->objTextPetSelect));
  // The best of the owned pets 1 (80, 300) and 2 (120, 320), magnet range first.
  EXPECT_EQ(LabelText(window->txtStatus),
            Name(ItemOption::MagnetRange) + " : 120\n" + Name(ItemOption::MoveSpeed) + " : 320");
  EXPECT_EQ(LabelText(window->txtCandyCount), "1,800");

  // The bonus text settles over four frames, sorted by option.
  Frames(4);
  EXPECT_FALSE(window->Status2Running());
  EXPECT_TRUE(Shown(window->objTxtBox2));
  // The bonus covers the owned pets and not just the worn one. Pet 2 brings the 500 MaxHP and the
  // 10% gold, as its info popup shows, so the 5% experience comes from pet 1.
  EXPECT_EQ(LabelText(window->txtStatus2), Name(ItemOption::MaxHP) + " : 500\n" + Name(ItemOption::ExpBonus) + " : 5%\n" +
                                               Name(ItemOption::GoldBonus) + " : 10%\n");
  EXPECT_TRUE(window->sizeFitterStatus2->enabled());
  EXPECT_TRUE(window->sizeFitterBox2->enabled());

  ASSERT_EQ(window->UpgradeData().size(), 5u);
  EXPECT_EQ(window->uiUpgradeScroll->ActiveCount(), 5u);
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(LabelText(hp->txtTitle), Text("pet_up_hp") + " Lv.4");
  // At 100 for each level, level 4 of 10 shows 400 now, 500 next and 1000 as the maximum. The
  // price is the candy entry at index 4, which is 50, because the column starts with the cost of
  // leaving level 0.
  EXPECT_EQ(LabelText(hp->txtMaxValue), "(MAX " + Value(ItemOption::MaxHP, 1000.0f) + ")");
  EXPECT_EQ(LabelText(hp->txtCurrentValue), Value(ItemOption::MaxHP, 400.0f));
  EXPECT_EQ(LabelText(hp->txtNextValue), Value(ItemOption::MaxHP, 500.0f));
  EXPECT_TRUE(Shown(hp->objNextArrow));
  EXPECT_EQ(LabelText(hp->txtCandyCount), "50");
  EXPECT_FALSE(Shown(hp->objLock));
}

TEST_F(PetPopupTest, WhatTheWindowShowsWithoutAWornPet) {
  struct Case {
    const char* name;
    std::vector<int32_t> owned;
    int32_t selected;
    bool companionBox;
    bool bonusBox;
    bool rowsLocked;  // the rows follow the worn id, not its row
  };
  // Id 99 is not zero, so the rows count a pet as worn and stay unlocked, while the icon finds no
  // row for it and gives way to the placeholder. With selected id 0 the rows lock even though pets
  // are owned.
  const Case cases[] = {
      {"no pets", {}, 0, false, false, true},
      {"pets owned, none worn", {1, 2}, 0, true, true, true},
      {"a worn id missing from the table", {1}, 99, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pet data is changed while the window is closed, so each case is seen through a fresh
    // opening.
    hero().petInfo.listGet = c.owned;
    hero().petInfo.selectedPetId = c.selected;
    PetPopup* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(4);
    EXPECT_FALSE(Shown(window->uiPetIcon->node()));
    EXPECT_TRUE(Shown(window->objTempPetIcon));
    EXPECT_TRUE(Shown(window->objTextPetSelect));
    EXPECT_FALSE(Shown(window->objTextPetChange));
    EXPECT_EQ(Shown(window->objTxtBox), c.companionBox);
    EXPECT_EQ(Shown(window->objTxtBox2), c.bonusBox);
    if (!c.companionBox) {
      EXPECT_EQ(LabelText(window->txtStatus), "");
    }
    // Just one case owns both pets. Its text is the best of the two for each stat, which shows
    // that the companion stats do not need a worn pet.
    if (c.owned.size() == 2) {
      EXPECT_EQ(LabelText(window->txtStatus), Name(ItemOption::MagnetRange) + " : 120\n" + Name(ItemOption::MoveSpeed) + " : 320");
    }
    // Every row is locked while no pet is worn.
    ASSERT_EQ(window->uiUpgradeScroll->ActiveCount(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
      PetUpgradeListItem* row = window->uiUpgradeScroll->ActiveItem(i);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(Shown(row->objLock), c.rowsLocked) << i;
      if (c.rowsLocked) {
        EXPECT_EQ(LabelText(row->txtLockCondition), Text("ui_pet_upgrade_lock_pet_released")) << i;
      }
    }
    // Each case must end with the window gone, otherwise the next Open could return the one built
    // for the previous case.
    CloseAndWait(window);
    ASSERT_EQ(Window(), nullptr);
  }
}

TEST_F(PetPopupTest, ThePetShortcutOpensTheWindowAndAsksForTheShopOnlyWithShop) {
  struct Case {
    const char* subInfo;
    bool openShop;
  };
  // The spelling "Shop" shows that the comparison is case-sensitive. The case that asks for the
  // shop runs first, so the two after it also show that the request does not carry over to a later
  // opening.
  for (const Case& c : {Case{"shop", true}, Case{"Shop", false}, Case{"", false}}) {
    SCOPED_TRACE(c.subInfo);
    UIShortcut::Shortcut(UIShortcut::ShortcutType::Pet, c.subInfo);
    Frames(1);
    PetPopup* window = WaitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PetPopup::OpenShowShop(), c.openShop);
    CloseAndWait(window);
  }
}

TEST_F(PetPopupTest, ALockedPetContentOpensNoWindow) {
  // Puts the content behind the Pet window on the lock list. TearDown empties the list again, so
  // the lock does not reach other tests.
  net->UpdateContentLock(R"({"values":[6]})");
  PetPopup::Show(false);
  // An opening would take some frames, so the test lets ten pass before it concludes that no
  // window came. The loading state must be off as well, or a later opening would be held up.
  Frames(10);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(PetPopup::IsLoading());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text("content_lock_txt"));
}

TEST_F(PetPopupTest, AnUpgradeThenAShopReturnWithoutChangeThenTheCloseSavesOnceAndSendsTheRecords) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  ASSERT_NE(hp, nullptr);
  EXPECT_FALSE(window->NeedSave());
  hp->node()->Find("BtnUpgrade")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(hero().petInfo.GetUpgradeLevel(ItemOption::MaxHP), 5);
  // Level 4 costs the candy entry at index 4, which is 50, so 1800 becomes 1750. The next price
  // shown is the entry at index 5, which is 60.
  EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), kCandy - 50);
  EXPECT_TRUE(window->NeedSave());
  EXPECT_EQ(LabelText(window->txtCandyCount), "1,750");
  EXPECT_EQ(LabelText(hp->txtTitle), Text("pet_up_hp") + " Lv.5");
  EXPECT_EQ(LabelText(hp->txtCandyCount), "60");
  EXPECT_TRUE(net->HasChangeData(SaveType::pet)) << "candy marks the pet part";
  EXPECT_TRUE(saved.empty()) << "nothing is saved before the close";

  // The shop reports no change here. The flag set by the upgrade must survive that, or the close
  // would skip the save and the paid level would not reach the cloud.
  window->OnPetShopPopup(false, nullptr);
  EXPECT_TRUE(window->NeedSave()) << "a shop return without change keeps the flag";
  CloseAndWait(window);
  EXPECT_EQ(Window(), nullptr);
  // One save covers the whole visit, although both the level and the candy changed.
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_TRUE(saved[0]["data"].contains("pet"));
  EXPECT_EQ(saved[0]["data"]["pet"]["level"][1], 5);
  // The event goes out on a close with changes even though the worn pet stayed the same, because
  // the upgrade altered its stats. It carries the worn pet's id, 2.
  ASSERT_EQ(petChanges.size(), 1u);
  EXPECT_EQ(petChanges[0].userId, hero().userId);
  EXPECT_EQ(petChanges[0].petNo, 2);

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "펫");
  // One upgrade leaves two records, the level before the candy. Each holds the amount before, the
  // change and the amount after: 4 + 1 = 5 and 1800 - 50 = 1750.
  ASSERT_EQ(logs[0].body["record"].size(), 2u);
  EXPECT_EQ(logs[0].body["record"][0]["code"], Text("pet_up_hp"));
  EXPECT_EQ(logs[0].body["record"][0]["prevQty"], "4");
  EXPECT_EQ(logs[0].body["record"][0]["incDecQty"], "1");
  EXPECT_EQ(logs[0].body["record"][0]["nowQty"], "5");
  EXPECT_EQ(logs[0].body["record"][1]["code"], "펫 캔디");
  EXPECT_EQ(logs[0].body["record"][1]["prevQty"], "1800");
  EXPECT_EQ(logs[0].body["record"][1]["incDecQty"], "-50");
  EXPECT_EQ(logs[0].body["record"][1]["nowQty"], "1750");
  EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
}

TEST_F(PetPopupTest, ACloseWithoutChangeSavesNothingButStillSendsThePendingRecords) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // A free pet's purchase leaves its record for the window's close.
  LogSingleTon::Instance()->addRecordes(LogGoodsData("PET_1", 0, 1, 1), false);
  window->OnPetShopPopup(false, nullptr);
  CloseAndWait(window);
  EXPECT_EQ(Window(), nullptr);
  // Extra frames after the close give a wrongly started save time to show up before the list is
  // checked for being empty.
  Frames(10);
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(petChanges.empty());
  // Sending the logs does not depend on the save: a close with nothing to save must still pass on
  // records left by others, here the one for PET_1.
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "펫");
  ASSERT_EQ(logs[0].body["record"].size(), 1u);
  EXPECT_EQ(logs[0].body["record"][0]["code"], "PET_1");
}

TEST_F(PetPopupTest, AShopReturnWithAChangeShowsTheNewPetAndMustSave) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The shop changes the player's data first and then reports to the window, so the test keeps the
  // same order: the id is set, then the return is called. A null pet stands for no pet worn.
  hero().petInfo.selectedPetId = 0;
  window->OnPetShopPopup(true, nullptr);
  EXPECT_TRUE(window->NeedSave());
  EXPECT_TRUE(Shown(window->objTempPetIcon));
  // The row is looked up again after each return, because rebuilding the list may hand the option
  // another item.
  EXPECT_TRUE(Shown(Row(window, ItemOption::MaxHP)->objLock)) << "the rows were rebuilt for no worn pet";
  hero().petInfo.selectedPetId = 1;
  const PetData* pet = TableManager::Instance()->GetTable<PetDataTable>()->GetValue(1);
  window->OnPetShopPopup(true, pet);
  EXPECT_EQ(window->uiPetIcon->Data(), pet);
  EXPECT_FALSE(Shown(Row(window, ItemOption::MaxHP)->objLock));
  CloseAndWait(window);
  // Two returns with a change still lead to one save and one event. The event names pet 1, the pet
  // worn at the time of the close.
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_EQ(petChanges.size(), 1u);
  EXPECT_EQ(petChanges[0].petNo, 1);
}

TEST_F(PetPopupTest, TheStepTogglesRedrawEveryRowWithoutRebuildingTheList) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The data address and the row items are noted before the first press. If both are unchanged
  // after each toggle, the rows were redrawn in place and the list was not set again.
  const auto* data = window->uiUpgradeScroll->Data();
  std::vector<PetUpgradeListItem*> rows;
  for (int32_t i = 0; i < 5; ++i) rows.push_back(window->uiUpgradeScroll->ActiveItem(i));
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  PetUpgradeListItem* damage = Row(window, ItemOption::PhysicalDamage);
  ASSERT_NE(hp, nullptr);
  ASSERT_NE(damage, nullptr);
  // Set while the window is open and without a redraw, so the first toggle press below is what
  // brings the damage row to level 0.
  hero().petInfo.SetUpgradeLevel(ItemOption::PhysicalDamage, 0);

  struct Step {
    size_t toggle;
    int32_t ratio;
    // From level 4 there are six levels left, costing 50 + 60 + 70 + 80 + 90 + 100 = 450. From
    // level 0 all ten cost 550. Both larger multipliers reach past the top, so they end at the
    // same step and price.
    int32_t hpStep, hpPrice;  // from level 4 of 10
    int32_t damageStep, damagePrice;  // from level 0 of 10
  };
  // Candy stat1/stat2 by level: 10, 20, ... 100.
  const Step steps[] = {{1, 10, 6, 450, 10, 550}, {2, 100, 6, 450, 10, 550}, {0, 1, 1, 50, 1, 10}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.ratio);
    ASSERT_TRUE(window->listToggle.at(s.toggle)->Click());
    // The page keeps the multiplier as chosen, while each row holds the number of levels it can
    // really buy. For MaxHP at 100 that is 100 on the page and 6 on the row.
    EXPECT_EQ(window->RatioUpgrade(), s.ratio);
    for (const auto& context : window->UpgradeData()) EXPECT_EQ(context.ratioUpgrade, s.ratio);
    EXPECT_EQ(window->uiUpgradeScroll->Data(), data);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(window->uiUpgradeScroll->ActiveItem(i), rows[i]) << i;
    EXPECT_EQ(hp->RatioUpgrade(), s.hpStep);
    EXPECT_EQ(hp->NeedCandyCount(), s.hpPrice);
    // The next value follows the capped step and not the multiplier: 100 * (4 + 6) = 1000 at the
    // larger steps and 500 at a single one.
    EXPECT_EQ(LabelText(hp->txtNextValue), Value(ItemOption::MaxHP, 100.0f * static_cast<float>(4 + s.hpStep)));
    EXPECT_EQ(damage->RatioUpgrade(), s.damageStep);
    EXPECT_EQ(damage->NeedCandyCount(), s.damagePrice);
    EXPECT_EQ(LabelText(damage->txtCandyCount), core::Format("{0:#,0}", s.damagePrice));
  }
}

TEST_F(PetPopupTest, Level95Of100AtTenBuysTheFiveLevelsLeftForTheirSummedCost) {
  std::vector<int32_t> costs;
  // Each level has its own cost, so a sum that starts one level off or takes one level too many
  // cannot match the expected price.
  for (int32_t level = 0; level < 100; ++level) costs.push_back(1000 + level);
  UseMaxHpLine(100, costs);
  hero().petInfo.SetUpgradeLevel(ItemOption::MaxHP, 95);
  hero().wealth.Set(GoodsType::PetCandy, 10000);
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->listToggle.at(1)->Click());
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->RatioUpgrade(), 5);
  // The costs at indexes 95 to 99 are charged. They add up to 5485, which 10000 candy covers,
  // leaving 4515.
  EXPECT_EQ(hp->NeedCandyCount(), 1095 + 1096 + 1097 + 1098 + 1099);
  EXPECT_EQ(LabelText(hp->txtCandyCount), "5,485");
  EXPECT_EQ(LabelText(hp->txtNextValue), Value(ItemOption::MaxHP, 10000.0f));
  hp->OnBtnUpgrade();
  EXPECT_EQ(hero().petInfo.GetUpgradeLevel(ItemOption::MaxHP), 100);
  EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), 10000 - 5485);

  // The top level: MAX in the title, the next label and the price, and the button refuses.
  EXPECT_EQ(LabelText(hp->txtTitle), Text("pet_up_hp") + " Lv.MAX");
  EXPECT_EQ(LabelText(hp->txtNextValue), " (MAX)");
  EXPECT_FALSE(Shown(hp->objNextArrow));
  EXPECT_EQ(LabelText(hp->txtCandyCount), "MAX");
  EXPECT_EQ(hp->NeedCandyCount(), 0);
  // Counted before the refused press, since the purchase above has already left its own records.
  const size_t records = LogSingleTon::PendingRecords().size();
  hp->OnBtnUpgrade();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text("its_max_level"));
  EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), 10000 - 5485);
  EXPECT_EQ(LogSingleTon::PendingRecords().size(), records);
}

TEST_F(PetPopupTest, TheButtonRefusesALowHeroTheTopLevelAndTooLittleCandy) {
  struct Case {
    const char* name;
    int32_t heroLevel;
    ItemOption option;
    int32_t level;
    int64_t candy;
    std::string toast;
  };
  // Each case breaks one condition and meets the others: a level 3 hero where the line needs 5, a
  // line already at level 10, and 49 candy for a price of 50. The toast then tells which check
  // refused.
  const Case cases[] = {
      {"hero below the line's level", 3, ItemOption::PhysicalDamage, 0, kCandy,
       StringManager::Instance()->GetText("ui_pet_upgrade_lock_condition_format", false, {"5"})},
      {"top level", 30, ItemOption::MaxHP, 10, kCandy, Text("its_max_level")},
      {"too little candy", 30, ItemOption::MaxHP, 4, 49, Text("not_enough_" + Wealth::GetWealthTypeString(GoodsType::PetCandy))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These values carry over between the cases, so each one sets the level, the option and the
    // candy again before it opens the window.
    hero().level = c.heroLevel;
    hero().petInfo.SetUpgradeLevel(c.option, c.level);
    hero().wealth.Set(GoodsType::PetCandy, c.candy);
    PetPopup* window = Open();
    ASSERT_NE(window, nullptr);
    PetUpgradeListItem* row = Row(window, c.option);
    ASSERT_NE(row, nullptr);
    // Only the first case has a hero below the line's level, so only there must the lock cover
    // show, with the same text as the toast.
    if (c.heroLevel < 5) {
      EXPECT_TRUE(Shown(row->objLock));
      EXPECT_EQ(LabelText(row->txtLockCondition), c.toast);
    }
    // The lock cover leaves the button its own checks.
    row->node()->Find("BtnUpgrade")->GetComponent<platform::Button>()->Click();
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), c.toast);
    EXPECT_EQ(hero().petInfo.GetUpgradeLevel(c.option), c.level);
    EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), c.candy);
    // A refused press must not mark the window for saving or leave records; the close below then
    // confirms that nothing is saved.
    EXPECT_FALSE(window->NeedSave());
    EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
    CloseAndWait(window);
    EXPECT_TRUE(saved.empty());
  }
}

TEST_F(PetPopupTest, TwoUpgradesLeaveTwoUnmergedPairsOfRecords) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  ASSERT_NE(hp, nullptr);
  hp->OnBtnUpgrade();
  hp->OnBtnUpgrade();
  const auto& records = LogSingleTon::PendingRecords();
  // Each upgrade adds a level record and a candy record, so two presses leave four. Merged records
  // would show one step from 4 to 6, which would hide the separate prices.
  ASSERT_EQ(records.size(), 4u);
  const std::string name = Text("pet_up_hp");
  // The second pair starts where the first ended: level 5 becomes 6, and 1750 - 60 = 1690, as the
  // price at level 5 is 60.
  const std::vector<std::vector<std::string>> expected = {
      {name, "4", "1", "5"}, {"펫 캔디", "1800", "-50", "1750"}, {name, "5", "1", "6"}, {"펫 캔디", "1750", "-60", "1690"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(records[i].code, expected[i][0]) << i;
    EXPECT_EQ(records[i].prevQty, expected[i][1]) << i;
    EXPECT_EQ(records[i].incDecQty, expected[i][2]) << i;
    EXPECT_EQ(records[i].nowQty, expected[i][3]) << i;
  }
}

TEST_F(PetPopupTest, AStepEndsBeforeTheFirstLevelWithoutACandyCost) {
  // Costs for levels 0-5 only, of a line that reaches 10.
  UseMaxHpLine(10, {10, 20, 30, 40, 50, 60});
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The multiplier of ten asks for more levels than the cost column covers, so the step has to
  // shrink to those that have a price.
  ASSERT_TRUE(window->listToggle.at(1)->Click());
  PetUpgradeListItem* hp = Row(window, ItemOption::MaxHP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->RatioUpgrade(), 2) << "levels 4 and 5 have a cost";
  // The entries at indexes 4 and 5 are 50 and 60, so the two levels cost 110 together and the hero
  // ends at level 6.
  EXPECT_EQ(hp->NeedCandyCount(), 110);
  EXPECT_EQ(LabelText(hp->txtNextValue), Value(ItemOption::MaxHP, 600.0f));
  hp->OnBtnUpgrade();
  EXPECT_EQ(hero().petInfo.GetUpgradeLevel(ItemOption::MaxHP), 6);
  EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), kCandy - 110);
  ASSERT_EQ(LogSingleTon::PendingRecords().size(), 2u);
  EXPECT_EQ(LogSingleTon::PendingRecords()[0].incDecQty, "2");

  // Level 6 has no cost: no step can buy it, at any multiplier.
  for (size_t toggle : {size_t{0}, size_t{1}}) {
    ASSERT_TRUE(window->listToggle.at(toggle)->Click());
    EXPECT_EQ(hp->RatioUpgrade(), 0);
    EXPECT_EQ(hp->NeedCandyCount(), 0);
    // With a step and a price of 0 the press must change nothing. Level 6 is below the top level
    // of 10, so the refusal cannot come from the top level check; letting it through would give
    // levels away for nothing.
    hp->OnBtnUpgrade();
    EXPECT_EQ(hero().petInfo.GetUpgradeLevel(ItemOption::MaxHP), 6);
    EXPECT_EQ(hero().wealth.Get(GoodsType::PetCandy), kCandy - 110);
    EXPECT_EQ(LogSingleTon::PendingRecords().size(), 2u);
  }
}

TEST_F(PetPopupTest, AFailedClosingSaveStillClosesSaysSoAndKeepsThePartMarked) {
  // Makes the fixture's save report an error, so the close has to take its failure path.
  saveError = "cloud down";
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  Row(window, ItemOption::MaxHP)->OnBtnUpgrade();
  window->OnClickClose();
  window->OnClickClose();  // a second press while the save runs asks nothing more
  // Waits here and not through CloseAndWait, because that helper would press the close button
  // again.
  for (int i = 0; i < 120 && Window() != nullptr; ++i) Frames(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(hero().petInfo.GetUpgradeLevel(ItemOption::MaxHP), 5) << "the change stays in the player's data";
  EXPECT_TRUE(net->HasChangeData(SaveType::pet)) << "and waits for the next save";
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetText("error_request_fail", false, {"pet save"}));
  // The level did change in memory, so the pet event goes out despite the failed save. A count of
  // one also shows that the second press did not start another close.
  EXPECT_EQ(petChanges.size(), 1u);
}

TEST_F(PetPopupTest, TheCandyTooltipShowsTheNameAndBalanceThenItsFrameThenHides) {
  // A balance this large sets the two displays apart: the count label shortens it with a unit,
  // while the tooltip spells out each digit.
  hero().wealth.Set(GoodsType::PetCandy, 1234567);
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelText(window->txtCandyCount), StringManager::Instance()->GetDigitStringWithUnit(int64_t{1234567}, 1));
  window->node()->Find("Popup/Candy")->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(Shown(window->txtTooltip->node()));
  EXPECT_EQ(LabelText(window->txtTooltip), "[" + Text(Wealth::GetWealthTypeString(GoodsType::PetCandy)) + "]\n1,234,567");
  // The frame starts hidden right after the press and appears within the next six frames, so it is
  // checked once before and once after that wait.
  EXPECT_FALSE(window->imgFrameTooltip->enabled());
  Frames(6);
  EXPECT_TRUE(window->imgFrameTooltip->enabled());
  EXPECT_TRUE(window->sizeFitterTooltip->enabled());
  // A second press starts the time over.
  Frames(120);
  window->ShowPetCandyCountToolTip();
  // More than 240 frames have now passed since the first press, but only 120 since the second. The
  // tooltip is gone 200 frames after a press, so it could not still be showing if the first press
  // had kept its time.
  Frames(120);
  EXPECT_TRUE(Shown(window->txtTooltip->node()));
  Frames(80);
  EXPECT_FALSE(Shown(window->txtTooltip->node()));
  EXPECT_EQ(LabelText(window->txtTooltip), "");
  EXPECT_FALSE(window->imgFrameTooltip->enabled());
}

TEST_F(PetPopupTest, TheInfoPopupAndTheIconShowAPetsRow) {
  const PetData* pet = TableManager::Instance()->GetTable<PetDataTable>()->GetValue(2);
  ASSERT_NE(pet, nullptr);
  PetInfoPopup::Show(*pet);
  PetInfoPopup::Show(*pet);
  for (int i = 0; i < 120 && PetInfoPopup::IsLoading(); ++i) Frames(1);
  auto* popup = UI::UIManager::Instance()->GetActiveWidget<PetInfoPopup>();
  ASSERT_NE(popup, nullptr);
  // Asking the manager for the active popup returns a single widget, which would hide a duplicate.
  // Walking the widgets under the main root and counting by type finds one.
  size_t popups = 0;
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
    if (dynamic_cast<PetInfoPopup*>(widget) != nullptr) ++popups;
  EXPECT_EQ(popups, 1u) << "two quick calls open one popup";
  EXPECT_EQ(LabelText(popup->txtName), Text("pet_name_2"));
  // The popup lists this pet's own stats with move speed first, whereas the window's companion
  // text puts magnet range first, so the two expected texts cannot be swapped.
  EXPECT_EQ(LabelText(popup->txtStatusApply), Name(ItemOption::MoveSpeed) + " : 320\n" + Name(ItemOption::MagnetRange) + " : 120\n");
  EXPECT_EQ(LabelText(popup->txtStatusHave), Name(ItemOption::GoldBonus) + " : 10%\n" + Name(ItemOption::MaxHP) + " : 500\n");
  ASSERT_NE(popup->uiPetIcon, nullptr);
  EXPECT_EQ(popup->uiPetIcon->Data()->id, 2);
  EXPECT_FALSE(popup->uiPetIcon->EquipShown());
  EXPECT_NE(popup->uiPetIcon->imgGradeBg->sprite(), nullptr);

  // A grade without frame data logs, shows no frame and leaves the mark as it was.
  PetItemIcon* icon = popup->uiPetIcon;
  // The mark is switched on first, so that finding it still on after a refresh that asks for no
  // mark shows the refresh stopped before it reached the mark.
  icon->SetEquip(true);
  // The table row is const and shared, so the grade is changed on a local copy and the table keeps
  // its values.
  PetData noGrade = *pet;
  noGrade.grade = ItemGrade::None;
  icon->Refresh(&noGrade, false, false);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "unavailable grade : None"));
  EXPECT_EQ(icon->imgGradeBg->sprite(), nullptr);
  EXPECT_EQ(icon->imgGradeFrame->sprite(), nullptr);
  EXPECT_TRUE(icon->EquipShown());
}

TEST_F(PetPopupTest, TheWindowsAnimatedIconShowsTheWornPetFacingRightWithThePlayersLevels) {
  PetPopup* window = Open();
  ASSERT_NE(window, nullptr);
  PetItemIcon* icon = window->uiPetIcon;
  ASSERT_TRUE(icon->useAni);
  ASSERT_NE(icon->RuntimeData(), nullptr);
  EXPECT_EQ(icon->RuntimeData()->id, 2);
  EXPECT_EQ(icon->imgIcon->sprite(), nullptr) << "no thumbnail with the animation";
  ASSERT_NE(icon->aniIcon, nullptr);
  EXPECT_TRUE(Shown(icon->aniIcon->node()));
  // The animated image must use the very runtime data held by the icon. With a separate copy, the
  // bonus checked below would say nothing about the pet on show.
  EXPECT_EQ(icon->aniIcon->Data(), icon->RuntimeData());
  EXPECT_EQ(icon->aniIcon->ForceDirection(), CharacterDirectionType::Right);
  EXPECT_FALSE(icon->RuntimeData()->GetBuffStats().empty()) << "MaxHP at level 4 gives the pet its bonus";
}

}  // namespace
