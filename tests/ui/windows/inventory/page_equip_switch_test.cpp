// The switch page of the equipment action window and the pick-one list it opens, over the battle
// scene's hero, the sample switch tables, the cloud save and the loopback game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/english_texts.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/page_equip_switch.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"

namespace {

using battle_scene_test::BattleSceneTest;
using PriceList = std::vector<std::pair<GoodsType, int64_t>>;

// Legend rank 1: a sword and a bow, the only two weapons of that grade and rank.
constexpr int32_t kSword = 30521, kBow = 31021, kAxe = 30621, kUniqueSword = 30517, kBoot = 70001;
// Logged when a chosen target has no price. The column test looks for it exactly when a case's
// price list is empty, so it has to match the page's message character for character.
constexpr const char* kNoPrice = "교환 비용 데이터 로딩 오류";

// Puts the current hero in a town with ample goods and drives the real windows from there. Helpers
// that open a window return null on failure, so a caller has to assert on the result before using
// it.
class SwitchTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal assertion in the base only returns from the base's own SetUp. Without this check the
    // map load would run on a scene that was never built.
    if (HasFatalFailure()) return;
    // The placeholders make both the choice and the order of the arguments visible in the result.
    // Keys left out of this table, such as more_select or item_name_31021, are expected on screen
    // as the bare key.
    test_support::InstallEnglishTexts({{"notown", "Not owned"},
                                       {"ui_equip_switch_target_select", "Pick for {0} Lv.{1} {2}"},
                                       {"ui_equip_switch_comment", "{0} Lv.{1} {2} into {3} {4}"},
                                       {"ui_equip_switch_unavailable", "Cannot switch"},
                                       {"ui_equip_switch_unavailable_with_boot", "Boots cannot switch"},
                                       {"ui_confirm_popup_equip_switch", "Switch?"},
                                       {"competion_equip_switch", "Switched"},
                                       {"msg_cancel", "Cancelled"},
                                       {"error_request_fail", "The request failed. ({0})"}});
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    // 1000 covers the dearest price in these tests (400 of UpgradeGem), so a shortfall occurs only
    // where a test lowers a balance itself. What is left also reads directly as 1000 minus the
    // price.
    for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
      hero->wealth.Set(goods, 1000);
  }
  // The loading state belongs to the window classes rather than to a window object, so it would
  // carry over into the next test if it were not reset. The texts are dropped last, after the base
  // has taken the scene down.
  void TearDown() override {
    EquipItemUpgradeWindow::ResetLoading();
    EqupItemInfoWindow::ResetLoading();
    ItemDetailWindow::ResetLoading();
    ItemSelectWindow::ResetLoading();
    BattleSceneTest::TearDown();
    platform::LocalizationSettings::SetInstance(nullptr);
  }

  // A window that is registered but inactive counts as absent, which lets the tests check that a
  // window has closed by comparing this with null.
  template <class T>
  static T* Active() {
    T* window = UI::UIManager::Instance()->GetActiveWidget<T>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  // Steps one frame at a time, 120 at most, and runs none if the window is already up. A timeout
  // yields null rather than a failure.
  template <class T>
  T* WaitFor() {
    for (int i = 0; i < 120 && Active<T>() == nullptr; ++i) Frames(1);
    return Active<T>();
  }

  // Exactly these copies of the item at a level and step, whatever the hero held before.
  Item::ItemData* Give(int32_t no, int32_t count, int32_t level = 0, int32_t upgrade = 0) {
    // Held copies are used up first, so the count is a total and not an addition: asking for 3
    // while 1 is held leaves 3, not 4.
    if (const int32_t held = hero->inventory.GetItemCount(no); held > 0) hero->inventory.UseItem(no, held);
    // A count of zero is how a test makes an item not held; there is no item to return then.
    if (count == 0) return nullptr;
    Item::ItemData* item = hero->inventory.AddItem(no, count);
    if (item != nullptr) {
      item->level = level;
      item->upgrade = upgrade;
    }
    return item;
  }

  // The action window on the item, on its switch tab.
  PageEquipSwitch* Open(Item::ItemData* item) {
    EquipItemUpgradeWindow::Show(item, nullptr, nullptr);
    for (int i = 0; i < 120 && EquipItemUpgradeWindow::IsLoading(); ++i) Frames(1);
    window = Active<EquipItemUpgradeWindow>();
    if (window == nullptr || window->Pages().size() < 3) return nullptr;
    window->Tabs()[2]->SetIsOn(true);
    Frames(3);
    return dynamic_cast<PageEquipSwitch*>(window->Pages()[2]);
  }

  // Builds the same kind of entry that the pick-one list passes to its callback, so a test can
  // choose a target without opening the list.
  static Item::RewardItemData Entry(int32_t no) {
    Item::RewardItemData entry;
    entry.Refresh<Item::ItemInfo>(no, 1, false);
    return entry;
  }
  // A missing label becomes a text that no expectation uses, so the comparison fails readably
  // instead of dereferencing null.
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // A null node counts as hidden, so an expectation that something is not shown also passes when
  // the node does not exist.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeSelf(); }
  // Hidden widgets are skipped and the widget order is kept, so comparing with a price list checks
  // the goods, their amounts and their order together.
  static PriceList Costs(const PageEquipSwitch& page) {
    PriceList shown;
    for (const UIWealthCost* cost : page.CostWidgets())
      if (cost->node()->activeSelf()) shown.emplace_back(cost->wealth, cost->numValue);
    return shown;
  }
  // False means that the root, the path or the button component is missing, or that the button
  // refused the click. Expecting true therefore also checks that the path exists in the window.
  static bool Click(platform::SceneNode* root, const char* path) {
    platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
    auto* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
    return button != nullptr && button->Click();
  }
  // True says only that the button took the click. The page may still refuse the switch, as it
  // does on a shortfall or on a second tap.
  bool ClickSwitch(PageEquipSwitch& page) { return Click(page.node(), "objView/objBtnSwitch"); }
  // Searches all the toasts, so the expected one need not be the latest.
  static bool Toasted(const std::string& text) {
    const std::vector<std::string> shown = Toasts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }
  // The spend confirmation, once it has opened.
  UIConsumeConfirmPopup* Confirmation() { return WaitFor<UIConsumeConfirmPopup>(); }

  // Counts only the switch entries among the server's logs; an entry without a content field reads
  // as empty and is passed over.
  size_t SwitchLogs() {
    size_t count = 0;
    for (const auto& stored : server->GameLogs()) count += stored.body.value("content", "") == "장비 교환" ? 1 : 0;
    return count;
  }

  HeroData* hero = nullptr;
  // Null until Open has run.
  EquipItemUpgradeWindow* window = nullptr;
};

TEST_F(SwitchTest, TheColumnsAndCostsFollowTheTargetTheSwitchOnlyRuleAndThePriceRow) {
  // The counts and levels set up the inventory; the strings are the label texts expected once the
  // bow is chosen. An empty price means that no cost is shown, the switch button is hidden and the
  // error is logged.
  struct Case {
    const char* what;
    int32_t upgrade, sourceCount, targetCount, targetLevel;
    const char *sourceAfter, *targetBefore, *targetAfter, *levelAfter, *targetName;
    PriceList price;
  };
  // One copy moves from source to target, and a count of zero reads "Not owned". The target ends
  // at the higher level: 25 against 10 gives 25, 25 against 30 stays 30. In the switch-only case
  // the bow's step 0 is below the sword's 1, yet its level 30 is enough to drop everything but the
  // switch book. The full price follows the source's step: 50 gems at step 0, 100 at step 1, 400
  // at step 8.
  const Case cases[] = {
      {"not held: the source's level and step, the full price", 1, 1, 0, 0, "Not owned", "Not owned", "1", "25",
       "item_name_31021 +1",
       {{GoodsType::UpgradeGem, 100}, {GoodsType::SGem, 6}, {GoodsType::ExchangeBook, 1}, {GoodsType::SwitchBook, 1}}},
      {"held below the source: the full price, the name kept at an equal step", 0, 2, 1, 10, "1", "1", "2", "25",
       "item_name_31021",
       {{GoodsType::UpgradeGem, 50}, {GoodsType::SGem, 3}, {GoodsType::ExchangeBook, 1}, {GoodsType::SwitchBook, 1}}},
      {"held at least as far: switch-only, the switch book alone", 1, 3, 1, 30, "2", "1", "2", "30", "item_name_31021",
       {{GoodsType::SwitchBook, 1}}},
      {"switch-only on a row without a switch book: no price", 8, 1, 1, 30, "Not owned", "1", "2", "30",
       "item_name_31021", {}},
      {"the same row in full: three goods", 8, 1, 0, 0, "Not owned", "Not owned", "1", "25", "item_name_31021 +8",
       {{GoodsType::UpgradeGem, 400}, {GoodsType::SGem, 24}, {GoodsType::ExchangeBook, 1}}},
      {"no row for the step: no price", 9, 1, 0, 0, "Not owned", "Not owned", "1", "25", "item_name_31021 +9", {}},
  };
  // One page serves all the cases, so each also checks that Refresh clears the target, frames and
  // costs left by the case before.
  PageEquipSwitch* page = Open(Give(kSword, 1, 25));
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Item::ItemData* source = Give(kSword, c.sourceCount, 25, c.upgrade);
    Give(kBow, c.targetCount, c.targetLevel);
    page->Refresh(source);
    EXPECT_FALSE(Shown(page->objImgLock));
    EXPECT_EQ(Text(page->txtResultLevelCurrentBefore), "25");
    // The source's level reads 0 after the switch even when copies remain, as in the second case,
    // where one of two swords is left.
    EXPECT_EQ(Text(page->txtResultLevelCurrentAfter), "0");
    EXPECT_EQ(Text(page->txtResultAmountCurrentBefore), std::to_string(c.sourceCount));
    EXPECT_EQ(Text(page->txtResultAmountCurrentAfter), c.sourceAfter);
    EXPECT_EQ(Text(page->txtComment), "Pick for " + UIHelper::GetNameText(ItemGrade::Legend) + " Lv.25 " +
                                          UIHelper::GetNameText(SubType::Sword));
    EXPECT_FALSE(Shown(page->frameResultLevelTarget));
    EXPECT_TRUE(Costs(*page).empty());

    // Without this, the error logged by an earlier case without a price would still be found in a
    // later case that has one.
    log.Clear();
    page->OnSelectTargetItem(Entry(kBow));
    // A target that the hero does not hold still gets item data; ownership is told by its userHave
    // flag, not by null.
    ASSERT_NE(page->ItemDataTarget(), nullptr);
    EXPECT_EQ(page->ItemDataTarget()->userHave, c.targetCount > 0);
    EXPECT_TRUE(Shown(page->frameResultLevelTarget));
    EXPECT_TRUE(Shown(page->frameResultAmountTarget));
    EXPECT_EQ(Text(page->txtResultLevelTargetBefore), std::to_string(c.targetLevel));
    EXPECT_EQ(Text(page->txtResultLevelTargetAfter), c.levelAfter);
    EXPECT_EQ(Text(page->txtResultAmountTargetBefore), c.targetBefore);
    EXPECT_EQ(Text(page->txtResultAmountTargetAfter), c.targetAfter);
    EXPECT_EQ(Text(page->txtItemNameTarget), c.targetName);
    EXPECT_EQ(Text(page->txtComment), UIHelper::GetNameText(ItemGrade::Legend) + " Lv.25 " +
                                          UIHelper::GetNameText(SubType::Sword) + " into " +
                                          UIHelper::GetNameText(ItemGrade::Legend) + " " +
                                          UIHelper::GetNameText(SubType::Bow));
    EXPECT_EQ(Costs(*page), c.price);
    EXPECT_EQ(Shown(page->objBtnSwitch), !c.price.empty());
    EXPECT_EQ(log.Contains(platform::LogLevel::Error, kNoPrice), c.price.empty());
  }
}

TEST_F(SwitchTest, ASourceThatCannotSwitchShowsTheCoverWithItsReason) {
  // An item object outside the inventory. The hero holds a real sword of the same number by the
  // time this one is shown, so "Not owned" has to come from the object itself and not from a
  // lookup by number.
  Item::FakeItemData notHeld(kSword);
  struct Case {
    const char* what;
    Item::ItemData* source;
    const char* comment;
  };
  // These items are given before the page opens. Their numbers differ from the sword's, so giving
  // the sword below does not remove them.
  const Case cases[] = {
      {"not owned", &notHeld, "Not owned"},
      {"below Legend", Give(kUniqueSword, 1, 5), "Cannot switch"},
      {"boots", Give(kBoot, 1, 5), "Boots cannot switch"},
  };
  // Opens on a sword that can switch, so the cover seen in the loop is the work of Refresh.
  PageEquipSwitch* page = Open(Give(kSword, 1, 25));
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page->Refresh(c.source);
    EXPECT_TRUE(Shown(page->objImgLock));
    EXPECT_EQ(Text(page->txtComment), c.comment);
    EXPECT_FALSE(Shown(page->objBtnSwitch));
    EXPECT_TRUE(Costs(*page).empty());
  }
}

TEST_F(SwitchTest, TheSwitchButtonChecksAsksAndOnSuccessShowsTheTargetInBothWindows) {
  Item::ItemData* sword = Give(kSword, 1, 25, 1);
  // Opened before the switch so that two windows show the sword; both have to move on to the bow
  // afterwards.
  EqupItemInfoWindow::Show(sword, nullptr);
  EqupItemInfoWindow* info = WaitFor<EqupItemInfoWindow>();
  ASSERT_NE(info, nullptr);
  PageEquipSwitch* page = Open(sword);
  ASSERT_NE(page, nullptr);
  page->OnSelectTargetItem(Entry(kBow));
  ASSERT_TRUE(Shown(page->objBtnSwitch));

  // A shortfall refuses at the button with the goods' toast.
  hero->wealth.Set(GoodsType::SGem, 5);
  // At step 1 the price includes 6 of SGem, so a balance of 5 is one short. The click itself is
  // still accepted.
  EXPECT_TRUE(ClickSwitch(*page));
  // Gives a confirmation time to open, so that finding none means something.
  Frames(5);
  EXPECT_EQ(Active<UIConsumeConfirmPopup>(), nullptr);
  EXPECT_FALSE(page->IsRunSwitch());
  // Fatal, because calling back() on an empty list is undefined.
  ASSERT_FALSE(Toasts().empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the rest of the toast open.
  EXPECT_EQ(Toasts().back().rfind("not_enough_", 0), 0u) << Toasts().back();
  hero->wealth.Set(GoodsType::SGem, 1000);

  // A cancelled confirmation frees the button.
  EXPECT_TRUE(ClickSwitch(*page));
  // The page counts as running from the click on, before the confirmation has appeared. That state
  // is what blocks a second tap, so cancelling has to clear it.
  EXPECT_TRUE(page->IsRunSwitch());
  ASSERT_NE(Confirmation(), nullptr);
  EXPECT_TRUE(Click(Confirmation()->node(), "Popup/BtnCancel"));
  Frames(2);
  EXPECT_FALSE(page->IsRunSwitch());
  EXPECT_EQ(Toasts().back(), "Cancelled");

  // A second tap while the confirmation is open does nothing; the confirmation switches once.
  EXPECT_TRUE(ClickSwitch(*page));
  ASSERT_NE(Confirmation(), nullptr);
  // The button accepts this tap as well. That it had no effect shows further down, in the single
  // price paid and the single log.
  EXPECT_TRUE(ClickSwitch(*page));
  EXPECT_TRUE(Click(Confirmation()->node(), "Popup/BtnOk"));
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body.value("content", ""), "장비 교환");
  EXPECT_EQ(logs[0].body.value("subcontent", ""), "교환:30521 -> 31021");
  // The page may change to the bow some frames after the log arrives. On a timeout the loop just
  // ends and the expectations below report the difference.
  for (int i = 0; i < 120 && page->GetCurrentItemData() != hero->inventory.Get(kBow); ++i) Frames(1);

  Item::ItemData* bow = hero->inventory.Get(kBow);
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->count, 1);
  EXPECT_EQ(bow->level, 25);
  EXPECT_EQ(bow->upgrade, 1);
  EXPECT_FALSE(hero->inventory.HasItem(kSword));
  // One full price at step 1: 1000 - 100 = 900 gems, 1000 - 6 = 994 of SGem and 1000 - 1 = 999
  // switch books.
  EXPECT_EQ(hero->wealth.Get(GoodsType::UpgradeGem), 900);
  EXPECT_EQ(hero->wealth.Get(GoodsType::SGem), 994);
  EXPECT_EQ(hero->wealth.Get(GoodsType::SwitchBook), 999);
  EXPECT_TRUE(Toasted("Switched"));
  EXPECT_EQ(window->CurrentItem(), bow);
  EXPECT_EQ(info->CurrentItem(), bow);
  EXPECT_EQ(page->GetCurrentItemData(), bow);
  EXPECT_FALSE(page->IsRunSwitch());
  EXPECT_EQ(page->ItemDataTarget(), nullptr);
  // Leaves time for a second switch to reach the server before the logs are counted.
  Frames(30);
  EXPECT_EQ(SwitchLogs(), 1u);
}

// A switch whose save failed is taken back: the price, the worn last copy with its level and step,
// no target; the toast says so and the page, on the restored source, switches again and pays once.
TEST_F(SwitchTest, AFailedSaveTakesTheSwitchBackAndThePageSwitchesAgain) {
  saveError = "disk full";
  Item::ItemData* sword = Give(kSword, 1, 25, 1);
  // With no bow held beforehand, taking the switch back has to remove the bow entirely.
  Give(kBow, 0);
  // Using up the last worn copy affects the weapon slot too, so the restore has to bring back the
  // slot as well as the item.
  hero->equip.Set(EquipSlot::Weapon, kSword);
  EqupItemInfoWindow::Show(sword, nullptr);
  EqupItemInfoWindow* info = WaitFor<EqupItemInfoWindow>();
  ASSERT_NE(info, nullptr);
  PageEquipSwitch* page = Open(sword);
  ASSERT_NE(page, nullptr);
  // A fatal assertion in here leaves only the lambda; the test body carries on after the call.
  const auto switchToBow = [&] {
    page->OnSelectTargetItem(Entry(kBow));
    ASSERT_TRUE(ClickSwitch(*page));
    ASSERT_NE(Confirmation(), nullptr);
    ASSERT_TRUE(Click(Confirmation()->node(), "Popup/BtnOk"));
  };
  switchToBow();
  // The switch is logged even though its save fails.
  ASSERT_EQ(Logs(1).size(), 1u);
  // The page already shows the sword before the switch, so waiting for the item alone could end
  // too early. A recorded save attempt shows that the switch got that far.
  for (int i = 0; i < 120 && (saved.empty() || page->GetCurrentItemData() != hero->inventory.Get(kSword)); ++i)
    Frames(1);
  ASSERT_FALSE(saved.empty());

  EXPECT_EQ(hero->inventory.Get(kBow), nullptr);
  // Looked up again rather than reusing the earlier pointer, since the sword left the inventory
  // and came back.
  Item::ItemData* back = hero->inventory.Get(kSword);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->count, 1);
  EXPECT_EQ(back->level, 25);
  EXPECT_EQ(back->upgrade, 1);
  EXPECT_EQ(hero->equip.Get(EquipSlot::Weapon), kSword);
  for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
    EXPECT_EQ(hero->wealth.Get(goods), 1000) << static_cast<int>(goods);
  EXPECT_TRUE(Toasted("The request failed. (save)"));
  EXPECT_FALSE(Toasted("Switched"));
  EXPECT_FALSE(page->IsRunSwitch());
  EXPECT_EQ(page->GetCurrentItemData(), back);
  EXPECT_EQ(window->CurrentItem(), back);
  EXPECT_EQ(info->CurrentItem(), back);
  EXPECT_EQ(Text(page->txtResultLevelCurrentBefore), "25");

  // Saving works again from here on; the same page is used without being reopened.
  saveError.reset();
  switchToBow();
  for (int i = 0; i < 120 && page->GetCurrentItemData() != hero->inventory.Get(kBow); ++i) Frames(1);
  Item::ItemData* bow = hero->inventory.Get(kBow);
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->level, 25);
  EXPECT_FALSE(hero->inventory.HasItem(kSword));
  // Had the failed attempt kept its price, 800 would be left here.
  EXPECT_EQ(hero->wealth.Get(GoodsType::UpgradeGem), 900) << "paid once";
  EXPECT_EQ(hero->wealth.Get(GoodsType::SwitchBook), 999);
  EXPECT_TRUE(Toasted("Switched"));
}

TEST_F(SwitchTest, TheTargetButtonOffersTheCandidatesAndTheChoiceBecomesTheTarget) {
  PageEquipSwitch* page = Open(Give(kSword, 1, 25));
  ASSERT_NE(page, nullptr);
  // Removed so that the chosen target is one the hero does not hold, which the count of 0 below
  // relies on.
  Give(kBow, 0);
  EXPECT_TRUE(Click(page->node(), "objView/btnOpenList"));
  // The Legend weapons of the table, the bow first.
  EXPECT_EQ(page->TargetCandiateList(), (std::vector<int32_t>{kBow, kAxe}));
  ItemSelectWindow* picker = WaitFor<ItemSelectWindow>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->ItemList().size(), 2u);
  EXPECT_EQ(picker->ItemList()[0].no, kBow);
  picker->OnClickItem(picker->list->ActiveItem(0));
  // Clicking a cell only marks it; the page receives its target once the choice is confirmed.
  EXPECT_TRUE(Click(picker->node(), "Popup/BtnConfirm"));
  Frames(3);
  EXPECT_EQ(Active<ItemSelectWindow>(), nullptr);
  ASSERT_NE(page->ItemDataTarget(), nullptr);
  EXPECT_EQ(page->ItemDataTarget()->no, kBow);
  EXPECT_FALSE(page->ItemDataTarget()->userHave);
  EXPECT_EQ(page->ItemDataTarget()->count, 0);
  EXPECT_TRUE(Shown(page->objBtnSwitch));

  // The cancel button clears the target and shows the source again.
  EXPECT_TRUE(Click(page->node(), "objView/btnCancel"));
  EXPECT_EQ(page->ItemDataTarget(), nullptr);
  EXPECT_FALSE(Shown(page->objBtnSwitch));
}

// Opens the pick-one list directly, without the switch page, and records what its callback
// delivers.
class ItemSelectWindowTest : public SwitchTest {
 protected:
  // The callback holds a reference to answers, so that vector has to outlive any confirmation in
  // the window.
  ItemSelectWindow* Show(std::vector<int32_t> numbers, std::vector<int32_t>& answers) {
    ItemSelectWindow::Show(std::move(numbers), [&answers](const Item::RewardItemData& entry) { answers.push_back(entry.no); });
    // When the window is already open, WaitFor returns without running a frame. These frames give
    // a repeated Show time to take effect.
    Frames(3);
    return WaitFor<ItemSelectWindow>();
  }
  static std::vector<int32_t> Numbers(const ItemSelectWindow& picker) {
    std::vector<int32_t> numbers;
    for (const Item::RewardItemData& entry : picker.ItemList()) numbers.push_back(entry.no);
    return numbers;
  }
  // Null if there is no cell at the index or it is of another type.
  static UISelectItem* Cell(const ItemSelectWindow& picker, int index) {
    return dynamic_cast<UISelectItem*>(picker.list->ActiveItem(index));
  }
};

TEST_F(ItemSelectWindowTest, OnlyNumbersWithARowAreListedAndExactlyOneIsPickedAndConfirmed) {
  std::vector<int32_t> answers;
  // Zero, a negative number and one without a row are dropped silently, while the other two keep
  // their given order.
  ItemSelectWindow* picker = Show({0, -3, 99999, kSword, kBow}, answers);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{kSword, kBow}));
  ASSERT_NE(Cell(*picker, 1), nullptr);

  // Confirming with nothing selected only brings up a toast; the window stays usable.
  picker->OnClickConfirm();
  EXPECT_EQ(Toasts().back(), "more_select");
  picker->OnClickItem(Cell(*picker, 0));
  // A second choice is refused instead of replacing the first, so the sword stays selected.
  picker->OnClickItem(Cell(*picker, 1));
  EXPECT_EQ(Toasts().back(), "no_more_select");
  ASSERT_NE(picker->SelectedItem(), nullptr);
  EXPECT_EQ(picker->SelectedItem()->no, kSword);
  EXPECT_TRUE(Cell(*picker, 0)->IsSelected());
  // Clicking the selected cell again clears it, which is the way to change a choice.
  picker->OnClickItem(Cell(*picker, 0));
  EXPECT_EQ(picker->SelectedItem(), nullptr);
  EXPECT_FALSE(Cell(*picker, 0)->IsSelected());

  // The icon's own button shows the entry's details as an item not held.
  Give(kSword, 1, 25);
  // The hero now holds a sword at level 25, so level 0 and a different object prove that the
  // details come from the entry and not from the inventory.
  Cell(*picker, 0)->OnClickIcon();
  ItemDetailWindow* detail = WaitFor<ItemDetailWindow>();
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->Data(), nullptr);
  EXPECT_EQ(detail->Data()->no, kSword);
  EXPECT_NE(detail->Data(), hero->inventory.Get(kSword));
  EXPECT_EQ(detail->Data()->level, 0);
  detail->OnClickClose();

  picker->OnClickItem(Cell(*picker, 1));
  // Selecting alone does not call back; the answer arrives with the confirmation, exactly once.
  EXPECT_TRUE(answers.empty());
  picker->OnClickConfirm();
  EXPECT_EQ(answers, std::vector<int32_t>{kBow});
  Frames(3);
  EXPECT_EQ(Active<ItemSelectWindow>(), nullptr);
}

TEST_F(ItemSelectWindowTest, ASecondShowRefreshesTheOpenWindowAndOnlyTheLastCallbackAnswers) {
  std::vector<int32_t> first, second;
  ItemSelectWindow* picker = Show({kSword}, first);
  ASSERT_NE(picker, nullptr);
  picker->OnClickItem(Cell(*picker, 0));
  ASSERT_NE(picker->SelectedItem(), nullptr);
  // The same window object is reused, with its list replaced and its earlier selection dropped.
  EXPECT_EQ(Show({kBow, kSword}, second), picker);
  EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{kBow, kSword}));
  EXPECT_EQ(picker->SelectedItem(), nullptr);
  // Cell 0 held the sword under the first list and holds the bow now, so the answer also shows
  // that the cells were refilled.
  picker->OnClickItem(Cell(*picker, 0));
  picker->OnClickConfirm();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<int32_t>{kBow});
  Frames(3);
  EXPECT_EQ(Active<ItemSelectWindow>(), nullptr);

  // Closed without a confirmation, it answers nothing.
  std::vector<int32_t> third;
  picker = Show({kSword}, third);
  ASSERT_NE(picker, nullptr);
  // An entry is selected before closing, to show that even a pending choice is discarded.
  picker->OnClickItem(Cell(*picker, 0));
  EXPECT_TRUE(Click(picker->node(), "Popup/BtnClose"));
  Frames(3);
  EXPECT_EQ(Active<ItemSelectWindow>(), nullptr);
  EXPECT_TRUE(third.empty());
}

}  // namespace
