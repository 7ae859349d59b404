// The product cell over the sample shop rows: limit line and sold-out mark by the hero's
// purchases and the server day, the price by price type with the free red dot, and the button's
// refusals, ad purchases and busy state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/break_shop_data.h"
#include "data/table_manager.h"
#include "model/items/purchase_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/ui_package_shop_item_deco.h"
#include "ui/windows/shop/shop_cell_fixture.h"
#include "ui/windows/shop/ui_shop_item_icon.h"

namespace {

using shop_cell_test::ShopCellTest;

// A null node counts as not shown. Only the node's own flag is read, so a hidden parent does not
// change the answer.
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeSelf(); }
// A missing label and a switched-off one both read "<hidden>", so one expected string checks
// visibility and text together, and text left over in a hidden label never counts.
std::string LabelText(const platform::Label* label) {
  return label != nullptr && label->node()->activeSelf() ? label->text() : "<hidden>";
}

// Ids of sample shop rows. The expected texts below rest on their table values, such as the daily
// limit of 2 on row 42 and of 3 on row 2, so a change to those rows has to be matched here.
constexpr int kFreeGold = 1, kAdGold = 2, kGemSmall = 11, kGoldTicket = 41, kGoldDaily = 42, kEventBox = 5;

// Each case sets the purchases and the ad-free flag first and makes its cell afterwards, so that
// what is compared is the cell's first drawing.
TEST_F(ShopCellTest, TheCellShowsLimitPriceAndRedDotByTheRowAndThePurchases) {
  struct Case {
    const char* what;
    int row;
    int bought;
    bool adFree;
    std::string count;  // the count label
    // The cases fill these five flags by position, so a new flag placed between them shifts the
    // meaning of every row of the table.
    bool soldOut, clickable, adIcon, freeIcon, badge;
    std::string price, cash;
  };
  // In the first case row 42 has 2 of 2 bought: the count reads "2/2", the sold-out mark shows and
  // the button is off, yet the price "50" stays visible. A free or ad row shows neither price nor
  // cash text.
  const std::vector<Case> cases = {
      {"Daily row bought n of n", kGoldDaily, 2, false, "2/2", true, false, false, false, false, "50", "<hidden>"},
      {"Daily row bought once", kGoldDaily, 1, false, "1/2", false, true, false, false, false, "50", "<hidden>"},
      {"free row not taken: red dot", kFreeGold, 0, false, "0/1", false, true, false, true, true, "<hidden>", "<hidden>"},
      {"free row taken: sold out, no red dot", kFreeGold, 1, false, "1/1", true, false, false, true, false, "<hidden>",
       "<hidden>"},
      {"ad row", kAdGold, 0, false, "0/3", false, true, true, false, false, "<hidden>", "<hidden>"},
      {"ad row for an ad-free player: free with a red dot", kAdGold, 0, true, "0/3", false, true, false, true, true,
       "<hidden>", "<hidden>"},
      {"unlimited gold row", kGoldTicket, 0, false, "<hidden>", false, true, false, false, false, "100", "<hidden>"},
      {"cash row: the store price with separators", kGemSmall, 0, false, "<hidden>", false, true, false, false, false,
       "<hidden>", "1,200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One hero serves all the cases: without the reset, the two purchases of the first case would
    // still be there when the second expects "1/2" for the same row.
    Hero().purchaseInfo.Reset();
    if (c.bought > 0) Hero().purchaseInfo.OnPurchase(ShopType::Normal, c.row, c.bought);
    // Written in every case, false included, so the flag of the ad-free case does not carry over
    // into the rows after it.
    user->info.AdFree = c.adFree;
    UIShopItem* cell = Cell(Row(c.row));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(LabelText(cell->txtRestrictionCount), c.count);
    EXPECT_EQ(Shown(cell->objComplete), c.soldOut);
    ASSERT_NE(cell->btnSelect, nullptr);
    EXPECT_EQ(cell->btnSelect->interactable(), c.clickable);
    EXPECT_EQ(Shown(cell->objAdIcon), c.adIcon);
    EXPECT_EQ(Shown(cell->objFreeIcon), c.freeIcon);
    EXPECT_EQ(Shown(cell->objNotiBadge), c.badge);
    // The goods price sits in its own widget, whose node is switched as a whole, so its visibility
    // is read there and not on the label.
    EXPECT_EQ(cell->uiWealthCost->node()->activeSelf() ? cell->uiWealthCost->countLabel->text() : "<hidden>", c.price);
    EXPECT_EQ(LabelText(cell->txtCashPrice), c.cash);
  }
}

// Only the clock moves between the two halves; the purchase record is left alone, so the count
// going from "2/2" to "0/2" comes from the day alone.
TEST_F(ShopCellTest, ASoldOutDailyRowSellsAgainTheNextServerDay) {
  Hero().purchaseInfo.OnPurchase(ShopType::Normal, kGoldDaily, 2);
  UIShopItem* cell = Cell(Row(kGoldDaily));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(LabelText(cell->txtRestrictionCount), "2/2");
  // A button that is not interactable takes no click, which Click reports by returning false.
  EXPECT_FALSE(cell->btnSelect->Click());
  // 86400 seconds are one whole day, so the server day changes whatever the hour at which the case
  // starts.
  ServerSeconds(86400);
  cell->Refresh();
  EXPECT_EQ(LabelText(cell->txtRestrictionCount), "0/2");
  EXPECT_FALSE(Shown(cell->objComplete));
  EXPECT_TRUE(cell->btnSelect->interactable());
}

// Neither refusal may leave the cell busy or bring up the popup later.
TEST_F(ShopCellTest, TheButtonRefusesASoldOutRowAndAnOverEventWithItsToast) {
  struct Case {
    const char* what;
    int row;
    int bought;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"sold out", kGoldDaily, 2, "purchase_limited"},
      // The sample event list has no event 9001.
      {"event package whose event is not running", kEventBox, 0, "notnow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hero().purchaseInfo.Reset();
    if (c.bought > 0) Hero().purchaseInfo.OnPurchase(ShopType::Normal, c.row, c.bought);
    UIShopItem* cell = Cell(Row(c.row));
    ASSERT_NE(cell, nullptr);
    // The handler is called directly because the sold-out button would swallow a click, and the
    // handler's own refusal would never run.
    cell->OnBtnSelect();
    Frames(2);
    ASSERT_FALSE(Toasts().empty());
    // The newest toast is compared, since one from the case before may still be listed. The two
    // cases expect different texts, so an old toast cannot pass for the new one.
    EXPECT_EQ(Toasts().back(), Text(c.toast));
    EXPECT_FALSE(cell->IsPurchasing());
    // WaitPopup runs frames before it gives up, so this also catches a popup that would open late.
    EXPECT_EQ(WaitPopup(), nullptr);
  }
}

TEST_F(ShopCellTest, AnAdRowOfAnAdFreePlayerIsBoughtAtOnceWithoutThePopup) {
  user->info.AdFree = true;
  int updates = 0;
  UIShopItem* cell = Cell(Row(kAdGold));
  ASSERT_NE(cell, nullptr);
  // Drawn again with a callback to count updates and with position 1, whose decoration differs
  // from that of position 0; this makes the switch after the purchase visible.
  cell->Refresh(Row(kAdGold), [&updates] { ++updates; }, 1);
  ASSERT_NE(cell->uiDeco, nullptr);
  EXPECT_EQ(cell->uiDeco->ShownSprite(), "icon_gold");
  ASSERT_TRUE(cell->btnSelect->Click());
  // Read straight after the click, before any frame, when a popup being loaded would still report
  // it.
  EXPECT_FALSE(BuyItemPopup::IsLoading());
  // The limit of 300 frames turns a purchase that never ends into a failure of the next check
  // instead of an endless loop.
  for (int i = 0; i < 300 && cell->IsPurchasing(); ++i) Frames(1);
  EXPECT_FALSE(cell->IsPurchasing());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Hero().purchaseInfo.GetPurchaseCount(ShopType::Normal, kAdGold), 1);
  EXPECT_EQ(LabelText(cell->txtRestrictionCount), "1/3");
  // Redrawn after its purchase, the cell shows the decoration of position 0.
  EXPECT_EQ(cell->uiDeco->ShownSprite(), "icon_gem");
  EXPECT_EQ(Popup(), nullptr);
}

// The text is taken apart from both ends: a size prefix, the drop line, then a blank line, the
// second size prefix and the row's tooltip text.
TEST_F(ShopCellTest, TheTooltipListsTheDropRowsThenTheTooltipText) {
  UIShopItem* cell = Cell(Row(kAdGold));
  ASSERT_NE(cell, nullptr);
  const std::string tooltip = cell->GetTextTooltip();
  // One line per drop row of a roll: the group has no always rows, so one weighted row.
  const std::string head = UIShopItem::TOOLTIP_DROP_INFO_FONT_SIZE;
  const std::string tail = std::string("\n\n") + UIShopItem::TOOLTIP_ITEM_INFO_FONT_SIZE + Text("tooltip_ad");
  // Strictly greater, so that the drop line between the two parts is not empty and the unsigned
  // subtractions below cannot wrap around.
  ASSERT_GT(tooltip.size(), head.size() + tail.size());
  EXPECT_EQ(tooltip.substr(0, head.size()), head);
  EXPECT_EQ(tooltip.substr(tooltip.size() - tail.size()), tail);
  const std::string line = tooltip.substr(head.size(), tooltip.size() - head.size() - tail.size());
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // Only the end of the line, the count, is compared; what stands before it is left open.
  EXPECT_EQ(line.substr(line.size() - 3), ": 1");
  // A row without drop rows has no tooltip.
  ShopData empty = Row(kGoldTicket);
  // The copy needs an id of its own, because it joins the same table that still holds row 41.
  empty.id = 90002;
  empty.dropId = 0;
  EXPECT_EQ(Cell(AddRow(empty))->GetTextTooltip(), "");
}

TEST_F(ShopCellTest, AGoodsRowIsBoughtThroughThePopupWithTheChosenCount) {
  // Adding the difference sets the gold to exactly 1000 whatever the hero had: with 250 it adds
  // 750.
  Hero().wealth.Add(GoodsType::Gold, 1000 - Hero().wealth.Get(GoodsType::Gold));
  UIShopItem* cell = Cell(Row(kGoldTicket));
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->btnSelect->Click());
  BuyItemPopup* popup = WaitPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(cell->IsPurchasing());
  // Busy: a second tap opens nothing more.
  cell->OnBtnSelect();
  EXPECT_FALSE(BuyItemPopup::IsLoading());
  popup->OnBtnPlus();
  popup->OnBtnPlus();
  // The count starts at 1, so two taps on plus make 3.
  EXPECT_EQ(popup->PurchaseCount(), 3);
  popup->OnBtnPurchase();
  for (int i = 0; i < 300 && cell->IsPurchasing(); ++i) Frames(1);
  EXPECT_FALSE(cell->IsPurchasing());
  // Three pieces at 100 gold each: 1000 - 300 = 700.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gold), 700);
  EXPECT_EQ(Popup(), nullptr);
}

// The break row comes both before and after a Normal one, so the case covers hiding the marks as
// well as bringing them back with another rank.
TEST_F(ShopCellTest, ABreakShopRowShowsItsGradeIconAndRankMarksAndOtherRowsHideThem) {
  // Break rows live in a table of their own but are passed to the cell as ShopData, so one Refresh
  // serves both kinds.
  const auto* ticket = TableManager::Instance()->Get<ZELRA::Data::BreakShopData>(303);
  const auto* box = TableManager::Instance()->Get<ZELRA::Data::BreakShopData>(301);
  ASSERT_NE(ticket, nullptr);
  ASSERT_NE(box, nullptr);
  struct Case {
    const char* what;
    const ShopData* row;
    bool marks;
    size_t shownMarks;
  };
  // One cell redrawn row after row: what a break row showed goes with the next row.
  const std::vector<Case> cases = {
      {"break ticket of rank 3", ticket, true, 3},
      {"a Normal row", &Row(kGoldTicket), false, 0},
      {"break box of rank 1", box, true, 1},
  };
  UIShopItem* cell = Cell(Row(kGoldTicket));
  ASSERT_NE(cell, nullptr);
  const UIShopItemIcon* icon = cell->uiShopItemIcon;
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->uiItemGrade, nullptr);
  ASSERT_NE(icon->imgGradeIconBg, nullptr);
  ASSERT_NE(icon->aniGradeicon, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cell->Refresh(*c.row, nullptr, 0);
    EXPECT_EQ(icon->imgGradeIconBg->node()->activeSelf(), c.marks);
    EXPECT_EQ(icon->uiItemGrade->node()->activeSelf(), c.marks);
    // Once the marks are hidden, the grade and sprites they still hold do not matter.
    if (!c.marks) continue;
    EXPECT_EQ(icon->uiItemGrade->grade, c.row->grade);
    size_t shown = 0;
    // The marks are counted by their own active flag: rank 3 lights three of them, rank 1 a single
    // one.
    for (const platform::Image* mark : icon->uiItemGrade->gradeImages) shown += mark->node()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shownMarks);
    EXPECT_NE(icon->imgGradeIconBg->sprite(), nullptr) << "the grade's icon background";
    EXPECT_FALSE(icon->aniGradeicon->sprites.empty()) << "the grade's icons cycle";
  }
}

// With the popup loaded over frames there is a time between the tap and the opening, which the
// case below needs for its second tap.
class ShopCellLoadingTest : public ShopCellTest {
 protected:
  bool PopupBuiltIn() const override { return false; }
};

// Two cells compete for the one popup: the first tap owns the pending opening, and the second cell
// must drop its busy state by itself, as no popup will ever close for it.
TEST_F(ShopCellLoadingTest, ACellWhosePopupCouldNotOpenIsNotLeftBusy) {
  UIShopItem* first = Cell(Row(kGoldTicket));
  UIShopItem* second = Cell(Row(kGoldDaily));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(first->btnSelect->Click());
  // An assertion that stops the case, since without a load still pending the second tap would test
  // nothing.
  ASSERT_TRUE(BuyItemPopup::IsLoading());
  // The first opening is still pending.
  ASSERT_TRUE(second->btnSelect->Click());
  // The click itself was accepted, so the cell's handler ran and has already given up its
  // purchase.
  EXPECT_FALSE(second->IsPurchasing());
  BuyItemPopup* popup = WaitPopup();
  ASSERT_NE(popup, nullptr);
  // Compared by address: the popup holds the very table row of the first cell, not that of the
  // later tap.
  EXPECT_EQ(popup->Row(), &Row(kGoldTicket));
  popup->OnBtnCancel();
  Frames(2);
  EXPECT_FALSE(first->IsPurchasing());
}

}  // namespace
