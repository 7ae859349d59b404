// The buy popup over the sample shop rows: the count chooser against the balance and the limit,
// the price and information by price type, the confirm checks in their order, and one answer for
// every way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/image.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "model/items/item_data.h"
#include "data/table_manager.h"
#include "data/stone_shop_info.h"
#include "ui/windows/growth/ui_stat_desc_list.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/shop/buy_item_popup_layout.h"
#include "ui/windows/shop/shop_cell_fixture.h"

namespace {

using shop_cell_test::ShopCellTest;

// Row ids passed to Row(). The expectations rest on what these sample rows hold: the gold ticket,
// for example, must cost 100 gold, since 99 is refused and 100 is accepted further down.
constexpr int kFreeGold = 1, kGemSmall = 11, kEventTicket = 21, kGoldTicket = 41, kPassPremium = 101;

// What the popup's callback reported. The calls are counted rather than flagged so that a second
// answer shows up; confirm and count hold the values of the latest call.
struct Answer {
  int calls = 0;
  bool confirm = false;
  int count = 0;
};

class BuyItemPopupTest : public ShopCellTest {
 protected:
  // Sets an absolute balance by adding the difference to what is held: with 1000 held and 50
  // wanted it adds -950. The result does not depend on the starting balance or on an earlier case.
  void SetGoods(GoodsType goods, int64_t value) { Hero().wealth.Add(goods, value - Hero().wealth.Get(goods)); }
  // Shows the popup with a callback that writes into this fixture's answer, then waits for it to
  // appear. The lambda captures this, so the fixture must outlive the popup. A failed Show is only
  // recorded by EXPECT_TRUE, so callers still check the returned pointer before using it.
  BuyItemPopup* Open(const ShopData& row, int subInfo = 0) {
    EXPECT_TRUE(BuyItemPopup::Show(row, [this](const ShopData&, bool confirm, int count) {
      ++answer.calls;
      answer.confirm = confirm;
      answer.count = count;
    }, subInfo));
    return WaitPopup();
  }
  // Reads a label as a player would see it. A label that is null, or switched off itself or
  // through a parent, gives "<hidden>", which keeps it apart from a visible label with empty text.
  static std::string Shown(const platform::Label* label) {
    return label != nullptr && label->node()->activeInHierarchy() ? label->text() : "<hidden>";
  }
  // Visibility comes from the cost widget's own node, and the text from its countLabel, which must
  // be set whenever the widget is active.
  static std::string Price(const UIWealthCost* cost) {
    return cost != nullptr && cost->node()->activeInHierarchy() ? cost->countLabel->text() : "<hidden>";
  }

  // Tests that open several popups and check the answers reset this to {} before each one, so that
  // calls counts the answers of a single popup.
  Answer answer;
};

TEST_F(BuyItemPopupTest, TheCountStaysWithinTheBalanceAndTheLimit) {
  // Works on a copy, so the sample row keeps its price for the second part of the test. The new id
  // keeps the two rows apart.
  ShopData zeroPrice = Row(kGoldTicket);
  zeroPrice.id = 90001;
  zeroPrice.priceValue = 0;
  const ShopData& zero = AddRow(zeroPrice);
  // 50 must stay below the gold ticket's price of 100, because the second part needs a row that
  // cannot be afforded even once.
  SetGoods(GoodsType::Gold, 50);
  SetGoods(GoodsType::Mileage, 1000);

  // Zero unit price: nothing is affordable, the count stays 1 and the slider sits at its end.
  BuyItemPopup* popup = Open(zero);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MaxPurchaseCount(), 0);
  EXPECT_EQ(popup->PurchaseCount(), 1);
  EXPECT_FLOAT_EQ(popup->sliderPurchaseCount->value(), 1.0f);
  popup->OnBtnCancel();
  Frames(2);

  // A unit price above the balance: the not-enough toast at once and a count of 1.
  popup = Open(Row(kGoldTicket));
  ASSERT_NE(popup, nullptr);
  // Calling back() on an empty vector is undefined, so an empty toast list has to stop the test
  // here.
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text("not_enough_gold"));
  EXPECT_EQ(popup->PurchaseCount(), 1);
  popup->OnBtnCancel();
  Frames(2);

  // Plus past the remaining limit: "purchase_limited" and the count held at limit - bought.
  Hero().purchaseInfo.OnPurchase(ShopType::Event, kEventTicket, 3);
  popup = Open(Row(kEventTicket));
  ASSERT_NE(popup, nullptr);
  // The limit is 5 and 3 are already bought, which leaves 5 - 3 = 2.
  EXPECT_EQ(popup->MaxPurchaseCount(), 2);
  EXPECT_EQ(Shown(popup->txtRestriction_on_slider), "Monthly 3/5");
  popup->OnBtnPlus();
  EXPECT_EQ(popup->PurchaseCount(), 2);
  // The price shown is for the whole count: two tickets cost 100, so one costs 50.
  EXPECT_EQ(Price(popup->uiWealthCost_several), "100");
  // Earlier toasts may still be in the list. Only a larger size shows that the second plus raised
  // a new one.
  const size_t before = Toasts().size();
  popup->OnBtnPlus();
  Frames(1);
  EXPECT_EQ(popup->PurchaseCount(), 2);
  ASSERT_GT(Toasts().size(), before);
  EXPECT_EQ(Toasts().back(), Text("purchase_limited"));
  // The slider picks a share of the maximum.
  popup->OnSliderValue(0.5f);
  // Half of the maximum of 2 is 1, so the slider can also lower the count that plus had raised.
  EXPECT_EQ(popup->PurchaseCount(), 1);
  EXPECT_EQ(Shown(popup->txtPurchaseCount), "1");
  popup->OnBtnCancel();
  Frames(2);
}

TEST_F(BuyItemPopupTest, ConfirmChecksTheLimitBeforeThePurseAndAnswersOnce) {
  struct Case {
    const char* what;
    int row;
    int bought;
    int64_t gold;
    const char* toast;  // nullptr: confirmed
  };
  // The first case fails both checks, so its toast tells which one runs first. The other two sit
  // on either side of the price of 100: 99 gold is refused, while a balance equal to the price is
  // enough.
  const std::vector<Case> cases = {
      {"limit reached and no gold: the limit first", 42, 2, 0, "purchase_limited"},
      {"no gold", kGoldTicket, 0, 99, "not_enough_gold"},
      {"enough gold", kGoldTicket, 0, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the purchases of the case before, which would otherwise count towards the limits.
    Hero().purchaseInfo.Reset();
    if (c.bought > 0) Hero().purchaseInfo.OnPurchase(ShopType::Normal, c.row, c.bought);
    SetGoods(GoodsType::Gold, c.gold);
    answer = {};
    BuyItemPopup* popup = Open(Row(c.row));
    ASSERT_NE(popup, nullptr);
    // The count is 1 even when the limit is used up or the purse is empty; the refusal comes only
    // at confirm.
    EXPECT_EQ(popup->PurchaseCount(), 1);
    const size_t before = Toasts().size();
    popup->OnBtnPurchase();
    Frames(2);
    if (c.toast != nullptr) {
      ASSERT_GT(Toasts().size(), before);
      EXPECT_EQ(Toasts().back(), Text(c.toast));
      // A refused confirm gives no answer and leaves the popup open. The cancel that follows gives
      // the one answer, with confirm false.
      EXPECT_EQ(answer.calls, 0);
      ASSERT_NE(Popup(), nullptr);
      Popup()->OnBtnCancel();
      Frames(2);
      EXPECT_EQ(answer.calls, 1);
      EXPECT_FALSE(answer.confirm);
    } else {
      EXPECT_EQ(Popup(), nullptr);
      EXPECT_EQ(answer.calls, 1);
      EXPECT_TRUE(answer.confirm);
      EXPECT_EQ(answer.count, 1);
    }
  }
}

TEST_F(BuyItemPopupTest, ConfirmCancelAndTheBackKeyEachAnswerExactlyOnce) {
  enum class Way { Confirm, Cancel, BackKey };
  struct Case {
    const char* what;
    Way way;
    bool confirm;
  };
  const std::vector<Case> cases = {
      {"confirm", Way::Confirm, true}, {"cancel", Way::Cancel, false}, {"back key", Way::BackKey, false}};
  SetGoods(GoodsType::Gold, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answer = {};
    BuyItemPopup* popup = Open(Row(kGoldTicket));
    ASSERT_NE(popup, nullptr);
    // Raises the count to 2 so that the reported count can be told from the initial 1. All three
    // ways out must report it, cancel and back key included. The 1000 gold easily covers two
    // tickets at 100.
    popup->OnBtnPlus();
    if (c.way == Way::Confirm) popup->OnBtnPurchase();
    if (c.way == Way::Cancel) popup->OnBtnCancel();
    // The back key goes through the UI manager instead of the popup, so this also covers the
    // manager passing it on to the open popup.
    if (c.way == Way::BackKey) UI::UIManager::Instance()->OnEscapeKeyDown();
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.confirm, c.confirm);
    EXPECT_EQ(answer.count, 2);
    // A parked popup answers no more.
    Frames(3);
    EXPECT_EQ(answer.calls, 1);
  }
}

TEST_F(BuyItemPopupTest, PriceAndInformationFollowThePriceTypeAndTheTicket) {
  struct Case {
    const char* what;
    int row;
    int subInfo;
    bool infoFrame;
    std::string info;
    std::string cash;
    bool freeIcon;
  };
  // The expected notices are built from the same string table as the popup's, with the product's
  // name as the argument, so rewording a text does not break the cases. The prices are literals
  // and include the thousands separator.
  StringManager* strings = StringManager::Instance();
  const std::vector<Case> cases = {
      {"free row: no information frame", kFreeGold, 0, false, "<hidden>", "<hidden>", true},
      {"cash row: the store price and the product's name in the notice", kGemSmall, 0, true,
       strings->GetText("withdraw_subscription_1", false, {strings->GetText("shop_gem_s")}), "1,200", false},
      {"goods row", 43, 0, true, strings->GetText("buy_info_common_shop_1"), "<hidden>", false},
      {"pass ticket: the pass notice with the product's name", kPassPremium, 1, true,
       strings->GetText("pass_withdraw", false, {strings->GetText("pass_premium")}), "3,300", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuyItemPopup* popup = Open(Row(c.row), c.subInfo);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SubInfo(), c.subInfo);
    // This checks the frame's own switch, while Shown() also looks at the parents. In the free row
    // the frame is off, and the information text reads as "<hidden>".
    EXPECT_EQ(popup->objFrameInfo->activeSelf(), c.infoFrame);
    EXPECT_EQ(Shown(popup->txtInfo), c.info);
    EXPECT_EQ(Shown(popup->txtCashPrice), c.cash);
    EXPECT_EQ(popup->objFreeIcon->activeSelf(), c.freeIcon);
    popup->OnBtnCancel();
    Frames(2);
  }
}

TEST_F(BuyItemPopupTest, AnEventPassTicketWhosePassIsOverClosesWithItsToast) {
  constexpr int kEventPassPremium = 9101, kNoRunningPass = 4242;
  const size_t before = Toasts().size();
  // Calls Show directly because Open would wait for a popup, and this one closes by itself. Show
  // still returns true: the ended pass is reported later, through the toast and an answer with
  // confirm false.
  EXPECT_TRUE(BuyItemPopup::Show(Row(kEventPassPremium), [this](const ShopData&, bool confirm, int count) {
    ++answer.calls;
    answer.confirm = confirm;
    answer.count = count;
  }, kNoRunningPass));
  Frames(4);
  EXPECT_EQ(Popup(), nullptr);
  ASSERT_GT(Toasts().size(), before);
  EXPECT_EQ(Toasts().back(), Text("event_finish"));
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.confirm);
}

TEST_F(BuyItemPopupTest, AStoneShopRowShowsTheStoneLayoutAndItsStatList) {
  const auto* stoneBox = TableManager::Instance()->Get<ZELRA::Data::StoneShopInfo>(402);
  ASSERT_NE(stoneBox, nullptr);
  BuyItemPopup* popup = Open(*stoneBox);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->typeLayoutStone, nullptr);
  EXPECT_TRUE(popup->typeLayoutStone->node()->activeSelf());
  EXPECT_FALSE(popup->typeLayoutDefault->node()->activeSelf());
  // Its drop group guarantees no item: no stat rows.
  UIStatDescList* list = popup->typeLayoutStone->statList;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ShownRows(), 0);
  EXPECT_EQ(Shown(popup->txtInfo), Text("buy_info_common_shop_2"));

  // A stone's main option, compared with a stronger one; none for a stone without options.
  Item::FakeItemData stone(80001), stronger(80002);
  // Refresh replaces the rows of the call before: the list goes from none to one here, and back to
  // none when both items are null.
  list->Refresh(&stone, &stronger);
  ASSERT_EQ(list->ShownRows(), 1);
  const UIItemStatDescriptionDetail* row = list->listUIItemStatDescriptionDetail.front();
  EXPECT_FALSE(Shown(row->countLabel).empty());
  list->Refresh(nullptr, nullptr);
  EXPECT_EQ(list->ShownRows(), 0);
  popup->OnBtnCancel();
  Frames(2);
}

TEST_F(BuyItemPopupTest, AnEventPassTicketChecksItsLimitThenTheEndOfItsSale) {
  constexpr int kEventPassPremium = 9101, kPassEvent = 1003;
  struct Case {
    const char* what;
    int bought;
    // Added to serverTime to form the last of the four times sent for the pass: -10 puts the end
    // of sale ten seconds in the past. The other times stay fixed around the present, so the pass
    // itself is running in every case.
    int64_t endOfSaleFromNow;
    const char* toast;  // nullptr: confirmed
  };
  // With an offset of 0 the end equals serverTime and the confirm is already refused, so the sale
  // is on only before its end. The third case fails both checks, and its toast shows that the
  // limit is tested first.
  const std::vector<Case> cases = {
      {"sale over", 0, -10, "pass_end_info"},
      {"sale ends this second", 0, 0, "pass_end_info"},
      {"bought and sale over: the limit first", 1, -10, "purchase_limited"},
      {"sale on", 0, 1000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hero().purchaseInfo.Reset();
    if (c.bought > 0) Hero().purchaseInfo.OnPurchase(ShopType::EventPass, kEventPassPremium, c.bought);
    // The pass runs; only its sale may have ended.
    net->UpdateSeverEventInfo(
        {{std::to_string(kPassEvent), {serverTime - 1000, serverTime + 100000, serverTime + 100000,
                                       serverTime + c.endOfSaleFromNow}}});
    answer = {};
    // The sub info is the pass id, the same one used as the key of the event times above. It ties
    // the ticket to its pass, so the times have to be sent before the popup opens.
    BuyItemPopup* popup = Open(Row(kEventPassPremium), kPassEvent);
    ASSERT_NE(popup, nullptr) << "a running pass opens its popup";
    const size_t before = Toasts().size();
    popup->OnBtnPurchase();
    Frames(2);
    if (c.toast != nullptr) {
      ASSERT_GT(Toasts().size(), before);
      EXPECT_EQ(Toasts().back(), Text(c.toast));
      ASSERT_NE(Popup(), nullptr) << "a refused confirm leaves the popup open";
      EXPECT_EQ(answer.calls, 0);
      Popup()->OnBtnCancel();
      Frames(2);
      EXPECT_FALSE(answer.confirm);
    } else {
      EXPECT_EQ(Popup(), nullptr);
      EXPECT_TRUE(answer.confirm);
    }
    EXPECT_EQ(answer.calls, 1);
  }
}

TEST_F(BuyItemPopupTest, TheIconCellFollowsTheShopTypeAndAGemRowsSection) {
  // Only the id and the section differ from the small gem row, so a different icon cell can come
  // only from the section. The row must be added before the cases look it up by id.
  ShopData gemNormal = Row(kGemSmall);
  gemNormal.id = 90011;
  gemNormal.sectionName = "shop_section_3";
  AddRow(gemNormal);
  // The values double as indexes into the cells vector below, so both must keep the same order.
  // GemSpecial is 2 and stands for the third cell.
  enum Icon { Normal, GemNormal, GemSpecial, Package };
  struct Case {
    const char* what;
    int row;
    Icon shown;
  };
  const std::vector<Case> cases = {
      {"a gem row of shop_section_3", 90011, GemNormal},
      {"a gem row of another section", kGemSmall, GemSpecial},
      {"an Event row: the package cell", kEventTicket, Package},
      {"a Normal row", kGoldTicket, Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuyItemPopup* popup = Open(Row(c.row));
    ASSERT_NE(popup, nullptr);
    const std::vector<UIShopItem*> cells = {popup->uiShopItemIcon_normal, popup->uiShopItemIcon_gem_normal,
                                            popup->uiShopItemIcon_gem_special, popup->uiShopItemIcon_package};
    // Checks all four cells in every case, so a cell left on beside the right one fails too.
    for (size_t k = 0; k < cells.size(); ++k) {
      ASSERT_NE(cells[k], nullptr) << k;
      EXPECT_EQ(cells[k]->node()->activeSelf(), k == static_cast<size_t>(c.shown)) << k;
    }
    const UIShopItem* shown = cells[static_cast<size_t>(c.shown)];
    ASSERT_NE(shown->Row(), nullptr);
    EXPECT_EQ(shown->Row()->id, c.row) << "the shown cell draws the row";
    popup->OnBtnCancel();
    Frames(2);
  }
}

TEST_F(BuyItemPopupTest, TheTooltipFrameComesAFrameLaterAndTheTooltipHidesAfterTheTooltipTime) {
  constexpr int kFirstGem = 13;
  const float shown = ConstantDataTable::TooltipTime();
  // The waits below use the tooltip time less 1 second and less 0.5, so it must be longer than 1
  // second for them to be positive.
  ASSERT_GT(shown, 1.0f);
  constexpr float kDt = 1.0f / 60.0f;
  // Rounds to the nearest frame: 0.1 s at 60 frames a second is 6. Without the added 0.5, a float
  // result just under 6 would be cut to 5.
  const auto frames = [](float seconds) { return static_cast<int>(seconds / kDt + 0.5f); };
  BuyItemPopup* popup = Open(Row(kFirstGem));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->goTooltip, nullptr);
  EXPECT_FALSE(popup->goTooltip->activeSelf()) << "filled hidden";
  EXPECT_EQ(popup->txtTooltip->text(), Text("tooltip_first"));

  popup->OnBtnItemInfoOpen();
  EXPECT_TRUE(popup->goTooltip->activeSelf());
  EXPECT_FALSE(popup->imgTooltip->enabled()) << "the frame waits for the text's size";
  Frames(frames(0.1f), kDt);
  EXPECT_TRUE(popup->imgTooltip->enabled());
  EXPECT_TRUE(popup->sizeFitterTooltip->enabled());
  // Opened again before it hid: the hide starts over.
  Frames(frames(shown - 1.0f), kDt);
  // With a tooltip time of 3 s, for example, this second opening comes about 2.1 s after the first
  // and moves the hide from 3 s to 5.1 s. The tooltip is therefore still up at 4.6 s and gone at
  // 5.6 s.
  popup->OnBtnItemInfoOpen();
  Frames(frames(shown - 0.5f), kDt);
  EXPECT_TRUE(popup->goTooltip->activeSelf());
  Frames(frames(1.0f), kDt);
  EXPECT_FALSE(popup->goTooltip->activeSelf());
  EXPECT_FALSE(popup->imgTooltip->enabled());
  EXPECT_FALSE(popup->sizeFitterTooltip->enabled());

  // Hidden at once, the pending frame and hide are dropped.
  popup->OnBtnItemInfoOpen();
  popup->HideTooltip();
  EXPECT_FALSE(popup->goTooltip->activeSelf());
  // The same wait that enabled the frame image after the first opening must now leave it off.
  Frames(frames(0.1f), kDt);
  EXPECT_FALSE(popup->imgTooltip->enabled());
  popup->OnBtnItemInfoOpen();
  Frames(frames(shown - 0.5f), kDt);
  EXPECT_TRUE(popup->goTooltip->activeSelf()) << "the dropped hide does not end the new showing";
  popup->OnBtnCancel();
  Frames(2);
}

}  // namespace
