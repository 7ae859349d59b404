/*
 * Shows the price of one summon count and decides whether a click may go through. Refresh stores
 * the hero, the count and the kind of goods asked for, and OnClick relies on those stored values,
 * so Refresh has to run again when the hero's wealth changes the way of paying.
 */
#include "ui/windows/shop/ui_summon_button.h"

#include <string>

#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/summon.h"
#include "model/player/hero_data.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

void UISummonButton::Awake() {
  summonLabel = UI::FindPart<platform::Label>(node(), "summonLabel");
  costLabel = UI::FindPart<UIWealthCost>(node(), "costLabel");
}

void UISummonButton::Refresh(HeroData* heroData, ItemType type, int32_t count) {
  hero = heroData;
  summonCount = count;
  if (summonLabel != nullptr)
    summonLabel->SetText(StringManager::Instance()->GetText("summon_n", false, {std::to_string(count)}));
  GoodsType goods = GoodsType::None;
  // GetSummonCost also sets goods; without a hero the price is 0 and goods stays None.
  const int32_t price = hero != nullptr ? Summon::GetSummonCost(type, hero->wealth, count, goods) : 0;
  priceType = goods;
  if (costLabel != nullptr) costLabel->Refresh(goods, price, nullptr, UIWealthCost::ValueFormatType::Comma);
}

void UISummonButton::OnClick() {
  if (priceType == GoodsType::Gem && hero != nullptr) {
    const int32_t level = ConstantDataTable::GemSummonRestrictionLevel();
    // A hero exactly at the required level passes.
    if (hero->level < level) {
      UIAlert::Pop("lock_level_n", false, "", {std::to_string(level)});
      return;
    }
  }
  if (onClickSummon) onClickSummon(summonCount);
}
