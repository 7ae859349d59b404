/*
 * Draws one shop row as a picture. Refresh with a row hands its fields to four setters that do not
 * depend on each other: grade frame, product picture, special mark and gem amount. The overload
 * with an id first finds the row in the table of its shop type. Awake has to find the parts
 * beforehand; a part it did not find stays null and its setter steps over it. One icon can be
 * refreshed with different rows, so the setters also switch off what the last row showed.
 */
#include "ui/windows/shop/ui_shop_item_icon.h"

#include <vector>

#include "core/log_util.h"
#include "data/break_shop_data.h"
#include "data/event_shop_data.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/ui_item_frame_data.h"

namespace {

// Null without a resource manager, so callers have to cope with a missing sprite.
const platform::Sprite* UISprite(const std::string& name) {
  return ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(name) : nullptr;
}

}  // namespace

void UIShopItemIcon::Awake() {
  imgGradeBg = UI::FindPart<platform::Image>(node(), "GradeBg");
  imgGradeframe = UI::FindPart<platform::Image>(node(), "GradeFrame");
  imgIcon = UI::FindPart<platform::Image>(node(), "Icon");
  imgSpecialIcon = UI::FindPart<platform::Image>(node(), "Special");
  uiWealthCost = UI::FindPart<UIWealthCost>(node(), "Gem");
  uiItemGrade = UI::FindPart<UIItemGrade>(node(), "Grade");
  imgGradeIconBg = UI::FindPart<platform::Image>(node(), "GradeIconBg");
  aniGradeicon = UI::FindPart<UI::UISpriteToggleAnimator>(node(), "GradeIconBg/GradeIcon");
}

const UIItemGradeData* UIShopItemIcon::ItemGradeData() const {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemGradeData() : nullptr;
}

void UIShopItemIcon::Refresh(const ShopData& shopData) {
  SetGrade(shopData);
  SetIcon(shopData.img, shopData.imgScale);
  SetImgSpecial(shopData.imgOther);
  SetItemCount(shopData.shopType, shopData.dropId);
}

void UIShopItemIcon::Refresh(int32_t shopId, ShopType shopType) {
  TableManager* tables = TableManager::Instance();
  const ShopData* row = nullptr;
  // Event and break-shop rows live in tables of their own, so the shop type has to pick the table
  // before the id means anything. The rows found are then drawn through their ShopData base.
  if (ShopDataExtension::IsEventShop(shopType))
    row = tables->Get<ZELRA::Data::EventShopData>(shopId);
  else if (shopType == ShopType::BreakShop)
    row = tables->Get<ZELRA::Data::BreakShopData>(shopId);
  else
    row = tables->Get<ShopData>(shopId);
  if (row != nullptr) Refresh(*row);
}

void UIShopItemIcon::SetGrade(const ShopData& shopData) {
  const UIItemFrameData* frames = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemFrameData() : nullptr;
  const UIItemFrameData::FrameData* frame = frames != nullptr ? frames->Item(shopData.grade) : nullptr;
  if (frame == nullptr) {
    LogUtil::LogError("unavailable grade : " + platform::EnumToString(shopData.grade));
    if (imgGradeBg != nullptr) imgGradeBg->SetSprite(nullptr);
    if (imgGradeframe != nullptr) imgGradeframe->SetSprite(nullptr);
    return;
  }
  if (imgGradeBg != nullptr) imgGradeBg->SetSprite(UISprite(frame->frameBg));
  if (imgGradeframe != nullptr) imgGradeframe->SetSprite(UISprite(frame->frameFg));
  // Both parts are set either way, not just switched on, because the icon may have drawn a
  // break-shop row before this one.
  const bool breakShop = shopData.shopType == ShopType::BreakShop;
  UI::SetPartActive(imgGradeIconBg, breakShop);
  UI::SetPartActive(uiItemGrade, breakShop);
  if (!breakShop) return;
  if (imgGradeIconBg != nullptr) imgGradeIconBg->SetSprite(UISprite(frame->iconBg));
  if (aniGradeicon != nullptr) {
    std::vector<const platform::Sprite*> icons;
    // A null from UISprite still takes its place in the list, so the cycle keeps the frame data's
    // order and length.
    for (const std::string& icon : frame->icons) icons.push_back(UISprite(icon));
    aniGradeicon->Play(icons);
  }
  // The rank is a field of the break-shop row, out of reach through the ShopData reference, so the
  // row is fetched again by its id. Rank 0 stands in when the table has no such row.
  const auto* breakRow = TableManager::Instance()->Get<ZELRA::Data::BreakShopData>(shopData.id);
  if (uiItemGrade != nullptr) uiItemGrade->Refresh(shopData.grade, breakRow != nullptr ? breakRow->rank : 0);
}

void UIShopItemIcon::SetIcon(const std::string& spriteName, float scale) {
  if (imgIcon == nullptr) return;
  const platform::Sprite* sprite = UISprite(spriteName);
  if (sprite == nullptr) {
    LogUtil::LogError("unavailable spriteName : " + spriteName);
    // Hidden rather than left alone: the picture of the previous product would otherwise stay
    // under the new row's name and price.
    imgIcon->node()->SetActive(false);
    return;
  }
  imgIcon->SetSprite(sprite);
  imgIcon->node()->SetLocalScale({scale, scale, 0.0f});
  // Needed even though the sprite was just set, since an earlier row with a missing sprite may
  // have switched the node off.
  imgIcon->node()->SetActive(true);
}

void UIShopItemIcon::SetImgSpecial(const std::string& spriteName) {
  if (imgSpecialIcon == nullptr) return;
  // No name simply means a row without a mark, so it is hidden without a log entry; only a name
  // that finds no sprite is an error.
  if (spriteName.empty()) {
    imgSpecialIcon->node()->SetActive(false);
    return;
  }
  const platform::Sprite* sprite = UISprite(spriteName);
  if (sprite == nullptr) {
    LogUtil::LogError("unavailable spriteName : " + spriteName);
    imgSpecialIcon->node()->SetActive(false);
    return;
  }
  imgSpecialIcon->SetSprite(sprite);
  imgSpecialIcon->node()->SetActive(true);
}

// Shows the amount of the first gem drop only, and takes its minValue. With drops of another item,
// 1200 gems and 300 gems, the loop skips the first, shows 1200 and returns; the 300 is not added.
void UIShopItemIcon::SetItemCount(ShopType, int32_t dropId) {
  UI::SetPartActive(uiWealthCost, false);
  if (uiWealthCost == nullptr) return;
  std::vector<const Game::Drop::DropInfo*> drops;
  TableManager::Instance()->GetDropItems(drops, dropId);
  for (const Game::Drop::DropInfo* drop : drops) {
    const Item::ItemInfo* item = drop != nullptr ? TableManager::Instance()->Get<Item::ItemInfo>(drop->dropItem) : nullptr;
    // Declared inside the loop so that a gem found for one drop cannot carry over to the next. In
    // the test below, the null check has to come first, and goods is compared only after
    // TryGoodsType has succeeded.
    GoodsType goods = GoodsType::None;
    if (item == nullptr || item->itemType != ItemType::Goods || !item->TryGoodsType(goods) || goods != GoodsType::Gem)
      continue;
    uiWealthCost->node()->SetActive(true);
    uiWealthCost->Refresh(GoodsType::Gem, drop->minValue, nullptr, UIWealthCost::ValueFormatType::Comma);
    return;
  }
}
