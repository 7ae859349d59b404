/*
 * Fills the older shop's big and small product cards. Parts are looked up by node path once,
 * through a virtual FindParts that Awake, OnCreat or Refresh may reach first, and a part that is
 * absent stays null and is skipped. The base Refresh stores the product, then sets name,
 * explanation and price; each derived Refresh calls it first and adds its own parts from data_.
 * Because cards are reused, a refresh must also reset whatever an earlier product may have
 * switched on.
 */
#include "ui/windows/shop/legacy/ui_shop_list_item.h"

#include <cctype>
#include <string_view>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/items/reward_item_type.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/legacy/ui_shop_product_icon.h"

namespace UI::Battle::Legacy {

namespace {

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }

// "0x" and six hexadecimal digits: red, green, blue.
bool TryParseColor(const std::string& code, platform::Color& color) {
  // The length is tested first, so the indexed reads that follow stay in range.
  if (code.size() != 8 || code[0] != '0' || (code[1] != 'x' && code[1] != 'X')) return false;
  // Checking each digit beforehand means std::stoi below cannot throw on bad text.
  for (size_t i = 2; i < code.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(code[i]))) return false;
  // Turns two hex digits into 0 to 1: "0xFF8000" gives red 255/255 = 1, green 128/255, about 0.5,
  // and blue 0. Alpha is fixed at 1.
  const auto channel = [&](size_t at) { return static_cast<float>(std::stoi(code.substr(at, 2), nullptr, 16)) / 255.0f; };
  color = platform::Color(channel(2), channel(4), channel(6), 1.0f);
  return true;
}

// Rewards of any other type get no icon.
bool IsShownReward(RewardItemType type) {
  return type == RewardItemType::Item || type == RewardItemType::Goods || type == RewardItemType::Pet ||
         type == RewardItemType::Title;
}

// "(" limit_<type> " " bought "/" limit ")"; nothing is counted as bought here.
std::string LimitLine(const Game::Shop::Legacy::ShopInfo& row) {
  return "(" + Text("limit_" + row.limit_type) + " " + std::to_string(0) + "/" + std::to_string(row.limit) + ")";
}

void FillIcon(UIShopProductIcon* icon, const Game::Shop::Legacy::ShopInfo::Product& product) {
  // A null icon or an unshown reward type returns without touching the icon, so callers hide their
  // icons first and an unfilled one stays hidden.
  if (icon == nullptr) return;
  const Item::RewardItemData& reward = product.GetRewardItemData();
  if (!IsShownReward(reward.type())) return;
  icon->node()->SetActive(true);
  icon->Refresh(reward, 1.0f);
}

void Icons(platform::SceneNode* root, std::vector<UIShopProductIcon*>& icons) {
  icons.clear();
  if (root == nullptr) return;
  // Only direct children are searched, and their order becomes the icon order that Refresh indexes
  // by.
  for (size_t i = 0; i < root->childCount(); ++i)
    if (auto* icon = root->GetChild(i)->GetComponent<UIShopProductIcon>()) icons.push_back(icon);
}

}  // namespace

void UIShopListItem::FindParts() {
  // The flag makes the lookup run once; a second pass would add another buy listener, and one
  // press would then report twice.
  if (partsFound_) return;
  partsFound_ = true;
  nameLabel = UI::FindPart<platform::Label>(node(), "Name");
  explainLabel = UI::FindPart<platform::Label>(node(), "Explain");
  uiCost = UI::FindPart<UIWealthCost>(node(), "BtnBuy/Cost");
  if (auto* buy = UI::FindPart<platform::Button>(node(), "BtnBuy")) {
    const platform::ObjectRef<UIShopListItem> self(this);
    buy->onClick().AddListener([self] {
      if (UIShopListItem* alive = self.Get()) alive->OnClickBuy();
    });
  }
}

void UIShopListItem::OnCreat() {
  FindParts();
  if (const auto* rect = GetComponent<platform::RectTransform>()) Size = rect->rect().size();
}

void UIShopListItem::Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& /*heroData*/,
                             bool canBuy) {
  FindParts();
  // Stored before anything is drawn, because GetNameString and the price read data_, not the
  // argument.
  data_ = shopProduct;
  hasData_ = true;
  buyable = canBuy;
  const Game::Shop::Legacy::ShopInfo* row = data_.Info();
  if (nameLabel != nullptr) {
    // A virtual call, so the small card can supply its own name here.
    nameLabel->SetText(GetNameString());
    platform::Color color = nameLabel->color();
    color.a = buyable ? 1.0f : 0.5f;
    nameLabel->SetColor(color);
  }
  if (explainLabel != nullptr) explainLabel->SetText(row != nullptr && !row->explain.empty() ? Text(row->explain) : "");
  if (uiCost != nullptr) uiCost->Refresh(data_.PriceType(), data_.Price(), nullptr, UIWealthCost::ValueFormatType::Comma);
}

std::string UIShopListItem::GetNameString() const { return Text(data_.Name()); }

void UIShopListItem::OnClickBuy() {
  // A press is ignored until the card has been given a product and a handler.
  if (hasData_ && onClickBuy) onClickBuy(this);
}

void UIShopListItem::AddProductIcon(platform::SceneNode* parent, const Game::Shop::Legacy::ShopProduct& product) {
  // UIShopListItemSmall::FindParts looks this icon up; while it is null, the call does nothing.
  if (_ui_shop_product_icon == nullptr) return;
  // The icon takes its scale from the parent's x scale, or 1 when there is no parent.
  const float scale = parent != nullptr ? parent->localScale().x : 1.0f;
  _ui_shop_product_icon->Refresh(product, scale);
}

void UIShopListItem::AddProductIcon(const Game::Shop::Legacy::ShopInfo::Product& product) {
  FillIcon(_ui_shop_product_icon, product);
}

void UIShopListItemBig::FindParts() {
  // Tested before the base call, since the base version sets the same flag and a later test would
  // skip every lookup below.
  if (partsFound_) return;
  UIShopListItem::FindParts();
  background = UI::FindPart<platform::Image>(node(), "Background");
  garnishObj = UI::FindNode(node(), "Garnish");
  saleObj = UI::FindNode(node(), "Sale");
  saleLabel = UI::FindPart<platform::Label>(node(), "Sale/Label");
  buyLimitLabel = UI::FindPart<platform::Label>(node(), "BtnBuy/BuyLimit");
  remainDayObj = UI::FindNode(node(), "RemainDay");
  reaminDayLabel = UI::FindPart<platform::Label>(node(), "RemainDay/Label");
  defaultIconlayout = UI::FindNode(node(), "DefaultIcons");
  defaultIconRoot = UI::FindNode(node(), "DefaultIcons/Root");
  dailyIconLayout = UI::FindNode(node(), "DailyIcons");
  dailyIconRoot = UI::FindNode(node(), "DailyIcons/Root");
  dailyPaidLabel = UI::FindPart<platform::Label>(node(), "DailyPaid");
  // Needs the root nodes found above; a null root simply gives an empty list.
  Icons(defaultIconRoot, _list_default_reward_product_icon);
  Icons(dailyIconRoot, _list_daily_reward_product_icon);
}

void UIShopListItemBig::OnCreat() {
  UIShopListItem::OnCreat();
  if (background != nullptr) {
    // Captures the template's look before a refresh changes it. Refresh falls back to these
    // values, so this has to run first.
    defaultColor = background->color();
    defaultBg = background->sprite();
  }
  for (UIShopProductIcon* icon : _list_default_reward_product_icon) icon->node()->SetActive(false);
  for (UIShopProductIcon* icon : _list_daily_reward_product_icon) icon->node()->SetActive(false);
}

void UIShopListItemBig::Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& heroData,
                                bool canBuy) {
  UIShopListItem::Refresh(shopProduct, heroData, canBuy);
  const Game::Shop::Legacy::ShopInfo* row = data_.Info();
  if (row == nullptr) return;
  if (background != nullptr) {
    platform::Color color = defaultColor;
    // An unreadable colour code restores the default, so a reused card does not keep the previous
    // product's tint.
    background->SetColor(TryParseColor(row->color, color) ? color : defaultColor);
    // A product with its own image hides the garnish; without one, the default sprite and the
    // garnish come back.
    const bool ownBg = !row->img.empty();
    background->SetSprite(ownBg && ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(row->img)
                                                                  : defaultBg);
    if (garnishObj != nullptr) garnishObj->SetActive(!ownBg);
  }
  const bool onSale = row->rate > 0.0f;
  if (saleObj != nullptr) saleObj->SetActive(onSale);
  if (saleLabel != nullptr)
    saleLabel->SetText(onSale ? StringManager::Instance()->GetText("nrate", false, {core::Format("{0}", row->rate * 100.0f)}) : "");
  if (buyLimitLabel != nullptr) buyLimitLabel->SetText(Text("do_buy") + (row->HasLimitCondition() ? LimitLine(*row) : ""));
  if (remainDayObj != nullptr) remainDayObj->SetActive(false);

  // Both icon sets and both layouts are switched off before one is chosen, because the previous
  // product may have used the other.
  for (UIShopProductIcon* icon : _list_default_reward_product_icon) icon->node()->SetActive(false);
  for (UIShopProductIcon* icon : _list_daily_reward_product_icon) icon->node()->SetActive(false);
  if (defaultIconlayout != nullptr) defaultIconlayout->SetActive(false);
  if (dailyIconLayout != nullptr) dailyIconLayout->SetActive(false);
  if (dailyPaidLabel != nullptr) dailyPaidLabel->SetText("");
  if (data_.HasDailyProduct()) {
    if (dailyIconLayout != nullptr) dailyIconLayout->SetActive(true);
    if (dailyPaidLabel != nullptr)
      dailyPaidLabel->SetText(Text("daily_paid") + "(" +
                              StringManager::Instance()->GetText("nday", false, {std::to_string(row->daily.day)}) + ")");
    // In the daily layout the first icon shows the product's first entry and the second shows the
    // first daily entry.
    if (!row->product.empty() && !_list_daily_reward_product_icon.empty())
      FillIcon(_list_daily_reward_product_icon[0], row->product.front());
    if (_list_daily_reward_product_icon.size() > 1) FillIcon(_list_daily_reward_product_icon[1], row->daily.product.front());
    return;
  }
  if (defaultIconlayout != nullptr) defaultIconlayout->SetActive(true);
  // Stops at the shorter of the two lists: three entries and two icons fill two. Entry and icon
  // share an index, so an entry of an unshown type leaves its icon hidden rather than moving the
  // next one up.
  for (size_t i = 0; i < row->product.size() && i < _list_default_reward_product_icon.size(); ++i)
    FillIcon(_list_default_reward_product_icon[i], row->product[i]);
}

void UIShopListItemSmall::FindParts() {
  if (partsFound_) return;
  UIShopListItem::FindParts();
  iconRoot = UI::FindNode(node(), "IconRoot");
  _ui_shop_product_icon = UI::FindPart<UIShopProductIcon>(node(), "IconRoot/ProductIcon");
  buyLimitLabel = UI::FindPart<platform::Label>(node(), "BuyLimit");
  costObj = UI::FindNode(node(), "BtnBuy/Cost");
  alreadyHasObj = UI::FindNode(node(), "BtnBuy/AlreadyHas");
}

void UIShopListItemSmall::Refresh(const Game::Shop::Legacy::ShopProduct& shopProduct, const HeroData& heroData,
                                  bool canBuy) {
  UIShopListItem::Refresh(shopProduct, heroData, canBuy);
  // Reset ahead of the early return below, so a reused card never keeps the owned mark of an
  // earlier pet.
  if (costObj != nullptr) costObj->SetActive(true);
  if (alreadyHasObj != nullptr) alreadyHasObj->SetActive(false);
  const Game::Shop::Legacy::ShopInfo* row = data_.Info();
  if (row == nullptr) return;
  if (buyLimitLabel != nullptr) buyLimitLabel->SetText(row->HasLimitCondition() ? LimitLine(*row) : "");
  if (!row->product.empty()) {
    const Item::RewardItemData& reward = row->product.front().GetRewardItemData();
    // Only the first entry is examined. An owned pet swaps the price for the owned mark, while the
    // buyable flag stays as it was.
    if (reward.type() == RewardItemType::Pet && heroData.petInfo.HasPet(reward.no)) {
      if (costObj != nullptr) costObj->SetActive(false);
      if (alreadyHasObj != nullptr) alreadyHasObj->SetActive(true);
    }
  }
  AddProductIcon(iconRoot, data_);
}

std::string UIShopListItemSmall::GetNameString() const {
  const Game::Shop::Legacy::ShopInfo* row = data_.Info();
  if (row == nullptr || row->product.empty()) return Text(data_.Name());
  const Item::RewardItemData& reward = row->product.front().GetRewardItemData();
  // An Unknown first reward uses the product's name and a pet uses its own; other types leave the
  // label blank.
  switch (reward.type()) {
    case RewardItemType::Unknown: return Text(data_.Name());
    case RewardItemType::Pet: return Text(reward.name);
    default: return "";
  }
}

}  // namespace UI::Battle::Legacy
