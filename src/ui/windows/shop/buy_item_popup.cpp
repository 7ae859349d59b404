/*
 * Asks the player to confirm a shop purchase and reports the row, the decision and the count to a
 * callback. Show starts creating the popup; Refresh loads the row, works out the largest count and
 * draws the parts. The plus and minus buttons and the slider go through SetPurchaseCount, which
 * corrects the count and then redraws the price. The purchase button checks everything again and
 * sets confirm before closing, and OnClose gives the answer. The callback and the row are
 * forgotten before the answer is made, so one opening is not answered twice.
 */
#include "ui/windows/shop/buy_item_popup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>

#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/constant_data.h"
#include "data/mission_pass_group_data.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "data/zelra_event_type.h"
#include "model/player/hero_data.h"
#include "net/event_info.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/buy_item_popup_layout.h"
#include "ui/windows/shop/ui_shop_item.h"

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// A server time as its UTC date, in "MM.dd HH:mm" or, with the year, "yyyy.MM.dd HH:mm".
std::string UtcDate(int64_t seconds, bool withYear) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds(seconds)};
  // floor rounds down to the day's start, so the rest is never negative. 90000 seconds is day 1
  // plus 3600 seconds, printed as "01.02 01:00".
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<std::chrono::seconds> clock{time - day};
  // The long form takes 16 characters and a terminator for a four-digit year; snprintf cuts off
  // whatever exceeds the buffer.
  char text[32];
  if (withYear)
    std::snprintf(text, sizeof text, "%04d.%02u.%02u %02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()));
  else
    std::snprintf(text, sizeof text, "%02u.%02u %02lld:%02lld", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()));
  return text;
}

void SetShown(platform::SceneNode* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

// The running pass event of that id, if any.
std::optional<Game::Network::EventInfo> RunningPassEvent(int eventId) {
  // The map is a local copy, so the entry is returned by value and not as a pointer into it.
  const std::map<int, Game::Network::EventInfo> events = NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::Pass);
  const auto found = events.find(eventId);
  if (found == events.end()) return std::nullopt;
  return found->second;
}

// A known event that is still shown (a running one is), if any.
std::optional<Game::Network::EventInfo> ShownEvent(int eventId) {
  const std::map<int, Game::Network::EventInfo> events = NetworkManager::GetDicUIEnableEvent();
  const auto found = events.find(eventId);
  if (found == events.end()) return std::nullopt;
  return found->second;
}

}  // namespace

// True means that creation has started, not that the popup is visible. On false the callback is
// not called, so the caller has to handle that case itself.
bool BuyItemPopup::Show(const ShopData& row, Callback callback, int subInfo) {
  if (isLoading) return false;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return false;
  isLoading = true;
  // Parked here until Refresh moves it into subInfo and resets it to 0, so a Refresh that Show did
  // not start sees 0.
  sub_info = subInfo;
  // The pointer travels through the creation and is kept in shopData, so the caller's row must
  // outlive the popup.
  const ShopData* data = &row;
  scene->CreateWidgetAsync<BuyItemPopup, const ShopData*>(data, [data, callback = std::move(callback)](BuyItemPopup* popup) {
    isLoading = false;
    // No popup, no close to answer from: the caller is told nothing was bought.
    if (popup == nullptr) {
      if (callback) callback(*data, false, 1);
      return;
    }
    // On a popup that is already open this has to come after its Refresh, which answers and
    // forgets the callback it finds there.
    popup->callback = callback;
  });
  return true;
}

void BuyItemPopup::Awake() {
  UI::UIWindow::Awake();
  const platform::SceneNode* root = UI::FindNode(node(), "Popup");
  txtName = UI::FindPart<platform::Label>(root, "Title");
  uiShopItemIcon_normal = UI::FindPart<UIShopItem>(root, "IconNormal");
  uiShopItemIcon_gem_normal = UI::FindPart<UIShopItem>(root, "IconGemNormal");
  uiShopItemIcon_gem_special = UI::FindPart<UIShopItem>(root, "IconGemSpecial");
  uiShopItemIcon_package = UI::FindPart<UIShopItem>(root, "IconPackage");
  txtRestriction = UI::FindPart<platform::Label>(root, "Restriction");
  txtItemList = UI::FindPart<platform::Label>(root, "ItemList");
  objTxtMessage = UI::FindNode(root, "Message");
  // Price and cash parts exist twice, under "Message" for a single purchase and under "Several"
  // for a chosen count. SetPrice writes both; SetPurchaseCount decides which of the two parents is
  // visible.
  uiWealthCost = UI::FindPart<UIWealthCost>(root, "Message/Price");
  txtCashPrice = UI::FindPart<platform::Label>(root, "Message/Cash");
  objSetPurchaseNumber = UI::FindNode(root, "Several");
  txtPurchaseCount = UI::FindPart<platform::Label>(root, "Several/Count");
  sliderPurchaseCount = UI::FindPart<platform::Slider>(root, "Several/Slider");
  txtRestriction_on_slider = UI::FindPart<platform::Label>(root, "Several/Restriction");
  uiWealthCost_several = UI::FindPart<UIWealthCost>(root, "Several/Price");
  txtCashPrice_several = UI::FindPart<platform::Label>(root, "Several/Cash");
  objFreeIcon = UI::FindNode(root, "FreeIcon");
  objFrameInfo = UI::FindNode(root, "Info");
  txtInfo = UI::FindPart<platform::Label>(root, "Info/Text");
  txtEndDate = UI::FindPart<platform::Label>(root, "Info/EndDate");
  goTooltip = UI::FindNode(root, "Tooltip");
  imgTooltip = UI::FindPart<platform::Image>(root, "Tooltip");
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(root, "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(root, "Tooltip/Text");
  typeLayoutDefault = UI::FindPart<BuyItemPopupDefaultLayout>(root, "LayoutDefault");
  typeLayoutStone = UI::FindPart<BuyItemPopupStoneLayout>(root, "LayoutStone");
}

void BuyItemPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // Opened again while open: the earlier caller is told nothing was bought, so it is not left waiting.
  if (callback && shopData != nullptr) {
    Callback answer = std::move(callback);
    // The reference stays valid after Forget, which clears the pointer and not the row.
    const ShopData& row = *shopData;
    Forget();
    answer(row, false, purchaseCount);
  }
  // Reset before the data is examined, so data of a wrong type cannot leave a confirmation from
  // the last use.
  purchaseCount = 1;
  confirm = false;
  subInfo = sub_info;
  sub_info = 0;
  // The any must hold exactly a const ShopData*; a ShopData* or a ShopData by value does not match
  // and ends in the error below.
  if (const auto* row = std::any_cast<const ShopData*>(&data); row != nullptr && *row != nullptr) {
    Refresh(**row);
    return;
  }
  LogUtil::LogError("data error");
}

// The order matters. The row comes first because Bought and the price checks read shopData; the
// balance feeds GetMaxPurchaseCount, and its result scales the slider in SetPurchaseCount.
void BuyItemPopup::Refresh(const ShopData& row) {
  shopData = &row;
  UI::SetPartActive(txtRestriction_on_slider, false);
  SetName(row.name);
  SetShopIcon(row);
  SetPackageInfo(row);
  SetRestrictionInfo(row);
  const HeroData* hero = GameContext::GetCurrentHeroData();
  userWealthValue = hero != nullptr ? hero->wealth.Get(row.priceType) : 0;
  maxPurchaseCount = GetMaxPurchaseCount();
  SetPurchaseCount(1);
  // False here means that the popup is already closing, so the layout and the tooltip are left
  // alone.
  if (!SetInfo()) return;
  SetTypeLayout(row);
  SetTooltip(row);
}

bool BuyItemPopup::PaidFromPurse() const {
  return shopData != nullptr && shopData->priceType != GoodsType::AD && shopData->priceType != GoodsType::Free &&
         shopData->priceType != GoodsType::Cash;
}

int32_t BuyItemPopup::Bought() const { return shopData != nullptr ? UIShopItem::BoughtCount(*shopData) : 0; }

void BuyItemPopup::SetName(const std::string& nameKey) { UIShopItem::ShowName(txtName, nameKey, shopData); }

void BuyItemPopup::SetShopIcon(const ShopData& row) {
  // All four are hidden first, so the cell of an earlier row does not stay beside the new one.
  for (UIShopItem* cell : {uiShopItemIcon_normal, uiShopItemIcon_gem_normal, uiShopItemIcon_gem_special, uiShopItemIcon_package})
    UI::SetPartActive(cell, false);
  // Event rows take the package cell and Gem rows are split by section name; any other shop type
  // keeps this one.
  UIShopItem* shown = uiShopItemIcon_normal;
  if (row.shopType == ShopType::Event)
    shown = uiShopItemIcon_package;
  else if (row.shopType == ShopType::Gem)
    shown = row.sectionName == "shop_section_3" ? uiShopItemIcon_gem_normal : uiShopItemIcon_gem_special;
  if (shown == nullptr) return;
  shown->node()->SetActive(true);
  shown->Refresh(row, nullptr, 0);
}

void BuyItemPopup::SetPackageInfo(const ShopData& row) {
  if (txtItemList == nullptr) return;
  if (row.packageType == ShopPackageType::None) {
    txtItemList->node()->SetActive(false);
    return;
  }
  txtItemList->SetText(UIShopItem::DropLines(row.dropId));
  txtItemList->node()->SetActive(true);
}

void BuyItemPopup::SetRestrictionInfo(const ShopData& row) {
  UI::SetPartActive(txtRestriction, false);
  if (row.limitCount < 1 || !UIShopItem::HasRestrictionKey(row.limitType)) return;
  const std::string text = UIShopItem::RestrictionText(row, Bought());
  // Only the text is set here; SetPurchaseCount decides whether the label beside the slider is
  // visible.
  if (txtRestriction_on_slider != nullptr) txtRestriction_on_slider->SetText(text);
  if (txtRestriction != nullptr) {
    txtRestriction->SetText(text);
    txtRestriction->node()->SetActive(true);
  }
}

// The largest count that both the balance and the remaining limit allow. A price of 0 or less
// gives 0, which also avoids dividing by zero.
int BuyItemPopup::GetMaxPurchaseCount() const {
  if (shopData == nullptr) return 0;
  // In 64 bits and clamped: a balance over a small price leaves the int range.
  const int64_t affordable =
      shopData->priceValue > 0 ? std::clamp<int64_t>(userWealthValue / shopData->priceValue, 0, kIntMax) : 0;
  // With a balance of 1000 and a price of 300, 3 are affordable; a limit of 5 with 4 bought leaves
  // 1, so the result is 1. The outer max keeps it at 0 when more than the limit was bought.
  if (shopData->limitCount > 0)
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(affordable, int64_t{shopData->limitCount} - Bought())));
  return static_cast<int>(affordable);
}

void BuyItemPopup::SetPurchaseCount(int count) {
  if (shopData == nullptr) return;
  const ShopData& row = *shopData;
  // Rows without this flag are sold one at a time: the requested count is ignored and 1 is used.
  if (row.serveral) {
    SetShown(objSetPurchaseNumber, true);
    SetShown(objTxtMessage, false);
    UI::SetPartActive(txtRestriction_on_slider, row.limitCount > 0);
    const int32_t bought = Bought();
    // With a limit of 5 and 3 bought, asking for 4 gives 5 < 7, so the count is cut to 2. The sum
    // is made in 64 bits so that a huge count cannot overflow.
    if (row.limitCount > 0 && int64_t{row.limitCount} < int64_t{count} + bought) {
      count = row.limitCount - bought;
      UIAlert::Pop(TextKey::UI_TEXT_PURCHASE_LIMITED);
    }
    // Only goods from the purse are counted against the balance; AD, Free and Cash have none.
    if (count > 0 && PaidFromPurse() && userWealthValue < int64_t{count} * row.priceValue) {
      UIAlert::NotEnoughPop(row.priceType, false);
      // With a balance of 1000 and a price of 300, asking for 5 costs 1500, so the count drops to
      // 3.
      count = row.priceValue > 0 ? static_cast<int>(std::clamp<int64_t>(userWealthValue / row.priceValue, 0, kIntMax)) : 0;
    }
    // The floor comes last, so 1 is shown even when the limit or the balance allows none;
    // OnBtnPurchase tests both again before it confirms.
    if (count < 1) count = 1;
    purchaseCount = count;
    if (txtPurchaseCount != nullptr) txtPurchaseCount->SetText(StringManager::Instance()->GetDigtStringWithComma(count));
    // Written without notifying, so the corrected position does not come back through
    // OnSliderValue as a new request. A count of 3 out of 12 puts the slider at 0.25; with a
    // maximum of 0 it rests at the end.
    if (sliderPurchaseCount != nullptr)
      sliderPurchaseCount->SetValueWithoutNotify(
          maxPurchaseCount > 0 ? static_cast<float>(static_cast<double>(count) / maxPurchaseCount) : 1.0f);
  } else {
    SetShown(objTxtMessage, true);
    SetShown(objSetPurchaseNumber, false);
    UI::SetPartActive(txtRestriction_on_slider, false);
    purchaseCount = 1;
  }
  // Comes after the count is settled, because the total is taken from purchaseCount.
  SetPrice();
}

// Hides every price part first, so each case has to show only its own; for AD nothing is shown.
void BuyItemPopup::SetPrice() {
  UI::SetPartActive(uiWealthCost, false);
  UI::SetPartActive(uiWealthCost_several, false);
  UI::SetPartActive(txtCashPrice, false);
  UI::SetPartActive(txtCashPrice_several, false);
  SetShown(objFreeIcon, false);
  if (shopData == nullptr) return;
  switch (shopData->priceType) {
    case GoodsType::AD: return;
    case GoodsType::Free: SetShown(objFreeIcon, true); return;
    case GoodsType::Cash: {
      const std::string price = UIShopItem::CashPriceText(*shopData);
      for (platform::Label* label : {txtCashPrice, txtCashPrice_several})
        if (label != nullptr) {
          label->SetText(price);
          label->node()->SetActive(true);
        }
      return;
    }
    default: {
      // Multiplied in 64 bits: a price of 50000 times 50000 pieces is 2500000000, beyond the
      // 32-bit range.
      const int64_t total = int64_t{shopData->priceValue} * purchaseCount;
      for (UIWealthCost* cost : {uiWealthCost, uiWealthCost_several})
        if (cost != nullptr) {
          cost->node()->SetActive(true);
          cost->Refresh(shopData->priceType, total, nullptr, UIWealthCost::ValueFormatType::Comma);
        }
      return;
    }
  }
}

// Returns false when there is no row or when the pass event has ended and the popup closes itself;
// otherwise Refresh goes on.
bool BuyItemPopup::SetInfo() {
  if (shopData == nullptr) return false;
  const ShopData& row = *shopData;
  StringManager* strings = StringManager::Instance();
  UI::SetPartActive(txtEndDate, false);
  SetShown(objFrameInfo, true);
  const auto showEndDate = [this, strings](const char* key, const std::string& date) {
    if (txtEndDate == nullptr) return;
    txtEndDate->SetText(strings->GetText(key, false, {date}));
    txtEndDate->node()->SetActive(true);
  };
  if (row.packageType == ShopPackageType::Event && NetworkManager::AvailableEvent(row.packageTypeValue))
    if (const std::optional<Game::Network::EventInfo> event = ShownEvent(row.packageTypeValue))
      showEndDate(TextKey::UI_TEXT_PURCHASE_END_FORMAT, UtcDate(event->endTime, false));
  const std::string nameText = strings->GetText(row.name);
  std::string info;
  // Below 1 the row is ordinary goods; from 1 up the number is the mission pass group or the pass
  // event being bought. The first matching case picks the text, so a Cash row with post set gets
  // the Cash text.
  if (subInfo < 1) {
    if (row.priceType == GoodsType::Cash) {
      info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_0, false, {nameText});
    } else if (row.priceType == GoodsType::Free) {
      // The whole frame is hidden, so the text left in it does not matter.
      SetShown(objFrameInfo, false);
      return true;
    } else if (row.post == 1) {
      info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_3);
    } else if (row.shopType == ShopType::StoneShop) {
      info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_4);
    } else {
      info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_2);
    }
  } else if (txtEndDate != nullptr) {
    if (row.shopType == ShopType::MissionPass) {
      const auto* group = TableManager::Instance()->Get<ZELRA::Data::MissionPassGroupData>(subInfo);
      // One second earlier names the last minute that still counts: an end at 86400 would read
      // 1970.01.02 00:00 but is shown as 1970.01.01 23:59.
      if (group != nullptr && group->endTimeSec > 0) showEndDate("season_pass_timeoff", UtcDate(group->endTimeSec - 1, true));
    } else if (row.shopType == ShopType::EventPass) {
      const std::optional<Game::Network::EventInfo> event = RunningPassEvent(subInfo);
      if (!event) {
        UIAlert::Pop(TextKey::UI_TEXT_EVENT_FINISH);
        confirm = false;
        Close();
        return false;
      }
      showEndDate(TextKey::UI_TEXT_EVENT_PASS_TICKET_END_TIME_OF_SALE_FORMAT, UtcDate(event->endTimeOfSale, true));
    }
    info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_MISSION_PASS, false, {nameText});
  } else {
    info = strings->GetText(TextKey::UI_TEXT_PUCHASE_CANCEL_INFO_MISSION_PASS);
  }
  if (txtInfo != nullptr) txtInfo->SetText(info);
  return true;
}

void BuyItemPopup::SetTypeLayout(const ShopData& row) {
  UI::SetPartActive(typeLayoutDefault, false);
  UI::SetPartActive(typeLayoutStone, false);
  // The casts give both branches the common base type, which the conditional operator cannot find
  // by itself from two different layout pointers.
  BuyItemPopupItemTypeLayout* shown = row.shopType == ShopType::StoneShop
                                          ? static_cast<BuyItemPopupItemTypeLayout*>(typeLayoutStone)
                                          : static_cast<BuyItemPopupItemTypeLayout*>(typeLayoutDefault);
  if (shown == nullptr) return;
  shown->node()->SetActive(true);
  shown->Refresh(row);
}

void BuyItemPopup::SetTooltip(const ShopData& row) {
  if (!row.tooltipName.empty() && txtTooltip != nullptr) txtTooltip->SetText(StringManager::Instance()->GetText(row.tooltipName));
  // Also stops the timers of a tooltip opened for the previous row.
  HideTooltip();
}

// Tests limit, event and balance at the moment of the press, since they can change after Refresh
// has drawn the popup. A failed test shows an alert and leaves the popup open.
void BuyItemPopup::OnBtnPurchase() {
  if (shopData == nullptr) return;
  const ShopData& row = *shopData;
  if (purchaseCount <= 0) {
    UIAlert::Pop(TextKey::UI_TEXT_PURCHASE_NEED_COUNT);
    return;
  }
  if (row.limitCount > 0 && int64_t{row.limitCount} < int64_t{Bought()} + purchaseCount) {
    UIAlert::Pop(TextKey::UI_TEXT_PURCHASE_LIMITED);
    return;
  }
  if (row.shopType == ShopType::EventPass) {
    const std::optional<Game::Network::EventInfo> event = RunningPassEvent(subInfo);
    if (!event) {
      UIAlert::Pop(TextKey::UI_TEXT_EVENT_FINISH);
      return;
    }
    // The end itself is excluded: a press in the very second of endTimeOfSale is refused.
    if (NetworkManager::ServerTime() >= event->endTimeOfSale) {
      UIAlert::Pop(TextKey::UI_TEXT_EVENT_PASS_TICKET_END_OF_PURCHASE);
      return;
    }
  }
  if (row.priceType != GoodsType::Free && row.priceType != GoodsType::Cash) {
    const HeroData* hero = GameContext::GetCurrentHeroData();
    // Reads the hero's current wealth instead of userWealthValue, which dates from the last
    // Refresh.
    if (hero == nullptr || !hero->wealth.Enough(row.priceType, int64_t{row.priceValue} * purchaseCount)) {
      UIAlert::NotEnoughPop(row.priceType, false);
      return;
    }
  }
  // Must be set before Close, because OnClose passes it to the callback.
  confirm = true;
  Close();
}

void BuyItemPopup::OnBtnCancel() {
  confirm = false;
  Close();
}

// From 1 this asks for 0, which SetPurchaseCount raises to 1 again.
void BuyItemPopup::OnBtnMinus() { SetPurchaseCount(purchaseCount - 1); }

void BuyItemPopup::OnBtnPlus() {
  // The guard keeps the addition from overflowing a signed int.
  if (purchaseCount < std::numeric_limits<int>::max()) SetPurchaseCount(purchaseCount + 1);
}

void BuyItemPopup::OnSliderValue(float value) {
  // The cast drops the fraction, so 0.5 of a maximum of 7 gives 3. Clamping in double first keeps
  // the value inside the int range, and a result of 0 becomes 1 in SetPurchaseCount.
  SetPurchaseCount(static_cast<int>(std::clamp(static_cast<double>(maxPurchaseCount) * value, 0.0, static_cast<double>(kIntMax))));
}

void BuyItemPopup::OnBtnItemInfoOpen() { ShowToolTip(); }

void BuyItemPopup::ShowToolTip() {
  if (goTooltip == nullptr) return;
  goTooltip->SetActive(true);
  // Both timers are stopped and started afresh, so a second press gives the tooltip its full time
  // again.
  StopRoutine(frameRoutine);
  frameRoutine = StartRoutine(TooltipFrameLater());
  StopRoutine(hideRoutine);
  hideRoutine = StartRoutine(HideTooltipLater(ConstantDataTable::TooltipTime()));
}

// Switches the fitter and the image off as well, so the next tooltip starts without its frame
// until TooltipFrameLater turns them on.
void BuyItemPopup::HideTooltip() {
  StopRoutine(hideRoutine);
  hideRoutine = {};
  StopRoutine(frameRoutine);
  frameRoutine = {};
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(false);
  if (imgTooltip != nullptr) imgTooltip->SetEnabled(false);
  SetShown(goTooltip, false);
}

void BuyItemPopup::ResetTooltipFrame() {
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
  if (imgTooltip != nullptr) imgTooltip->SetEnabled(true);
}

platform::Routine BuyItemPopup::TooltipFrameLater() {
  co_await platform::WaitForSeconds{UIWealthCost::TOOLTIP_FRAME_DELAY};
  frameRoutine = {};
  ResetTooltipFrame();
}

platform::Routine BuyItemPopup::HideTooltipLater(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  // Cleared before the call, since HideTooltip stops whatever hideRoutine holds and that would be
  // the routine now running.
  hideRoutine = {};
  HideTooltip();
}

// Both go together because an answer needs the two of them; the row is not owned and so is not
// deleted.
void BuyItemPopup::Forget() {
  callback = nullptr;
  shopData = nullptr;
}

void BuyItemPopup::OnClose() {
  HideTooltip();
  if (callback && shopData != nullptr) {
    // Taken first: the answer may open this popup again.
    Callback answer = std::move(callback);
    const ShopData& row = *shopData;
    Forget();
    // confirm is true only after a successful press of the purchase button, so closing in another
    // way counts as a refusal.
    answer(row, confirm, purchaseCount);
  }
  Forget();
  UI::UIWindow::OnClose();
}

void BuyItemPopup::OnDisable() {
  UI::UIWindow::OnDisable();
  // Drops the callback without calling it, so OnClose has to run before this for the caller to get
  // an answer.
  Forget();
}
