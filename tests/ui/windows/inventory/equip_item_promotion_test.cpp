// The promotion window and its page, opened from the sample template over the battle scene's hero,
// its saves and the loopback game server that keeps the game logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "support/english_texts.h"
#include "ui/framework/server_wait_window.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/inventory_window_types.h"
#include "ui/windows/inventory/page_equip_promotion.h"

namespace {

using battle_scene_test::BattleSceneTest;

// Normal swords: the next one is Normal too, so three copies make one.
constexpr int32_t kSword = 30501, kNextSword = 30502;

class EquipItemPromotionTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    test_support::InstallEnglishTexts({{"not_enough_item", "Not enough items."},
                                       {"error_request_fail", "The request failed. ({0})"},
                                       {"notown", "Not owned"}});
    Frames(1);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
  }
  void TearDown() override {
    EquipItemPromotionWindow::ResetLoading();
    EqupItemInfoWindow::ResetLoading();
    RegisterInventoryWindowTypes();
    BattleSceneTest::TearDown();
    platform::LocalizationSettings::SetInstance(nullptr);
  }

  // The item held with exactly that many copies.
  Item::ItemData* Hold(int32_t no, int count) {
    Item::ItemData* item = hero->inventory.Get(no);
    if (item == nullptr) item = hero->inventory.AddItem(no, count);
    item->count = count;
    return item;
  }
  EquipItemPromotionWindow* Open(Item::ItemData* item, EqupItemInfoWindow::FoundItem finder = nullptr,
                                 EquipItemPromotionWindow::CloseCallback onClose = nullptr) {
    EquipItemPromotionWindow::Show(item, std::move(finder), std::move(onClose));
    for (int i = 0; i < 60 && EquipItemPromotionWindow::IsLoading(); ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<EquipItemPromotionWindow>();
  }
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static bool HasToast(const std::string& text) {
    for (const std::string& toast : Toasts())
      if (toast == text) return true;
    return false;
  }
  // Frames until the page's spinner has closed.
  void UntilSaved(const PageEquipPromotion* page) {
    for (int i = 0; i < 600 && page->ServerWaitBlockId() != -1; ++i) Frames(1);
    ASSERT_EQ(page->ServerWaitBlockId(), -1);
  }

  HeroData* hero = nullptr;
};

TEST_F(EquipItemPromotionTest, TheStartingAmountLeavesOneCopyWithTheNeedAtThree) {
  ASSERT_EQ(ConstantDataTable::EquipPromotionConsumeCount(kSword), 3);
  struct Case {
    int held, max, amount;
    const char* consumeText;
  };
  const Case cases[] = {{3, 0, 0, "0"}, {4, 1, 3, "<color=red>(-3)</color>"}, {10, 3, 3, "<color=red>(-3)</color>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    EquipItemPromotionWindow* window = Open(Hold(kSword, c.held));
    ASSERT_NE(window, nullptr);
    PageEquipPromotion* page = window->pagePromotion;
    EXPECT_EQ(page->Need(), 3);
    EXPECT_EQ(page->MaxMakeCount(), c.max);
    EXPECT_EQ(page->ConsumeCount(), c.amount);
    EXPECT_EQ(page->sliderMakeCount->maxValue(), static_cast<float>(c.max));
    EXPECT_EQ(page->sliderMakeCount->value(), c.amount / 3.0f);
    EXPECT_EQ(page->txtConsumeCount->text(), c.consumeText);
    EXPECT_EQ(Shown(page->btnEnablePromotion), c.amount > 0);
    EXPECT_EQ(Shown(page->btnDisablePromotion), c.amount == 0);
    EXPECT_EQ(Shown(page->txtResultCountCurrent), c.amount > 0);
    // Not held yet: the next item is shown without copies.
    ASSERT_NE(page->NextItem(), nullptr);
    EXPECT_EQ(page->NextItem()->no, kNextSword);
    EXPECT_FALSE(page->NextItem()->userHave);
    EXPECT_FALSE(page->objImgLock->activeSelf());
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(EquipItemPromotionTest, TheSliderAndTheStepButtonsMoveByWholePromotionsWithinTheMaximum) {
  EquipItemPromotionWindow* window = Open(Hold(kSword, 10));
  ASSERT_NE(window, nullptr);
  PageEquipPromotion* page = window->pagePromotion;
  // The slider counts promotions; its change event sets the copies.
  page->sliderMakeCount->SetValue(3.0f);
  EXPECT_EQ(page->ConsumeCount(), 9);
  EXPECT_EQ(page->txtResultCountCurrent->text(), "10\n<color=red>(-9)</color>");
  EXPECT_EQ(page->txtResultCountNext->text(), "0\n<color=#7fdb52>(+3)</color>");

  page->btnPlusConsumeCount->Click();
  EXPECT_EQ(page->ConsumeCount(), 9);
  EXPECT_TRUE(HasToast("Not enough items."));
  EXPECT_EQ(page->sliderMakeCount->value(), 3.0f);

  page->btnMinusConsumeCount->Click();
  EXPECT_EQ(page->ConsumeCount(), 6);
  EXPECT_EQ(page->sliderMakeCount->value(), 2.0f);
  page->sliderMakeCount->SetValue(1.0f);
  EXPECT_EQ(page->ConsumeCount(), 3);
  page->btnMinusConsumeCount->Click();
  EXPECT_EQ(page->ConsumeCount(), 0);
  EXPECT_EQ(page->txtConsumeCount->text(), "0");
  EXPECT_FALSE(Shown(page->txtResultCountCurrent));
  EXPECT_FALSE(Shown(page->txtResultCountNext));
  EXPECT_FALSE(Shown(page->btnEnablePromotion));
  EXPECT_TRUE(Shown(page->btnDisablePromotion));
  // Below zero stays at zero.
  page->btnMinusConsumeCount->Click();
  EXPECT_EQ(page->ConsumeCount(), 0);
}

TEST_F(EquipItemPromotionTest, PromotingConsumesTheChosenCopiesAndLogsOnlyUniqueAndAbove) {
  // Normal, Rare, Unique and Legend items, each held with two promotions to spare.
  struct Case {
    int32_t no;
    bool logged;
  };
  const Case cases[] = {{30501, false}, {30513, false}, {30517, true}, {30521, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    const int need = ConstantDataTable::EquipPromotionConsumeCount(c.no);
    Item::ItemData* item = Hold(c.no, 2 * need + 1);
    EquipItemPromotionWindow* window = Open(item);
    ASSERT_NE(window, nullptr);
    PageEquipPromotion* page = window->pagePromotion;
    page->btnPlusConsumeCount->Click();
    ASSERT_EQ(page->ConsumeCount(), 2 * need);
    page->btnEnablePromotion->Click();
    EXPECT_EQ(item->count, 1);
    ASSERT_NE(hero->inventory.Get(c.no + 1), nullptr);
    EXPECT_EQ(hero->inventory.Get(c.no + 1)->count, 2);
    UntilSaved(page);
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
    // Refreshed for the same item: one copy left, nothing to promote.
    EXPECT_EQ(page->CurrentItem(), item);
    EXPECT_EQ(page->ConsumeCount(), 0);
    EXPECT_EQ(page->NextItem(), hero->inventory.Get(c.no + 1));
    window->OnClickClose();
    Frames(2);
  }
  // Only the promotions of the Unique and the Legend item reach the server.
  std::vector<std::string> subs;
  for (const auto& log : Logs(2))
    if (log.body.value("content", "") == "장비 승급") subs.push_back(log.body.value("subcontent", ""));
  EXPECT_EQ(subs, (std::vector<std::string>{"승급:30517 -> 30518", "승급:30521 -> 30522"}));
  const auto logs = Logs(2);
  const auto& records = logs[0].body["record"];
  ASSERT_GE(records.size(), 1u);
  EXPECT_EQ(records[0]["prevQty"].get<std::string>() + " " + records[0]["incDecQty"].get<std::string>() + " " +
                records[0]["nowQty"].get<std::string>(),
            "11 -10 1");
}

TEST_F(EquipItemPromotionTest, PressingWithTooFewCopiesOrTheDimmedButtonChangesNothing) {
  // Copies gone behind the window's back: fewer than chosen, or exactly as many, which would take
  // the last copy and the item the page shows with it.
  for (const int left : {2, 3}) {
    SCOPED_TRACE(left);
    Item::ItemData* item = Hold(kSword, 4);
    EquipItemPromotionWindow* window = Open(item);
    ASSERT_NE(window, nullptr);
    PageEquipPromotion* page = window->pagePromotion;
    ASSERT_EQ(page->ConsumeCount(), 3);
    item->count = left;
    page->OnBtnPromotion();
    EXPECT_EQ(hero->inventory.Get(kSword), item);
    EXPECT_EQ(item->count, left);
    EXPECT_EQ(hero->inventory.Get(kNextSword), nullptr);
    EXPECT_TRUE(HasToast("Not enough items."));
    EXPECT_EQ(page->ServerWaitBlockId(), -1);
    page->btnMinusConsumeCount->Click();
    page->btnDisablePromotion->Click();
    EXPECT_EQ(item->count, left);
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(EquipItemPromotionTest, TheModelsRefusalToastsAndChangesNothing) {
  // An item shown but not held: the page allows a promotion by its count, the inventory refuses.
  constexpr int32_t kNotHeld = 30509;
  ASSERT_EQ(hero->inventory.Get(kNotHeld), nullptr);
  ASSERT_EQ(hero->inventory.Get(kNotHeld + 1), nullptr);
  Item::FakeItemData notHeld(kNotHeld);
  notHeld.count = 10;
  EquipItemPromotionWindow* window = Open(&notHeld);
  ASSERT_NE(window, nullptr);
  PageEquipPromotion* page = window->pagePromotion;
  ASSERT_LE(page->Need(), 9);
  ASSERT_EQ(page->ConsumeCount(), page->Need());
  const size_t savesBefore = saved.size();
  page->btnEnablePromotion->Click();
  EXPECT_TRUE(HasToast("The request failed. ((request promotion))"));
  EXPECT_EQ(notHeld.count, 10);
  EXPECT_EQ(hero->inventory.Get(kNotHeld + 1), nullptr);
  EXPECT_EQ(page->ServerWaitBlockId(), -1);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  Frames(5);
  EXPECT_EQ(saved.size(), savesBefore);
  window->OnClickClose();
  Frames(2);
}

TEST_F(EquipItemPromotionTest, ANewNextItemRefreshesTheStatsBeforeTheSaveAndAHeldOneIsSavedDirectly) {
  // The hero's character, whose stats count the owned effect of every item held.
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  ASSERT_NE(MyHero(), nullptr);
  const int64_t combatBefore = hero->RuntimeStat.Combat;
  // The last Normal leather armour makes the first Superior one, whose owned effect (more HP) is new
  // to the hero.
  constexpr int32_t kLastNormal = 60004, kFirstSuperior = 60005;
  // A new next item: the stats are refreshed without saving, then one save of the marked parts
  // that respects the cool-down; the first save goes through.
  EquipItemPromotionWindow* window = Open(Hold(kLastNormal, 4));
  ASSERT_NE(window, nullptr);
  PageEquipPromotion* page = window->pagePromotion;
  const size_t savesBefore = saved.size();
  page->btnEnablePromotion->Click();
  ASSERT_TRUE(hero->inventory.Get(kFirstSuperior)->isNew);
  UntilSaved(page);
  ASSERT_EQ(saved.size(), savesBefore + 1);
  const auto& data = saved.back()["data"];
  EXPECT_TRUE(data.contains("invtArm"));
  EXPECT_NE(hero->RuntimeStat.Combat, combatBefore);
  EXPECT_EQ(data["userSheet"]["combatPower"], std::to_string(hero->RuntimeStat.Combat));
  EXPECT_FALSE(net->HasChangeData(SaveType::invtArm));

  // The next item held and seen: the save asks for the inventories itself; refused by the
  // cool-down, the page still refreshes and the marks wait for the next save.
  hero->inventory.Get(kFirstSuperior)->isNew = false;
  Item::ItemData* item = Hold(kLastNormal, 4);
  window->Refresh(item);
  page->btnEnablePromotion->Click();
  UntilSaved(page);
  EXPECT_EQ(saved.size(), savesBefore + 1);
  EXPECT_TRUE(net->HasChangeData(SaveType::invtArm));
  EXPECT_EQ(hero->inventory.Get(kFirstSuperior)->count, 2);
  EXPECT_EQ(page->ConsumeCount(), 0);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
}

TEST_F(EquipItemPromotionTest, AnItemWithoutANextRowHidesTheControlsAndOneNotOwnedIsCovered) {
  // The last sword of the sample has no row after it.
  ASSERT_EQ(TableManager::Instance()->Get<Item::ItemInfo>(30529), nullptr);
  EquipItemPromotionWindow* window = Open(Hold(30528, 5));
  ASSERT_NE(window, nullptr);
  PageEquipPromotion* page = window->pagePromotion;
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "승급 할 수 없는 아이템이다!!"));
  EXPECT_TRUE(HasToast("The request failed. ((show promotion popup))"));
  for (const platform::Component* part : {static_cast<const platform::Component*>(page->sliderMakeCount),
                                          static_cast<const platform::Component*>(page->btnMinusConsumeCount),
                                          static_cast<const platform::Component*>(page->btnPlusConsumeCount),
                                          static_cast<const platform::Component*>(page->btnEnablePromotion),
                                          static_cast<const platform::Component*>(page->btnDisablePromotion)})
    EXPECT_FALSE(Shown(part));

  Item::FakeItemData notOwned(30509);
  window->Refresh(&notOwned);
  EXPECT_TRUE(Shown(page->sliderMakeCount));
  EXPECT_TRUE(page->objImgLock->activeSelf());
  EXPECT_EQ(page->txtUnlockCondition->text(), "Not owned");
  EXPECT_EQ(page->MaxMakeCount(), 0);
  EXPECT_TRUE(Shown(page->btnDisablePromotion));
  window->OnClickClose();
  Frames(2);
}

TEST_F(EquipItemPromotionTest, TheNextButtonAsksForCopiesOnlyAtTheOpeningAndHidesAtTheEnds) {
  // A list of three swords of the sample; the last one has no row after it.
  Item::ItemData* first = Hold(30501, 1);
  Item::ItemData* middle = Hold(30505, 1);
  Item::ItemData* last = Hold(30528, 20);
  const std::vector<Item::ItemData*> list = {first, middle, last};
  EqupItemInfoWindow::FoundItem finder = [&list](Item::ItemData* current, bool next, Item::ItemData*& found) {
    found = nullptr;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == current) {
        if (next && i + 1 < list.size()) found = list[i + 1];
        if (!next && i > 0) found = list[i - 1];
      }
    return found != nullptr;
  };
  // Opened on the first: its neighbour holds a single copy, so no next button yet.
  EquipItemPromotionWindow* window = Open(first, finder);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->btnPrev));
  EXPECT_FALSE(Shown(window->btnNext));
  EXPECT_EQ(window->NextItem(), middle);
  window->OnClickClose();
  Frames(2);
  // Enough copies of the neighbour show it at the opening.
  middle->count = 10;
  window = Open(first, finder);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->btnNext));
  middle->count = 1;
  window->btnNext->Click();
  EXPECT_EQ(window->CurrentItem(), middle);
  EXPECT_EQ(window->pagePromotion->CurrentItem(), middle);
  EXPECT_TRUE(Shown(window->btnPrev));
  // After a step only the row after the neighbour counts: the last sword has none.
  EXPECT_FALSE(Shown(window->btnNext));
  window->btnPrev->Click();
  EXPECT_EQ(window->CurrentItem(), first);
  EXPECT_FALSE(Shown(window->btnPrev));
  // The middle sword holds a single copy, yet the button shows after a step.
  EXPECT_TRUE(Shown(window->btnNext));
}

TEST_F(EquipItemPromotionTest, TheInfoWindowsButtonOpensTheWindowWhichHandsItsItemBackOnClose) {
  Item::ItemData* sword = Hold(kSword, 1);
  EqupItemInfoWindow::Show(sword, nullptr);
  for (int i = 0; i < 60 && EqupItemInfoWindow::IsLoading(); ++i) Frames(1);
  EqupItemInfoWindow* info = UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>();
  ASSERT_NE(info, nullptr);
  // Too few copies: a toast and no window.
  info->btnPromotion->Click();
  EXPECT_FALSE(EquipItemPromotionWindow::IsLoading());
  EXPECT_TRUE(HasToast("Not enough items."));
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EquipItemPromotionWindow>(), nullptr);

  sword->count = 7;
  info->Refresh(sword);
  info->btnPromotion->Click();
  ASSERT_TRUE(EquipItemPromotionWindow::IsLoading());
  for (int i = 0; i < 60 && EquipItemPromotionWindow::IsLoading(); ++i) Frames(1);
  EquipItemPromotionWindow* window = UI::UIManager::Instance()->GetActiveWidget<EquipItemPromotionWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurrentItem(), sword);
  EXPECT_EQ(window->pagePromotion->MaxMakeCount(), 2);
  // The window hands back the item it shows last.
  Item::ItemData* bow = Hold(31001, 1);
  window->Refresh(bow);
  window->OnClickClose();
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EquipItemPromotionWindow>(), nullptr);
  EXPECT_EQ(info->CurrentItem(), bow);
  EXPECT_EQ(window->CurrentItem(), nullptr);
}

}  // namespace
