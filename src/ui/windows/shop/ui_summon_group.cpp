/*
 * Fills one summon type's panel and forwards its clicks to the owner. Awake collects the parts and
 * hooks each count button to OnClickSummon; Refresh then sets the type, prices the buttons and
 * shows tickets and experience. Both click paths report summonItemType, so they speak for the type
 * last given to Refresh. The owner's callbacks come through SetEvent, and a click without one does
 * nothing.
 */
#include "ui/windows/shop/ui_summon_group.h"

#include <cctype>
#include <string>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/summon.h"
#include "data/summon_item_table.h"
#include "data/summon_price_table.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/ui_summon_button.h"

namespace {

// "weapon_summon", "subweapon_summon", "stone_summon", ...
std::string TitleKey(ItemType type) {
  std::string name(platform::EnumToString(type));
  // The cast to unsigned char is needed because tolower is undefined for negative char values
  // other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + "_summon";
}

// Groups digits by thousands: 1234567 gives "1,234,567" and 0 gives "0".
std::string Thousands(int64_t value) { return core::Format("{0:#,0}", value); }

}  // namespace

void UISummonGroup::Awake() {
  titleLabel = UI::FindPart<platform::Label>(node(), "titleLabel");
  descriptionLabel = UI::FindPart<platform::Label>(node(), "descriptionLabel");
  summonExpLabel = UI::FindPart<platform::Label>(node(), "RewardButton/summonExpLabel");
  ticketIcon = UI::FindPart<platform::Image>(node(), "ticketCountLabel/Icon");
  ticketCountLabel = UI::FindPart<UIWealth>(node(), "ticketCountLabel");
  redDot = UI::FindNode(node(), "RewardButton/redDot");
  // Cleared first so that a repeated Awake does not list the buttons twice.
  summonButtons.clear();
  if (platform::SceneNode* buttons = UI::FindNode(node(), "Buttons")) {
    for (size_t i = 0; i < buttons->childCount(); ++i)
      if (auto* button = buttons->GetChild(i)->GetComponent<UISummonButton>()) summonButtons.push_back(button);
  }
  // The buttons hold a checked reference instead of a raw this, so a click that comes after the
  // group is gone is dropped.
  const platform::ObjectRef<UISummonGroup> self(this);
  for (UISummonButton* button : summonButtons)
    button->onClickSummon = [self](int count) {
      if (UISummonGroup* group = self.Get()) group->OnClickSummon(count);
    };
}

void UISummonGroup::Refresh(HeroData* hero, ItemType type) {
  // 1.
  const ItemType previous = summonItemType;
  summonItemType = type;
  expType = Wealth::GetSummonExpType(type);
  if (descriptionLabel != nullptr) UIHelper::SetOutlineColor(descriptionLabel, descriptionOutlineColor);
  // 2.
  if (type != previous) {
    // Title, ticket kind and icon depend on the type alone and are skipped when it stays the same.
    // A new group starts at None, so its first real type always gets here.
    if (titleLabel != nullptr) titleLabel->SetText(StringManager::Instance()->GetText(TitleKey(type)));
    ticketType = Summon::SummonTypeToTicketType(type);
    if (ticketCountLabel != nullptr) ticketCountLabel->goodsType = ticketType;
    if (ticketIcon != nullptr) {
      const platform::Sprite* sprite = nullptr;
      if (ResourceManager::HasInstance())
        if (const auto name = ItemTable::GetGoodsIconName(ticketType)) sprite = ResourceManager::Instance()->GetUISprite(*name);
      ticketIcon->SetSprite(sprite);
    }
  }
  // 3. A button beyond the type's offered counts has no count to sell: it is hidden.
  const auto& summonCounts = ZELRA::Data::SummonPriceTable::SummonCount;
  const auto counts = summonCounts.find(type);
  // A type missing from the price table offers 0 counts, which hides every button. It also keeps
  // counts->second from being read through the end iterator below, since no index is under 0.
  const size_t offered = counts != summonCounts.end() ? counts->second.size() : 0;
  for (size_t i = 0; i < summonButtons.size(); ++i) {
    UISummonButton* button = summonButtons[i];
    const bool shown = i < offered;
    button->node()->SetActive(shown);
    if (shown) button->Refresh(hero, type, counts->second[i]);
  }
  // 4.
  const Game::Summon::SummonItemInfo* info = TableManager::Instance()->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(type));
  // The title and buttons are already up to date here; the ticket count, experience text and red
  // dot keep what they showed before.
  if (info == nullptr || hero == nullptr) {
    LogUtil::LogError("not found summonItem info");
    return;
  }
  if (ticketCountLabel != nullptr) ticketCountLabel->Set(hero->wealth.Get(ticketType), false);
  const int64_t exp = hero->wealth.GetSummonShopExp(type);
  if (summonExpLabel != nullptr) summonExpLabel->SetText(Thousands(exp) + " / " + Thousands(info->fixValue));
  // Reaching the value exactly is enough: with a fixValue of 100, 99 leaves the dot off and 100
  // turns it on.
  if (redDot != nullptr) redDot->SetActive(exp >= info->fixValue);
}

void UISummonGroup::SetEvent(OnClickSummonCallback onSummon, OnClickRewardCallback onReward) {
  onClickSummon = std::move(onSummon);
  onClickReward = std::move(onReward);
}

void UISummonGroup::OnClickSummon(int count) {
  if (onClickSummon) onClickSummon(summonItemType, count);
}

void UISummonGroup::OnClickRewardButton() {
  if (onClickReward) onClickReward(summonItemType);
}
