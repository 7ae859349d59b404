// The transfer page of the equipment action window and its picker, opened from their sample
// templates over the battle scene's hero, its purse, the cloud save and the loopback game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/common_top_widget.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/page_equip_transfer.h"
#include "ui/windows/inventory/ui_wealth_frame.h"

namespace {

using battle_scene_test::BattleSceneTest;

// A Unique sword hands its level to a Legend sword; the second Legend sword is not held.
constexpr int32_t kUniqueSword = 30517, kLegendSword = 30521, kOtherLegendSword = 30522;
// Two sources that are refused for different reasons: the first has no transfer row for its grade,
// the second has a row that does not allow the transfer.
constexpr int32_t kNormalSword = 30501, kMagicSword = 30509;
// Index into both Tabs() and Pages() of the action window, which have to stay in the same order.
constexpr int kTransferTab = 1;

// The tests take the player's path: info window, upgrade button, transfer tab, picker,
// confirmation, then the action routine. Helpers wait for each window by running frames, and
// methods of the page are called directly where a button is hidden or a step has to be skipped.
class PageEquipTransferTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    UseSampleEnglishTexts();
    ASSERT_NO_FATAL_FAILURE(AddSystemNoticePopup());
    // The picker and the confirmation open on the battle scene, whose top bar has the goods line.
    ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    // 100000 of each goods is the balance the expectations subtract from. The armour gem is not
    // among them, so the test that pays with it sets it itself.
    for (GoodsType goods : {GoodsType::Gold, GoodsType::UpgradeGem, GoodsType::SGem}) hero->wealth.Set(goods, 100000);
    // Source at level 25 and step 2, target at level 3 and step 0: all values differ, so a
    // transfer that moved nothing or only one of them would be seen.
    source = Hold(kUniqueSword, 25, 2);
    target = Hold(kLegendSword, 3, 0);
  }
  // The loading flags are static and would survive the test. A window left loading would make the
  // next test's Show do nothing, so they are cleared before the scene goes.
  void TearDown() override {
    EqupItemInfoWindow::ResetLoading();
    EquipItemUpgradeWindow::ResetLoading();
    EquipItemTransSelectWindow::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // Returns the inventory's own item, adding it only when it is not held, so repeated calls do not
  // pile up copies. Level and step are overwritten each time, which lets a loop restore items that
  // an earlier transfer changed.
  Item::ItemData* Hold(int32_t no, int32_t level, int32_t upgrade) {
    Item::ItemData* item = hero->inventory.Get(no);
    if (item == nullptr) item = hero->inventory.AddItem(no, 1);
    item->level = level;
    item->upgrade = upgrade;
    return item;
  }

  template <class T>
  static T* Active() {
    // Being the manager's active widget is not enough; the widget must report itself active too,
    // so one that is closing or hidden counts as absent.
    T* widget = UI::UIManager::Instance()->GetActiveWidget<T>();
    return widget != nullptr && widget->IsActive() ? widget : nullptr;
  }
  template <class T>
  T* WaitFor() {
    // Runs at most 120 frames and gives null on a timeout instead of failing, so callers must
    // check the result. A window that is already open is returned without running a frame.
    for (int i = 0; i < 120 && Active<T>() == nullptr; ++i) Frames(1);
    return Active<T>();
  }

  // The info window on the item, then the action window from its upgrade button, on the transfer tab.
  PageEquipTransfer* OpenPage(Item::ItemData* item) {
    // Sets info and window as it goes, and gives null as soon as one stage fails, so a test needs
    // a single assertion.
    EqupItemInfoWindow::Show(item, nullptr);
    info = WaitFor<EqupItemInfoWindow>();
    if (info == nullptr) return nullptr;
    info->btnUpgrade->Click();
    window = WaitFor<EquipItemUpgradeWindow>();
    // Index 1 is valid only with at least two tabs, so the size is checked before the tab is used.
    if (window == nullptr || window->Tabs().size() <= kTransferTab) return nullptr;
    window->Tabs()[kTransferTab]->SetIsOn(true);
    Frames(2);
    auto* page = dynamic_cast<PageEquipTransfer*>(window->Pages()[kTransferTab]);
    // A page that shows another item counts as not opened, which catches a window that kept its
    // previous item.
    return page != nullptr && page->GetCurrentItemData() == item ? page : nullptr;
  }
  // The picker opened from the page's button, once it is open.
  EquipItemTransSelectWindow* OpenPicker(PageEquipTransfer& page) {
    page.btnOpenList->Click();
    return WaitFor<EquipItemTransSelectWindow>();
  }
  static EquipItemIcon* IconOf(EquipItemTransSelectWindow& picker, int32_t no) {
    // Icons that are switched off or carry no item are passed over, so an entry left from an
    // earlier list is not taken for a current one. Null means the item is not listed.
    for (EquipItemIcon* icon : picker.equipList->listEquipItemIcon)
      if (icon->node()->activeSelf() && icon->itemData != nullptr && icon->itemData->no == no) return icon;
    return nullptr;
  }
  // The transfer button pressed and its confirmation answered.
  void PressTransfer(PageEquipTransfer& page, bool confirm) {
    // A failed assertion leaves this helper only and not the test that called it, so the caller's
    // own checks still run afterwards.
    ASSERT_TRUE(Shown(page.objBtnTransfer));
    page.objBtnTransfer->GetComponent<platform::Button>()->Click();
    UIConsumeConfirmPopup* popup = WaitFor<UIConsumeConfirmPopup>();
    ASSERT_NE(popup, nullptr);
    if (confirm)
      popup->OnBtnConfirm();
    else
      popup->OnClickClose();
    Frames(2);
  }
  // Frames until the action routine's spinner has gone.
  void RunAction() {
    // The first two frames let the routine start and raise its spinner. Without them the loop
    // could find no spinner yet and end before the action had begun.
    Frames(2);
    for (int i = 0; i < 600 && UI::ServerWaitWindow::IsShow(); ++i) Frames(1);
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  }
  // Reads the strip's own switch and not its parents' state. A missing scene, top bar or strip
  // also gives false, so the tests pair each false with a true once the picker has closed.
  bool StripShown() {
    CommonTopWidget* top = Scene() != nullptr ? Scene()->CommonTop() : nullptr;
    return top != nullptr && top->uiWealthFrame != nullptr && top->uiWealthFrame->node()->activeSelf();
  }
  // Null counts as not shown, so expecting false also passes for a part that does not exist.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  static bool Shown(const platform::Component* part) { return part != nullptr && Shown(part->node()); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  static std::string T(const char* key) { return StringManager::Instance()->GetText(key); }
  static bool Toasted(const std::string& text) {
    // Kept in a local because both iterators below must come from the same vector.
    const std::vector<std::string> toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }
  // Counts by content, so logs sent by other parts of the scene do not disturb a check for zero. A
  // log without a content field reads as empty and does not match.
  size_t StoredLogs(const std::string& content) {
    size_t n = 0;
    const auto logs = server->GameLogs();
    for (const auto& stored : logs) n += stored.body.value("content", "") == content ? 1 : 0;
    return n;
  }

  HeroData* hero = nullptr;
  Item::ItemData* source = nullptr;
  Item::ItemData* target = nullptr;
  // Filled by OpenPage, like the window below; null until a test has opened the page.
  EqupItemInfoWindow* info = nullptr;
  EquipItemUpgradeWindow* window = nullptr;
};

// One transfer with its expected price. The level and step are given to the source before the page
// opens and expected on the target afterwards.
struct TransferCase {
  int32_t sourceNo, targetNo;
  int32_t level;
  int32_t upgrade;
  // The row's price for a Legend target at that step; the gem is the item class's.
  GoodsType gem;
  int64_t gold, gems, sGems;
};

// Each case is a full round through the windows on the same scene, so the items and purse are set
// anew and the windows closed before the next one begins.
TEST_F(PageEquipTransferTest, TheTransferMovesLevelAndStepZeroesTheSourceAndShowsTheTargetInBothWindows) {
  // A Unique and a Legend leather armour: armour pays in its own gem.
  constexpr int32_t kUniqueArmour = 60017, kLegendArmour = 60021;
  // The first and third rows differ in item class alone: gold and S gems are equal, but the sword
  // pays 40 of its gem and the armour 20 of another. The second row shows the price rising with
  // the step, from 10000 gold at step 0 to 40000 at step 3.
  const TransferCase cases[] = {{kUniqueSword, kLegendSword, 12, 0, GoodsType::UpgradeGem, 10000, 40, 3},
                                {kUniqueSword, kLegendSword, 35, 3, GoodsType::UpgradeGem, 40000, 160, 12},
                                {kUniqueArmour, kLegendArmour, 12, 0, GoodsType::EquipUpgradeGem, 10000, 20, 3}};
  hero->wealth.Set(GoodsType::EquipUpgradeGem, 100000);
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sourceNo) + " upgrade " + std::to_string(c.upgrade));
    // The second case reuses the swords of the first, which left the source at level 0 and the
    // target at 12. Holding them again sets 35 with step 3 and 3 with step 0.
    source = Hold(c.sourceNo, c.level, c.upgrade);
    target = Hold(c.targetNo, 3, 0);
    // The server keeps the logs of earlier cases, so this case is judged by the increase.
    const size_t logsBefore = server->GameLogs().size();
    PageEquipTransfer* page = OpenPage(source);
    ASSERT_NE(page, nullptr);
    // No target yet: the choice is asked for, nothing is priced.
    EXPECT_EQ(Text(page->txtResultLevelCurrentBefore), std::to_string(c.level));
    EXPECT_EQ(Text(page->txtResultLevelCurrentAfter), "0");
    EXPECT_FALSE(Shown(page->uiItemIconTarget));
    EXPECT_FALSE(Shown(page->frameResultLevelTarget));
    EXPECT_FALSE(Shown(page->objImgLock));
    EXPECT_FALSE(Shown(page->objBtnTransfer));
    for (const UIWealthCost* cost : page->listUiWealthCost) EXPECT_FALSE(Shown(cost));
    // The comment names the level about to be handed over, so a search for that part is enough and
    // the rest of the sentence may change.
    EXPECT_NE(Text(page->txtComment).find("level " + std::to_string(c.level)), std::string::npos) << Text(page->txtComment);

    EquipItemTransSelectWindow* picker = OpenPicker(*page);
    ASSERT_NE(picker, nullptr);
    // The picker hides the top bar's goods strip while it is open and has to give it back on
    // closing, which is checked after the choice.
    EXPECT_FALSE(StripShown());
    EquipItemIcon* icon = IconOf(*picker, c.targetNo);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->IsLocked());
    icon->btnSelect->Click();
    Frames(2);
    EXPECT_EQ(Active<EquipItemTransSelectWindow>(), nullptr);
    EXPECT_TRUE(StripShown());

    // The target as it will be: the source's level, and its step on the name.
    ASSERT_EQ(page->ItemDataTarget(), target);
    EXPECT_TRUE(Shown(page->frameResultLevelTarget));
    EXPECT_EQ(Text(page->txtResultLevelTargetBefore), "3");
    EXPECT_EQ(Text(page->txtResultLevelTargetAfter), std::to_string(c.level));
    const std::string legendName = T(("item_name_" + std::to_string(c.targetNo)).c_str());
    // The step is added to the name only above zero: step 3 gives the name followed by " +3", step
    // 0 the plain name. The source's name below stays plain in both cases.
    EXPECT_EQ(Text(page->txtNameTarget), c.upgrade > 0 ? legendName + " +" + std::to_string(c.upgrade) : legendName);
    EXPECT_EQ(Text(page->txtNameCurrent), T(("item_name_" + std::to_string(c.sourceNo)).c_str()));
    EXPECT_NE(Text(page->txtComment).find("rank"), std::string::npos);
    // Three costs: gold, the item class's gem and S gems, in the unit form.
    ASSERT_GE(page->listUiWealthCost.size(), 3u);
    const std::pair<GoodsType, int64_t> expected[] = {
        {GoodsType::Gold, c.gold}, {c.gem, c.gems}, {GoodsType::SGem, c.sGems}};
    for (size_t i = 0; i < 3; ++i) {
      const UIWealthCost* cost = page->listUiWealthCost[i];
      EXPECT_TRUE(Shown(cost)) << i;
      EXPECT_EQ(cost->wealth, expected[i].first) << i;
      EXPECT_EQ(cost->numValue, expected[i].second) << i;
      EXPECT_EQ(cost->valueFormatType, UIWealthCost::ValueFormatType::Unit) << i;
    }

    // A second press while the confirmation is open does nothing.
    page->objBtnTransfer->GetComponent<platform::Button>()->Click();
    UIConsumeConfirmPopup* popup = WaitFor<UIConsumeConfirmPopup>();
    ASSERT_NE(popup, nullptr);
    // The flag goes up with the press, before anything is confirmed, and this is what turns the
    // second press away. If it rose only with the routine, two confirmations could lead to two
    // payments.
    EXPECT_TRUE(page->IsRunTransfer());
    page->OnBtnTransfer();
    popup->OnBtnConfirm();
    RunAction();
    ASSERT_EQ(Logs(logsBefore + 1).size(), logsBefore + 1);
    // More frames after the expected log arrived, so a second one would have time to show up in
    // the count.
    Frames(30);
    EXPECT_EQ(server->GameLogs().size(), logsBefore + 1) << "one action, one log";

    EXPECT_EQ(source->level, 0);
    EXPECT_EQ(source->upgrade, 0);
    EXPECT_EQ(target->level, c.level);
    EXPECT_EQ(target->upgrade, c.upgrade);
    // For the second case this leaves 60000 gold, 99840 gems and 99988 S gems; a double payment
    // would miss all three.
    EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 100000 - c.gold);
    EXPECT_EQ(hero->wealth.Get(c.gem), 100000 - c.gems);
    EXPECT_EQ(hero->wealth.Get(GoodsType::SGem), 100000 - c.sGems);
    // Fetched again after the extra frames and kept by name, since body refers into it. The last
    // entry is this case's log because exactly one was added.
    const auto logs = server->GameLogs();
    const auto& body = logs.back().body;
    EXPECT_EQ(body["content"], "장비 계승");
    EXPECT_EQ(body["subcontent"], "계승:" + std::to_string(c.sourceNo) + " -> " + std::to_string(c.targetNo));
    // Four level records, then one per goods.
    EXPECT_EQ(body["record"].size(), 7u);
    EXPECT_TRUE(Toasted(T("competion_equip_trans")));
    // Both windows now show the target, and the page is ready again.
    EXPECT_EQ(info->CurrentItem(), target);
    EXPECT_EQ(window->CurrentItem(), target);
    // The item that received the level becomes the page's new source, and the target slot is
    // empty, so another transfer needs a fresh choice.
    EXPECT_EQ(page->ItemDataMat(), target);
    EXPECT_FALSE(page->IsRunTransfer());
    EXPECT_EQ(page->ItemDataTarget(), nullptr);

    // Both windows have to be gone before the next case. WaitFor returns at once when a window is
    // open, so a leftover would be mistaken for the newly opened one.
    window->OnClickClose();
    info->OnClickClose();
    Frames(3);
    // Back to 100000, because the next case subtracts its own price from that balance.
    for (GoodsType goods : {GoodsType::Gold, c.gem, GoodsType::SGem}) hero->wealth.Set(goods, 100000);
  }
}

TEST_F(PageEquipTransferTest, ASourceThatCannotTransferShowsTheCoverWithItsReasonAndNoCosts) {
  // Made from a number alone and kept outside the inventory. It lives on the stack, so it must
  // outlast the page's use of it in the loop.
  Item::FakeItemData notHeld(kUniqueSword);
  struct Case {
    const char* name;
    Item::ItemData* item;
    const char* comment;
  };
  const Case cases[] = {
      {"not held", &notHeld, "notown"},
      {"no row for its grade", Hold(kNormalSword, 5, 0), "ui_equip_transfer_unavailable"},
      {"a row that does not allow it", Hold(kMagicSword, 5, 0), "ui_equip_transfer_unavailable_with_level"},
  };
  // Opened once on a source that can transfer; the loop then swaps the item with Refresh, which
  // also shows that an open page picks up the cover.
  PageEquipTransfer* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->Refresh(c.item);
    EXPECT_TRUE(Shown(page->objImgLock));
    EXPECT_EQ(Text(page->txtComment), T(c.comment));
    // Even with a target chosen nothing is priced and the button stays hidden.
    page->OnSelectTargetItem(target);
    EXPECT_FALSE(Shown(page->objBtnTransfer));
    for (const UIWealthCost* cost : page->listUiWealthCost) EXPECT_FALSE(Shown(cost));
  }
  // Pressed anyway, the refusal is toasted and the page is ready again.
  page->Refresh(cases[2].item);
  page->OnSelectTargetItem(target);
  // Called directly because the button is hidden. The page must refuse on its own check and not
  // rely on the button being out of reach.
  page->OnBtnTransfer();
  EXPECT_TRUE(Toasted(T("ui_equip_transfer_unavailable_with_level")));
  EXPECT_FALSE(page->IsRunTransfer());
  // A confirmation opens over several frames, so its absence is checked after giving it time.
  Frames(5);
  EXPECT_EQ(Active<UIConsumeConfirmPopup>(), nullptr);
}

TEST_F(PageEquipTransferTest, APickerClosedWithoutAChoiceClearsTheTargetAndOpensOnlyOnce) {
  // Precondition for the locked entry below: were this sword held, the picker would offer it
  // unlocked.
  ASSERT_EQ(hero->inventory.Get(kOtherLegendSword), nullptr);
  PageEquipTransfer* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  // A target is chosen first, so the empty slot after closing proves that it was cleared and not
  // that it was never set.
  page->OnSelectTargetItem(target);
  ASSERT_EQ(page->ItemDataTarget(), target);

  int answers = 0;
  page->btnOpenList->Click();
  // Already true before a frame has run, so a second Show in the same frame meets the flag and is
  // ignored.
  EXPECT_TRUE(EquipItemTransSelectWindow::IsLoading());
  // Opening and open: a second Show does nothing, and its callback never answers.
  EquipItemTransSelectWindow::Show(source, [&](Item::ItemData*) { ++answers; });
  EquipItemTransSelectWindow* picker = WaitFor<EquipItemTransSelectWindow>();
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(EquipItemTransSelectWindow::IsLoading());
  // Here loading has finished and the open window itself blocks the call, a separate case from the
  // one above.
  EquipItemTransSelectWindow::Show(source, [&](Item::ItemData*) { ++answers; });
  Frames(5);
  EXPECT_FALSE(StripShown());
  // A Legend sword not held is listed, locked.
  EquipItemIcon* other = IconOf(*picker, kOtherLegendSword);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->IsLocked());
  EXPECT_EQ(Text(other->txtLockMessage), T("notown"));

  picker->OnClickClose();
  Frames(3);
  EXPECT_EQ(Active<EquipItemTransSelectWindow>(), nullptr);
  EXPECT_EQ(page->ItemDataTarget(), nullptr);
  EXPECT_FALSE(Shown(page->objBtnTransfer));
  EXPECT_TRUE(StripShown());
  // Both ignored callbacks stayed silent through the close as well, so they were dropped and not
  // queued behind the page's own.
  EXPECT_EQ(answers, 0);

  // Reused on the next opening, which answers the page again.
  picker = OpenPicker(*page);
  ASSERT_NE(picker, nullptr);
  IconOf(*picker, kLegendSword)->btnSelect->Click();
  Frames(2);
  EXPECT_EQ(page->ItemDataTarget(), target);
  // The page's cancel clears it again.
  page->OnBtnCancel();
  EXPECT_EQ(page->ItemDataTarget(), nullptr);
  // Cancelling drops the target alone; the source stays, and the player can choose again.
  EXPECT_EQ(page->ItemDataMat(), source);
}

// Two ways out before payment. Both must lower the running flag, since a flag left up would make
// later presses do nothing.
TEST_F(PageEquipTransferTest, ACancelledConfirmationOrAShortfallChangesNothingAndFreesTheButton) {
  PageEquipTransfer* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  page->OnSelectTargetItem(target);
  ASSERT_TRUE(Shown(page->objBtnTransfer));

  PressTransfer(*page, false);
  EXPECT_TRUE(Toasted(T("msg_cancel")));
  EXPECT_FALSE(page->IsRunTransfer());

  // Gold and the sword's gem remain at 100000, so the S gem is the goods the toast has to name.
  hero->wealth.Set(GoodsType::SGem, 1);
  // Pressed directly and not through PressTransfer, which waits for a confirmation and would fail
  // here, where none may open.
  page->objBtnTransfer->GetComponent<platform::Button>()->Click();
  Frames(5);
  EXPECT_EQ(Active<UIConsumeConfirmPopup>(), nullptr);
  EXPECT_TRUE(Toasted(T("not_enough_sgem"))) << "the goods that falls short";
  EXPECT_FALSE(page->IsRunTransfer());

  EXPECT_EQ(source->level, 25);
  EXPECT_EQ(target->level, 3);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 100000);
  Frames(30);
  EXPECT_EQ(StoredLogs("장비 계승"), 0u);
}

// After the action both windows turn to the target. This one is not in the inventory, so there is
// nothing to show and they close instead.
TEST_F(PageEquipTransferTest, ATargetNoLongerHeldAfterTheTransferClosesBothWindows) {
  PageEquipTransfer* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  Item::FakeItemData notHeld(kOtherLegendSword);
  // Handed to the page directly, since the picker lists a sword that is not held as locked.
  page->OnSelectTargetItem(&notHeld);
  PressTransfer(*page, true);
  RunAction();
  Frames(5);
  EXPECT_EQ(Active<EquipItemUpgradeWindow>(), nullptr);
  EXPECT_EQ(Active<EqupItemInfoWindow>(), nullptr);
}

TEST_F(PageEquipTransferTest, ARefusedTransferSkipsTheCompletionToastAndStillRefreshesTheWindows) {
  PageEquipTransfer* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  page->OnSelectTargetItem(target);
  // Taken while the source is still held, so the routine gets a regular price and the refusal can
  // come only from the action itself.
  const std::shared_ptr<PageEquip::Price> price = page->TransferPrice();
  // The source is gone by the time the action runs.
  source->userHave = false;
  // Started without the button and its confirmation, so the change to the source falls between
  // pricing and running.
  page->RunTransfer(price);
  RunAction();

  UISystemNoticePopup* notice = page->NoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->Enable());
  // The reason is shown behind a "Fail - " prefix, in the page's notice and not as a toast.
  EXPECT_EQ(notice->MessageLabel()->text(), "Fail - " + T("msg_not_in_possesion"));
  EXPECT_FALSE(Toasted(T("competion_equip_trans")));
  EXPECT_EQ(source->level, 25);
  EXPECT_EQ(target->level, 3);
  // The refusal comes before payment, so the purse is untouched although a full price was passed
  // in.
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 100000);
  // The windows are refreshed as after a transfer.
  EXPECT_EQ(window->CurrentItem(), target);
  EXPECT_EQ(info->CurrentItem(), target);
  Frames(30);
  // A refused action sends no transfer log, even after half a second of frames.
  EXPECT_EQ(StoredLogs("장비 계승"), 0u);
}

}  // namespace
