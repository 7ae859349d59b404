/*
 * Draws one shop product in a cell and carries a press on it through to the purchase. Refresh
 * stores the row, draws name, icon, restriction and price, and records the drawn state that
 * RefreshIfChanged later compares. A press checks the limit and the event, then purchases an ad
 * row directly or opens the buy popup, whose confirmation starts the purchase; both ways end in
 * OnPurchase. playBtnAction stays set along that path to block further presses, so each way out
 * has to clear it.
 */
#include "ui/windows/shop/ui_shop_item.h"

#include <string_view>
#include <vector>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/event_shop_data.h"
#include "data/iap_data.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/item_info.h"
#include "model/items/purchase_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_package_shop_item_deco.h"
#include "ui/windows/shop/ui_shop_item_icon.h"

namespace {

// The null result doubles as a test: RestrictionText, CurrentState and SetRestrictionInfo treat a
// row of such a type as having no limit to show, whatever its limitCount.
const char* RestrictionKey(ShopRestrictionType type) {
  switch (type) {
    case ShopRestrictionType::Daily: return TextKey::UI_TEXT_SHOP_LIMIT_DAILY_FORMAT;
    case ShopRestrictionType::Weekly: return TextKey::UI_TEXT_SHOP_LIMIT_WEEKLY_FORMAT;
    case ShopRestrictionType::Monthly: return TextKey::UI_TEXT_SHOP_LIMIT_MONTHLY_FORMAT;
    case ShopRestrictionType::Account: return TextKey::UI_TEXT_SHOP_LIMIT_ACCOUNT_FORMAT;
    case ShopRestrictionType::Account_diff: return TextKey::UI_TEXT_SHOP_LIMIT_ACCOUNT_DIFF_FORMAT;
    default: return nullptr;
  }
}

// The row arrives as plain ShopData, so the group is read by looking its id up in the event table.
// An id not found there gives 0.
int32_t EventGroupOf(const ShopData& row) {
  const auto* eventRow = TableManager::Instance()->Get<ZELRA::Data::EventShopData>(row.id);
  return eventRow != nullptr ? eventRow->eventGroup : 0;
}

// A part some cell templates leave out (the popup's display cells have no button): no miss is reported.
template <class T>
T* OptionalPart(const platform::SceneNode* root, std::string_view path) {
  const platform::SceneNode* found = root->Find(path);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

bool AdFree() {
  const UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr && user->info.AdFree;
}

}  // namespace

bool UIShopItem::HasRestrictionKey(ShopRestrictionType type) { return RestrictionKey(type) != nullptr; }

// Empty for a type without a key. The bought count is the first text argument and the limit the
// second: 2 and 5 when two of five are bought.
std::string UIShopItem::RestrictionText(const ShopData& row, int32_t bought) {
  const char* key = RestrictionKey(row.limitType);
  if (key == nullptr) return {};
  const std::string boughtText = std::to_string(bought), limitText = std::to_string(row.limitCount);
  return StringManager::Instance()->GetText(key, false, {boughtText, limitText});
}

// Event shops keep their counts apart from the other shops. Without a current hero the count is 0,
// so nothing appears sold out.
int32_t UIShopItem::BoughtCount(const ShopData& row) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return 0;
  return ShopDataExtension::IsEventShop(row.shopType) ? hero->eventInfo.GetPurchaseCount(row)
                                                      : hero->purchaseInfo.GetPurchaseCount(row.shopType, row.id);
}

// Builds one "name: amount" line per drop with no trailing line break. A drop whose item is not in
// the table still gets its line, with nothing before the colon.
std::string UIShopItem::DropLines(int32_t dropId) {
  std::vector<const Game::Drop::DropInfo*> drops;
  TableManager::Instance()->GetDropItems(drops, dropId);
  StringManager* strings = StringManager::Instance();
  std::string text;
  for (const Game::Drop::DropInfo* drop : drops) {
    if (drop == nullptr) continue;
    const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(drop->dropItem);
    if (!text.empty()) text += "\n";
    text += (item != nullptr ? strings->GetText(item->name) : std::string()) + ": " +
            strings->GetDigtStringWithComma(drop->GetRealValue());
  }
  return text;
}

// For a cash row priceValue is an id in the IAP table, not an amount. An unknown id gives an empty
// text.
std::string UIShopItem::CashPriceText(const ShopData& row) {
  const IAPData* product = TableManager::Instance()->Get<IAPData>(row.priceValue);
  return product != nullptr ? StringManager::Instance()->GetDigtStringWithComma(product->GetPrice()) : std::string();
}

void UIShopItem::Awake() {
  uiShopItemIcon = UI::FindPart<UIShopItemIcon>(node(), "Icon");
  uiWealthCost = UI::FindPart<UIWealthCost>(node(), "Price");
  objAdIcon = UI::FindNode(node(), "AdIcon");
  objFreeIcon = UI::FindNode(node(), "FreeIcon");
  txtCashPrice = UI::FindPart<platform::Label>(node(), "CashPrice");
  objComplete = UI::FindNode(node(), "Complete");
  txtName = OptionalPart<platform::Label>(node(), "Name");
  txtRestriction = OptionalPart<platform::Label>(node(), "Restriction");
  txtRestrictionCount = OptionalPart<platform::Label>(node(), "RestrictionCount");
  objTxtRestrictionFrame = node()->Find("RestrictionFrame");
  btnSelect = OptionalPart<platform::Button>(node(), "BtnSelect");
  uiDeco = OptionalPart<UIPackageShopItemDeco>(node(), "Deco");
  objNotiBadge = node()->Find("NotiBadge");
}

void UIShopItem::Refresh(const ShopData& row, UpdateCallback callback, int index) {
  // Only the address is kept. The row has to outlive its use here, since later redraws, presses
  // and the tooltip all read it again.
  shopData = &row;
  // The callback comes by value, so OnPurchase can pass this very member back in without losing
  // it.
  callbackUpate = std::move(callback);
  // The row's next refresh ends any purchase this cell started.
  playBtnAction = false;
  Refresh();
  if (uiDeco != nullptr) uiDeco->SetImage(index);
}

void UIShopItem::Refresh() {
  if (shopData == nullptr) return;
  SetName(shopData->name);
  if (uiShopItemIcon != nullptr) uiShopItemIcon->Refresh(*shopData);
  // The badge of SetPrice reads the sold-out mark that this sets.
  SetRestrictionInfo(*shopData);
  SetPrice(*shopData);
  // Recorded after drawing, so that the next RefreshIfChanged compares against what the cell
  // really shows.
  drawn = CurrentState();
}

// Collects the outside values that the drawing depends on. A new value that affects how the cell
// looks belongs here too, or RefreshIfChanged will not notice it changing.
UIShopItem::DrawnState UIShopItem::CurrentState() const {
  DrawnState state;
  state.row = shopData;
  state.hero = GameContext::GetCurrentHeroData();
  // Only a limited row shows its count.
  if (shopData != nullptr && shopData->limitCount >= 1 && RestrictionKey(shopData->limitType) != nullptr)
    state.bought = BoughtCount(*shopData);
  state.adFree = AdFree();
  return state;
}

void UIShopItem::RefreshIfChanged() {
  // A limited cell drawn with 1 bought is redrawn once the count reads 2; with nothing changed, no
  // part is touched.
  if (shopData == nullptr || drawn == CurrentState()) return;
  Refresh();
}

void UIShopItem::Refresh(int32_t shopId, bool eventShop, UpdateCallback callback) {
  TableManager* tables = TableManager::Instance();
  const ShopData* row = eventShop ? static_cast<const ShopData*>(tables->Get<ZELRA::Data::EventShopData>(shopId))
                                  : tables->Get<ShopData>(shopId);
  // An unknown id leaves the cell with its former row and callback.
  if (row != nullptr) Refresh(*row, std::move(callback), 0);
}

// Hides the label when the key or its text is empty, so a reused cell does not keep an older name.
// With a null row the font material stays as it is.
void UIShopItem::ShowName(platform::Label* label, const std::string& nameKey, const ShopData* row) {
  if (label == nullptr) return;
  const std::string text = nameKey.empty() ? std::string() : StringManager::Instance()->GetText(nameKey);
  if (text.empty()) {
    label->node()->SetActive(false);
    return;
  }
  label->node()->SetActive(true);
  label->SetText(text);
  if (row != nullptr) label->SetFontMaterial(UIHelper::GetFontMaterial(label->fontMaterial(), row->grade));
}

void UIShopItem::SetName(const std::string& nameKey) { ShowName(txtName, nameKey, shopData); }

// Both setters switch each part once, straight to its state: a part switched off and on again
// runs the activity change over all its children twice, for every cell of a page rebuild.
void UIShopItem::SetRestrictionInfo(const ShopData& row) {
  // The same test as in CurrentState. If the two differed, a count could be shown whose changes
  // never cause a redraw.
  const bool limited = row.limitCount >= 1 && RestrictionKey(row.limitType) != nullptr;
  const int32_t bought = limited ? BoughtCount(row) : 0;
  // With a limit of 3, 2 bought shows "2/3" and leaves the button usable; 3 bought shows "3/3",
  // turns the Complete part on and disables the button.
  const bool soldOut = limited && bought >= row.limitCount;
  if (limited && txtRestrictionCount != nullptr)
    txtRestrictionCount->SetText(std::to_string(bought) + "/" + std::to_string(row.limitCount));
  if (limited && txtRestriction != nullptr) txtRestriction->SetText(RestrictionText(row, bought));
  UI::SetPartActive(txtRestrictionCount, limited);
  UI::SetPartActive(txtRestriction, limited);
  if (objTxtRestrictionFrame != nullptr) objTxtRestrictionFrame->SetActive(limited);
  if (objComplete != nullptr) objComplete->SetActive(soldOut);
  if (btnSelect != nullptr) btnSelect->SetInteractable(!soldOut);
}

void UIShopItem::SetPrice(const ShopData& row) {
  // Exactly one of adShown, free, cash and goods is true, so a single kind of price shows. An AD
  // row sets adShown for a normal player and free for an ad-free one.
  const bool adShown = row.priceType == GoodsType::AD && !AdFree();
  // An AD row of an ad-free player is free.
  const bool free = row.priceType == GoodsType::Free || (row.priceType == GoodsType::AD && !adShown);
  const bool cash = row.priceType == GoodsType::Cash;
  const bool goods = !adShown && !free && !cash;
  if (objAdIcon != nullptr) objAdIcon->SetActive(adShown);
  if (objFreeIcon != nullptr) objFreeIcon->SetActive(free);
  if (cash && txtCashPrice != nullptr) txtCashPrice->SetText(CashPriceText(row));
  UI::SetPartActive(txtCashPrice, cash);
  // The badge marks a free product that can still be taken. Sold out is read back from the
  // Complete part, so a cell without that part shows the badge on any free row.
  if (objNotiBadge != nullptr) objNotiBadge->SetActive(free && (objComplete == nullptr || !objComplete->activeSelf()));
  if (uiWealthCost != nullptr) {
    // Shown first: a row that has never been shown finds its parts only then.
    uiWealthCost->node()->SetActive(goods);
    if (goods) uiWealthCost->Refresh(row.priceType, row.priceValue, nullptr, UIWealthCost::ValueFormatType::Comma);
  }
}

// Dereferences shopData, so both callers check it first. The popup can outlast the cell, so its
// callback goes through an object reference and does nothing once the cell is gone.
bool UIShopItem::OpenBuyPopup() {
  const platform::ObjectRef<UIShopItem> self(this);
  return BuyItemPopup::Show(*shopData, [self](const ShopData& row, bool confirm, int count) {
    if (UIShopItem* cell = self.Get()) cell->OnBuyItemPopup(row, confirm, count);
  }, 0);
}

void UIShopItem::OnBtnSelect() {
  if (playBtnAction || shopData == nullptr) return;
  const ShopData& row = *shopData;
  // Counts afresh at the press, because the drawn state may be older than the last purchase.
  if (row.limitType != ShopRestrictionType::None && row.limitCount >= 1 && BoughtCount(row) >= row.limitCount) {
    UIAlert::Pop(TextKey::UI_TEXT_PURCHASE_LIMITED);
    return;
  }
  // Set before the event checks, so each refusal below has to clear it again or the cell would
  // ignore later presses.
  playBtnAction = true;
  // A row can depend on an event in two ways, checked separately: through its package type with
  // packageTypeValue, and through its shop type with the group from the event table.
  if (row.packageType == ShopPackageType::Event && !NetworkManager::AvailableEvent(row.packageTypeValue)) {
    UIAlert::Pop(TextKey::MSG_DISABLE_NOW);
    playBtnAction = false;
    return;
  }
  if (ShopDataExtension::IsEventShop(row.shopType) && !NetworkManager::EnableEventUI(EventGroupOf(row))) {
    UIAlert::Pop(TextKey::MSG_DISABLE_NOW);
    playBtnAction = false;
    return;
  }
  // Goes by the price type alone, so an ad-free player also skips the popup here. One piece is
  // bought, and the cell stays busy until OnPurchase.
  if (row.priceType == GoodsType::AD) {
    const platform::ObjectRef<UIShopItem> self(this);
    Game::Shop::PurchaseManager::Instance()->Purchase(row, 1, [self](const ShopData& bought, bool success) {
      if (UIShopItem* cell = self.Get()) cell->OnPurchase(bought, success);
    });
    return;
  }
  // A pending opening elsewhere gives no callback: the cell would stay busy.
  if (!OpenBuyPopup()) playBtnAction = false;
}

void UIShopItem::OnShowTooltip() {
  if (shopData != nullptr) OpenBuyPopup();
}

void UIShopItem::OnBuyItemPopup(const ShopData& row, bool confirm, int purchaseCount) {
  // A cancelled popup is the end of the press, so the cell is released here. After a confirmation
  // OnPurchase does that.
  if (!confirm) {
    playBtnAction = false;
    return;
  }
  const platform::ObjectRef<UIShopItem> self(this);
  Game::Shop::PurchaseManager::Instance()->Purchase(row, purchaseCount, [self](const ShopData& bought, bool success) {
    if (UIShopItem* cell = self.Get()) cell->OnPurchase(bought, success);
  });
}

// A failed purchase redraws nothing and only releases the cell for another press.
void UIShopItem::OnPurchase(const ShopData& row, bool success) {
  if (success) {
    const platform::ObjectRef<UIShopItem> self(this);
    if (callbackUpate) {
      // The page's update may rebuild its sections, this cell among them.
      const UpdateCallback update = callbackUpate;
      // Runs the local copy, because the update may destroy this cell and its stored callback
      // while the call is still going on.
      update();
      // Once the cell is gone no member may be touched, playBtnAction included.
      if (self.Get() == nullptr) return;
    }
    Refresh(row, callbackUpate, 0);
  }
  playBtnAction = false;
}

// Without drop lines the result is empty even if the row has a tooltip name. Otherwise the drops
// come first and the item text, if there is one, follows after a blank line, each part led by its
// own size prefix.
std::string UIShopItem::GetTextTooltip() const {
  if (shopData == nullptr) return {};
  const std::string lines = DropLines(shopData->dropId);
  if (lines.empty()) return {};
  std::string text = std::string(TOOLTIP_DROP_INFO_FONT_SIZE) + lines;
  if (!shopData->tooltipName.empty())
    text += std::string("\n\n") + TOOLTIP_ITEM_INFO_FONT_SIZE + StringManager::Instance()->GetText(shopData->tooltipName);
  return text;
}
