/*
 * Sets a pooled header's title from a text key and, in one category only, its mileage amount.
 * Refresh turns the mileage on but never off, so a header must pass through OnPush before it
 * serves another category.
 */
#include "ui/windows/shop/legacy/ui_shop_section.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/legacy/shop_window.h"

namespace UI::Battle::Legacy {

void UIShopSection::FindParts() {
  if (partsFound_) return;
  // Set before the search, so a part the template lacks isn't looked for again.
  partsFound_ = true;
  titleLabel = UI::FindPart<platform::Label>(node(), "Title");
  _ui_mileage = UI::FindPart<UIWealth>(node(), "Mileage");
}

void UIShopSection::Refresh(const std::string& categoryName, const std::string& sectionNameKey) {
  FindParts();
  if (titleLabel != nullptr) titleLabel->SetText(StringManager::Instance()->GetText(sectionNameKey));
  if (categoryName != ShopWindow::MILEAGE_CATEGORY_NAME || _ui_mileage == nullptr) return;
  _ui_mileage->node()->SetActive(true);
  // With no current hero the amount shown is 0.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  _ui_mileage->Set(hero != nullptr ? hero->wealth.Get(GoodsType::Mileage) : 0, false);
}

void UIShopSection::OnPush() {
  FindParts();
  if (titleLabel != nullptr) titleLabel->SetText("");
  UI::SetPartActive(_ui_mileage, false);
}

}  // namespace UI::Battle::Legacy
