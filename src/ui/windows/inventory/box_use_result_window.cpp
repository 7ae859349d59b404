/*
 * Shows the result of opening one kind of box, and holds the code both result windows share. Keep
 * copies a result into the base's members, and the windows draw from those copies. ListenToIcons
 * sends taps on reward icons to OnClickItemIcon, which opens item details.
 */
#include "ui/windows/inventory/box_use_result_window.h"

#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/ui/label.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/inventory/item_detail_window.h"

// A null list becomes an empty one, so nothing of an earlier result survives a second call.
void BoxUseResultBase::Keep(const UseBoxBehaviour::ResultData& result) {
  useItems_ = result.useItems != nullptr ? *result.useItems : std::vector<Item::RewardItemData>{};
  resultList_ = result.resultList != nullptr ? *result.resultList : std::vector<Item::RewardItemData>{};
  useCount_ = result.useCount;
}

// The listener captures nothing and calls a static method, so it holds no pointer to the window.
void BoxUseResultBase::ListenToIcons(UI::RewardItemScroll* scroll) {
  if (scroll != nullptr) scroll->onClick.AddListener([](UIRewardIcon* icon) { OnClickItemIcon(icon); });
}

void BoxUseResultBase::OnClickItemIcon(UIRewardIcon* icon) {
  const Item::RewardItemData* reward = icon != nullptr ? icon->Data() : nullptr;
  // The type is tested before the number serves as a key into the item table.
  if (reward == nullptr || reward->type() != RewardItemType::Item) return;
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(reward->no);
  if (row == nullptr || !IsEquipment(row->itemType)) return;
  ItemDetailWindow::Show(*reward);
}

void BoxUseResultWindow::Awake() {
  UI::UIWindow::Awake();
  useItemIcon = UI::FindPart<UIRewardIcon>(node(), "Popup/useItemIcon");
  useCountLabel = UI::FindPart<platform::Label>(node(), "Popup/useCountLabel");
  resultScroll = UI::FindPart<UI::RewardItemScroll>(node(), "Popup/resultScroll");
  ListenToIcons(resultScroll);
}

void BoxUseResultWindow::Refresh(const std::any& data) {
  const auto* result = std::any_cast<UseBoxBehaviour::ResultData>(&data);
  if (result == nullptr) {
    OnClickClose();
    return;
  }
  Keep(*result);
  // front() needs at least one used item; without one the scroll is not refreshed either.
  if (useItems_.empty()) return;
  const Item::RewardItemData& used = useItems_.front();
  if (useItemIcon != nullptr) useItemIcon->Refresh(used);
  if (useCountLabel != nullptr) {
    const UserData* user = SceneUserData();
    const HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
    // With none of the box in the inventory, or no user data, the label shows the use_max text
    // whatever the count. Otherwise a count of 1 blanks it and a count of 5 is written out.
    const bool left = hero != nullptr && hero->inventory.HasItem(used.no);
    if (!left)
      useCountLabel->SetText(StringManager::Instance()->GetText("use_max"));
    else if (useCount_ == 1)
      useCountLabel->SetText("");
    else
      useCountLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(useCount_));
  }
  if (resultScroll != nullptr) resultScroll->Refresh(&resultList_);
}
